/*
 * Keeps the server's copy of each account's collection in step with its devices. writePull writes
 * the JSON files a device needs to catch up, and applyCommit merges the staged upload into the
 * copy. Both turn a Mode into SQL conditions over three schemas on one connection: main holds the
 * copy, up and st what the device sent, so the schemas a mode reads have to be attached
 * beforehand. In the copy, seq tells when a row last changed, and gone=1 marks a deletion that is
 * kept so other devices can learn of it. The other public functions report on an account's data or
 * clear it.
 */
#include "SyncCopy.h"

#include "JsonText.h"
#include "ServiceStore.h"
#include "SyncTables.h"
#include "common/Json.h"

#include <sqlite3.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

using SyncTables::RowTable;

namespace SyncCopy {
namespace {

// A JSON text written piecewise to a file, so that a whole copy is never held in memory. Rows are
// encoded straight into its buffer.
class JsonFile
{
public:
    explicit JsonFile(const std::string& path) : m_out(path, std::ios::binary | std::ios::trunc)
    {
        if (!m_out) throw StoreError("cannot write " + path);
        // A flush comes after a piece has been appended, so the buffer can pass kFlushBytes by one
        // piece; the extra 64 KiB takes pieces up to that size without a reallocation.
        m_buffer.reserve(kFlushBytes + (64 << 10));
    }
    ~JsonFile() { close(); }
    void put(std::string_view text)
    {
        m_buffer += text;
        flushIfFull();
    }
    // The buffer to append to directly; flushIfFull() after each piece.
    std::string& buffer() { return m_buffer; }
    void flushIfFull()
    {
        if (m_buffer.size() > kFlushBytes) flush();
    }
    // Writes the rest and reports failure. A stream that has failed keeps its failed state, so
    // this one test also catches an earlier flush that could not write. writePull calls it
    // explicitly; the destructor's later call then finds the stream closed and returns.
    void close()
    {
        if (!m_out.is_open()) return;
        flush();
        m_out.close();
        if (m_out.fail()) throw StoreError("cannot finish a pull reply");
    }

private:
    static constexpr size_t kFlushBytes = 1 << 20;
    void flush()
    {
        m_out.write(m_buffer.data(), std::streamsize(m_buffer.size()));
        m_buffer.clear();
    }
    std::ofstream m_out;
    std::string m_buffer;
};

// Goes by the type SQLite stored in this row, not by the column's declaration, so one column can
// give a number in one row and a text in the next.
void appendValue(std::string& out, const Statement& row, int column)
{
    switch (row.type(column)) {
    case SQLITE_INTEGER:
        JsonText::appendInteger(out, row.integer(column));
        break;
    case SQLITE_FLOAT:
        out += Json(row.real(column)).dump();
        break;
    case SQLITE_NULL:
        out += "null";
        break;
    default:
        JsonText::appendString(out, row.textView(column));
    }
}

// Column names are not written and values are told apart by position, so the query must select the
// table's columns in their own order.
void appendRow(std::string& out, const Statement& row, size_t columns)
{
    out += '[';
    for (size_t i = 0; i < columns; ++i) {
        if (i) out += ',';
        appendValue(out, row, int(i));
    }
    out += ']';
}

// A condition on the enclosing query's row `c`: the device has not itself deleted that id.
std::string notDeletedInStage(const RowTable& table)
{
    return std::string("NOT EXISTS(SELECT 1 FROM st.deleted d WHERE d.tbl='") + table.name + "' AND d.id=c.id)";
}

// True where the stage has no row of this id or an older one, the reverse of what the name
// suggests: against a copy at 10, a staged 9 lets the copy's row pass and a staged 10 stops it. On
// a tie the device thus keeps its own.
std::string stagedNotOlder(const RowTable& table, const char* schema)
{
    return std::string("NOT EXISTS(SELECT 1 FROM ") + schema + "." + table.name + " s WHERE s.id=c.id AND " +
           SyncTables::modOf(table, "s") + ">=" + SyncTables::modOf(table, "c") + ")";
}

// Picks the live rows of the copy that a device has to take over. Replace gives none, as the
// upload becomes the copy. Merge compares with the tables in up. Changes looks at rows past the
// device's base sequence, bound as ?2, and leaves out those the device has deleted or staged in a
// version at least as new.
std::string rowCondition(Mode mode, const RowTable& table)
{
    switch (mode) {
    case Mode::Download:
        return "c.gone=0";
    case Mode::Replace:
        return "0";
    case Mode::Merge:
        return "c.gone=0 AND " + stagedNotOlder(table, "up");
    case Mode::Changes:
        return "c.seq>?2 AND c.gone=0 AND " + stagedNotOlder(table, "st") + " AND " + notDeletedInStage(table);
    }
    return "0";
}

// Picks the ids a device has to delete. Merge names a deleted row only if the upload contains it.
// Neither mode compares modification times, so a deletion wins over an edit, and applyCommit
// agrees by not overwriting such a row.
std::string deleteCondition(Mode mode, const RowTable& table)
{
    switch (mode) {
    case Mode::Merge:
        return std::string("c.gone=1 AND EXISTS(SELECT 1 FROM up.") + table.name + " s WHERE s.id=c.id)";
    case Mode::Changes:
        return "c.seq>?2 AND c.gone=1 AND " + notDeletedInStage(table);
    default:
        return "0";
    }
}

// The same rules for documents, which are identified by kind and id together and are staged in
// st.docs for Merge as well as for Changes.
std::string docCondition(Mode mode, bool deletes)
{
    const std::string stagedNotOlder =
        "NOT EXISTS(SELECT 1 FROM st.docs s WHERE s.kind=c.kind AND s.id=c.id AND s.mod>=c.mod)";
    const std::string notDeleted = "NOT EXISTS(SELECT 1 FROM st.docdel d WHERE d.kind=c.kind AND d.id=c.id)";
    switch (mode) {
    case Mode::Download:
        return deletes ? "0" : "c.gone=0";
    case Mode::Replace:
        return "0";
    case Mode::Merge:
        return deletes ? "c.gone=1 AND EXISTS(SELECT 1 FROM st.docs s WHERE s.kind=c.kind AND s.id=c.id)"
                       : "c.gone=0 AND " + stagedNotOlder;
    case Mode::Changes:
        return deletes ? "c.seq>?2 AND c.gone=1 AND " + notDeleted
                       : "c.seq>?2 AND c.gone=0 AND " + stagedNotOlder + " AND " + notDeleted;
    }
    return "0";
}

// Here ?2 is the base sequence. applyCommit numbers its parameters differently: there ?2 is the
// new sequence and ?3 the base, so conditions can't be moved between the two unchanged.
void bindCommon(Statement& statement, int64_t userId, int64_t baseSeq)
{
    statement.bind(1, userId);
    statement.bind(2, baseSeq); // ignored by a statement without ?2
}

// Writes `"delete":[…]` (or null) from a query of ids, each straight into the file's buffer.
void writeIds(JsonFile& file, Statement& ids)
{
    // The first id opens the bracket, so 4 and 9 give [4,9] and an empty result gives null. The
    // caller has already put the key.
    bool any = false;
    while (ids.step()) {
        file.buffer() += any ? ',' : '[';
        JsonText::appendInteger(file.buffer(), ids.integer(0));
        file.flushIfFull();
        any = true;
    }
    file.put(any ? "]" : "null");
}

// Writes one kind as an object from id to body, followed by the ids to delete. Ordering by pos
// keeps the entries in the places applyCommit gave them.
void writeDocuments(JsonFile& file, sqlite3* db, Mode mode, int64_t userId, int64_t baseSeq, const char* kind)
{
    file.put(std::string("\"") + kind + "\":{\"replace\":");
    Statement entries(db, ("SELECT c.id, c.body FROM main.sync_docs c WHERE c.user_id=?1 AND c.kind=?3 AND (" +
                           docCondition(mode, false) + ") ORDER BY c.pos, c.id")
                              .c_str());
    bindCommon(entries, userId, baseSeq);
    entries.bind(3, kind);
    // Entry by entry into the file's buffer: a document of any number of entries is never held whole.
    bool any = false;
    while (entries.step()) {
        std::string& out = file.buffer();
        out += any ? ',' : '{';
        JsonText::appendString(out, entries.textView(0));
        out += ':';
        // The body goes in unescaped as JSON text, so the copy has to hold valid JSON or the whole
        // reply can't be parsed.
        out += entries.textView(1);
        file.flushIfFull();
        any = true;
    }
    file.put(any ? "}" : "null");
    file.put(",\"delete\":");
    // The ids are strings as keys above but numbers in the delete list, hence the cast before
    // writeIds reads them as integers.
    Statement ids(db, ("SELECT CAST(c.id AS INTEGER) FROM main.sync_docs c WHERE c.user_id=?1 AND c.kind=?3 AND (" +
                       docCondition(mode, true) + ") ORDER BY c.pos, c.id")
                          .c_str());
    bindCommon(ids, userId, baseSeq);
    ids.bind(3, kind);
    writeIds(file, ids);
    file.put("}");
}

// The collection row is sent whole, keyed by column name, or as null when the device's is at least
// as new; a missing mod counts as 0. On a tie nothing is sent and applyCommit takes the device's
// row, so both sides end alike.
void writeCol(JsonFile& file, sqlite3* db, Mode mode, int64_t userId)
{
    const auto& columns = SyncTables::colColumns();
    std::string condition = "1";
    if (mode == Mode::Replace) condition = "0";
    if (mode == Mode::Merge || mode == Mode::Changes)
        condition = "NOT EXISTS(SELECT 1 FROM st.colrow s WHERE COALESCE(s.mod, 0)>=COALESCE(c.mod, 0))";
    Statement col(db, ("SELECT " + SyncTables::columnList(columns, "c") +
                       " FROM main.sync_col c WHERE c.user_id=?1 AND (" + condition + ")")
                          .c_str());
    col.bind(1, userId);
    file.put("\"col\":{\"replace\":");
    if (!col.step()) {
        file.put("null}");
        return;
    }
    std::string out = "{";
    for (size_t i = 0; i < columns.size(); ++i) {
        out += (i ? ",\"" : "\"") + std::string(columns[i]) + "\":";
        appendValue(out, col, int(i));
    }
    file.put(out + "}}");
}

// Rows marked gone count too: a table of nothing but deletions is not empty, since those rows must
// still hold back staged ones.
bool isEmpty(sqlite3* db, const std::string& copy, int64_t userId)
{
    Statement any(db, ("SELECT 1 FROM " + copy + " WHERE user_id=? LIMIT 1").c_str());
    any.bind(1, userId);
    return !any.step();
}

// What a row takes against the quota: its texts and a fixed share for its numbers and keys.
struct RowSize
{
    const char* table;
    const char* copy;
    // An SQL expression with unqualified columns, because it runs over the staged table in
    // applyCommit and over the copy in bytesOf; both must have these columns.
    const char* perRow;
};
const RowSize kRowSizes[] = {
    {"cards", "sync_cards", "100 + IFNULL(LENGTH(data), 0)"},
    {"notes", "sync_notes",
     "60 + IFNULL(LENGTH(flds), 0) + IFNULL(LENGTH(sfld), 0) + IFNULL(LENGTH(tags), 0) + IFNULL(LENGTH(guid), 0) + "
     "IFNULL(LENGTH(data), 0)"},
    {"remarks", "sync_remarks", "40 + IFNULL(LENGTH(marks), 0) + IFNULL(LENGTH(voices), 0) + IFNULL(LENGTH(data), 0)"},
    {"revlog", "sync_revlog", "72"},
};

// A table in SyncTables without an entry above throws here, on the first commit that writes it
// whole, rather than going uncounted.
const char* rowSizeOf(const RowTable& table)
{
    for (const RowSize& size : kRowSizes) {
        if (std::string_view(size.table) == table.name) return size.perRow;
    }
    throw std::logic_error(std::string("no size for ") + table.name);
}

// TOTAL gives 0.0 over no rows where SUM would give NULL. Two documents with bodies of 100 and 50
// count 150 + 2 * 24 = 198. Documents marked gone are included.
int64_t documentBytes(sqlite3* db, int64_t userId)
{
    static const char* const kSizes[] = {
        "SELECT TOTAL(IFNULL(LENGTH(body), 0)) + COUNT(*) * 24 FROM sync_docs WHERE user_id=?",
        "SELECT TOTAL(IFNULL(LENGTH(conf), 0) + IFNULL(LENGTH(tags), 0)) + COUNT(*) * 64 FROM sync_col WHERE user_id=?",
    };
    int64_t total = 0;
    for (const char* sql : kSizes) {
        Statement s(db, sql);
        s.bind(1, userId);
        if (s.step()) total += int64_t(s.real(0));
    }
    return total;
}

// The SQL function sync_tally(size): adds `size` to its total and is true, so that a copy's
// INSERT … SELECT sums its rows' sizes as they pass instead of reading the copy again afterwards.
void addToTally(sqlite3_context* context, int, sqlite3_value** values)
{
    *static_cast<double*>(sqlite3_user_data(context)) += sqlite3_value_double(values[0]);
    sqlite3_result_int(context, 1);
}

// Keeps sync_tally registered on the connection for as long as the object lives. SQLite holds the
// address of m_total, so the object must not be copied, and the destructor has to take the
// function away before that address becomes invalid.
class Tally
{
public:
    explicit Tally(sqlite3* db) : m_db(db)
    {
        if (sqlite3_create_function_v2(db, "sync_tally", 1, SQLITE_UTF8 | SQLITE_DIRECTONLY, &m_total, addToTally,
                                       nullptr, nullptr, nullptr) != SQLITE_OK)
            throw StoreError(std::string("sync_tally: ") + sqlite3_errmsg(db));
    }
    ~Tally()
    {
        sqlite3_create_function_v2(m_db, "sync_tally", 1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;
    int64_t total() const { return int64_t(m_total); }

private:
    sqlite3* m_db;
    double m_total = 0;
};

} // namespace

// An account without a sync_accounts row keeps State's initial values. hasData depends on the
// collection row alone, not on cards or notes.
State stateOf(sqlite3* db, int64_t userId)
{
    State state;
    Statement s(db, "SELECT seq, epoch, bytes FROM sync_accounts WHERE user_id=?");
    s.bind(1, userId);
    if (s.step()) {
        state.seq = s.integer(0);
        state.epoch = s.integer(1);
        state.bytes = s.integer(2);
    }
    Statement data(db, "SELECT 1 FROM sync_col WHERE user_id=?");
    data.bind(1, userId);
    state.hasData = data.step();
    return state;
}

// Writes pull-0.json and one further file per extra page of notes, and returns the last_ids that
// name those files. With pageSize 2 and notes 5, 8 and 11, pull-0.json holds 5 and 8 and announces
// 8, pull-8.json holds 11 and announces null, and [8] is returned. pageSize must be at least 1.
std::vector<int64_t> writePull(sqlite3* db, Mode mode, int64_t userId, int64_t baseSeq, int pageSize,
                               const std::string& folder)
{
    std::vector<int64_t> lastIds;
    JsonFile first(folder + "/pull-0.json");
    first.put("{");
    writeCol(first, db, mode, userId);
    for (const char* kind : {"decks", "models", "dconf"}) {
        first.put(",");
        writeDocuments(first, db, mode, userId, baseSeq, kind);
    }
    for (const RowTable& table : SyncTables::rowTables()) {
        const bool notes = std::string(table.name) == "notes";
        first.put(std::string(",\"") + table.name + "\":{\"delete\":");
        Statement ids(db, (std::string("SELECT c.id FROM main.") + table.copy + " c WHERE c.user_id=?1 AND (" +
                           deleteCondition(mode, table) + ") ORDER BY c.id")
                              .c_str());
        bindCommon(ids, userId, baseSeq);
        writeIds(first, ids);
        first.put(",\"replace\":");
        Statement rows(db, ("SELECT " + SyncTables::columnList(table.columns, "c") + " FROM main." + table.copy +
                            " c WHERE c.user_id=?1 AND (" + rowCondition(mode, table) + ") ORDER BY c.id")
                               .c_str());
        bindCommon(rows, userId, baseSeq);
        // Notes go in pages of pageSize by ascending id: the first in this reply, the others in files
        // of their own, each named by the last_id that announces it.
        int64_t inPage = 0;
        int64_t lastId = 0;
        std::unique_ptr<JsonFile> page;
        JsonFile* target = &first;
        bool any = false;
        while (rows.step()) {
            // A page is opened when one more note turns up, so a count that is an exact multiple
            // of pageSize leaves no empty last page. The page being finished announces its own
            // last id, which is also the name of the next file.
            if (notes && inPage == pageSize) {
                target->put("]");
                if (page) {
                    page->put(",\"last_id\":" + std::to_string(lastId) + "}");
                    page->close();
                }
                lastIds.push_back(lastId);
                page = std::make_unique<JsonFile>(folder + "/pull-" + std::to_string(lastId) + ".json");
                page->put("{\"replace\":");
                target = page.get();
                inPage = 0;
            }
            target->buffer() += inPage == 0 ? '[' : ',';
            appendRow(target->buffer(), rows, table.columns.size());
            target->flushIfFull();
            lastId = rows.integer(0);
            ++inPage;
            any = true;
        }
        // By now target is the last page, or the first reply if no further page was opened.
        target->put(any ? "]" : "null");
        if (page) {
            page->put(",\"last_id\":null}");
            page->close();
        }
        // The first reply announces the page right after it; later ones were announced by the page
        // before them.
        if (notes) first.put(",\"last_id\":" + (lastIds.empty() ? std::string("null") : std::to_string(lastIds[0])));
        first.put("}");
    }
    first.put("}");
    first.close();
    return lastIds;
}

// Writes the staged rows into the copy under the new sequence. Returns the account's size, or
// nullopt when nothing was written or some table was merged and the tally is incomplete; the size
// then has to come from bytesOf.
std::optional<int64_t> applyCommit(sqlite3* db, Mode mode, int64_t userId, int64_t baseSeq, int64_t seq)
{
    if (mode == Mode::Download) return std::nullopt;
    // Where the account's table is replaced, or was empty (a first sync), the rows written are the copy: their
    // sizes are summed on the way, and the copy need not be read again for the quota. (An uploaded table
    // without a key that holds one id twice is counted twice: never less than it takes.)
    Tally tally(db);
    bool tallied = true;
    // extra is bound as ?4 only if it is not 0, so a statement that uses ?4 needs a nonzero value.
    auto run = [&](const std::string& sql, int64_t extra = 0) {
        Statement s(db, sql.c_str());
        s.bind(1, userId).bind(2, seq).bind(3, baseSeq);
        if (extra) s.bind(4, extra);
        s.run();
    };
    const char* schema = mode == Mode::Changes ? "st" : "up";
    // In Changes a row of the copy can hold back a staged one only if it changed after the
    // device's base: with base 40, a row at sequence 35 is overwritten whatever its modification
    // time.
    const std::string conflict = mode == Mode::Changes ? "c.seq>?3 AND " : "";
    for (const RowTable& table : SyncTables::rowTables()) {
        const std::string copy = std::string("main.") + table.copy;
        if (mode == Mode::Replace) run("DELETE FROM " + copy + " WHERE user_id=?1");
        // Has to follow the delete and come before the insert, which would fill the table and hide
        // that this is a first sync.
        const bool whole = mode == Mode::Replace || isEmpty(db, copy, userId);
        // Staged rows whose id is not an integer are passed over. Writing gone as 0 brings a
        // deleted row back where the condition below lets the staged one through.
        std::string sql = "INSERT OR REPLACE INTO " + copy + "(user_id, " + SyncTables::columnList(table.columns) +
                          ", seq, gone) SELECT ?1, " + SyncTables::columnList(table.columns, "s") + ", ?2, 0 FROM " +
                          schema + "." + table.name + " s WHERE typeof(s.id)='integer'";
        if (whole) sql += std::string(" AND sync_tally(") + rowSizeOf(table) + ")";
        // One merged table makes the sum incomplete, since the rows already in its copy were not
        // tallied.
        tallied = tallied && whole;
        // Into an account's empty table (a first sync) nothing can conflict: the lookups are skipped. A tie keeps
        // the copy, as a pull keeps the device's row: two devices' untouched guide rows keep their own texts.
        if (!whole) {
            const char* keeps = table.hasMod ? ">=" : ">";
            sql += " AND NOT EXISTS(SELECT 1 FROM " + copy + " c WHERE c.user_id=?1 AND c.id=s.id AND " + conflict +
                   "(c.gone=1 OR " + SyncTables::modOf(table, "c") + keeps + SyncTables::modOf(table, "s") + "))";
        }
        run(sql);
        if (mode == Mode::Changes) {
            // Runs after the insert, so an id both sent and deleted ends deleted. Rows already
            // gone keep their old sequence and are not announced to other devices a second time.
            run("UPDATE " + copy +
                " SET gone=1, seq=?2 WHERE user_id=?1 AND gone=0 AND id IN "
                "(SELECT id FROM st.deleted WHERE tbl='" +
                table.name + "')");
        }
    }

    if (mode == Mode::Replace) run("DELETE FROM main.sync_docs WHERE user_id=?1");
    int64_t nextPos = 0;
    {
        // Replace has removed the account's documents by now, so MAX finds none and nextPos is 0.
        Statement max(db, "SELECT COALESCE(MAX(pos), -1) + 1 FROM main.sync_docs WHERE user_id=?");
        max.bind(1, userId);
        if (max.step()) nextPos = max.integer(0);
    }
    // A document already in the copy keeps its place and a new one goes behind them: with the
    // highest pos at 2, nextPos is 3 and a staged pos of 0 becomes 4.
    std::string docs = "INSERT OR REPLACE INTO main.sync_docs(user_id, kind, id, body, mod, pos, seq, gone) "
                       "SELECT ?1, s.kind, s.id, s.body, s.mod, COALESCE((SELECT c.pos FROM main.sync_docs c WHERE "
                       "c.user_id=?1 AND c.kind=s.kind AND c.id=s.id), ?4 + s.pos), ?2, 0 FROM st.docs s";
    if (mode != Mode::Replace) {
        docs += " WHERE NOT EXISTS(SELECT 1 FROM main.sync_docs c WHERE c.user_id=?1 AND c.kind=s.kind AND "
                "c.id=s.id AND " +
                conflict + "(c.gone=1 OR c.mod>=s.mod))";
    }
    // The added 1 keeps the argument from being 0 on an empty table, where run would leave ?4
    // unbound and the new positions would be NULL.
    run(docs, nextPos + 1);
    if (mode == Mode::Changes) {
        run("UPDATE main.sync_docs SET gone=1, seq=?2 WHERE user_id=?1 AND gone=0 AND "
            "EXISTS(SELECT 1 FROM st.docdel d WHERE d.kind=sync_docs.kind AND d.id=sync_docs.id)");
    }

    const auto& columns = SyncTables::colColumns();
    std::string col = "INSERT OR REPLACE INTO main.sync_col(user_id, " + SyncTables::columnList(columns) +
                      ", seq) SELECT ?1, " + SyncTables::columnList(columns, "s") + ", ?2 FROM st.colrow s WHERE 1";
    if (mode != Mode::Replace) {
        // Strictly newer, unlike the test for documents: on a tie the device's row is taken,
        // matching writeCol, which sends nothing then. The base sequence plays no part here, even
        // in Changes.
        col += " AND NOT EXISTS(SELECT 1 FROM main.sync_col c WHERE c.user_id=?1 AND "
               "COALESCE(c.mod, 0)>COALESCE(s.mod, 0))";
    }
    run(col);
    if (!tallied) return std::nullopt;
    // The tally covers the row tables alone, so the documents and the collection row are measured
    // from the copy after the writes.
    return tally.total() + documentBytes(db, userId);
}

// Reads the account's whole copy, using the same expressions applyCommit tallies with, so both
// ways of counting share one measure. Rows marked gone count as well.
int64_t bytesOf(sqlite3* db, int64_t userId)
{
    int64_t total = 0;
    for (const RowSize& size : kRowSizes) {
        Statement s(db,
                    (std::string("SELECT TOTAL(") + size.perRow + ") FROM " + size.copy + " WHERE user_id=?").c_str());
        s.bind(1, userId);
        if (s.step()) total += int64_t(s.real(0));
    }
    return total + documentBytes(db, userId);
}

// sync_accounts is left alone, so the account's sequence and epoch outlive its data. A further
// copy table would need its own statement here.
void clear(sqlite3* db, int64_t userId)
{
    for (const char* sql : {"DELETE FROM sync_cards WHERE user_id=?", "DELETE FROM sync_notes WHERE user_id=?",
                            "DELETE FROM sync_remarks WHERE user_id=?", "DELETE FROM sync_revlog WHERE user_id=?",
                            "DELETE FROM sync_docs WHERE user_id=?", "DELETE FROM sync_col WHERE user_id=?"}) {
        Statement(db, sql).bind(1, userId).run();
    }
}

Counts countsOf(sqlite3* db, int64_t userId)
{
    Counts counts;
    // Deletions stay in the table as rows, so gone=0 is needed to count what the account still
    // has.
    Statement notes(db, "SELECT COUNT(*) FROM sync_notes WHERE user_id=? AND gone=0");
    notes.bind(1, userId);
    if (notes.step()) counts.notes = notes.integer(0);
    Statement remarks(db, "SELECT COUNT(*) FROM sync_remarks WHERE user_id=? AND gone=0");
    remarks.bind(1, userId);
    if (remarks.step()) counts.remarks = remarks.integer(0);
    return counts;
}

// Pairs the id text of each live deck with its number of live cards, in document order. A deck
// without cards is listed with 0; cards whose deck is missing or gone appear in no pair.
std::vector<std::pair<std::string, int64_t>> deckCardCounts(sqlite3* db, int64_t userId)
{
    // One pass over the cards: a count per deck in a correlated query scans them once per deck.
    std::map<int64_t, int64_t> perDeck;
    Statement cards(db, "SELECT did, COUNT(*) FROM sync_cards WHERE user_id=? AND gone=0 GROUP BY did");
    cards.bind(1, userId);
    while (cards.step())
        perDeck[cards.integer(0)] = cards.integer(1);
    std::vector<std::pair<std::string, int64_t>> counts;
    // The id is taken twice: as text for the result and as an integer to match the cards' did.
    Statement s(db, "SELECT d.id, CAST(d.id AS INTEGER) FROM sync_docs d WHERE d.user_id=? AND d.kind='decks' AND "
                    "d.gone=0 ORDER BY d.pos");
    s.bind(1, userId);
    while (s.step()) {
        const auto it = perDeck.find(s.integer(1));
        counts.emplace_back(s.text(0), it == perDeck.end() ? 0 : it->second);
    }
    return counts;
}

} // namespace SyncCopy
