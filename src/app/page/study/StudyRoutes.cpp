/*
 * Registers the openers of the study pages in the route table, each stored under its route's exact
 * signature. Some only build a widget for the opener to show; the review browser and the recorder
 * put themselves on screen and return the route.
 */
#include "StudyRoutes.h"

#include "App.h"
#include "QVSelectedStudyWidget.h"
#include "QVStudyRecordWidget.h"
#include "QVStudyWidget.h"
#include "ReviewBrowserLauncher.h"
#include "route/Routes.h"

namespace StudyRoutes {

void define()
{
    // A function pointer carries no default arguments, so a caller of this route has to pass
    // onBack, if only an empty one.
    RouteTable::define(routes::reviewBrowser, &openReviewBrowser);
    RouteTable::define(routes::study, [](DecksModel model, std::function<void()> onPop) -> QWidget* {
        return new QVStudyWidget(std::move(model), std::move(onPop));
    });
    RouteTable::define(routes::selectedStudy,
                       [](RowList cards) -> QWidget* { return new QVSelectedStudyWidget(std::move(cards)); });
    RouteTable::define(routes::selectedStudyOfList,
                       [](const CardRowList& cards) -> QWidget* { return new QVSelectedStudyWidget(cards); });
    // Shown here rather than by the opener, because the sheet's height comes from the widget's own
    // class.
    RouteTable::define(routes::recorder,
                       [](QObject* context, std::optional<QString> existing, std::function<void(const QString&)> onSave,
                          std::function<void()> onDelete) -> Route* {
                           return App::app().modalPage(
                               context,
                               new QVStudyRecordWidget(std::move(existing), std::move(onSave), std::move(onDelete)),
                               SheetOptions{.height = QVStudyRecordWidget::kSheetHeight});
                       });
}

} // namespace StudyRoutes
