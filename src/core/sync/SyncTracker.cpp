/*
 * Works out what differs from the records of the last sync and packs it into a JSON change set,
 * noting in m_sent the ids and mods it carries. buildChangeSet resets m_sent and m_noteIds, then
 * compares the col documents and the remarks with their cache files, and cards, notes and reviews
 * with the shadow tables or, while newSyncCache is false, with cache files. notePage serves later
 * notes from the list buildChangeSet left, so it must run after it and with the same page size.
 * Both fetch their rows through rowsOf, which adds to m_sent.
 */
#include "SyncTracker.h"

#include "SyncRows.h"
#include "SyncStateStore.h"
#include "common/JsonObjectIndex.h"
#include "common/Log.h"
#include "service/DbService.h"

#include <sqlite3.h>

#include <unordered_map>
#include <unordered_set>

using SyncRows::Table;

namespace {

const char* const kDocumentColumns[] = {"decks", "dconf", "models"};

// An index into the array that readRow returns, so it has to follow the column order of
// selectById; a wrong index would record some other column as the mod.
int modIndex(Table table)
{
    switch (table) {
    case Table::Cards:
        return 4;
    case Table::Notes:
        return 3;
    case Table::Remarks:
        return 6;
    case Table::Revlog:
        return 0;
    }
    return 0;
}

// The whole text has to be a number that fits 64 bits: "1700" gives 1700, while "", "12a" and an
// overflowing value give nothing, and callers skip such a member.
std::optional<qint64> idFromText(const std::string& text)
{
    bool ok = false;
    const qint64 id = QString::fromStdString(text).toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

// id → mod of every row, read in one pass.
Expected<std::unordered_map<qint64, Json>> idMods(sqlite3* db, const std::string& sql)
{
    SyncRows::Statement select(db, sql);
    if (!select.ok()) return select.error();
    std::unordered_map<qint64, Json> out;
    int rc;
    while ((rc = select.step()) == SQLITE_ROW)
        out.emplace(select.columnInt(0), select.column(1));
    // The loop also ends on an error. Without this check a broken read would pass for a short
    // table, and the ids it missed would be reported as deleted.
    if (rc != SQLITE_DONE) return select.error();
    return out;
}

Expected<QList<qint64>> ids(sqlite3* db, const std::string& sql)
{
    SyncRows::Statement select(db, sql);
    if (!select.ok()) return select.error();
    QList<qint64> out;
    int rc;
    while ((rc = select.step()) == SQLITE_ROW)
        out.append(select.columnInt(0));
    if (rc != SQLITE_DONE) return select.error();
    return out;
}

Json numbers(const QList<qint64>& list)
{
    Json out = Json::array();
    for (qint64 id : list)
        out.push_back(id);
    return out;
}

} // namespace

SyncTracker::SyncTracker(SyncStateStore& store) : m_store(store) {}

// Two outer joins give the two lists: source rows with no shadow row or another mod, then shadow
// rows with no source row. IS NOT treats NULL and NULL as equal and NULL and 5 as different, where
// <> would yield NULL and lose the row.
Expected<SyncTracker::Diff> SyncTracker::shadowDiff(int tableIndex)
{
    const Table table = Table(tableIndex);
    const std::string source = SyncRows::name(table);
    const std::string shadow = SyncRows::shadowName(table);
    sqlite3* db = m_store.db().database();
    // Changed review-log rows are not looked for: a review is written once. A review whose card is gone
    // stays local on both paths.
    const std::string changedSql =
        table == Table::Revlog
            ? "SELECT t.id FROM revlog t LEFT JOIN revlog_sync_shadow s ON s.id = t.id WHERE s.id IS NULL "
              "AND EXISTS (SELECT 1 FROM cards c WHERE c.id = t.cid)"
            : "SELECT t.id FROM " + source + " t LEFT JOIN " + shadow +
                  " s ON s.id = t.id WHERE s.id IS NULL OR s.mod IS NOT t.mod";
    auto changed = ids(db, changedSql);
    if (!changed) return changed.error();
    auto deleted =
        ids(db, "SELECT s.id FROM " + shadow + " s LEFT JOIN " + source + " t ON t.id = s.id WHERE t.id IS NULL");
    if (!deleted) return deleted.error();
    return Diff{std::move(*changed), std::move(*deleted)};
}

// Compares the tables with the cache files and also loads m_sent with the cached mods. After the
// commit the shadow tables take over, and they have to know unchanged rows too, or the next
// shadowDiff would report those as new.
Expected<void> SyncTracker::legacyDiff(Diff& cards, Diff& notes, Diff& revlog)
{
    sqlite3* db = m_store.db().database();
    auto compare = [](const Json& cache, const std::unordered_map<qint64, Json>& live, Diff& diff,
                      SyncManifest::Rows& baseline) {
        const JsonMembers cached(cache);
        for (const auto& [key, mod] : cache.items()) {
            const auto id = idFromText(key);
            if (!id) continue;
            // For a cached mod of 100 and a live mod of 120, (id, 100) is added here and rowsOf
            // later appends (id, 120). foldShadows writes them in that order, so 120 remains.
            baseline.written.emplace_back(*id, mod);
            const auto it = live.find(*id);
            if (it == live.end())
                diff.deleted.append(*id);
            else if (it->second != mod)
                diff.changed.append(*id);
        }
        // The first loop saw only cached ids; this one finds the live rows the cache does not
        // know.
        for (const auto& [id, mod] : live) {
            if (!cached.contains(std::to_string(id))) diff.changed.append(id);
        }
    };

    // Read before the reviews, because the review loop below uses these ids to tell which reviews
    // still have a card.
    auto liveCards = idMods(db, "SELECT id, mod FROM cards");
    if (!liveCards) return liveCards.error();
    compare(m_store.readCacheFile(SyncCacheKeys::syncCardsCacheKey), *liveCards, cards, m_sent.cards);

    SyncRows::Statement reviews(db, "SELECT id, cid FROM revlog");
    if (!reviews.ok()) return reviews.error();
    std::unordered_map<qint64, Json> liveReviews;
    int rc;
    qint64 orphans = 0;
    while ((rc = reviews.step()) == SQLITE_ROW) {
        // A review whose card is gone is study history: kept locally and left out of the change set.
        if (!liveCards->contains(reviews.columnInt(1))) {
            ++orphans;
            continue;
        }
        // The review's id stands in as its mod, since compare needs a value for each row.
        liveReviews.emplace(reviews.columnInt(0), Json(reviews.columnInt(0)));
    }
    if (rc != SQLITE_DONE) return reviews.error();
    if (orphans) qCInfo(lcDb) << orphans << "review-log rows without their card are kept and not sent";
    compare(m_store.readCacheFile(SyncCacheKeys::syncRevlogCacheKey), liveReviews, revlog, m_sent.revlog);

    auto liveNotes = idMods(db, "SELECT id, mod FROM notes");
    if (!liveNotes) return liveNotes.error();
    compare(m_store.readCacheFile(SyncCacheKeys::syncNotesCacheKey), *liveNotes, notes, m_sent.notes);
    return success();
}

Expected<Json> SyncTracker::rowsOf(int tableIndex, const QList<qint64>& list, SyncManifest::Rows& sent)
{
    const Table table = Table(tableIndex);
    SyncRows::Statement byId(m_store.db().database(), SyncRows::selectById(table));
    if (!byId.ok()) return byId.error();
    Json rows = Json::array();
    for (qint64 id : list) {
        auto row = SyncRows::readRow(byId, id);
        if (!row) return row.error();
        // A row deleted after the diff was made is read as null; it is neither sent nor recorded
        // as sent.
        if (row->is_null()) continue;
        // The mod comes from the row being sent, not from the diff, so the record matches what
        // went out even if the row changed in between. It has to be copied before the row is moved
        // away.
        sent.written.emplace_back(id, (*row)[size_t(modIndex(table))]);
        rows.push_back(std::move(*row));
    }
    return rows;
}

// Splits the col row: its plain columns go out whole as one replacement, while the decks, dconf
// and models documents are compared member by member with their cache files.
Expected<Json> SyncTracker::documentsPart(Json& changeSet)
{
    SyncRows::Statement colRow(m_store.db().database(), "SELECT * FROM col WHERE id = 1");
    if (!colRow.ok()) return colRow.error();
    if (colRow.step() != SQLITE_ROW) return Error{1, QStringLiteral("the collection has no col row")};
    Json col = Json::object();
    Json documents = Json::object();
    for (int i = 0; i < colRow.columnCount(); ++i) {
        const std::string column = sqlite3_column_name(colRow.get(), i);
        if (column == "decks" || column == "dconf" || column == "models") {
            const Json text = colRow.column(i);
            Json doc = text.is_string() ? parseJson(text.get_ref<const std::string&>()) : Json();
            // Reading a broken document as empty would make every cached member look deleted, so
            // the build stops here instead.
            if (doc.is_discarded() || !doc.is_object())
                return Error{1, QStringLiteral("the col document %1 is not a JSON object").arg(column.c_str())};
            documents[column] = std::move(doc);
        } else {
            col[column] = colRow.column(i);
        }
    }
    // This has to happen before the next line moves col into the change set.
    m_sent.conf = SyncRows::document(col.value("conf", Json()));
    changeSet["col"] = Json{{"replace", std::move(col)}};

    const char* cacheKeys[] = {SyncCacheKeys::syncDecksCacheKey, SyncCacheKeys::syncDconfCacheKey,
                               SyncCacheKeys::syncModelsCacheKey};
    SyncManifest::Entries* entries[] = {&m_sent.decks, &m_sent.dconf, &m_sent.models};
    // The column names, cache keys and manifest entries are three parallel arrays; their order
    // must stay the same.
    for (int d = 0; d < 3; ++d) {
        const Json& doc = documents[kDocumentColumns[d]];
        const Json cache = m_store.readCacheFile(cacheKeys[d]);
        const JsonMembers docMembers(doc);
        const JsonMembers cached(cache);
        JsonObjectEdit replace;
        Json deleted = Json::array();
        for (const auto& [key, cachedMod] : cache.items()) {
            const Json* member = docMembers.find(key);
            if (!member) {
                // Deletes are sent as numbers, so a cached member whose name is not a number is
                // passed over.
                if (const auto id = idFromText(key)) {
                    deleted.push_back(*id);
                    entries[d]->deleted.push_back(key);
                }
            } else if (!member->is_object() || member->value("mod", Json()) != cachedMod) {
                replace.set(key, *member);
            }
        }
        // Finds members the cache does not know. A member is identified by its own id when it has
        // one, so {"id": 5} is looked up and sent as "5" whatever name it is stored under.
        for (const auto& [key, member] : doc.items()) {
            if (!member.is_object()) continue;
            const Json id = member.value("id", Json(key));
            const std::string idText = id.is_string() ? id.get<std::string>() : SyncRows::dump(id);
            if (!cached.contains(idText)) replace.set(idText, member);
        }
        Json replaced = replace.take();
        JsonObjectEdit mods(std::move(entries[d]->mods));
        // An object without a mod is recorded as null. On the next sync its missing mod compares
        // equal to that null, so it is not sent again unless it changes.
        for (const auto& [key, member] : replaced.items())
            mods.set(key, member.is_object() ? member.value("mod", Json()) : Json());
        entries[d]->mods = mods.take();
        changeSet[kDocumentColumns[d]] = Json{{"replace", std::move(replaced)}, {"delete", std::move(deleted)}};
    }
    return changeSet;
}

Expected<SyncTracker::ChangeSet> SyncTracker::buildChangeSet(int pageSize)
{
    // With a page size of 0 each page would start at note 0 and hold nothing, so paging would not
    // advance.
    pageSize = std::max(1, pageSize);
    // Starting empty keeps the rows of an earlier, uncommitted attempt out of the new record.
    m_sent = SyncManifest{};
    m_noteIds.clear();
    // The joins in shadowDiff fail on a missing table, so the tables have to exist before the
    // diffs run.
    if (auto made = m_store.ensureShadowTables(); !made) return made.error();

    Json changeSet = Json::object();
    if (auto docs = documentsPart(changeSet); !docs) return docs.error();

    Diff cards, notes, revlog;
    if (m_store.newSyncCache()) {
        auto c = shadowDiff(int(Table::Cards));
        auto n = shadowDiff(int(Table::Notes));
        auto r = shadowDiff(int(Table::Revlog));
        if (!c) return c.error();
        if (!n) return n.error();
        if (!r) return r.error();
        cards = std::move(*c);
        notes = std::move(*n);
        revlog = std::move(*r);
    } else if (auto legacy = legacyDiff(cards, notes, revlog); !legacy) {
        return legacy.error();
    }
    // Holds every changed note, though the change set carries only the first page of them;
    // notePage works through the rest.
    m_noteIds = notes.changed;

    // Remarks against their cache file; a null mod on either side counts as a change.
    Diff remarks;
    auto liveRemarks = idMods(m_store.db().database(), "SELECT id, mod FROM remarks");
    if (!liveRemarks) return liveRemarks.error();
    const Json remarkCache = m_store.readCacheFile(SyncCacheKeys::syncRemarksCacheKey);
    const JsonMembers cachedRemarks(remarkCache);
    for (const auto& [key, mod] : remarkCache.items()) {
        const auto id = idFromText(key);
        if (!id) continue;
        const auto it = liveRemarks->find(*id);
        if (it == liveRemarks->end())
            remarks.deleted.append(*id);
        else if (mod.is_null() || it->second.is_null() || it->second != mod)
            remarks.changed.append(*id);
    }
    for (const auto& [id, mod] : *liveRemarks) {
        if (!cachedRemarks.contains(std::to_string(id))) remarks.changed.append(id);
    }

    // `send` is separate from the diff because notes are sent by page. Their deletes are not paged
    // and all go into the change set.
    auto part = [&](Table table, const QList<qint64>& send, const Diff& diff,
                    SyncManifest::Rows& sent) -> Expected<void> {
        auto rows = rowsOf(int(table), send, sent);
        if (!rows) return rows.error();
        for (qint64 id : diff.deleted)
            sent.deleted.push_back(id);
        changeSet[SyncRows::name(table)] = Json{{"replace", std::move(*rows)}, {"delete", numbers(diff.deleted)}};
        return success();
    };
    if (auto done = part(Table::Cards, cards.changed, cards, m_sent.cards); !done) return done.error();
    if (auto done = part(Table::Notes, m_noteIds.mid(0, pageSize), notes, m_sent.notes); !done) return done.error();
    if (auto done = part(Table::Remarks, remarks.changed, remarks, m_sent.remarks); !done) return done.error();
    if (auto done = part(Table::Revlog, revlog.changed, revlog, m_sent.revlog); !done) return done.error();
    return ChangeSet{std::move(changeSet), m_noteIds};
}

// The page in the change set counts as posted. With 2500 changed notes and a page size of 1000,
// the change set has notes 0 to 999, notePage(1, 1000) the next 1000, notePage(2, 1000) the last
// 500, and notePage(3, 1000) an empty array.
Expected<Json> SyncTracker::notePage(int postedPages, int pageSize)
{
    pageSize = std::max(1, pageSize);
    // Widened before the multiplication, so that a large page number does not overflow int on
    // 64-bit builds.
    const qsizetype start = qsizetype(postedPages) * pageSize;
    if (start >= m_noteIds.size()) return Json::array();
    return rowsOf(int(Table::Notes), m_noteIds.mid(start, pageSize), m_sent.notes);
}
