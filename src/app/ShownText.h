#pragma once

#include "AppTranslator.h"

#include <QCoreApplication>
#include <QString>

// A shown text as the source spells it (UTF-8), in the language in use.
inline QString t(const QObject*, const char* text)
{
    return QCoreApplication::translate(AppTranslator::kContext, text);
}

// A shown text whose source spelling has more than one meaning; `disambiguation` names the one meant.
inline QString t(const QObject*, const char* text, const char* disambiguation)
{
    return QCoreApplication::translate(AppTranslator::kContext, text, disambiguation);
}

// A shown text that holds a count as %n, in the language's singular or plural form ("1 card", "3 cards").
inline QString tn(const QObject*, const char* text, int n, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate(AppTranslator::kContext, text, disambiguation, n);
}
