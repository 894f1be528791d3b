#pragma once

#include <QList>
#include <QString>

// The greeting "Hello, how are you?" in one language, keyed by its language-region code.
struct LanguageExample
{
    QString code;
    QString example;
};

namespace LanguageExamples {

// The 148 rows from af-ZA to zu-ZA that the voice lists show as samples; built when first read.
const QList<LanguageExample>& rows();

} // namespace LanguageExamples
