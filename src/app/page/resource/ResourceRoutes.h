#pragma once

#include <functional>

class QString;
class QWidget;

// The store's pages: the routes to them (route/Routes.h), which the store's own pages open each other
// by too, and the pages a test entry point names.
namespace ResourceRoutes {

// Defines the routes to the store's pages; AppRoutes calls it at start-up.
void define();
// What makes the store page a test entry point names ("store", "favourites", "orders", "resource:<id>",
// "author:<id>"); empty for another name.
std::function<QWidget*()> namedPage(const QString& name);

} // namespace ResourceRoutes
