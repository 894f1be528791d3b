/*
 * Lists the language codes on offer and tells which have a table of their own: "de" has one, while
 * "en", "zh", an unlisted code or "DE" in capitals gives false.
 */
#include "Translate.h"

namespace InterfaceLanguage {

const QStringList& offered()
{
    static const QStringList languages = {
        QStringLiteral("en"), QStringLiteral("zh"), QStringLiteral("ja"), QStringLiteral("ar"), QStringLiteral("de"),
        QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("ko"), QStringLiteral("ru"), QStringLiteral("th"),
    };
    return languages;
}

bool hasOwnTable(const QString& languageCode)
{
    return languageCode != QLatin1String("zh") && languageCode != QLatin1String("en") &&
           offered().contains(languageCode);
}

} // namespace InterfaceLanguage
