#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A failed statement; the handler's transaction is rolled back.
class StoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One prepared statement with bound values. Columns and steps as the SQLite C API counts them.
class Statement
{
public:
    Statement(sqlite3* db, const char* sql);
    // One of the store's kept statements (ServiceStore::kept): reset and unbound at the end, not finalized.
    Statement(sqlite3* db, sqlite3_stmt* kept);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, int64_t value);
    Statement& bind(int index, int value) { return bind(index, int64_t(value)); }
    Statement& bind(int index, const std::string& value);
    Statement& bind(int index, const char* value) { return bind(index, std::string(value)); }
    Statement& bindNull(int index);
    Statement& bindReal(int index, double value);
    // True while a row is ready.
    bool step();
    // Runs to the end and resets, so that it can be bound and run again; the number of rows changed.
    int run();

    bool isNull(int column) const;
    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
    int type(int column) const;
    double real(int column) const;
    int64_t integer(int column) const;
    std::string text(int column) const;
    // The same without a copy; valid until the next step or reset.
    std::string_view textView(int column) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_kept = false;
};

// The service's own database, `service.db` in the data folder: accounts, tokens, codes, files, settings,
// the sync's copies and the store. One connection; every handler's work runs under its lock in one transaction, so a
// request sees and leaves the database whole, and a kill loses at most a transaction that never answered. The
// write-ahead log is copied into the file by a thread of its own, so that no reply waits for it.
class ServiceStore
{
public:
    static constexpr int kSchemaVersion = 7;
    // Takes a line for the service's log.
    using Note = std::function<void(const std::string&)>;

    // Opens or creates; throws StoreError when it cannot, or when a newer service wrote the file. What an
    // upgrade of the schema found worth telling goes to `note`.
    explicit ServiceStore(const std::string& path, Note note = {});
    ~ServiceStore();
    ServiceStore(const ServiceStore&) = delete;
    ServiceStore& operator=(const ServiceStore&) = delete;

    // Runs `work` in one write transaction; an exception rolls it back and is passed on.
    void write(const std::function<void(sqlite3*)>& work);
    // Whether the rows a write adds need their account looked up. `Known`: the work has read the account's
    // own rows under the lock and writes for that account only, so the lookup per row (a tenth of a bulk
    // copy) is skipped; cascades on delete are not affected, since no row of `accounts` is deleted.
    enum class Owners { Checked, Known };
    // Attaches each (schema name, URI) before the transaction and detaches after it; names are ours.
    void writeAttached(const std::vector<std::pair<std::string, std::string>>& attachments, Owners owners,
                       const std::function<void(sqlite3*)>& work);
    void writeAttached(const std::vector<std::pair<std::string, std::string>>& attachments,
                       const std::function<void(sqlite3*)>& work)
    {
        writeAttached(attachments, Owners::Checked, work);
    }
    // Runs `work` under the lock without a write transaction.
    void read(const std::function<void(sqlite3*)>& work);

    // `sql` prepared once on the store's connection and kept until the store closes, for a handler that runs
    // often. Only under the lock (inside `read` or `write`), one holder at a time.
    sqlite3_stmt* kept(const std::string& sql);

    std::optional<std::string> meta(const std::string& key);
    void setMeta(const std::string& key, const std::string& value);

private:
    void migrate();
    void exec(const char* sql);
    void startCheckpoints(const std::string& path);
    void runCheckpoints(sqlite3* db);
    static int onWalCommit(void* self, sqlite3* db, const char* schema, int pages);

    std::recursive_mutex m_mutex;
    sqlite3* m_db = nullptr;
    std::map<std::string, sqlite3_stmt*> m_kept;
    Note m_note;

    std::mutex m_checkpointMutex;
    std::condition_variable m_checkpointWake;
    bool m_checkpointDue = false;
    bool m_stopping = false;
    std::thread m_checkpointer;
};
