/*
 * Owns one SQLite connection and runs SQL over it as the collection itself, as a worker beside it,
 * or read-only on another file. The static openers build the object and openDatabase sets the
 * connection up for its mode, closing it again if a step fails. SQL then goes through stepRows,
 * which borrows a cached statement, binds it, steps it and resets it; run, rawBlock and rawIds
 * differ in how they store the rows. Transactions nest by depth: the outermost takes the write
 * lock or joins one already open, and deeper ones are savepoints.
 */
#include "DbService.h"

#include "CollectionSchemaVersion.h"
#include "DbBackup.h"
#include "DbSqlText.h"
#include "DbStatementCache.h"
#include "DbValues.h"
#include "FileService.h"
#include "common/Log.h"

#include <sqlite3.h>

#include <atomic>
#include <map>
#include <mutex>

namespace {

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int kBusyTimeoutMs = 5000;
// A negative cache_size counts KiB instead of pages, so this is 32 MiB.
constexpr const char* kCacheSizePragma = "PRAGMA cache_size = -32768"; // KiB
// 1 GiB; SQLite reads the part of a larger file beyond this in the ordinary way.
constexpr qint64 kWorkerMapBytes = 1LL << 30;

} // namespace

DbService::DbService(QString path, Mode mode, CollectionEnvironment env)
    : m_path(std::move(path)), m_mode(mode), m_env(std::move(env)), m_statements(std::make_unique<DbStatementCache>())
{
    // Counts the open worker connections. It is shared, not owned by this object alone, so a
    // worker that outlives the collection's connection can still lower it.
    if (m_mode == Mode::Collection) m_workers = std::make_shared<std::atomic<int>>(0);
}

DbService::~DbService()
{
    close();
}

Expected<QString> DbService::getUserDatabasePath()
{
    auto documents = FileService::getDocumentsPath();
    if (!documents) return documents;
    return FileService::join(*documents, QString::fromLatin1(FileService::kCollectionFileName));
}

QString DbService::collectionPathTried()
{
    return FileService::join(FileService::documentsFolderTried(),
                             QString::fromLatin1(FileService::kCollectionFileName));
}

Expected<std::unique_ptr<DbService>> DbService::openUserCollection(const CollectionEnvironment& env)
{
    // Checked before SQLite opens the file: a folder it cannot write would otherwise be reported as a
    // damaged file, and nothing is written to a file that is refused.
    const auto cannotWrite = [](const QString& place) {
        return Error{kCannotWrite, QStringLiteral("Cannot write to %1; check the folder's permissions.").arg(place)};
    };
    auto path = getUserDatabasePath();
    if (!path) {
        // Even without a usable path, the path that was tried can show which place is not
        // writable, which tells the user more than the path error.
        if (auto place = FileService::firstUnwritable(collectionPathTried())) return cannotWrite(*place);
        return path.error();
    }
    if (auto place = FileService::firstUnwritable(*path)) return cannotWrite(*place);
    return open(*path, env);
}

Expected<std::unique_ptr<DbService>> DbService::open(const QString& path, const CollectionEnvironment& env)
{
    std::unique_ptr<DbService> db(new DbService(path, Mode::Collection, env));
    auto opened = db->openDatabase();
    if (!opened) return opened.error();
    return db;
}

Expected<std::unique_ptr<DbService>> DbService::creatNwDb(const QString& path) const
{
    // Another file's creation must not touch the preferences of this collection (and may run on a worker).
    CollectionEnvironment env = m_env;
    env.preferences = nullptr;
    return open(path, env);
}

Expected<std::unique_ptr<DbService>> DbService::openWorkerConnection() const
{
    // A worker skips the version check and the creation of rows: it relies on the collection's own
    // connection having prepared the file.
    std::unique_ptr<DbService> db(new DbService(m_path, Mode::Worker, m_env));
    auto opened = db->openDatabase();
    if (!opened) return opened.error();
    db->m_workers = m_workers;
    // Counted only after a successful open, so a failed worker leaves the number unchanged. The
    // flag tells close() to take this connection off again. A worker opened from a worker shares
    // the same counter.
    if (db->m_workers) {
        ++*db->m_workers;
        db->m_countedWorker = true;
    }
    return db;
}

Expected<std::unique_ptr<DbService>> DbService::openReadOnly(const QString& path)
{
    std::unique_ptr<DbService> db(new DbService(path, Mode::ReadOnly, {}));
    auto opened = db->openDatabase();
    if (!opened) return opened.error();
    return db;
}

Error DbService::lastError(const QString& context) const
{
    // SQLite keeps the last error per connection and later calls may replace it, so this has to be
    // called right after the call that failed.
    if (!m_db) return Error{SQLITE_MISUSE, QStringLiteral("the database is closed")};
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    return Error{sqlite3_extended_errcode(m_db),
                 context.isEmpty() ? message : context + QStringLiteral(": ") + message};
}

Expected<void> DbService::requireOpen() const
{
    if (!m_db) return Error{SQLITE_MISUSE, QStringLiteral("the database is closed")};
    return success();
}

Expected<void> DbService::openDatabase()
{
    // A second call on an open connection changes nothing.
    if (m_db) return success();
    qCInfo(lcDb) << "creatDbpath000:" << m_path;

    // SQLite's memory statistics take one process-wide lock on every allocation: a search split over
    // several connections, or a worker beside the UI's connection, would queue on it. Nothing reads them.
    static std::once_flag configured;
    // SQLite accepts this setting only before the library is initialized, so it has to come ahead
    // of the first open in the process.
    std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });

    // Only the collection mode may create the file. For a worker or a read-only connection a
    // missing file is an error, not a new empty database.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (m_mode == Mode::Worker)
        flags = SQLITE_OPEN_READWRITE;
    else if (m_mode == Mode::ReadOnly)
        flags = SQLITE_OPEN_READONLY;
    const QByteArray path = m_path.toUtf8();
    if (sqlite3_open_v2(path.constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        // The message is read before close() gives up the handle. A null handle means SQLite had
        // no memory even for that.
        Error error = m_db ? lastError(QStringLiteral("Cannot open %1").arg(m_path))
                           : Error{SQLITE_NOMEM, QStringLiteral("Cannot open %1").arg(m_path)};
        close();
        return error;
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    static std::atomic<quint64> openings{0};
    // Numbers each opening across the process, so a change stamp taken before a reconnect does not
    // equal one taken after it.
    m_opening = ++openings;

    Expected<void> ready = success();
    if (m_mode == Mode::ReadOnly) {
        // The file comes from outside: no schema-defined code runs and nothing can be written.
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        ready = executeStatement(QStringLiteral("PRAGMA query_only = 1"));
        if (ready) {
            // Opening alone does not read the file; this query does, and so finds a file that is
            // not a database.
            auto probe = run(QStringLiteral("SELECT count(*) FROM sqlite_master"), {});
            if (!probe)
                ready = Error{probe.error().code,
                              QStringLiteral("%1 is not a readable database (%2)").arg(m_path, probe.error().message)};
        }
    } else if (m_mode == Mode::Worker) {
        ready = executeStatement(QStringLiteral("PRAGMA synchronous = FULL"));
        if (ready) ready = executeStatement(QString::fromLatin1(kCacheSizePragma));
        // A worker usually starts cold and reads a large share of the file once (a search, the statistics):
        // mapped pages come straight from the system's cache instead of being copied into a page cache the
        // connection is about to drop. Writes still go through the journal as before.
        if (ready) ready = executeStatement(QStringLiteral("PRAGMA mmap_size = %1").arg(kWorkerMapBytes));
    } else {
        ready = prepareCollection();
    }
    if (!ready) {
        // Leaves m_db null. Otherwise the next openDatabase would take the half-prepared
        // connection for an open one and report success.
        close();
        return ready;
    }
    qCInfo(lcDb) << "opendatatbase";
    return success();
}

// A collection file: refused when newer or another program's, then set up, then created or upgraded.
Expected<void> DbService::prepareCollection()
{
    if (auto checked = CollectionSchemaVersion::check(*this); !checked) return checked;
    // WAL keeps readers and the one writer apart; FULL makes every committed answer durable; a page
    // cache that holds the card indexes of a large collection keeps the deck list's counters in memory.
    for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", kCacheSizePragma}) {
        auto set = executeStatement(QString::fromLatin1(pragma));
        if (!set) return set;
    }
    return CollectionSchemaVersion::createOrUpgrade(*this, m_env);
}

void DbService::close()
{
    if (!m_db) return;
    // Cached statements go first: while one exists, sqlite3_close_v2 only marks the connection and
    // the file stays open.
    m_statements->clear();
    if (sqlite3_next_stmt(m_db, nullptr))
        qCWarning(lcDb).noquote() << "a statement is still open on" << m_path << "; it closes when that ends";
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    // Closing rolls back an unfinished transaction, so the depth starts from zero at the next
    // opening.
    m_transactionDepth = 0;
    if (m_countedWorker) {
        m_countedWorker = false;
        --*m_workers;
    }
}

Expected<void> DbService::reConnect()
{
    qCInfo(lcDb) << "数据库重连";
    close();
    return openDatabase();
}

Expected<int> DbService::userVersion()
{
    auto rows = run(QStringLiteral("PRAGMA user_version"), {});
    if (!rows) return rows.error();
    if (rows->isEmpty()) return 0;
    return int(rows->first().value(QStringLiteral("user_version")).toLongLong());
}

bool DbService::inTransaction() const
{
    // Autocommit is off inside any transaction, including one begun with plain SQL, which
    // m_transactionDepth does not count.
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

std::optional<DbService::ChangeStamp> DbService::changeStamp()
{
    // No stamp inside a transaction, whose writes may still be rolled back.
    if (!m_db || inTransaction()) return std::nullopt;
    qint64 version = 0;
    // Another connection's commit changes the data version; this connection's own writes count as changes.
    auto read = stepRows(QStringLiteral("PRAGMA data_version"), {},
                         [&](sqlite3_stmt* stmt) { version = sqlite3_column_int64(stmt, 0); });
    if (!read) return std::nullopt;
    // A local update of 3 rows turns {1, 5, 10} into {1, 5, 13}. A commit by another connection
    // changes the middle number, and a reopening the first.
    return ChangeStamp{m_opening, version, qint64(sqlite3_total_changes64(m_db))};
}

Expected<sqlite3_stmt*> DbService::prepare(const QString& sql)
{
    if (auto open = requireOpen(); !open) return open.error();
    // The statement stays with the cache: stepRows resets it after use and does not finalize it.
    if (sqlite3_stmt* cached = m_statements->take(sql)) return cached;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(m_db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &stmt, &tail) !=
        SQLITE_OK)
        return lastError();
    // Blank text or a lone comment compiles without an error but gives no statement.
    if (!stmt) return Error{SQLITE_MISUSE, QStringLiteral("empty statement")};
    if (tail && *tail) {
        // SQLite compiles only the first statement and would silently ignore the rest. "DELETE
        // FROM a; DELETE FROM b" leaves the second part here and is refused, while trailing blanks
        // or one extra semicolon pass.
        const QByteArray rest = QByteArray(tail).trimmed();
        if (!rest.isEmpty() && rest != ";") {
            sqlite3_finalize(stmt);
            return Error{SQLITE_MISUSE, QStringLiteral("one statement at a time: \"%1\"").arg(sql)};
        }
    }
    m_statements->put(sql, stmt);
    return stmt;
}

Expected<void> DbService::stepRows(const QString& sql, const QVariantList& args,
                                   const std::function<void(sqlite3_stmt*)>& onRow)
{
    auto prepared = prepare(sql);
    if (!prepared) return prepared.error();
    sqlite3_stmt* stmt = *prepared;
    // Leave the statement reset and unbound whatever happens, so the cache never holds a busy one.
    struct Reset
    {
        sqlite3_stmt* s;
        ~Reset()
        {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    } reset{stmt};
    if (auto bound = DbValues::bind(stmt, args); !bound) return bound.error();
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) return {};
        // Rows already passed to onRow are not taken back; run, rawBlock and rawIds drop what they
        // gathered and return the error.
        if (rc != SQLITE_ROW) return lastError();
        onRow(stmt);
    }
}

Expected<RowList> DbService::run(const QString& sql, const QVariantList& args)
{
    RowList rows;
    DbValues::KeyedColumns keyed;
    auto done = stepRows(sql, args, [&](sqlite3_stmt* stmt) {
        // The column names are worked out once, at the first row, and reused for the rest.
        if (keyed.empty()) keyed = DbValues::keyedColumns(stmt);
        std::map<QString, QVariant> row;
        // The hint only saves time when the names come in map order; the row is the same without
        // it.
        for (const auto& [name, index] : keyed)
            row.emplace_hint(row.end(), name, DbValues::column(stmt, index));
        rows.append(Row(std::move(row)));
    });
    if (!done) return done.error();
    return rows;
}

// Stores the names once and the values in one flat list, row after row: with 3 columns, column 1
// of row 2 is at 2 * 3 + 1 = 7. A result without rows has no names either.
Expected<RowBlock> DbService::rawBlock(const QString& sql, const QVariantList& args)
{
    QStringList names;
    QList<int> sources;
    QList<QVariant> values;
    auto done = stepRows(sql, args, [&](sqlite3_stmt* stmt) {
        if (sources.isEmpty()) {
            for (auto& [name, index] : DbValues::keyedColumns(stmt)) {
                names.append(std::move(name));
                sources.append(index);
            }
        }
        for (const int index : std::as_const(sources))
            values.append(DbValues::column(stmt, index));
    });
    if (!done) return done.error();
    return RowBlock(std::move(names), std::move(values));
}

Expected<QList<qint64>> DbService::rawIds(const QString& sql, const QVariantList& args)
{
    QList<qint64> ids;
    // Reads only the first column as an integer; SQLite turns a NULL there into 0.
    auto done = stepRows(sql, args, [&](sqlite3_stmt* stmt) { ids.append(sqlite3_column_int64(stmt, 0)); });
    if (!done) return done.error();
    return ids;
}

Expected<qint64> DbService::change(const QString& sql, const QVariantList& args)
{
    auto ran = run(sql, args);
    if (!ran) return ran.error();
    // This is the count of the connection's latest INSERT, UPDATE or DELETE, so no other statement
    // may run in between. Rows changed by triggers are not included.
    return qint64(sqlite3_changes64(m_db));
}

Expected<void> DbService::executeStatement(const QString& sql)
{
    auto ran = run(sql, {});
    if (!ran) return ran.error();
    return success();
}

Expected<RowList> DbService::query(const QString& table, const QueryArgs& args)
{
    auto sql = DbSqlText::select(table, args);
    if (!sql) return sql.error();
    return run(*sql, args.whereArgs);
}

Expected<RowBlock> DbService::queryBlock(const QString& table, const QueryArgs& args)
{
    auto sql = DbSqlText::select(table, args);
    if (!sql) return sql.error();
    return rawBlock(*sql, args.whereArgs);
}

Expected<std::optional<Row>> DbService::queryOne(const QString& table, const QString& where, QueryArgs args)
{
    // args is a copy, so the caller's order, limit and offset are overwritten only here. If
    // several rows match, which one comes back is not defined.
    args.where = where;
    args.orderBy.clear();
    args.limit = 1;
    args.offset = 0;
    auto rows = query(table, args);
    if (!rows) return rows.error();
    if (rows->isEmpty()) return std::optional<Row>();
    return std::optional<Row>(rows->first());
}

Expected<qint64> DbService::count(const QString& table, const CountArgs& args)
{
    QString counted = QStringLiteral("*");
    // "nid" with distinct becomes count(DISTINCT nid). Without a column it is count(*), and
    // distinct has no effect.
    if (!args.countColumn.isEmpty())
        counted = (args.distinct ? QStringLiteral("DISTINCT ") : QString()) + args.countColumn;
    QueryArgs query;
    query.columns = {QStringLiteral("count(%1) as c").arg(counted)};
    // No values are bound for the condition, so args.where must be complete text.
    auto row = queryOne(table, args.where, query);
    if (!row) return row.error();
    if (!row->has_value()) return qint64(0);
    return (*row)->value(QStringLiteral("c")).toLongLong();
}

Expected<RowList> DbService::rawQuery(const QString& sql, const QVariantList& args)
{
    return run(sql, args);
}

Expected<qint64> DbService::insert(const QString& table, const Row& values, Conflict conflict)
{
    auto statement = DbSqlText::insert(table, values, conflict);
    if (!statement) return statement.error();
    auto ran = run(statement->sql, statement->args);
    if (!ran) return ran.error();
    // SQLite does not change this number when an insert is skipped, so after Conflict::Ignore it
    // may belong to an earlier row.
    return qint64(sqlite3_last_insert_rowid(m_db));
}

Expected<qint64> DbService::update(const QString& table, const Row& values, const QString& where,
                                   const QVariantList& whereArgs)
{
    auto statement = DbSqlText::update(table, values, where, whereArgs);
    if (!statement) return statement.error();
    return change(statement->sql, statement->args);
}

Expected<qint64> DbService::deleteRows(const QString& table, const QString& where, const QVariantList& whereArgs)
{
    auto sql = DbSqlText::deleteFrom(table, where);
    if (!sql) return sql.error();
    return change(*sql, whereArgs);
}

Expected<qint64> DbService::rawDelete(const QString& sql)
{
    return change(sql, {});
}

Expected<qint64> DbService::rawUpdate(const QString& sql)
{
    return change(sql, {});
}

Expected<void> DbService::execute(const QString& sql)
{
    return executeStatement(sql);
}

// Returns the depth that the matching commit or rollback must be given. Two nested calls run BEGIN
// IMMEDIATE and then SAVEPOINT morvane_2.
Expected<int> DbService::beginTransaction()
{
    if (auto open = requireOpen(); !open) return open.error();
    const int depth = m_transactionDepth + 1;
    // Inside any open transaction (ours or a caller's "begin exclusive transaction") join it through
    // a savepoint; otherwise take the write lock at once so that commit never meets a busy upgrade.
    const bool savepoint = inTransaction();
    auto begun = executeStatement(savepoint ? QStringLiteral("SAVEPOINT morvane_%1").arg(depth)
                                            : QStringLiteral("BEGIN IMMEDIATE"));
    if (!begun) return begun.error();
    // Inside a caller's own BEGIN, depth 1 is a savepoint as well. Remembering this makes the
    // commit release morvane_1 and leaves the real COMMIT to that caller.
    if (depth == 1) m_outerIsSavepoint = savepoint;
    // Raised only after the statement succeeded, so a failed begin needs no rollback.
    m_transactionDepth = depth;
    return depth;
}

Expected<void> DbService::commitTransaction(int depth)
{
    const bool savepoint = depth > 1 || m_outerIsSavepoint;
    auto done =
        executeStatement(savepoint ? QStringLiteral("RELEASE morvane_%1").arg(depth) : QStringLiteral("COMMIT"));
    if (!done) {
        // A COMMIT that fails, for example as busy, can leave the transaction open, so it is
        // undone here. The error returned is that of the commit.
        rollbackTransaction(depth);
        return done;
    }
    m_transactionDepth = depth - 1;
    return success();
}

void DbService::rollbackTransaction(int depth)
{
    if (!m_db) return;
    const bool savepoint = depth > 1 || m_outerIsSavepoint;
    // ROLLBACK TO undoes the changes but keeps the savepoint open; RELEASE then removes it. The
    // outermost case asks inTransaction first, since SQLite may already have rolled back by itself
    // after an error such as a full disk.
    if (savepoint) {
        (void)executeStatement(QStringLiteral("ROLLBACK TO morvane_%1").arg(depth));
        (void)executeStatement(QStringLiteral("RELEASE morvane_%1").arg(depth));
    } else if (inTransaction()) {
        (void)executeStatement(QStringLiteral("ROLLBACK"));
    }
    // Lowered even if a statement above failed, so the next begin counts from the right level.
    m_transactionDepth = depth - 1;
}

Expected<void> DbService::backupTo(const QString& target, const std::function<void(double)>& progress)
{
    if (auto open = requireOpen(); !open) return open;
    // Reads through this connection, so commits still in the write-ahead log are included, which a
    // plain copy of the file would miss.
    return DbBackup::copy(m_db, target, progress);
}
