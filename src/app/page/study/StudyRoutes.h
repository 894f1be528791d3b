#pragma once

// Defines the routes to the pages of page/study (route/Routes.h); AppRoutes calls it at start-up.
namespace StudyRoutes {

void define();

} // namespace StudyRoutes
