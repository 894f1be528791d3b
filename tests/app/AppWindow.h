#pragma once

#include "App.h"
#include "MyApp.h"

// The application object on the temporary home's collection with its window shown at a phone-like
// size, for tests that open routes over a collection fixture of their own.
struct AppWindow
{
    explicit AppWindow(const Clock* clock) : app(AppServices{.clock = clock})
    {
        app.init();
        window.setHome(new QWidget);
        window.resize(420, 860);
        window.show();
    }

    App app;
    MyApp window;
};
