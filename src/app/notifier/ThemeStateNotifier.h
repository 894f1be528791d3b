#pragma once

#include "ThemeState.h"

#include <QObject>

// The observable theme state. Screens read their colours from it; views that must follow a theme
// change connect to changed(). The run keeps the light theme.
class ThemeStateNotifier : public QObject
{
    Q_OBJECT
public:
    static ThemeStateNotifier& themeProvider();

    const ThemeState& state() const { return m_state; }
    void setState(const ThemeState& state);

Q_SIGNALS:
    void changed();

private:
    ThemeStateNotifier();
    ThemeState m_state;
};
