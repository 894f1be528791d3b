#pragma once

#include "common/Expected.h"
#include "common/Json.h"

#include <QHash>
#include <QList>

#include <string_view>
#include <unordered_map>
#include <vector>

// The entries of a decoded decks document and the groups of its options document, found by id at once:
// the ordered documents look a key up by walking their members, which over every deck of a large
// collection grows with the square of the decks. Built once per read of the documents, it points into
// them, so it serves while they stay; `reindexGroups` after members were added to the options.
class DeckIndex
{
public:
    DeckIndex(const Json& decks, const Json& dconf);
    DeckIndex(const DeckIndex&) = delete;
    DeckIndex& operator=(const DeckIndex&) = delete;

    const Json& decks() const { return *m_decks; }
    const Json& dconf() const { return *m_dconf; }
    // The entry stored under the id's text or, in a hand-edited document, the first whose `id` it is.
    const Json* deck(qint64 id) const;
    // The group stored under a deck's `conf`; null when there is none.
    const Json* group(const Json& conf) const;
    void reindexGroups(const Json& dconf);

    // The deck and its descendants in deck-name order (equal names in document order); an error when
    // no entry has the id.
    Expected<QList<qint64>> subtreeIds(qint64 deckId) const;

private:
    struct Named
    {
        std::string_view name;
        size_t position;
        const Json* entry;
    };
    const Json* m_decks;
    const Json* m_dconf;
    // The first entry whose `id` it is, by its place in the document. (Qt's hash keeps its entries in
    // blocks: a list of many decks is built without an allocation per entry.)
    QHash<qint64, size_t> m_byId;
    std::vector<const Json*> m_entries;
    // The entries stored under a number's text that are not the first with that number as their `id`:
    // a lookup by id finds these first.
    std::unordered_map<qint64, const Json*> m_storedUnder;
    // Groups stored under a number's text by that number, and those under any other key by the key.
    QHash<qint64, const Json*> m_groupsByNumber;
    std::unordered_map<std::string_view, const Json*> m_groups;
    // Every named entry by its stored name's bytes (a subtree is one run of them), sorted on first need.
    mutable std::vector<Named> m_byName;
    mutable bool m_namesSorted = false;
    // Where each named entry (by its place in the document) landed in m_byName, so a subtree's runs are
    // found next to its root.
    mutable std::vector<size_t> m_sortedAt;
    static constexpr size_t kUnnamed = size_t(-1);
    void sortNames() const;
    size_t m_nestedNames = 0;
    // While most names have no level below another (most decks at the top), a deck whose name is its own
    // and no other name's parent is found alone in one look, marked once over the sorted names.
    mutable std::vector<bool> m_alone;
    mutable bool m_aloneMarked = false;
    bool aloneInItsSubtree(size_t position) const;
};
