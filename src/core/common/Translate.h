#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The core's shown texts live in the application's one translation context.
inline QString translated(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("Morvane", text, disambiguation);
}

namespace InterfaceLanguage {

// The interface languages, in the order they are offered; any other language shows the English table.
const QStringList& offered();

// Whether `languageCode` shows texts from its own table: an offered language other than Chinese (whose
// texts are the keys) and English.
bool hasOwnTable(const QString& languageCode);

// A text shown in Chinese under "zh" and in English otherwise: Chinese and English screens (and languages
// not offered) keep those two, every other language shows its table's translation of `chinese` (under
// `disambiguation` where the table tells meanings apart).
QString chineseOrEnglish(const QString& languageCode, const char* chinese, const QString& english,
                         const char* disambiguation = nullptr);

} // namespace InterfaceLanguage
