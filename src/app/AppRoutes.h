#pragma once

// Defines every route of the route table (route/Routes.h): each page folder its own. The program and
// every test program call it once before the first screen opens; calling it again changes nothing.
namespace AppRoutes {

void define();

} // namespace AppRoutes
