#include "AppState.h"

#include <QLocale>

AppState& AppState::instance()
{
    static AppState state;
    return state;
}

void AppState::reset()
{
    *this = AppState();
}

QString AppState::languageCodeFor(const QLocale& locale)
{
    if (locale.language() == QLocale::C) return QStringLiteral("en");
    return QLocale::languageToCode(locale.language());
}

void AppState::setLanguageFromSystem()
{
    languageCode = languageCodeFor(QLocale::system());
}
