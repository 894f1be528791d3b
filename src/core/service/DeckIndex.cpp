#include "DeckIndex.h"

#include "DeckEntries.h"
#include "DeckNameOrder.h"

#include <QStringList>

#include <algorithm>
#include <string>

DeckIndex::DeckIndex(const Json& decks, const Json& dconf) : m_decks(&decks), m_dconf(&dconf)
{
    if (decks.is_object()) {
        m_byKey.reserve(decks.size());
        m_byId.reserve(decks.size());
        m_byName.reserve(decks.size());
        size_t position = 0;
        for (const auto& [key, entry] : decks.items()) {
            m_byKey.emplace(key, &entry);
            m_byId.emplace(DeckEntries::idOf(entry), &entry);
            if (const auto name = entry.find("name"); name != entry.end() && name->is_string())
                m_byName.push_back({name->get_ref<const std::string&>(), position, &entry});
            ++position;
        }
    }
    reindexGroups(dconf);
}

void DeckIndex::reindexGroups(const Json& dconf)
{
    m_dconf = &dconf;
    m_groups.clear();
    if (!dconf.is_object()) return;
    m_groups.reserve(dconf.size());
    for (const auto& [key, group] : dconf.items())
        m_groups.emplace(key, &group);
}

const Json* DeckIndex::deck(qint64 id) const
{
    const std::string key = std::to_string(id);
    if (const auto it = m_byKey.find(key); it != m_byKey.end()) return it->second;
    const auto it = m_byId.find(id);
    return it != m_byId.end() ? it->second : nullptr;
}

const Json* DeckIndex::group(const Json& conf) const
{
    const auto it = m_groups.find(DeckEntries::groupKey(conf));
    return it != m_groups.end() ? it->second : nullptr;
}

Expected<QList<qint64>> DeckIndex::subtreeIds(qint64 deckId) const
{
    const auto root = m_byId.find(deckId);
    if (root == m_byId.end()) return Error{1, QStringLiteral("No deck has the id %1").arg(deckId)};
    if (!m_namesSorted) {
        std::sort(m_byName.begin(), m_byName.end(), [](const Named& a, const Named& b) {
            return a.name != b.name ? a.name < b.name : a.position < b.position;
        });
        m_namesSorted = true;
    }
    const auto rootName = root->second->find("name");
    const std::string name =
        rootName != root->second->end() && rootName->is_string() ? rootName->get<std::string>() : std::string();

    // The root's own name, then the names below it: "A::" sorts after "A" and every "A::…" follows it.
    std::vector<const Named*> found;
    const auto byName = [](const Named& entry, std::string_view value) { return entry.name < value; };
    for (auto it = std::lower_bound(m_byName.begin(), m_byName.end(), std::string_view(name), byName);
         it != m_byName.end() && it->name == name; ++it)
        found.push_back(&*it);
    const std::string below = name + "::";
    for (auto it = std::lower_bound(m_byName.begin(), m_byName.end(), std::string_view(below), byName);
         it != m_byName.end() && it->name.substr(0, below.size()) == below; ++it)
        found.push_back(&*it);
    std::sort(found.begin(), found.end(), [](const Named* a, const Named* b) { return a->position < b->position; });

    DeckNameOrder::KeyedIds keyed;
    keyed.reserve(found.size());
    for (const Named* entry : found)
        keyed.emplace_back(DeckNameOrder::sortKey(QString::fromUtf8(entry->name.data(), qsizetype(entry->name.size()))),
                           DeckEntries::idOf(*entry->entry));
    return DeckNameOrder::idsInKeyOrder(keyed);
}
