#pragma once

#include <QCoreApplication>
#include <QString>

// The core's shown texts live in the application's one translation context.
inline QString translated(const char* text)
{
    return QCoreApplication::translate("Morvane", text);
}
