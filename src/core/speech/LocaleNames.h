#pragma once

#include <QHash>
#include <QString>

// The language names that the voice chooser gives the cloud voices, keyed by locale (language and
// region, or language and script). The tables are packaged data files: 148 Chinese names and 143
// English ones (the English table has no names for the Inuktitut scripts and three Tamil regions).
namespace LocaleNames {

const QHash<QString, QString>& chinese();
const QHash<QString, QString>& english();
// The name of a voice's full locale in the interface language: Chinese for "zh", the translation table's
// name for the local service's voices in a language with a table of its own, else English; the locale itself
// when the data files have no such key.
QString nameOf(const QString& locale, const QString& languageCode);

} // namespace LocaleNames
