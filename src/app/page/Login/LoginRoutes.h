#pragma once

// Defines the routes to the pages of page/Login (route/Routes.h); AppRoutes calls it at start-up.
namespace LoginRoutes {

void define();

} // namespace LoginRoutes
