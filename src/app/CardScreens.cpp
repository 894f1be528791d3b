#include "CardScreens.h"

#include "page/edit/QVTagCardsWidget.h"
#include "page/edit/QVTagListWidget.h"
#include "page/study/ReviewBrowserLauncher.h"

CardScreenOpeners appCardScreens()
{
    return {
        .reviewBrowser = [](QObject* context, CardRowList& rows,
                            int index) { openReviewBrowser(context, rows, index); },
        .tagCards = [](const RowList& cards) -> QWidget* { return new QVTagCardsWidget(cards); },
        .tagList = [](std::function<void(const QString&)> onChosen, std::function<void()> onTagsChanged) -> QWidget* {
            return new QVTagListWidget(std::move(onChosen), std::move(onTagsChanged));
        }};
}
