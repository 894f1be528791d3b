#pragma once

// Defines the routes to the pages of page/edit (route/Routes.h); AppRoutes calls it at start-up.
namespace EditRoutes {

void define();

} // namespace EditRoutes
