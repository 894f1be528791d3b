/*
 * Builds the callbacks through which a card view opens other screens: three go through the route
 * table, the fourth makes its widget directly.
 */
#include "CardScreens.h"

#include "component/CardAtWidget.h"
#include "route/Routes.h"

CardScreenOpeners appCardScreens()
{
    return {.reviewBrowser = [](QObject* context, CardRowList& rows,
                                int index) { routes::reviewBrowser.open(context, rows, index, {}); },
            .tagCards = [](const RowList& cards) { return routes::tagCards.open(cards); },
            .tagList =
                [](std::function<void(const QString&)> onChosen, std::function<void()> onTagsChanged) {
                    return routes::tagList.open(std::move(onChosen), std::move(onTagsChanged));
                },
            .linkedCards = [](const QStringList& allId, const RowList& backLinkCards, int startIndex,
                              const CardScreenOpeners& screens) -> QWidget* {
                // Passes on the caller's openers for use inside the sheet. No parent is given, so
                // the caller must take the widget over.
                return new CardAtWidget(allId, backLinkCards, startIndex, screens);
            }};
}
