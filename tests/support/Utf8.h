#pragma once

#include <QString>

// Test sources spell their Chinese texts as UTF-8 literals; QString would read a plain char* the same
// way, but the helper keeps the intent visible at every comparison.
inline QString u(const char* text)
{
    return QString::fromUtf8(text);
}
