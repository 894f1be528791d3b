/*
 * Runs SQL against the service's SQLite file and turns the results into JSON. The queries go
 * through rows(), which opens a read-only connection, binds at most one value, collects the rows
 * and closes again, so no connection outlives a call. The lookups pick from the returned array: a
 * missing row becomes nullopt, null or 0, while SQL that does not prepare throws. Methods with
 * several queries, such as dump() and syncCopy(), use a new connection for each, so a write by the
 * service in between can show in the later parts only.
 */
#include "ServiceInspector.h"

#include <sqlite3.h>

#include <cctype>
#include <stdexcept>

Json ServiceInspector::rows(const std::string& sql, const std::optional<int64_t>& bound, const std::string& text) const
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(m_dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // A failed open can still hand back a handle that must be closed; closing null does
        // nothing.
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + m_dbPath);
    }
    // The running service may hold a lock: waits up to 5000 ms before SQLite reports it as busy.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        // Copied before the close, because the message belongs to the connection.
        const std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(message + ": " + sql);
    }
    // Both values go to parameter 1, so a caller passes one or the other. An empty text binds
    // nothing: the parameter stays NULL, which equals no value, so accountId("") finds no account.
    if (bound) sqlite3_bind_int64(stmt, 1, *bound);
    if (!text.empty()) sqlite3_bind_text(stmt, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    Json out = Json::array();
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        Json row = Json::object();
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            // Keyed by column name: an expression needs an alias, such as n for count(*), to be
            // reached, and of two columns with one name the later value would stay.
            const std::string name = sqlite3_column_name(stmt, c);
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                row[name] = sqlite3_column_int64(stmt, c);
                break;
            case SQLITE_FLOAT:
                row[name] = sqlite3_column_double(stmt, c);
                break;
            case SQLITE_NULL:
                row[name] = nullptr;
                break;
            // Text and blobs both land here; the length comes from SQLite, so bytes after an
            // embedded zero are kept.
            default:
                row[name] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                        size_t(sqlite3_column_bytes(stmt, c)));
            }
        }
        out.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

std::optional<int64_t> ServiceInspector::accountId(const std::string& target) const
{
    // Both comparisons name ?1, so the one bound text is checked against either column.
    const Json found = rows("SELECT id FROM accounts WHERE mobile=?1 OR email=?1", std::nullopt, target);
    if (found.empty()) return std::nullopt;
    return found[0]["id"].get<int64_t>();
}

bool ServiceInspector::accountExists(int64_t userId) const
{
    return !rows("SELECT id FROM accounts WHERE id=?", userId).empty();
}

Json ServiceInspector::account(int64_t userId) const
{
    const Json found =
        rows("SELECT username, avatar, mobile, email, user_number, study_days FROM accounts WHERE id=?", userId);
    return found.empty() ? Json() : found[0];
}

int ServiceInspector::tokenCount(int64_t userId) const
{
    // count(*) without grouping yields one row even when nothing matches, so [0] exists and holds
    // 0.
    return rows("SELECT count(*) AS n FROM tokens WHERE user_id=?", userId)[0]["n"].get<int>();
}

int ServiceInspector::fileCount(int64_t userId) const
{
    return rows("SELECT count(*) AS n FROM files WHERE user_id=?", userId)[0]["n"].get<int>();
}

int ServiceInspector::count(const std::string& table) const
{
    // A table name cannot be a bound parameter and is joined into the SQL, so anything but
    // letters, digits and underscores throws before a query runs.
    for (char c : table) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) throw std::invalid_argument(table);
    }
    return rows("SELECT count(*) AS n FROM " + table)[0]["n"].get<int>();
}

std::string ServiceInspector::dump() const
{
    Json all = Json::object();
    for (const Json& table : rows("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' "
                                  "ORDER BY name")) {
        const std::string name = table["name"].get<std::string>();
        all[name] = rows("SELECT * FROM \"" + name + "\" ORDER BY 1");
    }
    return all.dump(1);
}

std::string ServiceInspector::copyDump(int64_t userId) const
{
    Json all = Json::object();
    // The ORDER BY numbers are column positions, so a table added here needs at least three
    // columns and a user_id.
    for (const char* table :
         {"sync_accounts", "sync_col", "sync_docs", "sync_cards", "sync_notes", "sync_remarks", "sync_revlog"})
        all[table] = rows(std::string("SELECT * FROM ") + table + " WHERE user_id=? ORDER BY 1, 2, 3", userId);
    return all.dump(1);
}

Json ServiceInspector::syncCopy(int64_t userId) const
{
    Json copy = Json::object();
    for (const char* table : {"cards", "notes", "remarks", "revlog"}) {
        Json entries = Json::object();
        // revlog is read with a constant 0 for mod, which gives its entries the same three-part
        // shape: id 7 with seq 3, not gone, becomes "7": [0, 3, 0].
        const std::string mod = std::string(table) == "revlog" ? "0" : "mod";
        for (const Json& row :
             rows("SELECT id, " + mod + " AS mod, seq, gone FROM sync_" + table + " WHERE user_id=? ORDER BY id",
                  userId))
            entries[std::to_string(row["id"].get<int64_t>())] = Json::array({row["mod"], row["seq"], row["gone"]});
        copy[table] = entries;
    }
    // These kinds share the table sync_docs. Their ids are read as text and serve as keys without
    // conversion.
    for (const char* kind : {"decks", "dconf", "models"}) {
        Json entries = Json::object();
        for (const Json& row : rows(std::string("SELECT id, mod, seq, gone FROM sync_docs WHERE user_id=? AND kind='") +
                                        kind + "' ORDER BY pos",
                                    userId))
            entries[row["id"].get<std::string>()] = Json::array({row["mod"], row["seq"], row["gone"]});
        copy[kind] = entries;
    }
    const Json col = rows("SELECT crt, mod, seq FROM sync_col WHERE user_id=?", userId);
    copy["col"] = col.empty() ? Json() : col[0];
    return copy;
}

int ServiceInspector::sessionCount(int64_t userId) const
{
    return rows("SELECT count(*) AS n FROM sync_sessions WHERE user_id=?", userId)[0]["n"].get<int>();
}

int64_t ServiceInspector::copyBytes(int64_t userId) const
{
    const Json found = rows("SELECT bytes FROM sync_accounts WHERE user_id=?", userId);
    return found.empty() ? 0 : found[0]["bytes"].get<int64_t>();
}

Json ServiceInspector::liveRows(int64_t userId, const std::string& table) const
{
    if (table != "cards" && table != "notes" && table != "remarks" && table != "revlog")
        throw std::invalid_argument(table);
    Json out = Json::array();
    for (const Json& row : rows("SELECT * FROM sync_" + table + " WHERE user_id=? AND gone=0 ORDER BY id", userId)) {
        Json values = Json::array();
        for (const auto& [column, value] : row.items()) {
            // Without these three columns the row can be compared with a device's own.
            if (column != "user_id" && column != "seq" && column != "gone") values.push_back(value);
        }
        out.push_back(std::move(values));
    }
    return out;
}

Json ServiceInspector::liveDocuments(int64_t userId, const std::string& kind) const
{
    // The kind is joined into the SQL as a literal, so other names throw here.
    if (kind != "decks" && kind != "models" && kind != "dconf") throw std::invalid_argument(kind);
    // The last argument of parse turns exceptions off: a body that is not JSON becomes a discarded
    // value under its id instead of ending the call.
    Json out = Json::object();
    for (const Json& row :
         rows("SELECT id, body FROM sync_docs WHERE user_id=? AND kind='" + kind + "' AND gone=0 ORDER BY pos", userId))
        out[row["id"].get<std::string>()] = Json::parse(row["body"].get<std::string>(), nullptr, false);
    return out;
}
