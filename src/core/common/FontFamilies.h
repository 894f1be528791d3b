#pragma once

#include <QString>
#include <QStringList>

// The font families of the interface and of new collections' card pages, by interface language. A
// family earlier in the list draws every character it holds, punctuation included: the CJK families
// draw curly quotes, apostrophes and ellipses full-width, so a language written in another script lists
// its own families before them. "Microsoft YaHei UI" leads wherever it is installed.
namespace FontFamilies {

QStringList forLanguage(const QString& languageCode);

// The same order as a CSS font-family value.
QString cssValue(const QString& languageCode);

} // namespace FontFamilies
