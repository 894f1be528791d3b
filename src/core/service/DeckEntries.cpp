#include "DeckEntries.h"

#include "ColRowOwner.h"
#include "common/AppState.h"
#include "common/Translate.h"

#include <QStringList>

namespace DeckEntries {

QString nameOf(const Json& entry)
{
    const auto it = entry.find("name");
    return it != entry.end() && it->is_string() ? QString::fromStdString(it->get_ref<const std::string&>()) : QString();
}

QString shownName(const QString& fullName)
{
    static const QString kSeparator = QStringLiteral("::");
    static const QString kFirstDeck = QStringLiteral("Default");
    if (!fullName.startsWith(kFirstDeck) || !InterfaceLanguage::hasOwnTable(AppState::instance().languageCode))
        return fullName;
    const QString rest = fullName.mid(kFirstDeck.size());
    if (!rest.isEmpty() && !rest.startsWith(kSeparator)) return fullName;
    return translated("默认记忆库") + rest;
}

qint64 idOf(const Json& entry)
{
    const auto it = entry.find("id");
    return it != entry.end() && it->is_number_integer() ? it->get<qint64>() : 0;
}

std::string groupKey(const Json& conf)
{
    return conf.is_string() ? conf.get<std::string>() : conf.dump();
}

bool isCounter(const Json& value)
{
    return value.is_array() && value.size() == 2 && value[0].is_number_integer() && value[1].is_number_integer();
}

QString joinIds(const QList<qint64>& ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (qint64 id : ids)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(','));
}

QList<Json> allEntries(const ColRowOwner& owner)
{
    QList<Json> decks;
    if (auto doc = owner.cachedDocument(QStringLiteral("decks")); doc && (*doc)->is_object()) {
        for (const auto& [key, entry] : (*doc)->items())
            decks.append(entry);
    }
    return decks;
}

qint64 firstNoteTypeId(const ColRowOwner& owner)
{
    auto doc = owner.cachedDocument(QStringLiteral("models"));
    if (!doc || !(*doc)->is_object() || (*doc)->empty()) return 0;
    const Json& first = (*doc)->begin().value();
    const Json id = first.is_object() ? first.value("id", Json()) : Json();
    return id.is_number_integer() ? id.get<qint64>() : 0;
}

} // namespace DeckEntries
