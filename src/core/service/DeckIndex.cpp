#include "DeckIndex.h"

#include "DeckEntries.h"
#include "DeckNameOrder.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// The number whose decimal text (as std::to_string writes it) is `key`.
std::optional<qint64> numberNamedBy(std::string_view key)
{
    qint64 number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    if (std::to_string(number) != key) return std::nullopt;
    return number;
}

} // namespace

DeckIndex::DeckIndex(const Json& decks, const Json& dconf) : m_decks(&decks), m_dconf(&dconf)
{
    if (decks.is_object()) {
        m_byId.reserve(decks.size());
        m_byName.reserve(decks.size());
        m_entries.reserve(decks.size());
        size_t position = 0;
        for (const auto& [key, entry] : decks.items()) {
            const qint64 id = DeckEntries::idOf(entry);
            const bool first = m_byId.emplace(id, position).second;
            // Nearly every entry is stored under its own id's text and is the first with it: only the
            // others need a lookup of their own.
            if (const auto number = numberNamedBy(key); number && (*number != id || !first))
                m_storedUnder.emplace(*number, &entry);
            m_entries.push_back(&entry);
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
    m_groupsByNumber.clear();
    if (!dconf.is_object()) return;
    m_groupsByNumber.reserve(dconf.size());
    for (const auto& [key, group] : dconf.items()) {
        if (const auto number = numberNamedBy(key))
            m_groupsByNumber.emplace(*number, &group);
        else
            m_groups.emplace(key, &group);
    }
}

const Json* DeckIndex::deck(qint64 id) const
{
    if (!m_storedUnder.empty())
        if (const auto it = m_storedUnder.find(id); it != m_storedUnder.end()) return it->second;
    const auto it = m_byId.find(id);
    return it != m_byId.end() ? m_entries[it->second] : nullptr;
}

const Json* DeckIndex::group(const Json& conf) const
{
    std::optional<qint64> number;
    if (conf.is_number_integer() && !(conf.is_number_unsigned() && conf.get<quint64>() > quint64(INT64_MAX)))
        number = conf.get<qint64>();
    const std::string key = number ? std::string() : DeckEntries::groupKey(conf);
    if (!number) number = numberNamedBy(key);
    if (number) {
        const auto it = m_groupsByNumber.find(*number);
        return it != m_groupsByNumber.end() ? it->second : nullptr;
    }
    const auto it = m_groups.find(key);
    return it != m_groups.end() ? it->second : nullptr;
}

void DeckIndex::sortNames() const
{
    std::sort(m_byName.begin(), m_byName.end(), [](const Named& a, const Named& b) {
        return a.name != b.name ? a.name < b.name : a.position < b.position;
    });
    m_sortedAt.assign(m_entries.size(), kUnnamed);
    for (size_t at = 0; at < m_byName.size(); ++at)
        m_sortedAt[m_byName[at].position] = at;
    m_namesSorted = true;
}

namespace {

// The first entry at or after `from` whose name is not below `value`: found by doubling steps from
// `from`, since the run sought lies close after the root for nearly every deck.
template <class It> It lowerBoundFrom(It from, It end, std::string_view value)
{
    const auto below = [](const auto& entry, std::string_view v) { return entry.name < v; };
    size_t step = 1;
    It lo = from;
    while (lo != end && below(*lo, value)) {
        const It next = size_t(end - lo) > step ? lo + step : end;
        if (next == end || !below(*next, value)) return std::lower_bound(lo + 1, next, value, below);
        lo = next;
        step *= 2;
    }
    return lo;
}

} // namespace

Expected<QList<qint64>> DeckIndex::subtreeIds(qint64 deckId) const
{
    const auto root = m_byId.find(deckId);
    if (root == m_byId.end()) return Error{1, QStringLiteral("No deck has the id %1").arg(deckId)};
    if (!m_namesSorted) sortNames();
    const size_t sortedAt = m_sortedAt[root->second];
    const bool named = sortedAt != kUnnamed;
    const std::string_view name = named ? m_byName[sortedAt].name : std::string_view();

    // The root's own name, then the names below it: "A::" sorts after "A" and every "A::…" follows it.
    const auto byName = [](const Named& entry, std::string_view value) { return entry.name < value; };
    auto own = named ? m_byName.begin() + std::ptrdiff_t(sortedAt)
                     : std::lower_bound(m_byName.begin(), m_byName.end(), name, byName);
    while (own != m_byName.begin() && std::prev(own)->name == name)
        --own;
    std::vector<const Named*> found;
    auto it = own;
    for (; it != m_byName.end() && it->name == name; ++it)
        found.push_back(&*it);
    std::string below;
    below.reserve(name.size() + 2);
    below.append(name).append("::");
    for (it = lowerBoundFrom(it, m_byName.end(), below); it != m_byName.end() && it->name.starts_with(below); ++it)
        found.push_back(&*it);
    // A deck without descendants (every deck of a flat list) has no order to find.
    if (found.size() == 1) return QList<qint64>{DeckEntries::idOf(*found.front()->entry)};
    std::sort(found.begin(), found.end(), [](const Named* a, const Named* b) { return a->position < b->position; });
    // Nearly every collection names its decks in ASCII: compared where they are stored, with no key built.
    if (std::all_of(found.begin(), found.end(),
                    [](const Named* entry) { return DeckNameOrder::isAscii(entry->name); })) {
        std::stable_sort(found.begin(), found.end(), [](const Named* a, const Named* b) {
            return DeckNameOrder::compareAsciiNames(a->name, b->name) < 0;
        });
        QList<qint64> ids;
        ids.reserve(qsizetype(found.size()));
        for (const Named* entry : found)
            ids.append(DeckEntries::idOf(*entry->entry));
        return ids;
    }

    DeckNameOrder::KeyedIds keyed;
    keyed.reserve(found.size());
    for (const Named* entry : found)
        keyed.emplace_back(DeckNameOrder::sortKey(QString::fromUtf8(entry->name.data(), qsizetype(entry->name.size()))),
                           DeckEntries::idOf(*entry->entry));
    return DeckNameOrder::idsInKeyOrder(keyed);
}
