/*
 * Builds and fills the staging database of a sync session, from the parts of a change set or from
 * a whole uploaded collection file. For an upload, stageCollection() checks and reads the file
 * first, then has createStage() make a new stage and writes the `col` row and the three documents
 * in one transaction. StageFile opens a stage that exists already and keeps its writes together
 * until commit(). Input of the wrong form ends in refuse() with status 400, while a database
 * failure of the stage itself is thrown as StoreError.
 */
#include "SyncStaging.h"

#include "ServiceLog.h"
#include "ServiceReply.h"
#include "ServiceStore.h"
#include "SyncTables.h"
#include "common/JsonBuilder.h"
#include "service/DbService.h"

#include <sqlite3.h>

#include <charconv>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>

namespace fs = std::filesystem;
using SyncTables::RowTable;

namespace SyncStaging {
namespace {

const char* kBadMember = "同步数据格式错误：";

// The columns of `colrow` have no declared type, so SQLite keeps a bound value's own type.
// writeCol() takes its column names from SyncTables::colColumns(), so a column added there has to
// be added here too. `docs.pos` keeps the order in which entries were written.
const char* const kStageSchema[] = {
    "CREATE TABLE deleted(tbl TEXT NOT NULL, id INTEGER NOT NULL, PRIMARY KEY(tbl, id))",
    "CREATE TABLE docs(kind TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL, mod INTEGER NOT NULL, "
    "pos INTEGER NOT NULL, PRIMARY KEY(kind, id))",
    "CREATE TABLE docdel(kind TEXT NOT NULL, id TEXT NOT NULL, PRIMARY KEY(kind, id))",
    "CREATE TABLE colrow(crt, mod, scm, ver, dty, usn, ls, conf, tags)",
};

// Takes a decimal number within 64 bits and nothing around it: "-5" and "1700000000000" pass,
// while "", "+5", " 5", "5x" and a number past the range do not. from_chars() accepts neither a
// plus sign nor leading space, and `end` shows whether the text was used up.
bool integerText(const std::string& text)
{
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// A missing key gives a shared null. The static keeps the returned reference valid after the call,
// and find() is used because operator[] on a const object requires the key to be present.
const Json& memberOf(const Json& object, const char* key)
{
    static const Json none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

// A connection to a file of the staging folder, closed with its owner.
class Connection
{
public:
    Connection(const std::string& path, int flags)
    {
        // A constructor that throws runs no destructor, and SQLite can hand out a handle even when
        // the open fails, so it is closed here. The message is copied first because it belongs to
        // the handle.
        if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
            const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
            sqlite3_close(m_db);
            m_db = nullptr;
            throw StoreError("cannot open " + path + ": " + message);
        }
    }
    ~Connection() { sqlite3_close(m_db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    sqlite3* get() const { return m_db; }
    void exec(const std::string& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            throw StoreError(message);
        }
    }

private:
    sqlite3* m_db = nullptr;
};

// Integers are tested first because is_number() is true for them as well and would store them as
// reals. A boolean, array or object reaches the last branch and becomes NULL without an error.
void bindJson(Statement& statement, int index, const Json& value)
{
    if (value.is_number_integer()) {
        statement.bind(index, value.get<int64_t>());
    } else if (value.is_number()) {
        statement.bindReal(index, value.get<double>());
    } else if (value.is_string()) {
        statement.bind(index, value.get_ref<const std::string&>());
    } else {
        statement.bindNull(index);
    }
}

std::string placeholders(size_t count)
{
    std::string out;
    for (size_t i = 0; i < count; ++i)
        out += i ? ", ?" : "?";
    return out;
}

// The events of a document's text (an object of entries under integer keys): each entry is built on its own
// and written as soon as it is whole, so that the document never stands whole in memory.
class EntryReader
{
public:
    explicit EntryReader(DocumentWriter& writer) : m_writer(writer) {}

    bool null()
    {
        return value([](JsonBuilder& b) { return b.null(); });
    }
    bool boolean(bool v)
    {
        return value([v](JsonBuilder& b) { return b.boolean(v); });
    }
    bool number_integer(Json::number_integer_t v)
    {
        return value([v](JsonBuilder& b) { return b.number_integer(v); });
    }
    bool number_unsigned(Json::number_unsigned_t v)
    {
        return value([v](JsonBuilder& b) { return b.number_unsigned(v); });
    }
    bool number_float(Json::number_float_t v, const std::string& t)
    {
        return value([&](JsonBuilder& b) { return b.number_float(v, t); });
    }
    bool string(std::string& v)
    {
        return value([&](JsonBuilder& b) { return b.string(v); });
    }
    bool binary(Json::binary_t&) { return false; }
    // The first brace opens the document itself and builds nothing. A brace at depth 1 starts an
    // entry with a new builder, and deeper ones are passed on to that builder.
    bool start_object(std::size_t n)
    {
        if (m_depth == 0) {
            m_depth = 1;
            return true;
        }
        if (m_depth == 1) {
            m_entry = Json();
            // Other programs' files keep a repeated member's last value, as a whole parse did.
            m_builder = std::make_unique<JsonBuilder>(m_entry, std::numeric_limits<int64_t>::max(), kJsonMaxDepth,
                                                      JsonBuilder::Repeats::KeepLast);
        }
        ++m_depth;
        return m_builder->start_object(n);
    }
    bool start_array(std::size_t n)
    {
        // An array may stand only inside an entry; as the document or as an entry's whole value it
        // stops the parse.
        if (m_depth < 2) return false;
        ++m_depth;
        return m_builder->start_array(n);
    }
    bool end_object()
    {
        return close([](JsonBuilder& b) { return b.end_object(); });
    }
    bool end_array()
    {
        return close([](JsonBuilder& b) { return b.end_array(); });
    }
    // At depth 1 the name is an entry's key, held in m_key until the entry closes, and returning
    // false for a key that is no integer stops the parse. Deeper names are members of the entry
    // being built.
    bool key(std::string& name)
    {
        if (m_depth > 1) return m_builder->key(name);
        m_key = std::move(name);
        return integerText(m_key);
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    // The depth is tested first because no builder exists outside an entry. It also refuses a
    // document such as {"1":5}, whose entry is a plain value.
    template <class Event> bool value(Event event) { return m_depth > 1 && event(*m_builder); }
    template <class Event> bool close(Event event)
    {
        // The document's own closing brace has no builder to go to. A closing bracket that brings
        // the depth back to 1 completes an entry, which is written and released before the next
        // one is read.
        if (m_depth == 1) return --m_depth == 0;
        if (!event(*m_builder)) return false;
        if (--m_depth > 1) return true;
        m_builder.reset();
        m_writer.add(m_key, m_entry);
        m_entry = Json();
        return true;
    }

    DocumentWriter& m_writer;
    std::unique_ptr<JsonBuilder> m_builder;
    Json m_entry;
    std::string m_key;
    // 0 outside the document, 1 between entries, 2 in an entry and more in its nested values. For
    // {"1":{"mod":5}} it goes 0, 1, 2, then back to 1, where the entry is written under "1", and
    // to 0.
    int m_depth = 0;
};

// Stages a document's text entry by entry; false when it is no object of objects under integer keys.
bool writeDocumentText(sqlite3* db, const char* kind, const std::string& text)
{
    // The nesting is checked on the text before parsing begins. "{}" passes and writes nothing, an
    // empty text is refused, and entries written before an error stay in the caller's transaction.
    if (!jsonTextWithinDepth(text)) return false;
    DocumentWriter writer(db, kind, DocumentWriter::Repeats::KeepLast);
    EntryReader reader(writer);
    return Json::sax_parse(text.begin(), text.end(), &reader);
}

// A column missing from `replace` is stored as NULL, just like an explicit null. `colrow` has no
// key, so a second call on the same stage would add a second row.
void writeCol(sqlite3* db, const Json& replace)
{
    const auto& columns = SyncTables::colColumns();
    Statement insert(
        db, ("INSERT INTO colrow(" + SyncTables::columnList(columns) + ") VALUES(" + placeholders(columns.size()) + ")")
                .c_str());
    for (size_t i = 0; i < columns.size(); ++i)
        bindJson(insert, int(i) + 1, memberOf(replace, columns[i]));
    insert.run();
}

std::set<std::string> columnsOf(sqlite3* db, const char* table)
{
    std::set<std::string> names;
    Statement info(db, (std::string("PRAGMA table_info(\"") + table + "\")").c_str());
    // Column 1 of table_info is the column's name; a table that does not exist yields no rows and
    // so an empty set.
    while (info.step())
        names.insert(info.text(1));
    return names;
}

// The type is looked up first because table_info also answers for a view, which must not pass as a
// table. Columns beyond the required ones are accepted.
bool hasColumns(sqlite3* db, const char* table, const std::vector<const char*>& columns)
{
    Statement kind(db, "SELECT type FROM sqlite_master WHERE name=?");
    kind.bind(1, table);
    if (!kind.step() || kind.text(0) != "table") return false;
    const std::set<std::string> found = columnsOf(db, table);
    for (const char* column : columns) {
        if (!found.count(column)) return false;
    }
    return true;
}

} // namespace

void bindScalar(Statement& statement, int index, const Json& value)
{
    bindJson(statement, index, value);
}

bool scalar(const Json& value)
{
    return value.is_null() || value.is_number() || value.is_string();
}

void badMember(const std::string& member)
{
    refuse(400, kBadMember + member);
}

void stageCol(sqlite3* stage, Json& col, ServiceLog& log)
{
    if (col.is_null()) return;
    if (!col.is_object()) badMember("col");
    // operator[] adds a null member when "replace" is missing, which is why `col` is not const.
    // Missing and null then end alike, with nothing staged.
    Json& replace = col["replace"];
    if (replace.is_null()) return;
    if (!replace.is_object()) badMember("col.replace");
    const auto& allowed = SyncTables::colColumns();
    std::vector<std::string> dropped;
    for (const auto& [key, value] : replace.items()) {
        bool known = false;
        for (const char* column : allowed)
            known = known || key == column;
        if (!known) {
            dropped.push_back(key);
        } else if (!scalar(value)) {
            badMember("col.replace." + key);
        }
    }
    // Unknown keys are erased only after the loop, since erasing from the object while iterating
    // over it would invalidate the iterator.
    for (const std::string& key : dropped) {
        log.write("change set col key ignored: " + key.substr(0, 64));
        replace.erase(key);
    }
    writeCol(stage, replace);
}

// A repeat under KeepLast leaves `pos` as it was: keys 3, 7, 3 stay in the order 3, 7, with the
// second body of 3. `kind` is held as a pointer, so its text must outlive the writer.
DocumentWriter::DocumentWriter(sqlite3* stage, const char* kind, Repeats repeats)
    : m_insert(std::make_unique<Statement>(
          stage, repeats == Repeats::Ignore
                     ? "INSERT OR IGNORE INTO docs(kind, id, body, mod, pos) VALUES(?, ?, ?, ?, ?)"
                     : "INSERT INTO docs(kind, id, body, mod, pos) VALUES(?, ?, ?, ?, ?) "
                       "ON CONFLICT(kind, id) DO UPDATE SET body=excluded.body, mod=excluded.mod")),
      m_kind(kind)
{
}

// Defined here because the header only declares Statement, and unique_ptr needs the complete type
// to delete it.
DocumentWriter::~DocumentWriter() = default;

bool DocumentWriter::add(const std::string& key, const Json& entry)
{
    // An entry without a numeric `mod` counts as 0. Only the `mod` column is brought to seconds;
    // the stored body keeps the value as it came.
    const Json mod = entry.is_object() ? entry.value("mod", Json(0)) : Json(0);
    const long long seconds = SyncTables::documentSeconds(mod.is_number() ? mod.get<long long>() : 0);
    // The default error handler of dump() throws on invalid UTF-8; this one writes replacement
    // characters instead.
    m_insert->bind(1, m_kind).bind(2, key).bind(3, entry.dump(-1, ' ', false, Json::error_handler_t::replace));
    // m_pos also advances for an ignored repeat, so positions may have gaps but still rise in
    // writing order.
    return m_insert->bind(4, int64_t(seconds)).bind(5, m_pos++).run() > 0;
}

bool documentKey(const std::string& key)
{
    return integerText(key);
}

// The replacement goes by the `id` primary key, so a row sent twice leaves its later version. The
// name used is the client's table, not the account's copy.
std::string rowInsertSql(const RowTable& table)
{
    return std::string("INSERT OR REPLACE INTO ") + table.name + "(" + SyncTables::columnList(table.columns) +
           ") VALUES(" + placeholders(table.columns.size()) + ")";
}

StageFile::StageFile(const std::string& folder)
{
    const std::string path = folder + "/" + kStageFile;
    // Without the create flag a folder that has no stage fails here, instead of getting an empty
    // file without tables.
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw StoreError("cannot open " + path + ": " + message);
    }
    exec("BEGIN");
    m_open = true;
}

// Statements on db(), a DocumentWriter's included, have to be destroyed before this object:
// sqlite3_close() refuses to close a connection that still has unfinalized statements.
StageFile::~StageFile()
{
    if (m_open) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_db);
}

void StageFile::commit()
{
    // If COMMIT fails, exec() throws with m_open still true, so the destructor rolls back.
    exec("COMMIT");
    m_open = false;
}

void StageFile::exec(const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw StoreError(message);
    }
}

void createStage(const std::string& folder)
{
    fs::create_directories(folder);
    const std::string path = folder + "/" + kStageFile;
    std::error_code ignored;
    fs::remove(path, ignored);
    Connection stage(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // This mode lasts only for the present connection, so connections opened later can still roll
    // back.
    stage.exec("PRAGMA journal_mode=OFF");
    stage.exec("BEGIN");
    for (const char* sql : kStageSchema)
        stage.exec(sql);
    // The loop starts at 1 because `id` comes first in each row table's list and is declared
    // separately as the integer primary key. The other columns get no type and keep values as
    // bound.
    for (const RowTable& table : SyncTables::rowTables()) {
        std::string columns = "\"id\" INTEGER PRIMARY KEY";
        for (size_t i = 1; i < table.columns.size(); ++i)
            columns += std::string(", \"") + table.columns[i] + "\"";
        stage.exec(std::string("CREATE TABLE ") + table.name + "(" + columns + ")");
    }
    stage.exec("COMMIT");
}

void stageCollection(const std::string& collectionPath, const std::string& folder)
{
    Json col = Json::object();
    std::string documents[3];
    try {
        auto opened = DbService::openReadOnly(QString::fromStdString(collectionPath));
        if (!opened) refuse(400, kNotACollection);
        sqlite3* db = (*opened)->database();
        {
            Statement check(db, "PRAGMA quick_check");
            if (!check.step() || check.text(0) != "ok") refuse(400, kNotACollection);
        }
        if (!hasColumns(db, "col", SyncTables::colTableColumns())) refuse(400, kNotACollection);
        for (const RowTable& table : SyncTables::rowTables()) {
            if (!hasColumns(db, table.name, table.columns)) refuse(400, kNotACollection);
        }
        const auto& columns = SyncTables::colColumns();
        // The documents are selected in the order of SyncTables::kDocuments, because they are
        // later matched to their kinds by index alone.
        Statement row(
            db, ("SELECT " + SyncTables::columnList(columns) + ", decks, dconf, models FROM col WHERE id=1").c_str());
        if (!row.step()) refuse(400, kNotACollection);
        for (size_t i = 0; i < columns.size(); ++i)
            col[columns[i]] = jsonOf(row, int(i));
        for (int i = 0; i < 3; ++i)
            documents[i] = row.text(int(columns.size()) + i);
    } catch (const StoreError&) {
        // Only errors from reading the upload become a refusal. The stage is written outside this
        // block, so trouble with the service's own folder is not reported as a bad file.
        refuse(400, kNotACollection);
    }
    createStage(folder);
    Connection stage(folder + "/" + kStageFile, SQLITE_OPEN_READWRITE);
    stage.exec("BEGIN");
    writeCol(stage.get(), col);
    // A document refused part way leaves the transaction open: closing the stage drops what was written.
    for (int i = 0; i < 3; ++i) {
        if (!writeDocumentText(stage.get(), SyncTables::kDocuments[i], documents[i])) refuse(400, kNotACollection);
        // Swapping with an empty string gives the memory back at once, which clear() would not do.
        std::string().swap(documents[i]);
    }
    stage.exec("COMMIT");
}

Json jsonOf(const Statement& row, int column)
{
    switch (row.type(column)) {
    case SQLITE_INTEGER:
        return Json(row.integer(column));
    case SQLITE_FLOAT:
        return Json(row.real(column));
    case SQLITE_NULL:
        return Json();
    default:
        return Json(row.text(column));
    }
}

std::string readOnlyUri(const std::string& path)
{
    static const char* kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    // Bytes that mean something in a URI are escaped, or a '?' in a folder name would begin the
    // parameters: "/a b?.db" gives "file:/a%20b%3F.db?mode=ro". The byte is unsigned so that the
    // shift yields a valid index for non-ASCII text: 0xE5 becomes "%E5".
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += char(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?mode=ro";
}

} // namespace SyncStaging
