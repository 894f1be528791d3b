#include "ResourceRoutes.h"

#include "App.h"
#include "QVMineResourceListPage.h"
#include "QVResourceCreatorWidget.h"
#include "QVResourceDeckDetailWidget.h"
#include "QVResourceWidget.h"

#include <QString>

namespace ResourceRoutes {

void openDetail(QObject* from, int resourceId)
{
    App::app().routerPush(from, new QVResourceDeckDetailWidget(resourceId));
}

void openAuthor(QObject* from, int authorId)
{
    App::app().routerPush(from, new QVResourceCreatorWidget(authorId));
}

void openOrders(QObject* from)
{
    App::app().routerPush(from, new QVMineResourceOrderListWidget);
}

void openFavourites(QObject* from)
{
    App::app().routerPush(from, new QVMineResourceCollectionWidget);
}

std::function<QWidget*()> namedPage(const QString& name)
{
    const QString kind = name.section(QLatin1Char(':'), 0, 0);
    bool numbered = false;
    const int id = name.section(QLatin1Char(':'), 1).toInt(&numbered);
    if (name == QLatin1String("store")) return [] { return new QVResourceWidget; };
    if (name == QLatin1String("favourites")) return [] { return new QVMineResourceCollectionWidget; };
    if (name == QLatin1String("orders")) return [] { return new QVMineResourceOrderListWidget; };
    if (kind == QLatin1String("resource") && numbered) return [id] { return new QVResourceDeckDetailWidget(id); };
    if (kind == QLatin1String("author") && numbered) return [id] { return new QVResourceCreatorWidget(id); };
    return {};
}

} // namespace ResourceRoutes
