#include "DeckEntries.h"

#include "ColRowOwner.h"
#include "common/AppState.h"
#include "common/Translate.h"

#include <QStringList>

#include <charconv>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace DeckEntries {

QString nameOf(const Json& entry)
{
    const auto it = entry.find("name");
    return it != entry.end() && it->is_string() ? QString::fromStdString(it->get_ref<const std::string&>()) : QString();
}

namespace {

const QString kFirstDeckName = QStringLiteral("Default");
const QString kSeparator = QStringLiteral("::");

// The part of `fullName` after the first deck's name when the name is the first deck's or one of its
// sub-decks'; none otherwise.
std::optional<QString> afterFirstDeckName(const QString& fullName)
{
    if (!fullName.startsWith(kFirstDeckName)) return std::nullopt;
    QString rest = fullName.mid(kFirstDeckName.size());
    if (!rest.isEmpty() && !rest.startsWith(kSeparator)) return std::nullopt;
    return rest;
}

bool firstDeckKeepsItsName(const Json& decks)
{
    if (!decks.is_object()) return false;
    const auto it = decks.find("1");
    return it != decks.end() && it->is_object() && idOf(*it) == 1 && nameOf(*it) == kFirstDeckName;
}

// Whether the first deck shows under its translated name in this collection and language.
bool firstDeckTranslated(const Json& decks)
{
    return InterfaceLanguage::hasOwnTable(AppState::instance().languageCode) && firstDeckKeepsItsName(decks);
}

QString shownNameWhen(bool translatedFirst, const QString& fullName)
{
    const auto rest = translatedFirst ? afterFirstDeckName(fullName) : std::nullopt;
    return rest ? translated("默认记忆库") + *rest : fullName;
}

} // namespace

QString shownName(const Json& decks, const QString& fullName)
{
    return afterFirstDeckName(fullName) ? shownNameWhen(firstDeckTranslated(decks), fullName) : fullName;
}

QString shownName(const ColRowOwner& owner, const QString& fullName)
{
    // Most names are not the first deck's: those never decode the document.
    if (!afterFirstDeckName(fullName)) return fullName;
    const auto decks = owner.cachedDocument(QStringLiteral("decks"));
    return decks ? shownName(**decks, fullName) : fullName;
}

bool nameTaken(const Json& decks, const QString& fullName)
{
    if (!decks.is_object()) return false;
    // Looked up once: the first deck's entry is found by a walk of the document.
    const bool translatedFirst = firstDeckTranslated(decks);
    const QString shownNew = shownNameWhen(translatedFirst, fullName);
    for (const auto& [key, entry] : decks.items()) {
        const QString name = nameOf(entry);
        if (name == fullName || name == shownNew) return true;
        const QString shown = shownNameWhen(translatedFirst, name);
        if (shown == fullName || shown == shownNew) return true;
    }
    return false;
}

qint64 idOf(const Json& entry)
{
    const auto it = entry.find(std::string_view("id"));
    return it != entry.end() && it->is_number_integer() ? it->get<qint64>() : 0;
}

std::string groupKey(const Json& conf)
{
    if (conf.is_string()) return conf.get<std::string>();
    // The text dump() gives, without its serializer: the home list asks once per deck.
    if (conf.is_number_unsigned()) return std::to_string(conf.get<quint64>());
    if (conf.is_number_integer()) return std::to_string(conf.get<qint64>());
    return conf.dump();
}

bool isCounter(const Json& value)
{
    return value.is_array() && value.size() == 2 && value[0].is_number_integer() && value[1].is_number_integer();
}

QString joinIds(const QList<qint64>& ids)
{
    // Digits and commas only: built as bytes, widened once.
    std::string text;
    text.reserve(size_t(ids.size()) * 14);
    char digits[24];
    for (qint64 id : ids) {
        if (!text.empty()) text += ',';
        const auto end = std::to_chars(std::begin(digits), std::end(digits), id).ptr;
        text.append(digits, end);
    }
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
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
