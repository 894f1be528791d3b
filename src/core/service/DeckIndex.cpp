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
            const qsizetype known = m_byId.size();
            size_t& firstPosition = m_byId[id];
            const bool first = m_byId.size() != known;
            if (first) firstPosition = position;
            // Nearly every entry is stored under its own id's text and is the first with it: only the
            // others need a lookup of their own.
            if (const auto number = numberNamedBy(key); number && (*number != id || !first))
                m_storedUnder.emplace(*number, &entry);
            m_entries.push_back(&entry);
            if (const auto name = entry.find(std::string_view("name")); name != entry.end() && name->is_string()) {
                const std::string_view named = name->get_ref<const std::string&>();
                m_byName.push_back({named, position, &entry});
                if (named.find("::") != std::string_view::npos) ++m_nestedNames;
            }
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
            m_groupsByNumber.insert(*number, &group);
        else
            m_groups.emplace(key, &group);
    }
}

const Json* DeckIndex::deck(qint64 id) const
{
    if (!m_storedUnder.empty())
        if (const auto it = m_storedUnder.find(id); it != m_storedUnder.end()) return it->second;
    const auto it = m_byId.constFind(id);
    return it != m_byId.cend() ? m_entries[*it] : nullptr;
}

const Json* DeckIndex::group(const Json& conf) const
{
    std::optional<qint64> number;
    if (conf.is_number_integer() && !(conf.is_number_unsigned() && conf.get<quint64>() > quint64(INT64_MAX)))
        number = conf.get<qint64>();
    const std::string key = number ? std::string() : DeckEntries::groupKey(conf);
    if (!number) number = numberNamedBy(key);
    if (number) {
        const auto it = m_groupsByNumber.constFind(*number);
        return it != m_groupsByNumber.cend() ? *it : nullptr;
    }
    const auto it = m_groups.find(key);
    return it != m_groups.end() ? it->second : nullptr;
}

void DeckIndex::sortNames() const
{
    std::sort(m_byName.begin(), m_byName.end(), [](const Named& a, const Named& b) {
        const int order = a.name.compare(b.name);
        return order != 0 ? order < 0 : a.position < b.position;
    });
    m_sortedAt.assign(m_entries.size(), kUnnamed);
    for (size_t at = 0; at < m_byName.size(); ++at)
        m_sortedAt[m_byName[at].position] = at;
    m_namesSorted = true;
}

bool DeckIndex::aloneInItsSubtree(size_t position) const
{
    if (m_nestedNames * 2 > m_byName.size()) return false;
    if (!m_namesSorted) sortNames();
    if (!m_aloneMarked) {
        // Equal names lie side by side once sorted; a parent is found from each start of a name that "::"
        // follows, and few names have one while most decks are at the top.
        m_alone.assign(m_byName.size(), true);
        for (size_t at = 1; at < m_byName.size(); ++at)
            if (m_byName[at].name == m_byName[at - 1].name) m_alone[at] = m_alone[at - 1] = false;
        const auto byName = [](const Named& entry, std::string_view value) { return entry.name < value; };
        for (const Named& entry : m_byName)
            for (size_t at = entry.name.find("::"); at != std::string_view::npos; at = entry.name.find("::", at + 1)) {
                const std::string_view parent = entry.name.substr(0, at);
                for (auto it = std::lower_bound(m_byName.begin(), m_byName.end(), parent, byName);
                     it != m_byName.end() && it->name == parent; ++it)
                    m_alone[size_t(it - m_byName.begin())] = false;
            }
        m_aloneMarked = true;
    }
    const size_t sortedAt = m_sortedAt[position];
    return sortedAt != kUnnamed && m_alone[sortedAt];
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
    const auto root = m_byId.constFind(deckId);
    if (root == m_byId.cend()) return Error{1, QStringLiteral("No deck has the id %1").arg(deckId)};
    if (aloneInItsSubtree(*root)) return QList<qint64>{deckId};
    if (!m_namesSorted) sortNames();
    const size_t sortedAt = m_sortedAt[*root];
    const bool named = sortedAt != kUnnamed;
    const std::string_view name = named ? m_byName[sortedAt].name : std::string_view();

    // The root's own name, then the names below it: "A::" sorts after "A" and every "A::…" follows it.
    const auto byName = [](const Named& entry, std::string_view value) { return entry.name < value; };
    auto own = named ? m_byName.begin() + std::ptrdiff_t(sortedAt)
                     : std::lower_bound(m_byName.begin(), m_byName.end(), name, byName);
    while (own != m_byName.begin() && std::prev(own)->name == name)
        --own;
    auto ownEnd = own;
    while (ownEnd != m_byName.end() && ownEnd->name == name)
        ++ownEnd;
    std::string below;
    below.reserve(name.size() + 2);
    below.append(name).append("::");
    const auto belowBegin = lowerBoundFrom(ownEnd, m_byName.end(), below);
    auto belowEnd = belowBegin;
    while (belowEnd != m_byName.end() && belowEnd->name.starts_with(below))
        ++belowEnd;
    // A deck without descendants (every deck of a flat list) has no order to find.
    if (ownEnd - own == 1 && belowBegin == belowEnd) return QList<qint64>{DeckEntries::idOf(*own->entry)};
    std::vector<const Named*> found;
    found.reserve(size_t((ownEnd - own) + (belowEnd - belowBegin)));
    for (auto it = own; it != ownEnd; ++it)
        found.push_back(&*it);
    for (auto it = belowBegin; it != belowEnd; ++it)
        found.push_back(&*it);
    // Nearly every collection names its decks in ASCII: ordered by keys of bytes, none of them a list of
    // levels, all in one buffer. They come in byte order, equal names in document order, as the sort must
    // keep them. Below a root that does not end in ':', each name's key is its key after "root::": the
    // shared start decides nothing.
    const size_t skipped = !name.empty() && name.back() == ':' ? 0 : below.size();
    std::string keys;
    struct Keyed
    {
        size_t begin;
        size_t end;
        const Named* entry;
    };
    std::vector<Keyed> byKey;
    byKey.reserve(found.size());
    const size_t ownCount = size_t(ownEnd - own);
    for (const Named* entry : found) {
        const size_t begin = keys.size();
        const bool isOwn = byKey.size() < ownCount;
        if (!isOwn || skipped == 0) {
            if (!DeckNameOrder::appendAsciiSortKey(entry->name.substr(isOwn ? 0 : skipped), keys)) break;
        }
        byKey.push_back({begin, keys.size(), entry});
    }
    if (byKey.size() == found.size()) {
        const std::string_view all(keys);
        std::stable_sort(byKey.begin(), byKey.end(), [all](const Keyed& a, const Keyed& b) {
            return all.substr(a.begin, a.end - a.begin) < all.substr(b.begin, b.end - b.begin);
        });
        QList<qint64> ids;
        ids.reserve(qsizetype(byKey.size()));
        for (const Keyed& keyed : byKey)
            ids.append(DeckEntries::idOf(*keyed.entry->entry));
        return ids;
    }
    std::sort(found.begin(), found.end(), [](const Named* a, const Named* b) { return a->position < b->position; });

    DeckNameOrder::KeyedIds keyed;
    keyed.reserve(found.size());
    for (const Named* entry : found)
        keyed.emplace_back(DeckNameOrder::sortKey(QString::fromUtf8(entry->name.data(), qsizetype(entry->name.size()))),
                           DeckEntries::idOf(*entry->entry));
    return DeckNameOrder::idsInKeyOrder(keyed);
}
