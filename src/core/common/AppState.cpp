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

AppState::Bindings AppState::defaultKeyboardBindings()
{
    return {
        {QStringLiteral("空格"), 1},    {QStringLiteral("1"), 2},       {QStringLiteral("2"), 3},
        {QStringLiteral("3"), 4},       {QStringLiteral("4"), 5},       {QStringLiteral("E"), 8},
        {QStringLiteral("D"), 9},       {QStringLiteral("C"), 7},       {QStringLiteral("L"), 10},
        {QStringLiteral("上箭头"), 12}, {QStringLiteral("下箭头"), 13},
    };
}
