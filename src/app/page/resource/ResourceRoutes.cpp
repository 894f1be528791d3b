/*
 * Connects the store's pages to the application's routes and to plain text names. Both functions
 * deal in factories, so a page is built only when its factory is called, and anew for each call.
 */
#include "ResourceRoutes.h"

#include "QVMineResourceListPage.h"
#include "QVResourceCreatorWidget.h"
#include "QVResourceDeckDetailWidget.h"
#include "QVResourceWidget.h"
#include "route/Routes.h"

#include <QString>

namespace ResourceRoutes {

void define()
{
    // The pages are created without a parent, so whoever calls a factory has to take ownership of
    // the result.
    RouteTable::define(routes::resourceDetail,
                       [](int resourceId) -> QWidget* { return new QVResourceDeckDetailWidget(resourceId); });
    RouteTable::define(routes::resourceAuthor,
                       [](int authorId) -> QWidget* { return new QVResourceCreatorWidget(authorId); });
    RouteTable::define(routes::resourceOrders, []() -> QWidget* { return new QVMineResourceOrderListWidget; });
    RouteTable::define(routes::resourceFavourites, []() -> QWidget* { return new QVMineResourceCollectionWidget; });
}

std::function<QWidget*()> namedPage(const QString& name)
{
    // "resource:12" splits into the kind "resource" and the id 12. "resource", "resource:x" and
    // "resource:1:2" have no whole number after the first colon, so they match no page.
    const QString kind = name.section(QLatin1Char(':'), 0, 0);
    bool numbered = false;
    const int id = name.section(QLatin1Char(':'), 1).toInt(&numbered);
    if (name == QLatin1String("store")) return [] { return new QVResourceWidget; };
    if (name == QLatin1String("favourites")) return [] { return new QVMineResourceCollectionWidget; };
    if (name == QLatin1String("orders")) return [] { return new QVMineResourceOrderListWidget; };
    if (kind == QLatin1String("resource") && numbered) return [id] { return new QVResourceDeckDetailWidget(id); };
    if (kind == QLatin1String("author") && numbered) return [id] { return new QVResourceCreatorWidget(id); };
    // An unknown name gives an empty function, which the caller must test for, as calling it
    // throws.
    return {};
}

} // namespace ResourceRoutes
