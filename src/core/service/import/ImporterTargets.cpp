/*
 * Keeps the chosen deck and note type as copies of entries from two JSON documents, and turns them
 * into ids and row texts. The note type is set from the first entry at construction, the deck only
 * when its row is tapped. Reading is tolerant throughout: a missing or wrongly typed value becomes
 * 0 or an empty string.
 */
#include "ImporterTargets.h"

#include "common/AppState.h"
#include "common/Translate.h"
#include "service/DeckEntries.h"
#include "service/NoteTypeNames.h"

#include <QStringList>

namespace {

std::optional<Json> firstEntry(const Json& document)
{
    if (!document.is_object() || document.empty()) return std::nullopt;
    return document.begin().value();
}

QString textOf(const Json& entry, const char* key)
{
    return entry.is_object() && entry.contains(key) && entry[key].is_string()
               ? QString::fromStdString(entry[key].get<std::string>())
               : QString();
}

// An id stored as a string, such as "12", also gives 0, since only a JSON integer counts.
qint64 idOf(const std::optional<Json>& entry)
{
    return entry && entry->is_object() && entry->contains("id") && (*entry)["id"].is_number_integer()
               ? (*entry)["id"].get<qint64>()
               : 0;
}

} // namespace

// The first entry is taken from m_models, not from the moved-out parameter; this relies on
// m_models being declared before m_model.
ImporterTargets::ImporterTargets(Json decks, Json models)
    : m_decks(std::move(decks)), m_models(std::move(models)), m_model(firstEntry(m_models))
{
}

qint64 ImporterTargets::deckRowTapped()
{
    if (!m_deck) m_deck = firstEntry(m_decks);
    return idOf(m_deck);
}

qint64 ImporterTargets::modelRowTapped()
{
    if (!m_model) m_model = firstEntry(m_models);
    return idOf(m_model);
}

Json ImporterTargets::deckList() const
{
    Json list = Json::array();
    if (m_decks.is_object())
        for (const auto& [key, deck] : m_decks.items())
            list.push_back(deck);
    return list;
}

QString ImporterTargets::deckText() const
{
    if (!m_deck) return QString();
    const QString name = DeckEntries::shownName(m_decks, textOf(*m_deck, "name"));
    // The last separator counts, so "A::B::C" shows "C"; the 2 skips the separator itself.
    const qsizetype at = name.lastIndexOf(QStringLiteral("::"));
    return at < 0 ? name : name.mid(at + 2);
}

QString ImporterTargets::modelName() const
{
    return m_model ? textOf(*m_model, "name") : QString();
}

QString ImporterTargets::fieldsText(const QString& prefix) const
{
    QStringList names;
    if (m_model && m_model->is_object() && m_model->contains("flds") && (*m_model)["flds"].is_array())
        for (const Json& field : (*m_model)["flds"])
            names.append(NoteTypeNames::shownField(textOf(field, "name"), AppState::instance().languageCode));
    // Arabic and Japanese write their own list separators ("،", "、").
    return prefix + translated("：") + names.join(translated(", ", "between the items of a list"));
}
