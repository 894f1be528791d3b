/*
 * Registers the builder that turns a deck and a back callback into a new QVDeckDetailWidget.
 */
#include "DeckRoutes.h"

#include "QVDeckDetailWidget.h"
#include "route/Routes.h"

namespace DeckRoutes {

void define()
{
    RouteTable::define(routes::deckPage, [](Json deck, std::function<void()> onBack) -> QWidget* {
        return new QVDeckDetailWidget(std::move(deck), std::move(onBack));
    });
}

} // namespace DeckRoutes
