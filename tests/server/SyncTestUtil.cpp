/*
 * Builds collections as JSON rows, writes them to SQLite files, zips them, and drives the sync
 * requests of the local service with them. A sync runs in a fixed order: getKey hands out a
 * session key, which the upload or change set, the pulls and the commit then carry. Row builders
 * and the schema are tied by position, since rows are inserted without column names. Failures are
 * recorded as non-fatal, so helpers go on or return an empty value instead of ending the test.
 * File helpers use fixed names inside the caller's folder, so two of them must not work in one
 * folder at the same time.
 */
#include "SyncTestUtil.h"

#include "common/ZipUtil.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace SyncTest {
namespace {

// Column order matters here: the inserts below name no columns, so the arrays from card(), note(),
// remark() and revlog() must list 18, 11, 7 and 9 values in exactly this order. A column added
// here needs a value in the matching builder and in the SQL of zipLargeCollection().
const char* kSchema = R"sql(
CREATE TABLE col (id integer primary key, crt integer not null, mod integer not null, scm integer not null,
    ver integer not null, dty integer not null, usn integer not null, ls integer not null, conf text not null,
    models text not null, decks text not null, dconf text not null, tags text not null default '{}');
CREATE TABLE notes (id integer primary key, guid not null, mid integer not null, mod integer not null,
    usn integer not null default 0, tags text not null default '', flds text not null, sfld text not null,
    csum integer not null default 0, flags integer not null default 0, data text not null default '');
CREATE TABLE cards (id integer primary key, nid integer not null, did integer not null, ord integer not null default 0,
    mod integer not null, usn integer not null default 0, type integer not null default 0,
    queue integer not null default 0, due integer not null default 0, ivl integer not null default 0,
    factor integer not null default 0, reps integer not null default 0, lapses integer not null default 0,
    left integer not null default 0, odue integer not null default 0, odid integer not null default 0,
    flags integer not null default 0, data text not null default '');
CREATE TABLE revlog (id integer primary key, cid integer not null, usn integer not null default 0,
    ease integer not null, ivl integer not null, lastIvl integer not null, factor integer not null,
    time integer not null, type integer not null);
CREATE TABLE remarks (id integer primary key, cid integer not null, nid integer not null, marks text,
    voices text default '', data text default '', mod integer);
)sql";

// SQLite allocates the error text, so it has to be released with sqlite3_free. A failed statement
// marks the test as failed and the caller carries on with the next one.
void exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << (error ? error : "sqlite error") << " in " << sql;
        sqlite3_free(error);
    }
}

// The statement gets one placeholder per value, so a row of three becomes "VALUES(?, ?, ?)". A row
// whose length differs from the table's column count is rejected by SQLite and reported through
// the step check.
void insertRows(sqlite3* db, const char* table, const std::vector<Json>& rows)
{
    for (const Json& row : rows) {
        std::string sql = std::string("INSERT INTO ") + table + " VALUES(";
        for (size_t i = 0; i < row.size(); ++i)
            sql += i ? ", ?" : "?";
        sql += ")";
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
        for (size_t i = 0; i < row.size(); ++i) {
            const Json& v = row[i];
            // SQLite numbers parameters from 1, hence the + 1. Anything that is neither an integer
            // nor a string, such as a JSON null, a boolean or a fraction, is stored as NULL.
            if (v.is_number_integer())
                sqlite3_bind_int64(stmt, int(i) + 1, v.get<int64_t>());
            else if (v.is_string())
                sqlite3_bind_text(stmt, int(i) + 1, v.get<std::string>().c_str(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(stmt, int(i) + 1);
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) ADD_FAILURE() << sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
    }
}

// Binary mode keeps database and zip bytes unchanged on platforms that translate line ends. A file
// that can't be opened reads as an empty string.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A request that got no response at all, for example after a failed connection or a timeout, gives
// a default ServiceAnswer.
ServiceAnswer answerOf(const httplib::Result& result)
{
    ServiceAnswer answer;
    if (!result) return answer;
    answer.httpStatus = result->status;
    answer.body = parseJson(result->body);
    return answer;
}

} // namespace

// conf 1 points to the deck options with id 1, which writeCollection() puts into the dconf column.
Json deck(int64_t id, int64_t mod, const std::string& name)
{
    return Json{{"id", id}, {"name", name}, {"mod", mod}, {"conf", 1}};
}

Collection oneCardCollection(int64_t deckId, int64_t noteId, int64_t cardId)
{
    Collection c;
    c.addDeck(deck(deckId, 100, "Words"));
    c.notes = {note(noteId, 100)};
    c.cards = {card(cardId, noteId, deckId, 100)};
    return c;
}

// Values follow the cards columns: ord is 0, due is 1, and the remaining scheduling numbers are 0.
Json card(int64_t id, int64_t nid, int64_t did, int64_t mod)
{
    return Json::array({id, nid, did, 0, mod, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, ""});
}

// The guid derives from the id, so note 7 gets "g7". The mid is the one note type that
// writeCollection() stores in models. sfld is "front" whatever `flds` holds.
Json note(int64_t id, int64_t mod, const std::string& flds)
{
    return Json::array({id, "g" + std::to_string(id), 1000000000000, mod, 0, "", flds, "front", 0, 0, ""});
}

Json remark(int64_t id, int64_t cid, int64_t nid, int64_t mod)
{
    return Json::array({id, cid, nid, "mark", "", "", mod});
}

// In column order after cid: usn 0, ease 3, ivl 1, lastIvl 0, factor 2500, time 6000, type 1.
Json revlog(int64_t id, int64_t cid)
{
    return Json::array({id, cid, 0, 3, 1, 0, 2500, 6000, 1});
}

void writeCollection(const std::string& path, const Collection& c)
{
    // An older file at this path would already hold the tables, and the CREATE TABLE statements
    // would fail on it.
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    exec(db, kSchema);
    sqlite3_stmt* stmt = nullptr;
    // The single col row takes crt, mod and the decks text from the collection; the rest is
    // constant, with ver 11 and one entry each in models and dconf for the notes and decks to
    // refer to.
    sqlite3_prepare_v2(db,
                       "INSERT INTO col VALUES(1, ?, ?, 0, 11, 0, 0, 0, '{\"nextPos\":1}', "
                       "'{\"1000000000000\":{\"id\":1000000000000,\"mod\":1}}', ?, "
                       "'{\"1\":{\"id\":1,\"mod\":1}}', '{}')",
                       -1, &stmt, nullptr);
    sqlite3_bind_int64(stmt, 1, c.crt);
    sqlite3_bind_int64(stmt, 2, c.colMod);
    const std::string decks = c.decks.dump();
    sqlite3_bind_text(stmt, 3, decks.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) != SQLITE_DONE) ADD_FAILURE() << sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    // One transaction spans all the rows; without it SQLite would commit each insert separately,
    // which is much slower on a file.
    exec(db, "BEGIN");
    insertRows(db, "cards", c.cards);
    insertRows(db, "notes", c.notes);
    insertRows(db, "remarks", c.remarks);
    insertRows(db, "revlog", c.revlog);
    exec(db, "COMMIT");
    // Callers read the file as plain bytes straight afterwards, so the connection has to be closed
    // by then; closing also needs each statement to be finalized first.
    sqlite3_close(db);
}

// createZipArchive takes paths, so the entries are first written as files to a scratch folder that
// is emptied before use and removed afterwards. Names must be plain file names, because no
// subfolders are created for them. The finished upload.zip stays in `folder` until the next call
// replaces it.
std::string zipEntries(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& entries)
{
    const std::string dir = folder + "/zip-src";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    QStringList files;
    for (const auto& [name, bytes] : entries) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the archive is made.
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
        files << QString::fromStdString(dir + "/" + name);
    }
    const std::string zip = folder + "/upload.zip";
    std::filesystem::remove(zip);
    const auto made = ZipUtil::createZipArchive(files, QString::fromStdString(zip));
    EXPECT_TRUE(bool(made));
    std::filesystem::remove_all(dir);
    return readFile(zip);
}

std::string zipCollection(const std::string& folder, const Collection& collection)
{
    const std::string path = folder + "/built.anki2";
    writeCollection(path, collection);
    const std::string bytes = readFile(path);
    std::filesystem::remove(path);
    return zipEntries(folder, {{"collection.anki2", bytes}});
}

// The file is written with its deck only, then reopened and filled by two SQL statements, which
// spares a JSON row and a separate insert per note.
std::string zipLargeCollection(const std::string& folder, int count)
{
    Collection c;
    c.addDeck(deck(1700000000001, 100, "Large"));
    const std::string path = folder + "/large.anki2";
    writeCollection(path, c);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    const std::string n = std::to_string(count);
    // The recursive query counts from 1 to `count`, so 3 gives notes 1, 2 and 3, and note 2 has
    // the fields "front 2" and "back 2" joined by character 31. A count below 1 still gives one
    // note, because the starting SELECT doesn't depend on it.
    exec(db, "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " + n +
                 ") INSERT INTO notes SELECT i, 'g' || i, 1000000000000, 100, 0, '', 'front ' || i || char(31) || "
                 "'back ' || i, 'front ' || i, 0, 0, '' FROM k");
    // Must follow the notes insert, since it makes one card per stored note, reusing the note's id
    // as card id and due. The deck id has to equal the one added above.
    exec(db, "INSERT INTO cards SELECT id, id, 1700000000001, 0, 100, 0, 0, 0, id, 0, 0, 0, 0, 0, 0, 0, 0, '' "
             "FROM notes");
    sqlite3_close(db);
    const std::string bytes = readFile(path);
    std::filesystem::remove(path);
    return zipEntries(folder, {{"collection.anki2", bytes}});
}

// The shapes differ by member: col has an object to replace and no delete list, decks, dconf and
// models replace through an object, and the four tables through an array of rows. A test fills in
// what it needs and leaves the others empty.
Json changeSet(int64_t colMod)
{
    Json set = Json::object();
    set["col"] = Json{{"replace", Json{{"crt", 1600000000},
                                       {"mod", colMod},
                                       {"scm", 0},
                                       {"ver", 11},
                                       {"dty", 0},
                                       {"usn", 0},
                                       {"ls", 0},
                                       {"conf", "{\"nextPos\":1}"},
                                       {"tags", "{}"}}}};
    for (const char* doc : {"decks", "dconf", "models"})
        set[doc] = Json{{"replace", Json::object()}, {"delete", Json::array()}};
    for (const char* table : {"cards", "notes", "remarks", "revlog"})
        set[table] = Json{{"replace", Json::array()}, {"delete", Json::array()}};
    return set;
}

// terminal_crt equals the default crt of Collection. The user id is sent as text, as in the other
// requests here.
ServiceAnswer Client::getKey(const std::string& lastKey, const std::string& action) const
{
    Json body{{"user_id", std::to_string(m_userId)},
              {"last_session_key", lastKey},
              {"terminal_time", 1700000000},
              {"terminal_crt", 1600000000},
              {"terminal_decks", "{}"}};
    // The member is left out when there is no action, rather than sent as an empty string.
    if (!action.empty()) body["action"] = action;
    return postJson(m_port, "/api/sync/getKey", body, m_token);
}

// Sends the zip as a multipart form to the same address that postData() uses with a JSON body. The
// 60 second timeouts leave room for large collections.
ServiceAnswer Client::postWhole(const std::string& sessionKey, const std::string& zipBytes) const
{
    httplib::Client client("127.0.0.1", m_port);
    client.set_read_timeout(60, 0);
    client.set_write_timeout(60, 0);
    const httplib::MultipartFormDataItems items = {
        {"user_id", std::to_string(m_userId), "", ""},
        {"session_key", sessionKey, "", ""},
        {"file", zipBytes, "tempMedia.zip", "application/octet-stream"},
    };
    return answerOf(client.Post("/api/sync/postData", httplib::Headers{{"token", m_token}}, items));
}

// `data` is dumped first, so the body carries the change set as a JSON string and not as a nested
// object.
ServiceAnswer Client::postData(const std::string& sessionKey, const Json& data) const
{
    return postJson(m_port, "/api/sync/postData",
                    {{"user_id", std::to_string(m_userId)}, {"session_key", sessionKey}, {"data", data.dump()}},
                    m_token);
}

ServiceAnswer Client::pull(const std::string& sessionKey, const Json& lastId) const
{
    return postJson(m_port, "/api/sync/pullData",
                    {{"user_id", std::to_string(m_userId)}, {"session_key", sessionKey}, {"last_id", lastId}}, m_token);
}

// The first reply holds every member, with the notes cursor under notes.last_id; later replies are
// bare note pages with replace and last_id at the top. With cursors 500, 1000 and then null, three
// requests are made and `lastIds` receives 500 and 1000. A refused page discards what was gathered
// and returns null. notes.last_id in the result keeps its first value.
Json Client::pullAll(const std::string& sessionKey, std::vector<int64_t>* lastIds) const
{
    const ServiceAnswer first = pull(sessionKey, "0");
    EXPECT_EQ(first.code(), 1) << first.body.dump();
    if (first.code() != 1) return Json();
    Json data = first.data();
    Json next = data["notes"]["last_id"];
    // The guard ends the loop after 1000 further pages, so a cursor that never becomes null can't
    // hang the test.
    for (int guard = 0; !next.is_null() && guard < 1000; ++guard) {
        if (lastIds) lastIds->push_back(next.get<int64_t>());
        const ServiceAnswer page = pull(sessionKey, next);
        EXPECT_EQ(page.code(), 1) << page.body.dump();
        if (page.code() != 1) return Json();
        if (data["notes"]["replace"].is_null()) data["notes"]["replace"] = Json::array();
        for (const Json& row : page.data()["replace"])
            data["notes"]["replace"].push_back(row);
        next = page.data()["last_id"];
    }
    return data;
}

ServiceAnswer Client::commit(const std::string& sessionKey) const
{
    return postJson(m_port, "/api/sync/commit", {{"user_id", std::to_string(m_userId)}, {"session_key", sessionKey}},
                    m_token);
}

// The deck table goes out as dumped text, while the two counts stay numbers.
ServiceAnswer Client::verify(int64_t notes, int64_t remarks, const Json& decks) const
{
    return postJson(m_port, "/api/sync/verification",
                    {{"user_id", std::to_string(m_userId)},
                     {"terminal_crt", 1600000000},
                     {"terminal_decks", decks.dump()},
                     {"terminal_note_count", notes},
                     {"terminal_remarks_count", remarks}},
                    m_token);
}

// A refused key ends the run at once, as there is no session to continue with. A refused upload is
// recorded as a failure, but the pull and commit still run, so past the key the return value
// depends on the commit alone.
std::string Client::wholeFileSync(const std::string& folder, const Collection& collection, const std::string& lastKey,
                                  const std::string& action, Json* pulled) const
{
    const ServiceAnswer key = getKey(lastKey, action);
    EXPECT_EQ(key.code(), 1) << key.body.dump();
    if (key.code() != 1) return {};
    const std::string session = key.data()["session_key"].get<std::string>();
    const ServiceAnswer upload = postWhole(session, zipCollection(folder, collection));
    EXPECT_EQ(upload.code(), 1) << upload.body.dump();
    const Json data = pullAll(session);
    // Set before the commit, so the caller has the pulled data even when the commit is refused; it
    // is null if a pull was refused.
    if (pulled) *pulled = data;
    const ServiceAnswer done = commit(session);
    EXPECT_EQ(done.code(), 1) << done.body.dump();
    return done.code() == 1 ? session : std::string();
}

// Same course as wholeFileSync(), with the change set posted in place of a zip and no action
// passed to getKey().
std::string Client::changeSetSync(const std::string& lastKey, const Json& set, Json* pulled) const
{
    const ServiceAnswer key = getKey(lastKey);
    EXPECT_EQ(key.code(), 1) << key.body.dump();
    if (key.code() != 1) return {};
    const std::string session = key.data()["session_key"].get<std::string>();
    const ServiceAnswer posted = postData(session, set);
    EXPECT_EQ(posted.code(), 1) << posted.body.dump();
    const Json data = pullAll(session);
    if (pulled) *pulled = data;
    const ServiceAnswer done = commit(session);
    EXPECT_EQ(done.code(), 1) << done.body.dump();
    return done.code() == 1 ? session : std::string();
}

// Accepts full rows, whose first column is the id, as well as bare ids: [[5, "g5"], 7] gives 5 and
// 7. Anything but an array, null included, gives an empty list.
std::vector<int64_t> idsOf(const Json& rows)
{
    std::vector<int64_t> ids;
    if (!rows.is_array()) return ids;
    for (const Json& row : rows)
        ids.push_back(row.is_array() ? row[0].get<int64_t>() : row.get<int64_t>());
    return ids;
}

} // namespace SyncTest
