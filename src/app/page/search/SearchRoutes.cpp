/*
 * Registers, for three routes, the function that builds the page from the route's typed arguments.
 * define() has to run before one of these routes is opened; each builder returns a new widget
 * without a parent, for its caller to place.
 */
#include "SearchRoutes.h"

#include "QVDeckAnswerTypeWidget.h"
#include "QVDeckSeachWidget.h"
#include "QVTotalSearchCardWidget.h"
#include "route/Routes.h"

namespace SearchRoutes {

void define()
{
    RouteTable::define(routes::deckSearch, [](std::optional<DecksModel> model) -> QWidget* {
        return new QVDeckSeachWidget(std::move(model));
    });
    RouteTable::define(routes::answerType, [](DecksModel model, int kind) -> QWidget* {
        return new QVDeckAnswerTypeWidget(std::move(model), kind);
    });
    RouteTable::define(routes::cardPicker,
                       [](const Json& deckMap, std::function<void(const Row&)> onPicked, bool deckScope) -> QWidget* {
                           return new QVTotalSearchCardWidget(deckMap, std::move(onPicked), deckScope);
                       });
}

} // namespace SearchRoutes
