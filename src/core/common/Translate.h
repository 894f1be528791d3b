#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// A shown text looked up in the interface language's table (the application's one context), English
// included: Chinese shows the key itself. `disambiguation` picks one meaning where the same Chinese text
// reads otherwise on another screen.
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

} // namespace InterfaceLanguage
