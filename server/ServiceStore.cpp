/*
 * Keeps the service's data in one SQLite file, behind a single connection guarded by m_mutex.
 * Opening sets the connection up, brings the schema to the current version and then starts a
 * thread that copies the write-ahead log into the file over a second connection. Callers pass a
 * function to read, write or writeAttached and use the connection only inside it; write wraps it
 * in a transaction that an exception undoes. Statement prepares, binds and steps SQL, and turns
 * SQLite's errors in preparing and stepping into StoreError.
 */
#include "ServiceStore.h"

#include "ServiceUtil.h"
#include "StoreCatalogue.h"

#include <sqlite3.h>

#include <iterator>
#include <map>
#include <string_view>

namespace {

// One script per schema version, run in order from the file's version up; a new version appends one.
const char* const kMigrations[] = {R"sql(
CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE accounts(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_number TEXT NOT NULL UNIQUE,
    mobile TEXT UNIQUE,
    email TEXT UNIQUE,
    username TEXT NOT NULL,
    avatar TEXT NOT NULL DEFAULT '',
    study_days INTEGER NOT NULL DEFAULT 0,
    created_ms INTEGER NOT NULL);
CREATE TABLE tokens(
    hash TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    created_ms INTEGER NOT NULL);
CREATE INDEX tokens_user ON tokens(user_id);
CREATE TABLE codes(
    target TEXT PRIMARY KEY,
    hash TEXT NOT NULL,
    sent_ms INTEGER NOT NULL,
    wrong_tries INTEGER NOT NULL DEFAULT 0,
    spent INTEGER NOT NULL DEFAULT 0);
CREATE TABLE files(
    name TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    size INTEGER NOT NULL,
    created_ms INTEGER NOT NULL);
CREATE INDEX files_user ON files(user_id);
CREATE TABLE cover_settings(
    user_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
    param TEXT NOT NULL);
)sql",
                                   // The sync's copy of each account's collection, its sessions and counters.
                                   R"sql(
CREATE TABLE sync_accounts(
    user_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
    seq INTEGER NOT NULL DEFAULT 0,
    epoch INTEGER NOT NULL DEFAULT 0,
    bytes INTEGER NOT NULL DEFAULT 0);
CREATE TABLE sync_col(
    user_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
    crt, mod, scm, ver, dty, usn, ls, conf, tags,
    seq INTEGER NOT NULL);
CREATE TABLE sync_docs(
    user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    kind TEXT NOT NULL,
    id TEXT NOT NULL,
    body TEXT,
    mod INTEGER NOT NULL DEFAULT 0,
    pos INTEGER NOT NULL DEFAULT 0,
    seq INTEGER NOT NULL,
    gone INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(user_id, kind, id)) WITHOUT ROWID;
CREATE TABLE sync_cards(
    user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    id INTEGER NOT NULL, nid, did, ord, mod, usn, type, queue, due, ivl, factor, reps, lapses, left, odue, odid,
    flags, data,
    seq INTEGER NOT NULL, gone INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(user_id, id)) WITHOUT ROWID;
CREATE TABLE sync_notes(
    user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    id INTEGER NOT NULL, guid, mid, mod, usn, tags, flds, sfld, csum, flags, data,
    seq INTEGER NOT NULL, gone INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(user_id, id)) WITHOUT ROWID;
CREATE TABLE sync_remarks(
    user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    id INTEGER NOT NULL, cid, nid, marks, voices, data, mod,
    seq INTEGER NOT NULL, gone INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(user_id, id)) WITHOUT ROWID;
CREATE TABLE sync_revlog(
    user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    id INTEGER NOT NULL, cid, usn, ease, ivl, lastIvl, factor, time, type,
    seq INTEGER NOT NULL, gone INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(user_id, id)) WITHOUT ROWID;
CREATE TABLE sync_sessions(
    key_hash TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    token_hash TEXT NOT NULL,
    action TEXT NOT NULL,
    kind TEXT NOT NULL,
    base_seq INTEGER NOT NULL,
    folder TEXT NOT NULL,
    staged INTEGER NOT NULL DEFAULT 0,
    pages INTEGER NOT NULL DEFAULT 0,
    pull_seq INTEGER,
    last_ids TEXT,
    commit_seq INTEGER,
    touched_ms INTEGER NOT NULL);
CREATE INDEX sync_sessions_user ON sync_sessions(user_id);
CREATE INDEX sync_sessions_token ON sync_sessions(token_hash);
)sql",
                                   // Each account's media files, and the archives of them handed out.
                                   R"sql(
CREATE TABLE media(
    user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    size INTEGER NOT NULL,
    stored_ms INTEGER NOT NULL,
    PRIMARY KEY(user_id, name)) WITHOUT ROWID;
CREATE TABLE media_archives(
    id TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    names TEXT NOT NULL,
    expires_ms INTEGER NOT NULL);
CREATE INDEX media_archives_user ON media_archives(user_id);
)sql",
                                   // E-mail addresses in one case: foldEmails below.
                                   "",
                                   // Codes by purpose; uploads by type; the store: its catalogue (filled by
                                   // StoreCatalogue::load), creators and published resources.
                                   R"sql(
CREATE TABLE codes_by_purpose(
    target TEXT NOT NULL,
    purpose TEXT NOT NULL,
    hash TEXT NOT NULL,
    sent_ms INTEGER NOT NULL,
    wrong_tries INTEGER NOT NULL DEFAULT 0,
    spent INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(target, purpose)) WITHOUT ROWID;
INSERT INTO codes_by_purpose(target, purpose, hash, sent_ms, wrong_tries, spent)
    SELECT target, 'signin', hash, sent_ms, wrong_tries, spent FROM codes;
DROP TABLE codes;
ALTER TABLE codes_by_purpose RENAME TO codes;
ALTER TABLE files ADD COLUMN uploaded_type INTEGER NOT NULL DEFAULT 0;
CREATE TABLE store_stages(
    stage_id INTEGER PRIMARY KEY,
    stage TEXT NOT NULL,
    pos INTEGER NOT NULL);
CREATE TABLE store_labels(
    label_id INTEGER PRIMARY KEY,
    stage_id INTEGER NOT NULL REFERENCES store_stages(stage_id),
    label TEXT NOT NULL,
    pos INTEGER NOT NULL);
CREATE INDEX store_labels_stage ON store_labels(stage_id, pos);
CREATE TABLE store_covers(id INTEGER PRIMARY KEY);
CREATE TABLE store_creators(
    user_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    introduction TEXT NOT NULL,
    phone TEXT NOT NULL,
    identity_tail TEXT NOT NULL,
    previous_works_link TEXT NOT NULL,
    created_ms INTEGER NOT NULL);
CREATE TABLE store_resources(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    author_id INTEGER REFERENCES accounts(id) ON DELETE SET NULL,
    title TEXT NOT NULL,
    introduce TEXT NOT NULL,
    cover_img TEXT NOT NULL,
    price INTEGER NOT NULL,
    stage_id INTEGER NOT NULL,
    card_num INTEGER NOT NULL,
    file_size TEXT NOT NULL,
    package TEXT UNIQUE,
    package_bytes INTEGER NOT NULL,
    catalogue TEXT NOT NULL,
    study_num INTEGER NOT NULL DEFAULT 0,
    created_ms INTEGER NOT NULL,
    edited_ms INTEGER NOT NULL,
    withdrawn INTEGER NOT NULL DEFAULT 0);
CREATE INDEX store_resources_author ON store_resources(author_id);
CREATE TABLE store_resource_labels(
    resource_id INTEGER NOT NULL REFERENCES store_resources(id) ON DELETE CASCADE,
    label_id INTEGER NOT NULL,
    PRIMARY KEY(resource_id, label_id)) WITHOUT ROWID;
)sql",
                                   // What accounts keep of the store: favourites, and the imports that make
                                   // them learners of a resource.
                                   R"sql(
CREATE TABLE store_favourites(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    resource_id INTEGER NOT NULL REFERENCES store_resources(id) ON DELETE CASCADE,
    created_ms INTEGER NOT NULL,
    UNIQUE(user_id, resource_id));
CREATE TABLE store_import_records(
    user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    resource_id INTEGER NOT NULL REFERENCES store_resources(id) ON DELETE CASCADE,
    created_ms INTEGER NOT NULL,
    PRIMARY KEY(user_id, resource_id)) WITHOUT ROWID;
CREATE INDEX store_import_records_resource ON store_import_records(resource_id);
CREATE INDEX store_resources_listing ON store_resources(withdrawn, study_num DESC, id DESC);
)sql",
                                   // Coins and earnings: the products a top-up buys, top-up orders, the
                                   // ledger's journal and its cached balances, purchases of resources, payout
                                   // accounts and withdrawal requests.
                                   R"sql(
CREATE TABLE coin_products(
    product TEXT PRIMARY KEY,
    coins INTEGER NOT NULL,
    pos INTEGER NOT NULL UNIQUE);
INSERT INTO coin_products(product, coins, pos) VALUES
    ('morvane.coins.6', 600, 0), ('morvane.coins.18', 1800, 1), ('morvane.coins.68', 6800, 2),
    ('morvane.coins.88', 8800, 3), ('morvane.coins.208', 20800, 4), ('morvane.coins.388', 38800, 5);
CREATE TABLE coin_orders(
    order_id TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    product TEXT NOT NULL,
    coins INTEGER NOT NULL,
    payment_method TEXT NOT NULL,
    paid INTEGER NOT NULL DEFAULT 0,
    receipt_hash TEXT UNIQUE,
    created_ms INTEGER NOT NULL,
    paid_ms INTEGER);
CREATE INDEX coin_orders_user ON coin_orders(user_id);
CREATE TABLE ledger_entries(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    account TEXT NOT NULL,
    amount INTEGER NOT NULL,
    cause TEXT NOT NULL,
    ref TEXT NOT NULL,
    memo TEXT NOT NULL,
    created_ms INTEGER NOT NULL);
CREATE INDEX ledger_entries_account ON ledger_entries(user_id, account, cause);
CREATE TABLE ledger_balances(
    user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    account TEXT NOT NULL,
    balance INTEGER NOT NULL CHECK(balance >= 0),
    PRIMARY KEY(user_id, account)) WITHOUT ROWID;
CREATE TABLE store_orders(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    order_key TEXT NOT NULL,
    resource_id INTEGER NOT NULL,
    author_id INTEGER REFERENCES accounts(id) ON DELETE SET NULL,
    title TEXT NOT NULL,
    cover_img TEXT NOT NULL,
    total_fee INTEGER NOT NULL,
    paid_ms INTEGER NOT NULL,
    UNIQUE(user_id, order_key),
    UNIQUE(user_id, resource_id));
CREATE INDEX store_orders_author ON store_orders(author_id);
CREATE TABLE withdraw_accounts(
    user_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
    account TEXT NOT NULL,
    real_name TEXT NOT NULL);
CREATE TABLE withdrawals(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    amount INTEGER NOT NULL,
    account TEXT NOT NULL,
    real_name TEXT NOT NULL,
    status INTEGER NOT NULL,
    remark TEXT NOT NULL,
    created_ms INTEGER NOT NULL);
CREATE INDEX withdrawals_user ON withdrawals(user_id);
)sql"};
// migrate() finds a script by its place, version - 1, so the list must be as long as the version
// number. That is why version 4, which is all code, still has an empty script.
static_assert(std::size(kMigrations) == ServiceStore::kSchemaVersion);

// Addresses are stored in one case from version 4 on. Accounts whose addresses differ only in case are not
// merged behind their users' backs: they keep their spellings, and the log names them.
void foldEmails(sqlite3* db, const ServiceStore::Note& note)
{
    std::map<std::string, std::vector<std::pair<int64_t, std::string>>> byFolded;
    Statement all(db, "SELECT id, email FROM accounts WHERE email IS NOT NULL ORDER BY id");
    // The rows are gathered before the first UPDATE, so the table is not changed while the SELECT
    // walks it.
    while (all.step())
        byFolded[ServiceUtil::foldedEmail(all.text(1))].emplace_back(all.integer(0), all.text(1));
    Statement fold(db, "UPDATE accounts SET email=? WHERE id=?");
    for (const auto& [folded, accounts] : byFolded) {
        if (accounts.size() == 1) {
            // The UNIQUE on email holds here: an account already spelled `folded` would be in this
            // same group, and the group has one member. An address already in that form is not
            // written again.
            if (accounts[0].second != folded) fold.bind(1, folded).bind(2, accounts[0].first).run();
            continue;
        }
        // In order of id, as the SELECT gave them: accounts 3 and 8 give "3, 8".
        std::string ids;
        for (const auto& account : accounts)
            ids += (ids.empty() ? "" : ", ") + std::to_string(account.first);
        if (note)
            note("accounts " + ids + " hold one e-mail address in different cases: kept apart, each signing in " +
                 "with its own spelling");
    }
}

// Steps SQL alone cannot take, run after the script of the version they belong to.
const std::map<int64_t, void (*)(sqlite3*, const ServiceStore::Note&)> kMigrationCode = {{4, foldEmails},
                                                                                         {5, StoreCatalogue::load}};

// SQLite's own threshold for copying the log into the file.
constexpr int kStoreCheckpointPages = 1000;

} // namespace

// Prepares the first statement in `sql` and owns it. On failure SQLite leaves no statement behind,
// so the throw, which skips the destructor, leaks nothing.
Statement::Statement(sqlite3* db, const char* sql) : m_db(db)
{
    if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
        throw StoreError(std::string("prepare: ") + sqlite3_errmsg(db));
}

// Borrows a statement from ServiceStore::kept; the destructor hands it back ready for use instead
// of finalizing it.
Statement::Statement(sqlite3* db, sqlite3_stmt* kept) : m_db(db), m_stmt(kept), m_kept(true) {}

Statement::~Statement()
{
    if (!m_kept) {
        sqlite3_finalize(m_stmt);
        return;
    }
    // Without the reset a half-read SELECT would stay open and hold its snapshot of the file.
    // Clearing the bindings makes a parameter the next user leaves out NULL rather than an old
    // value.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

// Parameters count from 1, while the columns read below count from 0. Returning the statement lets
// binds and run() be chained.
Statement& Statement::bind(int index, int64_t value)
{
    sqlite3_bind_int64(m_stmt, index, value);
    return *this;
}

Statement& Statement::bind(int index, const std::string& value)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so a temporary string may be passed.
    // The length is given, so a zero byte inside does not end the text.
    sqlite3_bind_text(m_stmt, index, value.data(), int(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bindReal(int index, double value)
{
    sqlite3_bind_double(m_stmt, index, value);
    return *this;
}

Statement& Statement::bindNull(int index)
{
    sqlite3_bind_null(m_stmt, index);
    return *this;
}

// True while there is a row to read, false at the end. Values read from a row belong to the
// current step.
bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw StoreError(std::string("step: ") + sqlite3_errmsg(m_db));
}

// Steps to the end and drops any rows. The result is the number of rows changed by the
// connection's latest INSERT, UPDATE or DELETE, so it means nothing after another kind of
// statement, such as ATTACH.
int Statement::run()
{
    while (step()) {
    }
    // Ready to be bound and run again.
    sqlite3_reset(m_stmt);
    return sqlite3_changes(m_db);
}

// Ask before reading the column in another type: once SQLite has converted a value, the type it
// reports is no longer dependable.
bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

// SQLite's own type code for the value in this row. Many sync columns are declared without a type,
// so the same column can hold a number in one row and text in another.
int Statement::type(int column) const
{
    return sqlite3_column_type(m_stmt, column);
}

double Statement::real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

// NULL reads as 0; isNull tells the two apart.
int64_t Statement::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

std::string Statement::text(int column) const
{
    // The text is fetched before its length, since the fetch may convert the value and the length
    // must be that of the converted text. NULL gives a null pointer, returned as an empty string.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return bytes ? std::string(bytes, size_t(sqlite3_column_bytes(m_stmt, column))) : std::string();
}

// Like text() but without a copy: the view points into SQLite's memory and ends with the next
// step, reset or destruction of the statement, or when the column is read as another type.
std::string_view Statement::textView(int column) const
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return bytes ? std::string_view(bytes, size_t(sqlite3_column_bytes(m_stmt, column))) : std::string_view();
}

ServiceStore::ServiceStore(const std::string& path, Note note) : m_note(std::move(note))
{
    // The connection is only ever used under m_mutex: SQLite's own locking of each call would be spent twice.
    if (sqlite3_open_v2(path.c_str(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still leaves a handle, which holds the message and must be closed;
        // the text is copied first. The handle is null only when there was no memory for it.
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw StoreError("cannot open " + path + ": " + message);
    }
    // Waits up to five seconds for a lock held by another connection before a call fails as busy.
    sqlite3_busy_timeout(m_db, 5000);
    try {
        exec("PRAGMA journal_mode=WAL");
        // A killed process keeps what the WAL holds; only a power cut could lose the last commits.
        exec("PRAGMA synchronous=NORMAL");
        // SQLite keeps this setting per connection and normally starts with it off; the ON DELETE
        // clauses of the schema do nothing without it.
        exec("PRAGMA foreign_keys=ON");
        // Staged uploads are attached to this connection: nothing in them may run as code.
        exec("PRAGMA trusted_schema=OFF");
        migrate();
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the connection is closed
        // here.
        sqlite3_close(m_db);
        throw;
    }
    // Last, when the schema is complete and nothing is left that would need the thread stopped on
    // failure.
    startCheckpoints(path);
}

// The order matters: the thread is ended first, since it uses this object's members, then the kept
// statements are finalized, because SQLite will not close a connection that still has some.
ServiceStore::~ServiceStore()
{
    // Not joinable when startCheckpoints gave up and no thread was started.
    if (m_checkpointer.joinable()) {
        {
            std::lock_guard lock(m_checkpointMutex);
            // Set under the mutex, so the change cannot fall between the thread's test of the flag
            // and its going to sleep, where the wake would be lost.
            m_stopping = true;
        }
        m_checkpointWake.notify_one();
        m_checkpointer.join();
    }
    for (const auto& [sql, statement] : m_kept)
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

void ServiceStore::startCheckpoints(const std::string& path)
{
    // Copying a large commit's log into the file rewrites every page it holds; a second connection does
    // it after the reply. Its failure costs nothing but speed: the commit hook stays SQLite's own.
    sqlite3* checkpoints = nullptr;
    if (sqlite3_open_v2(path.c_str(), &checkpoints, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(checkpoints);
        return;
    }
    sqlite3_busy_timeout(checkpoints, 5000);
    // A connection knows the file is in WAL mode only once it has read it; until then a checkpoint is a no-op.
    if (sqlite3_exec(checkpoints, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(checkpoints);
        return;
    }
    // A connection has one such hook, and SQLite's automatic checkpoint uses it too. Setting ours
    // switches that off, so it is done only once the second connection is known to work.
    sqlite3_wal_hook(m_db, &ServiceStore::onWalCommit, this);
    // From here the thread owns `checkpoints` and closes it when it ends.
    m_checkpointer = std::thread([this, checkpoints] { runCheckpoints(checkpoints); });
}

// Called by SQLite right after a commit, on the committing thread, with `pages` the log's present
// length. It only raises a flag: a log of 999 pages is left to grow, one of 1000 wakes the thread.
// Commits to attached databases are passed over by the name test.
int ServiceStore::onWalCommit(void* self, sqlite3*, const char* schema, int pages)
{
    if (pages < kStoreCheckpointPages || std::string_view(schema) != "main") return SQLITE_OK;
    auto* store = static_cast<ServiceStore*>(self);
    {
        std::lock_guard lock(store->m_checkpointMutex);
        // A flag, not a count: several commits during one checkpoint lead to a single further one.
        store->m_checkpointDue = true;
    }
    store->m_checkpointWake.notify_one();
    return SQLITE_OK;
}

// The thread's loop. m_checkpointMutex guards the two flags and is held except while waiting or
// copying; m_mutex is never taken here, so readers and writers of the store go on during a
// checkpoint.
void ServiceStore::runCheckpoints(sqlite3* db)
{
    std::unique_lock lock(m_checkpointMutex);
    while (true) {
        m_checkpointWake.wait(lock, [this] { return m_checkpointDue || m_stopping; });
        // Stopping comes before a checkpoint that is due; the commits concerned are already in the
        // log, so skipping it loses nothing.
        if (m_stopping) break;
        // Cleared before the copy starts: a commit made during it raises the flag again and gets
        // its own round.
        m_checkpointDue = false;
        // Let go for the copy, or the next large commit would wait for it in onWalCommit.
        lock.unlock();
        // Passive: it never holds up a writer; frames it cannot copy yet go with the next one.
        sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
    lock.unlock();
    sqlite3_close(db);
}

// Runs each statement in `sql` in turn and stops at the first that fails; what ran before stays
// unless a transaction around it is rolled back. Rows are dropped.
void ServiceStore::exec(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied before the free, as SQLite owns the buffer.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw StoreError(message);
    }
}

// Each version is its own transaction, holding its script, its code and the new version number. An
// upgrade that fails or is cut off therefore leaves the file at the last complete version, and the
// next start goes on from there.
void ServiceStore::migrate()
{
    int64_t found = 0;
    {
        // Finished before the upgrade: a statement still pending would keep a table from being dropped.
        Statement version(m_db, "PRAGMA user_version");
        // There is one row even for a new file, where the version is 0 and every script runs.
        version.step();
        found = version.integer(0);
    }
    if (found > kSchemaVersion)
        throw StoreError("service.db was written by a newer morvane-service (schema " + std::to_string(found) +
                         ", this one knows " + std::to_string(kSchemaVersion) + "); it is left untouched");
    // From version 3, the first round runs the empty script at index 3 and then foldEmails, and
    // sets the version to 4. A file that is up to date skips the loop.
    for (int64_t version = found + 1; version <= kSchemaVersion; ++version) {
        write([&](sqlite3* db) {
            exec(kMigrations[version - 1]);
            if (const auto code = kMigrationCode.find(version); code != kMigrationCode.end()) code->second(db, m_note);
            exec(("PRAGMA user_version=" + std::to_string(version)).c_str());
        });
    }
}

// Runs `work` in a transaction, committed when it returns and rolled back when it throws; the
// exception goes on to the caller, so a handler can refuse by throwing. `work` must not call
// write() or setMeta() itself: SQLite does not nest BEGIN, and the error would undo the outer work
// too.
void ServiceStore::write(const std::function<void(sqlite3*)>& work)
{
    std::lock_guard lock(m_mutex);
    // IMMEDIATE takes SQLite's write lock now, so a wait for another connection happens before any
    // work is done. It stands outside the try, as a failed BEGIN leaves nothing to roll back.
    exec("BEGIN IMMEDIATE");
    try {
        work(m_db);
        exec("COMMIT");
    } catch (...) {
        // Called directly rather than through exec(): SQLite may have rolled back already, and an
        // error here must not replace the one being passed on.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// As write(), with other databases attached under the given names while `work` runs. Each name
// becomes part of the SQL text and must be a plain identifier; the URI is bound.
void ServiceStore::writeAttached(const std::vector<std::pair<std::string, std::string>>& attachments, Owners owners,
                                 const std::function<void(sqlite3*)>& work)
{
    // Held from the first ATTACH to the last DETACH, as attachments and the foreign key setting
    // belong to the shared connection and other callers would see them. write() locks again on the
    // same thread, so m_mutex must be recursive.
    std::lock_guard lock(m_mutex);
    std::vector<std::string> attached;
    // With Owners::Known no reference is checked, so the caller answers for the rows' owners. ON
    // DELETE clauses do not act during `work` either.
    const bool unchecked = owners == Owners::Known;
    // Runs on success and on failure alike. Errors are ignored, so one failed DETACH does not stop
    // the others or the return of the foreign key checks.
    auto detachAll = [&] {
        for (const std::string& name : attached)
            sqlite3_exec(m_db, ("DETACH DATABASE " + name).c_str(), nullptr, nullptr, nullptr);
        if (unchecked) sqlite3_exec(m_db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    };
    try {
        for (const auto& [name, uri] : attachments) {
            Statement(m_db, ("ATTACH DATABASE ? AS " + name).c_str()).bind(1, uri).run();
            // Noted only after the ATTACH succeeded, so a failure at the third database detaches
            // just the first two.
            attached.push_back(name);
        }
        // Only outside a transaction does the setting take; it is restored before the lock is let go.
        if (unchecked) exec("PRAGMA foreign_keys=OFF");
        write(work);
    } catch (...) {
        detachAll();
        throw;
    }
    detachAll();
}

// No transaction is opened. The mutex keeps this store's writers out until `work` returns, so
// several queries in it agree with each other. The connection must not be used after that.
void ServiceStore::read(const std::function<void(sqlite3*)>& work)
{
    std::lock_guard lock(m_mutex);
    work(m_db);
}

// Prepares each SQL text once and returns the same statement afterwards. Call it inside read or
// write and wrap the result in a Statement, which resets it after use. Two live Statements must
// not share one text, as they would share its position and bindings. Entries stay until the store
// closes, so the text should use placeholders rather than values.
sqlite3_stmt* ServiceStore::kept(const std::string& sql)
{
    std::lock_guard lock(m_mutex);
    // A new text gets a null entry here, and the prepare below fills it in place through the
    // reference.
    auto& statement = m_kept[sql];
    if (!statement &&
        sqlite3_prepare_v3(m_db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        // Drops the null entry, so that the map holds only usable statements.
        m_kept.erase(sql);
        throw StoreError(std::string("prepare: ") + sqlite3_errmsg(m_db));
    }
    return statement;
}

// nullopt when the key has no row, which differs from a stored empty value.
std::optional<std::string> ServiceStore::meta(const std::string& key)
{
    std::optional<std::string> value;
    read([&](sqlite3* db) {
        Statement s(db, "SELECT value FROM meta WHERE key=?");
        s.bind(1, key);
        if (s.step()) value = s.text(0);
    });
    return value;
}

// Adds the key or replaces its value, in a transaction of its own.
void ServiceStore::setMeta(const std::string& key, const std::string& value)
{
    write([&](sqlite3* db) {
        Statement(db, "INSERT OR REPLACE INTO meta(key, value) VALUES(?, ?)").bind(1, key).bind(2, value).run();
    });
}
