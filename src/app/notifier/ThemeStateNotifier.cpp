#include "ThemeStateNotifier.h"

ThemeStateNotifier::ThemeStateNotifier() : m_state(ThemeState::lightTheme()) {}

ThemeStateNotifier& ThemeStateNotifier::themeProvider()
{
    // Never deleted: screens may read it while the application tears down.
    static ThemeStateNotifier* provider = new ThemeStateNotifier();
    return *provider;
}

void ThemeStateNotifier::setState(const ThemeState& state)
{
    m_state = state;
    Q_EMIT changed();
}
