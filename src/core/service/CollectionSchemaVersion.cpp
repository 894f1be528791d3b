/*
 * Decides from user_version and the table names whether a file may be opened as a collection, then
 * creates its first rows or stamps the current version. check only reads; createOrUpgrade does the
 * writing inside one exclusive transaction. It reads the version again under that lock, because
 * another connection may have created or upgraded the file since check ran.
 */
#include "CollectionSchemaVersion.h"

#include "DbService.h"
#include "FirstRows.h"
#include "Preferences.h"
#include "common/Log.h"

#include <QSet>

namespace {

// Keeps the code of the cause and rewrites only the message, so a caller can still branch on the
// SQLite error.
Error damagedCollection(const DbService& db, const Error& cause)
{
    return Error{
        cause.code,
        QStringLiteral("The collection file %1 is damaged or is not a database (%2)").arg(db.path(), cause.message)};
}

void logUpgrade(int oldVersion, int /*newVersion*/)
{
    qCInfo(lcDb).noquote() << ">>>>>>>>>> sql " + QString::number(oldVersion);
}

} // namespace

Expected<void> CollectionSchemaVersion::check(DbService& db)
{
    auto version = db.userVersion();
    // SQLite does not read a file when it opens it, so a file that is no database first fails
    // here.
    if (!version) return damagedCollection(db, version.error());
    // Tested before the table names, so a newer file gets its own error code even if its tables
    // have changed.
    if (*version > DbService::kSchemaVersion)
        return Error{DbService::kNewerSchemaVersion,
                     QStringLiteral("The collection file %1 was written by a newer version of the application "
                                    "(schema %2; this version knows %3). It was left unchanged.")
                         .arg(db.path())
                         .arg(*version)
                         .arg(DbService::kSchemaVersion)};

    auto tables = db.rawQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    if (!tables) return damagedCollection(db, tables.error());
    QSet<QString> names;
    for (const Row& row : *tables)
        names.insert(row.value(QStringLiteral("name")).toString());
    const bool collection = names.contains(QStringLiteral("col")) && names.contains(QStringLiteral("cards")) &&
                            names.contains(QStringLiteral("notes"));
    // An empty file (version 0, no tables) passes and is filled later. Version 0 with only a
    // foreign table, or version 5 without all three tables, is refused.
    if (!collection && (*version != 0 || !names.isEmpty()))
        return Error{DbService::kNotACollection,
                     QStringLiteral("The file %1 is a database of another program, not a collection. "
                                    "It was left unchanged.")
                         .arg(db.path())};
    return success();
}

Expected<void> CollectionSchemaVersion::createOrUpgrade(DbService& db, const CollectionEnvironment& env)
{
    // Plain SQL does not raise DbService's transaction depth; a beginTransaction called further in
    // sees the open transaction and joins it with a savepoint.
    auto begun = db.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    if (!begun) return begun;
    // The result of the rollback is dropped so that the caller gets the error that caused it.
    auto fail = [&db](Error error) -> Expected<void> {
        (void)db.execute(QStringLiteral("ROLLBACK"));
        return error;
    };
    auto version = db.userVersion();
    if (!version) return fail(version.error());
    bool created = false;
    if (*version == 0) {
        auto made = FirstRows::create(db, env);
        if (!made) return fail(made.error());
        created = true;
    } else if (*version < DbService::kSchemaVersion) {
        logUpgrade(*version, DbService::kSchemaVersion);
    } else if (*version > DbService::kSchemaVersion) {
        return fail(Error{1, QStringLiteral("The collection file %1 was written by a newer version of the application "
                                            "(schema %2). It was left unchanged.")
                                 .arg(db.path())
                                 .arg(*version)});
    }
    if (*version != DbService::kSchemaVersion) {
        auto set = db.execute(QStringLiteral("PRAGMA user_version = %1").arg(DbService::kSchemaVersion));
        if (!set) return fail(set.error());
    }
    auto committed = db.execute(QStringLiteral("COMMIT"));
    if (!committed) return fail(committed.error());

    // Recorded only once the rows exist, so a failed creation leaves no trace in the preferences.
    if (created && env.preferences) {
        auto saved = env.preferences->setString(QStringLiteral("defaultModelVersion"),
                                                QString::fromLatin1(FirstRows::kDefaultModelVersion));
        // Only a warning: the rows are already committed, so the opening goes on.
        if (!saved) qCWarning(lcDb) << saved.error().message;
    }
    return success();
}
