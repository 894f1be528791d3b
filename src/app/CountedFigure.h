#pragma once

#include "ShownText.h"

#include <QString>

// A figure that arrives as text, with its word: a whole number takes the form of its count (`withCount`, with
// %n); anything else ("1.2w") is shown as it came, followed by `word`.
inline QString countedFigure(const QObject* context, const QString& figure, const char* withCount, const char* word,
                             const char* disambiguation = nullptr)
{
    bool whole = false;
    const int n = figure.toInt(&whole);
    return whole ? tn(context, withCount, n, disambiguation) : figure + t(context, word);
}
