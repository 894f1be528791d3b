#include "ReviewBrowserLauncher.h"

#include "App.h"
#include "QVReviewCardsWidget.h"

Route* openReviewBrowser(QObject* context, CardRowList& rows, int index, std::function<void()> onBack)
{
    return App::app().routerPush(context, new QVReviewCardsWidget(std::move(onBack), rows, index));
}
