#include "DbService.h"

#include "FileService.h"
#include "FirstRows.h"
#include "Preferences.h"
#include "common/Log.h"

#include <QFile>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <unordered_map>

namespace {

constexpr int kBusyTimeoutMs = 5000;
constexpr size_t kStatementCacheSize = 64;
constexpr const char* kCacheSizePragma = "PRAGMA cache_size = -32768"; // KiB
constexpr qint64 kWorkerMapBytes = 1LL << 30;

// Every insert and update checks its names, so this stays a plain loop rather than a pattern match.
bool isIdentifier(const QString& name)
{
    if (name.isEmpty()) return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        if (!letter && (i == 0 || c < u'0' || c > u'9')) return false;
    }
    return true;
}

Error identifierError(const QString& name)
{
    return Error{SQLITE_MISUSE, QStringLiteral("not a table or column name: \"%1\"").arg(name)};
}

const char* conflictClause(DbService::Conflict conflict)
{
    switch (conflict) {
    case DbService::Conflict::None:
        return "INSERT INTO ";
    case DbService::Conflict::Rollback:
        return "INSERT OR ROLLBACK INTO ";
    case DbService::Conflict::Abort:
        return "INSERT OR ABORT INTO ";
    case DbService::Conflict::Fail:
        return "INSERT OR FAIL INTO ";
    case DbService::Conflict::Ignore:
        return "INSERT OR IGNORE INTO ";
    case DbService::Conflict::Replace:
        return "INSERT OR REPLACE INTO ";
    }
    return "INSERT INTO ";
}

QVariant columnValue(sqlite3_stmt* stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, i)));
    }
    case SQLITE_BLOB: {
        const auto* blob = static_cast<const char*>(sqlite3_column_blob(stmt, i));
        return QVariant(QByteArray(blob, sqlite3_column_bytes(stmt, i)));
    }
    default:
        return QVariant();
    }
}

// The columns in key order, so that every row is built by appending at the map's end instead of
// searching it; of two columns with one name the later one counts, as a plain insert would have it.
using DbKeyedColumns = std::vector<std::pair<QString, int>>;

DbKeyedColumns keyedResultColumns(sqlite3_stmt* stmt)
{
    const int columns = sqlite3_column_count(stmt);
    DbKeyedColumns order;
    order.reserve(columns);
    for (int i = 0; i < columns; ++i)
        order.emplace_back(QString::fromUtf8(sqlite3_column_name(stmt, i)), i);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    DbKeyedColumns keyed;
    keyed.reserve(order.size());
    for (auto& column : order) {
        if (!keyed.empty() && keyed.back().first == column.first)
            keyed.back().second = column.second;
        else
            keyed.push_back(std::move(column));
    }
    return keyed;
}

} // namespace

// Prepared statements by SQL text, least recently used dropped first.
struct DbService::StatementCache
{
    std::list<std::pair<QString, sqlite3_stmt*>> order;
    std::unordered_map<QString, decltype(order)::iterator> index;

    sqlite3_stmt* take(const QString& sql)
    {
        auto it = index.find(sql);
        if (it == index.end()) return nullptr;
        order.splice(order.begin(), order, it->second);
        return it->second->second;
    }

    void put(const QString& sql, sqlite3_stmt* stmt)
    {
        order.emplace_front(sql, stmt);
        index[sql] = order.begin();
        if (order.size() > kStatementCacheSize) {
            sqlite3_finalize(order.back().second);
            index.erase(order.back().first);
            order.pop_back();
        }
    }

    void clear()
    {
        for (auto& entry : order)
            sqlite3_finalize(entry.second);
        order.clear();
        index.clear();
    }
};

DbService::DbService(QString path, Mode mode, CollectionEnvironment env)
    : m_path(std::move(path)), m_mode(mode), m_env(std::move(env)), m_statements(std::make_unique<StatementCache>())
{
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
    std::unique_ptr<DbService> db(new DbService(m_path, Mode::Worker, m_env));
    auto opened = db->openDatabase();
    if (!opened) return opened.error();
    db->m_workers = m_workers;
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
    if (m_db) return success();
    qCInfo(lcDb) << "creatDbpath000:" << m_path;

    // SQLite's memory statistics take one process-wide lock on every allocation: a search split over
    // several connections, or a worker beside the UI's connection, would queue on it. Nothing reads them.
    static std::once_flag configured;
    std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });

    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (m_mode == Mode::Worker)
        flags = SQLITE_OPEN_READWRITE;
    else if (m_mode == Mode::ReadOnly)
        flags = SQLITE_OPEN_READONLY;
    const QByteArray path = m_path.toUtf8();
    if (sqlite3_open_v2(path.constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        Error error = m_db ? lastError(QStringLiteral("Cannot open %1").arg(m_path))
                           : Error{SQLITE_NOMEM, QStringLiteral("Cannot open %1").arg(m_path)};
        close();
        return error;
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    static std::atomic<quint64> openings{0};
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
        ready = runVersionedOpen();
    }
    if (!ready) {
        close();
        return ready;
    }
    qCInfo(lcDb) << "opendatatbase";
    return success();
}

Expected<void> DbService::runVersionedOpen()
{
    // Read the version before anything writes: a file we must refuse stays byte for byte as it was.
    auto version = userVersion();
    if (!version)
        return Error{version.error().code, QStringLiteral("The collection file %1 is damaged or is not a database (%2)")
                                               .arg(m_path, version.error().message)};
    if (*version > kSchemaVersion)
        return Error{kNewerSchemaVersion,
                     QStringLiteral("The collection file %1 was written by a newer version of the application "
                                    "(schema %2; this version knows %3). It was left unchanged.")
                         .arg(m_path)
                         .arg(*version)
                         .arg(kSchemaVersion)};

    // Another program's database is never turned into a collection: its file stays as it was.
    auto tables = run(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), {});
    if (!tables)
        return Error{tables.error().code, QStringLiteral("The collection file %1 is damaged or is not a database (%2)")
                                              .arg(m_path, tables.error().message)};
    QSet<QString> names;
    for (const Row& row : *tables)
        names.insert(row.value(QStringLiteral("name")).toString());
    const bool collection = names.contains(QStringLiteral("col")) && names.contains(QStringLiteral("cards")) &&
                            names.contains(QStringLiteral("notes"));
    if (!collection && (*version != 0 || !names.isEmpty()))
        return Error{kNotACollection, QStringLiteral("The file %1 is a database of another program, not a collection. "
                                                     "It was left unchanged.")
                                          .arg(m_path)};

    // WAL keeps readers and the one writer apart; FULL makes every committed answer durable; a page
    // cache that holds the card indexes of a large collection keeps the deck list's counters in memory.
    for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", kCacheSizePragma}) {
        auto set = executeStatement(QString::fromLatin1(pragma));
        if (!set) return set;
    }

    auto begun = executeStatement(QStringLiteral("BEGIN EXCLUSIVE"));
    if (!begun) return begun;
    auto fail = [this](Error error) -> Expected<void> {
        (void)executeStatement(QStringLiteral("ROLLBACK"));
        return error;
    };
    version = userVersion();
    if (!version) return fail(version.error());
    bool created = false;
    if (*version == 0) {
        auto made = onCreate();
        if (!made) return fail(made.error());
        created = true;
    } else if (*version < kSchemaVersion) {
        onUpgrade(*version, kSchemaVersion);
    } else if (*version > kSchemaVersion) {
        return fail(Error{1, QStringLiteral("The collection file %1 was written by a newer version of the application "
                                            "(schema %2). It was left unchanged.")
                                 .arg(m_path)
                                 .arg(*version)});
    }
    if (*version != kSchemaVersion) {
        auto set = executeStatement(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
        if (!set) return fail(set.error());
    }
    auto committed = executeStatement(QStringLiteral("COMMIT"));
    if (!committed) return fail(committed.error());

    // Recorded only once the rows exist, so a failed creation leaves no trace in the preferences.
    if (created && m_env.preferences) {
        auto saved = m_env.preferences->setString(QStringLiteral("defaultModelVersion"),
                                                  QString::fromLatin1(FirstRows::kDefaultModelVersion));
        if (!saved) qCWarning(lcDb) << saved.error().message;
    }
    return success();
}

Expected<void> DbService::onCreate()
{
    return FirstRows::create(*this, m_env);
}

void DbService::onUpgrade(int oldVersion, int /*newVersion*/)
{
    qCInfo(lcDb).noquote() << ">>>>>>>>>> sql " + QString::number(oldVersion);
}

void DbService::close()
{
    if (!m_db) return;
    m_statements->clear();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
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
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

std::optional<DbService::ChangeStamp> DbService::changeStamp()
{
    if (!m_db || inTransaction()) return std::nullopt;
    qint64 version = 0;
    // Another connection's commit changes the data version; this connection's own writes count as changes.
    auto read = stepRows(QStringLiteral("PRAGMA data_version"), {},
                         [&](sqlite3_stmt* stmt) { version = sqlite3_column_int64(stmt, 0); });
    if (!read) return std::nullopt;
    return ChangeStamp{m_opening, version, qint64(sqlite3_total_changes64(m_db))};
}

Expected<sqlite3_stmt*> DbService::prepare(const QString& sql)
{
    if (auto open = requireOpen(); !open) return open.error();
    if (sqlite3_stmt* cached = m_statements->take(sql)) return cached;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(m_db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &stmt, &tail) !=
        SQLITE_OK)
        return lastError();
    if (!stmt) return Error{SQLITE_MISUSE, QStringLiteral("empty statement")};
    if (tail && *tail) {
        const QByteArray rest = QByteArray(tail).trimmed();
        if (!rest.isEmpty() && rest != ";") {
            sqlite3_finalize(stmt);
            return Error{SQLITE_MISUSE, QStringLiteral("one statement at a time: \"%1\"").arg(sql)};
        }
    }
    m_statements->put(sql, stmt);
    return stmt;
}

Expected<void> DbService::bindAll(sqlite3_stmt* stmt, const QVariantList& args)
{
    if (args.size() != sqlite3_bind_parameter_count(stmt))
        return Error{SQLITE_RANGE, QStringLiteral("%1 arguments for %2 placeholders")
                                       .arg(args.size())
                                       .arg(sqlite3_bind_parameter_count(stmt))};
    for (int i = 0; i < args.size(); ++i) {
        const QVariant& v = args[i];
        const int n = i + 1;
        int rc = SQLITE_OK;
        if (v.isNull() || !v.isValid()) {
            rc = sqlite3_bind_null(stmt, n);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::UChar:
                rc = sqlite3_bind_int64(stmt, n, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt, n, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                // The arguments outlive the step and `run` clears the bindings before it returns, so the
                // bytes are bound where they lie instead of copied.
                const auto* bytes = static_cast<const QByteArray*>(v.constData());
                rc = sqlite3_bind_blob64(stmt, n, bytes->constData(), sqlite3_uint64(bytes->size()), SQLITE_STATIC);
                break;
            }
            default: {
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text64(stmt, n, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
            }
            }
        }
        if (rc != SQLITE_OK) return lastError();
    }
    return success();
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
    if (auto bound = bindAll(stmt, args); !bound) return bound.error();
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) return {};
        if (rc != SQLITE_ROW) return lastError();
        onRow(stmt);
    }
}

Expected<RowList> DbService::run(const QString& sql, const QVariantList& args)
{
    RowList rows;
    DbKeyedColumns keyed;
    auto done = stepRows(sql, args, [&](sqlite3_stmt* stmt) {
        if (keyed.empty()) keyed = keyedResultColumns(stmt);
        std::map<QString, QVariant> row;
        for (const auto& [name, index] : keyed)
            row.emplace_hint(row.end(), name, columnValue(stmt, index));
        rows.append(Row(std::move(row)));
    });
    if (!done) return done.error();
    return rows;
}

Expected<RowBlock> DbService::rawBlock(const QString& sql, const QVariantList& args)
{
    QStringList names;
    QList<int> sources;
    QList<QVariant> values;
    auto done = stepRows(sql, args, [&](sqlite3_stmt* stmt) {
        if (sources.isEmpty()) {
            for (auto& [name, index] : keyedResultColumns(stmt)) {
                names.append(std::move(name));
                sources.append(index);
            }
        }
        for (const int index : std::as_const(sources))
            values.append(columnValue(stmt, index));
    });
    if (!done) return done.error();
    return RowBlock(std::move(names), std::move(values));
}

Expected<QList<qint64>> DbService::rawIds(const QString& sql, const QVariantList& args)
{
    QList<qint64> ids;
    auto done = stepRows(sql, args, [&](sqlite3_stmt* stmt) { ids.append(sqlite3_column_int64(stmt, 0)); });
    if (!done) return done.error();
    return ids;
}

Expected<qint64> DbService::change(const QString& sql, const QVariantList& args)
{
    auto ran = run(sql, args);
    if (!ran) return ran.error();
    return qint64(sqlite3_changes64(m_db));
}

Expected<void> DbService::executeStatement(const QString& sql)
{
    auto ran = run(sql, {});
    if (!ran) return ran.error();
    return success();
}

Expected<QString> DbService::selectSql(const QString& table, const QueryArgs& args)
{
    if (!isIdentifier(table)) return identifierError(table);
    QString sql = QStringLiteral("SELECT ");
    if (args.distinct) sql += QStringLiteral("DISTINCT ");
    sql += args.columns.isEmpty() ? QStringLiteral("*") : args.columns.join(QStringLiteral(", "));
    sql += QStringLiteral(" FROM ") + table;
    if (!args.where.isEmpty()) sql += QStringLiteral(" WHERE ") + args.where;
    if (!args.orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + args.orderBy;
    if (args.limit) sql += QStringLiteral(" LIMIT ") + QString::number(*args.limit);
    if (args.offset) {
        if (!args.limit) sql += QStringLiteral(" LIMIT -1");
        sql += QStringLiteral(" OFFSET ") + QString::number(*args.offset);
    }
    return sql;
}

Expected<RowList> DbService::query(const QString& table, const QueryArgs& args)
{
    auto sql = selectSql(table, args);
    if (!sql) return sql.error();
    return run(*sql, args.whereArgs);
}

Expected<RowBlock> DbService::queryBlock(const QString& table, const QueryArgs& args)
{
    auto sql = selectSql(table, args);
    if (!sql) return sql.error();
    return rawBlock(*sql, args.whereArgs);
}

Expected<std::optional<Row>> DbService::queryOne(const QString& table, const QString& where, QueryArgs args)
{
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
    if (!args.countColumn.isEmpty())
        counted = (args.distinct ? QStringLiteral("DISTINCT ") : QString()) + args.countColumn;
    QueryArgs query;
    query.columns = {QStringLiteral("count(%1) as c").arg(counted)};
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
    if (!isIdentifier(table)) return identifierError(table);
    if (values.isEmpty()) return Error{SQLITE_MISUSE, QStringLiteral("insert into %1 without values").arg(table)};
    QStringList columns;
    QStringList marks;
    QVariantList args;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!isIdentifier(it.key())) return identifierError(it.key());
        columns.append(it.key());
        marks.append(QStringLiteral("?"));
        args.append(it.value());
    }
    const QString sql = QString::fromLatin1(conflictClause(conflict)) + table + QStringLiteral(" (") +
                        columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                        marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    auto ran = run(sql, args);
    if (!ran) return ran.error();
    return qint64(sqlite3_last_insert_rowid(m_db));
}

Expected<qint64> DbService::update(const QString& table, const Row& values, const QString& where,
                                   const QVariantList& whereArgs)
{
    if (!isIdentifier(table)) return identifierError(table);
    if (values.isEmpty()) return Error{SQLITE_MISUSE, QStringLiteral("update of %1 without values").arg(table)};
    QStringList sets;
    QVariantList args;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!isIdentifier(it.key())) return identifierError(it.key());
        sets.append(it.key() + QStringLiteral(" = ?"));
        args.append(it.value());
    }
    QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    return change(sql, args + whereArgs);
}

Expected<qint64> DbService::deleteRows(const QString& table, const QString& where, const QVariantList& whereArgs)
{
    if (!isIdentifier(table)) return identifierError(table);
    QString sql = QStringLiteral("DELETE FROM ") + table;
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    return change(sql, whereArgs);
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
    if (depth == 1) m_outerIsSavepoint = savepoint;
    m_transactionDepth = depth;
    return depth;
}

Expected<void> DbService::commitTransaction(int depth)
{
    const bool savepoint = depth > 1 || m_outerIsSavepoint;
    auto done =
        executeStatement(savepoint ? QStringLiteral("RELEASE morvane_%1").arg(depth) : QStringLiteral("COMMIT"));
    if (!done) {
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
    if (savepoint) {
        (void)executeStatement(QStringLiteral("ROLLBACK TO morvane_%1").arg(depth));
        (void)executeStatement(QStringLiteral("RELEASE morvane_%1").arg(depth));
    } else if (inTransaction()) {
        (void)executeStatement(QStringLiteral("ROLLBACK"));
    }
    m_transactionDepth = depth - 1;
}

Expected<void> DbService::backupTo(const QString& target, const std::function<void(double)>& progress)
{
    if (auto open = requireOpen(); !open) return open;
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    sqlite3* dest = nullptr;
    if (sqlite3_open_v2(part.toUtf8().constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        Error error{dest ? sqlite3_extended_errcode(dest) : SQLITE_CANTOPEN,
                    QStringLiteral("Cannot create %1: %2")
                        .arg(part, dest ? QString::fromUtf8(sqlite3_errmsg(dest)) : QStringLiteral("out of memory"))};
        sqlite3_close_v2(dest);
        return error;
    }
    Expected<void> outcome = success();
    sqlite3_backup* backup = sqlite3_backup_init(dest, "main", m_db, "main");
    if (!backup) {
        outcome = Error{sqlite3_extended_errcode(dest), QString::fromUtf8(sqlite3_errmsg(dest))};
    } else {
        constexpr int kPagesPerStep = 4096;
        int rc = SQLITE_OK;
        do {
            rc = sqlite3_backup_step(backup, progress ? kPagesPerStep : -1);
            const int total = sqlite3_backup_pagecount(backup);
            if (progress && (rc == SQLITE_OK || rc == SQLITE_DONE) && total > 0)
                progress(double(total - sqlite3_backup_remaining(backup)) / total);
        } while (rc == SQLITE_OK);
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE)
            outcome =
                Error{sqlite3_extended_errcode(dest),
                      QStringLiteral("Backup to %1 failed: %2").arg(target, QString::fromUtf8(sqlite3_errstr(rc)))};
    }
    // A copy is a single self-contained file: no write-ahead log beside it.
    if (outcome) sqlite3_exec(dest, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    sqlite3_close_v2(dest);
    if (!outcome) {
        QFile::remove(part);
        return outcome;
    }
    QFile::remove(target);
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        return Error{1, QStringLiteral("Cannot move the backup into place at %1").arg(target)};
    }
    return success();
}

void Batch::insertOrReplace(const QString& table, const Row& values)
{
    m_items.emplace_back(table, values);
}

Expected<void> Batch::commit()
{
    auto ran = m_db.transaction([this](Transaction& tx) -> Expected<void> {
        for (const auto& [table, row] : m_items) {
            auto inserted = tx->insert(table, row, DbService::Conflict::Replace);
            if (!inserted) return inserted.error();
        }
        return success();
    });
    m_items.clear();
    return ran;
}
