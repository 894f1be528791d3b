/*
 * Copies the collection into a scratch folder, reads from that copy which rows and settings it
 * holds, and zips it for upload. Because the manifest comes from the copy and not from the live
 * collection, a change made meanwhile cannot enter one without the other. The steps depend on
 * their order: back up, read the manifest, zip, then delete the copy. The first step that fails
 * ends the run with its error.
 */
#include "WholeFileSnapshot.h"

#include "SyncRows.h"
#include "common/JsonObjectIndex.h"
#include "common/ZipUtil.h"
#include "service/DbService.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

using SyncRows::Table;

namespace WholeFileSnapshot {
namespace {

Expected<void> readPairs(sqlite3* db, Table table, SyncManifest::Rows& rows)
{
    // Table and column names cannot be bound as SQL parameters, so they are joined into the text;
    // both come from the Table value.
    SyncRows::Statement select(db, std::string("SELECT id, ") + SyncRows::modColumn(table) + " FROM " +
                                       SyncRows::name(table));
    if (!select.ok()) return select.error();
    int rc;
    while ((rc = select.step()) == SQLITE_ROW)
        rows.written.emplace_back(select.columnInt(0), select.column(1));
    // The loop also stops on an error, so only SQLITE_DONE counts as success; otherwise a read cut
    // short would pass for a smaller table.
    return rc == SQLITE_DONE ? success() : Expected<void>(select.error());
}

} // namespace

Expected<SyncManifest> manifestOf(DbService& connection)
{
    SyncManifest manifest;
    manifest.freshEntries = true;
    manifest.freshShadows = true;
    sqlite3* db = connection.database();
    for (auto [table, rows] :
         {std::pair{Table::Cards, &manifest.cards}, std::pair{Table::Notes, &manifest.notes},
          std::pair{Table::Remarks, &manifest.remarks}, std::pair{Table::Revlog, &manifest.revlog}}) {
        if (auto read = readPairs(db, table, *rows); !read) return read.error();
    }
    SyncRows::Statement col(db, "SELECT decks, dconf, models, conf FROM col WHERE id = 1");
    if (!col.ok()) return col.error();
    if (col.step() != SQLITE_ROW) return Error{1, QStringLiteral("the collection has no col row")};
    SyncManifest::Entries* entries[] = {&manifest.decks, &manifest.dconf, &manifest.models};
    // The column order of the SELECT must match entries. Each document is reduced to its mod
    // values: {"1": {"mod": 5, "name": "a"}} becomes {"1": 5}, and an entry without mod keeps its
    // key with null.
    for (int i = 0; i < 3; ++i) {
        const Json text = col.column(i);
        const Json doc = text.is_string() ? parseJson(text.get_ref<const std::string&>()) : Json();
        if (!doc.is_object()) return Error{1, QStringLiteral("a col document is not a JSON object")};
        JsonObjectEdit mods;
        for (const auto& [key, entry] : doc.items())
            mods.set(key, entry.is_object() ? entry.value("mod", Json()) : Json());
        entries[i]->mods = mods.take();
    }
    manifest.conf = SyncRows::document(col.column(3));
    return manifest;
}

Expected<Prepared> prepare(const DbService& collection, const QString& scratchFolder)
{
    const QString copyPath = QDir(scratchFolder).filePath(QStringLiteral("collection.anki2"));
    const QString zipPath = QDir(scratchFolder).filePath(QStringLiteral("tempMedia.zip"));
    // Leftovers of an earlier run in the same folder go first.
    QFile::remove(copyPath);
    QFile::remove(zipPath);
    {
        auto connection = collection.openWorkerConnection();
        if (!connection) return connection.error();
        if (auto copied = (*connection)->backupTo(copyPath); !copied) return copied.error();
    }
    Prepared prepared;
    {
        // The inner block ends the use of the copy before it is zipped and deleted.
        auto copy = DbService::openReadOnly(copyPath);
        if (!copy) return copy.error();
        auto manifest = manifestOf(**copy);
        if (!manifest) return manifest.error();
        prepared.manifest = std::move(*manifest);
    }
    auto zipped = ZipUtil::createZipArchive({copyPath}, zipPath);
    // Removed before the result is checked, so a failed zip leaves no copy behind either.
    QFile::remove(copyPath);
    if (!zipped) return zipped.error();
    if (zipped->isEmpty()) return Error{1, QStringLiteral("the archive came out empty")};
    prepared.zipPath = *zipped;
    return prepared;
}

} // namespace WholeFileSnapshot
