/*
 * Closes a picker by walking up from its widget to the nearest enclosing Route, and falls back to
 * App::pop when there is none.
 */
#include "PickerPage.h"

#include "App.h"
#include "component/Route.h"

namespace PickerPage {

void close(QWidget* page)
{
    for (QWidget* w = page; w; w = w->parentWidget()) {
        if (auto* route = qobject_cast<Route*>(w)) {
            route->close();
            return;
        }
    }
    App::app().pop();
}

} // namespace PickerPage
