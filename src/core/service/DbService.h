#pragma once

#include "CollectionEnvironment.h"
#include "DbQueryArgs.h"
#include "DbTransaction.h"
#include "common/Expected.h"
#include "common/Row.h"
#include "common/RowBlock.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class DbStatementCache;

// The collection database. Calls are synchronous and return a value or the error SQLite reported
// (its extended code and message); text values only ever travel as bound arguments. One instance is
// used by one thread; a worker opens its own connection with openWorkerConnection().
class DbService
{
public:
    static constexpr int kSchemaVersion = 8;
    // Code of the error when the file was written by a newer version of the application.
    static constexpr int kNewerSchemaVersion = 4010;
    // Code of the error when the file is an SQLite database of another program.
    static constexpr int kNotACollection = 4011;
    // Code of the error when the collection's file or folder cannot be written.
    static constexpr int kCannotWrite = 4012;

    using Conflict = DbConflict;

    using QueryArgs = DbQueryArgs;
    using CountArgs = DbCountArgs;

    ~DbService();
    DbService(const DbService&) = delete;
    DbService& operator=(const DbService&) = delete;

    // Opens a new connection to the application's collection, the documents folder's
    // "collection.anki2", created with its first rows when new. Each call opens another one.
    static Expected<std::unique_ptr<DbService>> openUserCollection(const CollectionEnvironment& env);
    static Expected<QString> getUserDatabasePath();
    // The collection file a start opens, named even when its folder cannot be made.
    static QString collectionPathTried();

    // Opens (creating when missing) a collection file at `path` with schema version 8: version 0 runs
    // the create hook, a lower one the upgrade hook, a higher one is refused and the file left as it was.
    static Expected<std::unique_ptr<DbService>> open(const QString& path, const CollectionEnvironment& env);
    // Another collection file with the same hooks, for exports; the caller owns and closes it.
    Expected<std::unique_ptr<DbService>> creatNwDb(const QString& path) const;
    // A second connection to this file for a worker thread (no hooks). It counts as open work on the
    // collection until it is closed or destroyed.
    Expected<std::unique_ptr<DbService>> openWorkerConnection() const;
    // How many of the worker connections handed out by this connection (or by the connection it was
    // handed out by) are still open: a job that holds the collection.
    int openWorkerConnections() const { return m_workers ? m_workers->load() : 0; }
    // Another SQLite file opened read-only and defensively, without hooks (package imports).
    static Expected<std::unique_ptr<DbService>> openReadOnly(const QString& path);

    const QString& path() const { return m_path; }
    bool isOpen() const { return m_db != nullptr; }
    sqlite3* database() const { return m_db; }

    void close();
    // Closes and opens the same path again; a missing file becomes a new collection.
    Expected<void> reConnect();

    Expected<RowList> query(const QString& table, const QueryArgs& args = {});
    // The same rows as query, kept as one table until each row is asked for.
    Expected<RowBlock> queryBlock(const QString& table, const QueryArgs& args = {});
    Expected<std::optional<Row>> queryOne(const QString& table, const QString& where, QueryArgs args = {});
    Expected<qint64> count(const QString& table, const CountArgs& args = {});
    Expected<RowList> rawQuery(const QString& sql, const QVariantList& args = {});
    // The same rows as rawQuery, kept as one table until each row is asked for.
    Expected<RowBlock> rawBlock(const QString& sql, const QVariantList& args = {});
    // The first column of every row as an integer: id lists too long to hold as rows.
    Expected<QList<qint64>> rawIds(const QString& sql, const QVariantList& args = {});
    Expected<qint64> insert(const QString& table, const Row& values, Conflict conflict = Conflict::None);
    Expected<qint64> update(const QString& table, const Row& values, const QString& where = QString(),
                            const QVariantList& whereArgs = {});
    Expected<qint64> deleteRows(const QString& table, const QString& where = QString(),
                                const QVariantList& whereArgs = {});
    Expected<qint64> rawDelete(const QString& sql);
    Expected<qint64> rawUpdate(const QString& sql);
    Expected<void> execute(const QString& sql);

    // Runs `action` in one transaction: committed when it returns a value, rolled back when it
    // returns an error or throws (the error is returned). Nested calls use savepoints, so an action
    // can call code that opens its own transaction.
    template <class F> auto transaction(F&& action) -> std::invoke_result_t<F, Transaction&>;

    // A consistent copy of the whole database through SQLite's online backup; `target` is replaced
    // only when the copy is complete. With `progress`, the copy goes in steps and reports the part
    // done after each (only for a source nobody writes meanwhile: a write restarts a stepped copy).
    Expected<void> backupTo(const QString& target, const std::function<void(double)>& progress = {});

    Expected<int> userVersion();
    bool inTransaction() const;

    // Equal stamps mean that nothing was written since the first: no commit by another connection, no
    // row changed on this one, no reopen. Empty inside a transaction, whose writes may still roll back.
    struct ChangeStamp
    {
        quint64 opening = 0;
        qint64 dataVersion = 0;
        qint64 ownChanges = 0;
        bool operator==(const ChangeStamp&) const = default;
    };
    std::optional<ChangeStamp> changeStamp();

private:
    enum class Mode { Collection, Worker, ReadOnly };

    DbService(QString path, Mode mode, CollectionEnvironment env);

    Expected<void> openDatabase();
    Expected<void> prepareCollection();

    Expected<int> beginTransaction();
    Expected<void> commitTransaction(int depth);
    void rollbackTransaction(int depth);

    Error lastError(const QString& context = QString()) const;
    Expected<void> requireOpen() const;
    Expected<sqlite3_stmt*> prepare(const QString& sql);
    Expected<void> stepRows(const QString& sql, const QVariantList& args,
                            const std::function<void(sqlite3_stmt*)>& onRow);
    Expected<RowList> run(const QString& sql, const QVariantList& args);
    Expected<qint64> change(const QString& sql, const QVariantList& args);
    Expected<void> executeStatement(const QString& sql);

    QString m_path;
    Mode m_mode;
    CollectionEnvironment m_env;
    sqlite3* m_db = nullptr;
    std::unique_ptr<DbStatementCache> m_statements;
    int m_transactionDepth = 0;
    bool m_outerIsSavepoint = false;
    // Shared by a collection connection and the workers it handed out; a worker holds one count
    // while it is open.
    std::shared_ptr<std::atomic<int>> m_workers;
    bool m_countedWorker = false;
    // Distinct for every opening of every connection, so a stamp never survives a reopen.
    quint64 m_opening = 0;
};

template <class F> auto DbService::transaction(F&& action) -> std::invoke_result_t<F, Transaction&>
{
    using R = std::invoke_result_t<F, Transaction&>;
    auto begun = beginTransaction();
    if (!begun) return R(begun.error());
    const int depth = *begun;
    Transaction tx(*this);
    try {
        R result = action(tx);
        if (!result) {
            rollbackTransaction(depth);
            return result;
        }
        auto committed = commitTransaction(depth);
        if (!committed) return R(committed.error());
        return result;
    } catch (const std::exception& e) {
        rollbackTransaction(depth);
        return R(Error{1, QString::fromUtf8(e.what())});
    } catch (...) {
        rollbackTransaction(depth);
        return R(Error{1, QStringLiteral("unknown failure inside a transaction")});
    }
}
