/*
 * Holds the single state object, built on first use, and derives its language code and default key
 * bindings.
 */
#include "AppState.h"

#include "study/StudyBindings.h"

#include <QLocale>

AppState& AppState::instance()
{
    static AppState state;
    return state;
}

// Assigns over the same object, so references from instance() stay valid.
void AppState::reset()
{
    *this = AppState();
}

QString AppState::languageCodeFor(const QLocale& locale)
{
    // The C locale names no real language.
    if (locale.language() == QLocale::C) return QStringLiteral("en");
    return QLocale::languageToCode(locale.language());
}

void AppState::setLanguageFromSystem()
{
    languageCode = languageCodeFor(QLocale::system());
}

AppState::Bindings AppState::defaultKeyboardBindings()
{
    return StudyBindings::toBindings(StudyBindings::defaultDocument(StudyBindings::Kind::Keyboard));
}
