/*
 * Keeps a sync record beside the test collection and plays both halves of a sync without a
 * network. The sending half runs through a fresh SyncTracker on the shared store: changeSet()
 * looks at what would be sent, and syncOnce() also records it as committed, so a later change set
 * is measured from there. The receiving half spools JSON replies into files and hands them to
 * PullApplier, which writes to the same database. Tests tell whether a pull changed anything by
 * comparing dump() from before and after it.
 */
#pragma once

#include "CollectionFixture.h"
#include "service/FileService.h"
#include "sync/PullApplier.h"
#include "sync/SyncStateStore.h"
#include "sync/SyncTracker.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <memory>

// A collection with the sync records beside it, and helpers to record a sync and to write a pull.
class SyncFixture : public CollectionFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, since the store is built on its database and preferences and the
        // scratch folder lies under its home path.
        CollectionFixture::SetUp();
        documents = FileService::getDocumentsPath().value();
        store = std::make_unique<SyncStateStore>(*db, preferences(), documents);
        scratch = QDir(homePath()).filePath(QStringLiteral("scratch"));
        QDir().mkpath(scratch);
    }
    void TearDown() override
    {
        // The store was built on the database and the preferences, so it goes before the base
        // takes those down.
        store.reset();
        CollectionFixture::TearDown();
    }

    // Every row of the collection's tables, as text, in id order.
    QStringList dump() { return dumpOf(*db); }
    static QStringList dumpOf(DbService& collection)
    {
        QStringList out;
        for (const char* table : {"col", "cards", "notes", "revlog", "remarks"}) {
            auto rows = collection.rawQuery(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(QLatin1String(table)));
            EXPECT_TRUE(rows.ok());
            for (const Row& row : *rows) {
                QStringList values;
                // A null is written as NULL, so a column that goes from null to empty text still
                // changes the dump.
                for (auto it = row.begin(); it != row.end(); ++it)
                    values << it.key() + QLatin1Char('=') +
                                  (it.value().isNull() ? QStringLiteral("NULL") : it.value().toString());
                out << QLatin1String(table) + QLatin1Char(':') + values.join(QLatin1Char('|'));
            }
        }
        return out;
    }

    // A sync that sent the change set (and every note page) and pulled `pulled`, committed as `key`.
    SyncTracker::ChangeSet syncOnce(const QString& key = QStringLiteral("k1"), const SyncManifest& pulled = {},
                                    int pageSize = 100000)
    {
        SyncTracker tracker(*store);
        auto changeSet = tracker.buildChangeSet(pageSize);
        EXPECT_TRUE(changeSet.ok()) << changeSet.error().message.toStdString();
        // The change set itself carries page 0, so the loop asks for the rest: 250 notes at 100 a
        // page give pages 1 and 2, and it stops at 3 because 300 is not below 250. With the
        // default size a small collection never enters it.
        for (int page = 1; qsizetype(page) * pageSize < tracker.noteIdsToUpload().size(); ++page)
            EXPECT_TRUE(tracker.notePage(page, pageSize).ok());
        auto recorded = store->recordCommitted(tracker.sent(), pulled, key, QStringLiteral("u1"));
        EXPECT_TRUE(recorded.ok()) << recorded.error().message.toStdString();
        return changeSet.ok() ? *changeSet : SyncTracker::ChangeSet{};
    }

    // Leaves the store without a recorded sync, so a test can look at the pending changes first
    // and still send them later. A failed build gives a null Json besides failing the test.
    Json changeSet(int pageSize = 100)
    {
        SyncTracker tracker(*store);
        auto built = tracker.buildChangeSet(pageSize);
        EXPECT_TRUE(built.ok()) << built.error().message.toStdString();
        return built.ok() ? built->body : Json();
    }

    // A reply body with `data`, written as the session spools it.
    QString spool(const Json& data, const QString& name = QStringLiteral("pull-0.json"))
    {
        const QString path = QDir(scratch).filePath(name);
        // QSaveFile puts the file in place at commit, so a second spool under the same name
        // replaces the first one as a whole.
        QSaveFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromStdString(Json{{"result_code", 1}, {"result_info", "ok"}, {"data", data}}.dump()));
        EXPECT_TRUE(out.commit());
        return path;
    }

    // Every member present and empty: the pull of a service with nothing new.
    static Json emptyPull()
    {
        Json data = Json::object();
        data["col"] = {{"replace", nullptr}};
        for (const char* doc : {"decks", "models", "dconf"})
            data[doc] = {{"replace", nullptr}, {"delete", nullptr}};
        for (const char* table : {"cards", "notes", "remarks", "revlog"})
            data[table] = {{"replace", nullptr}, {"delete", nullptr}};
        // A null last_id says that no further note page follows; a number announces one.
        data["notes"]["last_id"] = nullptr;
        return data;
    }

    Expected<SyncManifest> applyPull(const Json& first, const QString& action = QString(),
                                     const QList<Json>& pages = {}, const Json& confBase = Json())
    {
        PullApplier::Input input;
        input.action = action;
        input.confBase = confBase;
        input.firstReply = spool(first);
        // Page files count from 1 because the first reply has taken pull-0.json; sharing that name
        // would overwrite it before the applier reads it.
        for (qsizetype i = 0; i < pages.size(); ++i)
            input.notePages << spool(pages[i], QStringLiteral("pull-%1.json").arg(i + 1));
        input.backupFolder = QDir(homePath()).filePath(QStringLiteral("backup"));
        PullApplier applier(*db, clock);
        auto applied = applier.apply(input);
        // The applier writes to the database directly, so the owner has to read the collection
        // again before a test looks at it through the owner. This happens after a failed pull too.
        owner->reload().value();
        return applied;
    }

    // Rows are positional, with no column names: mod is the fifth value here and the fourth in
    // noteRow.
    static Json cardRow(qint64 id, qint64 nid, qint64 mod = 1)
    {
        return Json::array({id, nid, 1, 0, mod, 0, 0, 0, 0, 0, 2500, 0, 0, 0, 0, 0, 0, ""});
    }
    static Json noteRow(qint64 id, qint64 mod = 1)
    {
        // The literal is split after \x1f because a hex escape takes in every hex digit that
        // follows, and the letter a is one.
        return Json::array({id, "g" + std::to_string(id), 1000000000000LL, mod, 0, "",
                            "q\x1f"
                            "a",
                            "q", 0, 0, ""});
    }
    static Json revlogRow(qint64 id, qint64 cid) { return Json::array({id, cid, 0, 3, 1, 0, 2500, 5, 0}); }

    QString documents;
    QString scratch;
    std::unique_ptr<SyncStateStore> store;
};

// The ids of a change set member's "replace" rows, or of its "delete" list.
inline QList<qint64> replacedIds(const Json& changeSet, const char* table)
{
    // The table's member must be present in the change set. A null "replace" iterates as empty and
    // gives an empty list.
    QList<qint64> ids;
    for (const Json& row : changeSet[table]["replace"])
        ids << row[0].get<qint64>();
    return ids;
}
inline QList<qint64> deletedIds(const Json& changeSet, const char* table)
{
    QList<qint64> ids;
    for (const Json& id : changeSet[table]["delete"])
        ids << id.get<qint64>();
    return ids;
}
