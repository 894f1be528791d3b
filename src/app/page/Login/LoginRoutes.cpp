/*
 * Registers a factory that builds the login page for the login route.
 */
#include "LoginRoutes.h"

#include "QVLoginWidget.h"
#include "route/Routes.h"

namespace LoginRoutes {

void define()
{
    RouteTable::define(routes::login, [](bool isRoot) -> QWidget* { return new QVLoginWidget(isRoot); });
}

} // namespace LoginRoutes
