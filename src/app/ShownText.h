#pragma once

#include "App.h"

#include <QString>

// A shown text as the source spells it (UTF-8), in the language in use.
inline QString t(const QObject* context, const char* text)
{
    return App::changeLangeString(context, QString::fromUtf8(text));
}
