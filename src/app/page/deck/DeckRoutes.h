#pragma once

// Defines the routes to the pages of page/deck (route/Routes.h); AppRoutes calls it at start-up.
namespace DeckRoutes {

void define();

} // namespace DeckRoutes
