#pragma once

#include "common/Expected.h"
#include "common/Json.h"

#include <QString>

#include <array>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The four tables whose rows travel as arrays of values, and the SQL around them. Rows are read and
// written through SQLite directly so that values keep the type they are stored with: an integer stays
// an exact integer, a text stays a text.
namespace SyncRows {

enum class Table { Cards, Notes, Remarks, Revlog };
inline constexpr std::array<Table, 4> kTables = {Table::Cards, Table::Notes, Table::Remarks, Table::Revlog};

// "cards", "notes", "remarks", "revlog".
const char* name(Table table);
// The columns in the stored order.
const std::vector<const char*>& columns(Table table);
// The column that records a row's change: `mod`, or `id` for the review log.
const char* modColumn(Table table);

// One prepared statement, finalized with its owner.
class Statement
{
public:
    Statement() = default;
    Statement(sqlite3* db, const std::string& sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_stmt != nullptr; }
    sqlite3_stmt* get() const { return m_stmt; }
    Error error() const;

    // Binds a number, text or null (anything else fails); positions count from 1.
    bool bind(int position, const Json& value);
    bool bindInt(int position, qint64 value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    void reset();
    Json column(int index) const;
    qint64 columnInt(int index) const;
    bool columnIsNull(int index) const;
    int columnCount() const;

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    std::string m_sql;
};

Expected<void> exec(sqlite3* db, const std::string& sql);

// The whole row with that id as an array of its values, or null when there is none.
Expected<Json> readRow(Statement& byId, qint64 id);
// "SELECT <columns> FROM <table> WHERE id = ?"
std::string selectById(Table table);
// "INSERT OR REPLACE INTO <table> (<columns>) VALUES (?, …)"
std::string insertOrReplace(Table table);
// A stored document column's JSON object, or null when the value is no text holding one.
Json document(const Json& text);
// Text of the JSON, with invalid UTF-8 replaced rather than thrown on.
std::string dump(const Json& value);
QString dumpText(const Json& value);

// The three shadow tables of the change tracking, by the table they follow.
const char* shadowName(Table table);
Expected<void> ensureShadowTables(sqlite3* db);

} // namespace SyncRows
