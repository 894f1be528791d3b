#pragma once

#include <functional>

class QObject;
class QString;
class QWidget;

// The store's pages as other screens open them.
namespace ResourceRoutes {

void openDetail(QObject* from, int resourceId);
void openAuthor(QObject* from, int authorId);
void openOrders(QObject* from);
void openFavourites(QObject* from);
// What makes the store page a test entry point names ("store", "favourites", "orders", "resource:<id>",
// "author:<id>"); empty for another name.
std::function<QWidget*()> namedPage(const QString& name);

} // namespace ResourceRoutes
