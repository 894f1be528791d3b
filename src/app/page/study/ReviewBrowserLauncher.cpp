/*
 * Pushes a placeholder page through the app's router and returns the resulting route; the value
 * the page closes with is dropped, and an empty onBack is skipped.
 */
#include "ReviewBrowserLauncher.h"

#include "App.h"
#include "component/QVPlaceholderPage.h"
#include "study/CardRowList.h"

Route* openReviewBrowser(QObject* context, CardRowList& rows, int index, std::function<void()> onBack)
{
    Q_UNUSED(rows);
    Q_UNUSED(index);
    return App::app().routerPush(context, new QVPlaceholderPage(QStringLiteral("卡片浏览")),
                                 [onBack = std::move(onBack)](const QVariant&) {
                                     if (onBack) onBack();
                                 });
}
