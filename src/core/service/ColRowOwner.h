#pragma once

#include "common/Clock.h"
#include "common/Expected.h"
#include "common/Json.h"
#include "common/Row.h"
#include "service/DbService.h"
#include "service/JsonMemberEdit.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTimeZone>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The decoded documents of the col row that a modification asked for. Changing one marks it for
// writing; the others are neither decoded nor written.
class ColDocuments
{
public:
    // One of "conf", "models", "decks", "dconf"; must have been asked for.
    Json& doc(const QString& column);
    const Row& row() const { return m_row; }

private:
    friend class ColRowOwner;
    Row m_row;
    std::map<QString, Json> m_docs;
};

// The one owner of the col row of an open collection. Every read-modify-write of the row goes through
// `modify`, which reads the row fresh inside a transaction, so that two writers (the scheduler's
// counters and the note-type editor, say) never lose each other's change. It also keeps the cached
// copy of the row (`colRowCache`) and the collection's day number (`dayOfCycle`).
class ColRowOwner
{
public:
    // Code of the error when the col table holds no row.
    static constexpr int kNoColRow = 4001;
    // Code of the error when a document of the row is not a JSON object.
    static constexpr int kBadDocument = 4002;

    explicit ColRowOwner(DbService& db, const Clock* clock = nullptr,
                         const QTimeZone& zone = QTimeZone::systemTimeZone());

    DbService& db() { return m_db; }
    const Clock& clock() const;
    const QTimeZone& zone() const { return m_zone; }

    // The cached row. Its documents ("decks", "dconf", "models", "conf") are held as their stored UTF-8
    // bytes (a QByteArray), not as text; `toString()` reads either.
    const std::optional<Row>& colRowCache() const { return m_cache; }
    // Reads the row into the cache (after a worker job or another connection wrote it).
    Expected<Row> reload();
    // Forgets the cache and the day number (the collection file was replaced).
    void clear();

    std::optional<qint64> dayOfCycle() const { return m_dayOfCycle; }
    // Recomputes the day number from the cached row's crt (reading the row first when needed).
    Expected<qint64> refreshDayOfCycle();
    // The day number, computed on first need.
    Expected<qint64> ensureDayOfCycle();

    struct ModifyOptions
    {
        // A change of the deck tree: also scm = mod and ls = the row's previous mod.
        bool structural = false;
        // Write mod even when no document changed.
        bool touch = false;
    };
    struct Modified
    {
        qint64 changedRows = 0;
        Row row;
    };

    // Decodes `columns` of the fresh row, runs `change` on them, and writes the documents it changed
    // with mod = now (ms). Joins the caller's transaction; an error from `change` rolls back.
    Expected<Modified> modify(const QStringList& columns, const std::function<Expected<void>(ColDocuments&)>& change,
                              ModifyOptions options);

    // One key of one deck entry in col.decks (the object key of the entry, the key inside it, the value).
    struct DeckEntryChange
    {
        std::string deck;
        std::string key;
        Json value;
    };
    // Sets the keys that `plan` returns (it reads the current decks document) with mod = now (ms), in
    // the caller's transaction. When the cache holds the stored row, only those values change in the
    // stored text (JsonMemberEdit: the other bytes and the key order stay) and the cached documents are
    // updated in place, so the answer path neither decodes nor encodes the whole document; otherwise
    // (no cache, another writer changed the row) it goes through modify.
    Expected<qint64> changeDeckEntries(const std::function<std::vector<DeckEntryChange>(const Json& decks)>& plan);

    // The object keys of the entries in the subtree of the deck named `name` (the deck and the decks whose
    // names start with it and "::") in `decks`, in document order. For the owner's own decoded decks the
    // list is kept until that document is replaced or a name in it changes; counters never change a name.
    std::vector<std::string> subtreeKeys(const Json& decks, const std::string& name);

    // The name order's key of a deck name (DeckNameOrder::sortKey), computed once per name for as long
    // as the decoded decks document stays: sorting a subtree on each call would otherwise rewrite every
    // name's numerals again.
    const QStringList& deckSortKey(const std::string& name);

    // One document of the cached row, decoded once per cached row.
    Expected<std::shared_ptr<const Json>> cachedDocument(const QString& column) const;

    // What the deck tree's reads found in the cached decks document, kept until that document changes in
    // any way (a counter too), so that reads between two changes repeat none of the work.
    struct DeckTreeKept
    {
        // Every entry in document order.
        std::optional<QList<Json>> entries;
        // The top decks of a read that found nothing to repair, on that day, under that dconf.
        std::optional<QList<Json>> topDecks;
        qint64 topDecksDay = 0;
        std::weak_ptr<const Json> topDecksDconf;
        // Each deck's subtree in name order, by the deck's id.
        std::unordered_map<qint64, QList<qint64>> childrenIds;
    };
    DeckTreeKept& deckTreeKept();

    // The day number: whole calendar days between the 04:00 boundaries at or before the creation time
    // and at or before now, so a daylight-saving change neither skips nor repeats a day.
    static qint64 computeDayOfCycle(qint64 crtSeconds, qint64 nowMilliseconds, const QTimeZone& zone);

    static Expected<Json> decode(const Row& row, const QString& column);
    // The documents of the row ("decks", "dconf", "models", "conf") that are not JSON objects, read from
    // the cache (the row is read first when there is none); empty when the row cannot be read.
    QStringList damagedDocuments();

private:
    Expected<Row> readRow();

    DbService& m_db;
    const Clock* m_clock;
    QTimeZone m_zone;
    void setCache(Row row);

    std::optional<Row> m_cache;
    // The stored bytes of the cached row's decks, kept after a write of deck entries (null: not taken),
    // and where its entries lie (none: not built, or the text cannot be edited in place).
    QByteArray m_decksText;
    std::optional<JsonMemberEdit::EntryIndex> m_decksIndex;
    mutable std::map<QString, std::shared_ptr<Json>> m_decoded;
    // The subtrees found in one decoded decks document, by the name of their root.
    std::weak_ptr<const Json> m_subtreesOf;
    std::map<std::string, std::vector<std::string>> m_subtrees;
    // The sort keys of deck names, kept with the decoded decks document they were asked for under.
    std::weak_ptr<const Json> m_sortKeysOf;
    std::unordered_map<std::string, QStringList> m_sortKeys;
    std::optional<qint64> m_dayOfCycle;
    // Raised whenever the decoded decks document may change; what is kept over it goes then.
    quint64 m_decksGeneration = 0;
    quint64 m_keptGeneration = 0;
    DeckTreeKept m_kept;
    // The database as the cached row was read from it: while it stands, a reload need not read again.
    std::optional<DbService::ChangeStamp> m_readStamp;
};
