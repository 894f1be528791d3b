#pragma once

// Defines the routes to the pages of page/search (route/Routes.h); AppRoutes calls it at start-up.
namespace SearchRoutes {

void define();

} // namespace SearchRoutes
