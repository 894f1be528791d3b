/*
 * Builds the SQL for a table from a single list of its column names, so a row read through
 * selectById can be bound value by value into insertOrReplace with no mapping between them.
 * Statement wraps the prepared handle and converts between SQLite values and JSON; readRow drives
 * one to fetch a row. A caller checks ok() after constructing a Statement and resets it between
 * runs.
 */
#include "SyncRows.h"

#include <sqlite3.h>

namespace SyncRows {

const char* name(Table table)
{
    switch (table) {
    case Table::Cards:
        return "cards";
    case Table::Notes:
        return "notes";
    case Table::Remarks:
        return "remarks";
    case Table::Revlog:
        return "revlog";
    }
    return "";
}

const std::vector<const char*>& columns(Table table)
{
    // The order is a contract: index i here is element i of the array readRow returns and
    // placeholder i + 1 of insertOrReplace. For cards, "mod" is element 4 and is bound at position
    // 5.
    static const std::vector<const char*> cards = {"id",     "nid",   "did",  "ord",  "mod",    "usn",
                                                   "type",   "queue", "due",  "ivl",  "factor", "reps",
                                                   "lapses", "left",  "odue", "odid", "flags",  "data"};
    static const std::vector<const char*> notes = {"id",   "guid", "mid",  "mod",   "usn", "tags",
                                                   "flds", "sfld", "csum", "flags", "data"};
    static const std::vector<const char*> remarks = {"id", "cid", "nid", "marks", "voices", "data", "mod"};
    static const std::vector<const char*> revlog = {"id",      "cid",    "usn",  "ease", "ivl",
                                                    "lastIvl", "factor", "time", "type"};
    switch (table) {
    case Table::Cards:
        return cards;
    case Table::Notes:
        return notes;
    case Table::Remarks:
        return remarks;
    case Table::Revlog:
        return revlog;
    }
    return cards;
}

const char* modColumn(Table table)
{
    // The review log's list has no "mod", so its id takes that part.
    return table == Table::Revlog ? "id" : "mod";
}

const char* shadowName(Table table)
{
    switch (table) {
    case Table::Cards:
        return "card_sync_shadow";
    case Table::Notes:
        return "note_sync_shadow";
    case Table::Revlog:
        return "revlog_sync_shadow";
    // Remarks has no shadow table. The empty name must not reach SQL, which is why
    // ensureShadowTables leaves this table out.
    case Table::Remarks:
        break;
    }
    return "";
}

Statement::Statement(sqlite3* db, const std::string& sql) : m_db(db), m_sql(sql)
{
    // A failed prepare leaves no handle, which ok() reports.
    if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &m_stmt, nullptr) != SQLITE_OK) m_stmt = nullptr;
}

Statement::~Statement()
{
    if (m_stmt) sqlite3_finalize(m_stmt);
}

// The source gives up its handle, otherwise both destructors would finalize the same one.
Statement::Statement(Statement&& other) noexcept
    : m_db(other.m_db), m_stmt(std::exchange(other.m_stmt, nullptr)), m_sql(std::move(other.m_sql))
{
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    // Without this test a self-move would finalize the statement it is meant to keep.
    if (this != &other) {
        if (m_stmt) sqlite3_finalize(m_stmt);
        m_db = other.m_db;
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_sql = std::move(other.m_sql);
    }
    return *this;
}

Error Statement::error() const
{
    if (!m_db) return Error{1, QStringLiteral("no database")};
    // Code and message belong to the connection, not to this statement, so ask for them before
    // another call on the same connection replaces them.
    return Error{sqlite3_extended_errcode(m_db),
                 QStringLiteral("%1 (%2)").arg(QString::fromUtf8(sqlite3_errmsg(m_db)), QString::fromStdString(m_sql))};
}

bool Statement::bind(int position, const Json& value)
{
    // Stays in place for booleans, arrays and objects, which then fail.
    int rc = SQLITE_MISMATCH;
    if (value.is_null()) {
        rc = sqlite3_bind_null(m_stmt, position);
    } else if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        rc = v > std::uint64_t(INT64_MAX) ? sqlite3_bind_double(m_stmt, position, double(v))
                                          : sqlite3_bind_int64(m_stmt, position, sqlite3_int64(v));
    } else if (value.is_number_integer()) {
        rc = sqlite3_bind_int64(m_stmt, position, value.get<std::int64_t>());
    } else if (value.is_number_float()) {
        rc = sqlite3_bind_double(m_stmt, position, value.get<double>());
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the JSON value may be gone by the
        // time of the step.
        rc = sqlite3_bind_text(m_stmt, position, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }
    return rc == SQLITE_OK;
}

bool Statement::bindInt(int position, qint64 value)
{
    return sqlite3_bind_int64(m_stmt, position, value) == SQLITE_OK;
}

int Statement::step()
{
    return sqlite3_step(m_stmt);
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

Json Statement::column(int index) const
{
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_INTEGER:
        return Json(std::int64_t(sqlite3_column_int64(m_stmt, index)));
    case SQLITE_FLOAT:
        return Json(sqlite3_column_double(m_stmt, index));
    case SQLITE_NULL:
        return Json(nullptr);
    // Blobs land here as well and are read as text. The text is fetched before its length because
    // the conversion can change the byte count, and the explicit length keeps embedded zero bytes.
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
        return Json(std::string(text ? text : "", size_t(sqlite3_column_bytes(m_stmt, index))));
    }
    }
}

qint64 Statement::columnInt(int index) const
{
    return sqlite3_column_int64(m_stmt, index);
}

bool Statement::columnIsNull(int index) const
{
    return sqlite3_column_type(m_stmt, index) == SQLITE_NULL;
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

Expected<void> exec(sqlite3* db, const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return success();
    Error error{sqlite3_extended_errcode(db), QString::fromUtf8(message ? message : "statement failed")};
    sqlite3_free(message);
    return error;
}

Expected<Json> readRow(Statement& byId, qint64 id)
{
    // SQLite refuses new bindings on a statement that is still on a row, as the previous call
    // leaves it after a hit.
    byId.reset();
    byId.bindInt(1, id);
    const int rc = byId.step();
    if (rc == SQLITE_DONE) return Json(nullptr);
    if (rc != SQLITE_ROW) return byId.error();
    Json row = Json::array();
    const int count = byId.columnCount();
    for (int i = 0; i < count; ++i)
        row.push_back(byId.column(i));
    return row;
}

namespace {

std::string columnList(Table table)
{
    std::string out;
    for (const char* column : columns(table)) {
        if (!out.empty()) out += ", ";
        out += '"';
        out += column;
        out += '"';
    }
    return out;
}

} // namespace

std::string selectById(Table table)
{
    return "SELECT " + columnList(table) + " FROM " + name(table) + " WHERE id = ?";
}

std::string insertOrReplace(Table table)
{
    std::string marks;
    // One placeholder per listed column, so the nine of revlog give nine question marks.
    for (size_t i = 0; i < columns(table).size(); ++i)
        marks += i ? ", ?" : "?";
    return "INSERT OR REPLACE INTO " + std::string(name(table)) + " (" + columnList(table) + ") VALUES (" + marks + ")";
}

Json document(const Json& text)
{
    // Text that parses to an array or a plain value also yields null, since only an object counts
    // as a document.
    if (!text.is_string()) return Json();
    Json parsed = parseJson(text.get_ref<const std::string&>());
    return parsed.is_object() ? parsed : Json();
}

std::string dump(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

QString dumpText(const Json& value)
{
    return QString::fromStdString(dump(value));
}

Expected<void> ensureShadowTables(sqlite3* db)
{
    // Can be run again at no cost. The first failure ends the loop, and tables made before it stay
    // unless the caller's transaction is rolled back.
    for (Table table : {Table::Revlog, Table::Cards, Table::Notes}) {
        auto made = exec(db, std::string("CREATE TABLE IF NOT EXISTS ") + shadowName(table) +
                                 " (id INTEGER PRIMARY KEY, mod INTEGER)");
        if (!made) return made;
    }
    return success();
}

} // namespace SyncRows
