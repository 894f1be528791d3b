/*
 * Runs the replacement in a child process that dies at a named checkpoint, then opens the same
 * collection in this process and compares it with dumps taken beforehand. The cases come from the
 * checkpoint lists of the replacement code itself, so a checkpoint added there is tested here too.
 * The order of those lists also decides the expected result: old content before "renamed", new
 * content from it on. This process has to give up its own connection before the child starts.
 */
#include "ChildProcess.h"
#include "QtPrinters.h"
#include "SyncFixture.h"
#include "service/BackupService.h"
#include "service/CollectionReplacement.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <csignal>

namespace {

struct KillCase
{
    CollectionReplacement::Kind kind;
    QString checkpoint;
};

void PrintTo(const KillCase& c, std::ostream* os)
{
    *os << (c.kind == CollectionReplacement::Kind::Restore ? "restore at " : "reset at ") << c.checkpoint.toStdString();
}

class CollectionReplaceKill : public SyncFixture, public testing::WithParamInterface<KillCase>
{
};

// A kill at any checkpoint of a restore or a reset, then a normal start: the collection is whole and
// is the old one or the new one, and nothing staged is left.
TEST_P(CollectionReplaceKill, LeavesTheOldOrTheNewCollectionWhole)
{
    using enum CollectionReplacement::Kind;
    const KillCase& c = GetParam();
    const QString backups = FileService::getBackupPath().value();
    addCard({});
    auto worker = db->openWorkerConnection();
    ASSERT_TRUE(worker.ok());
    auto copied = BackupService::backUp(**worker, backups, clock.nowMilliseconds(), BackupService::BackupKind::User);
    ASSERT_TRUE(copied.ok());
    // Ends the backup's connection before the collection is changed further.
    worker->reset();
    const QStringList restored = dump();
    // This card is added after the backup, so the restored and the old dump differ, and its id
    // later shows whether a reset still holds old data.
    const qint64 marker = addCard({});
    const QStringList old = dump();
    // Read now, because the database object is gone when the path is needed.
    const QString path = db->path();
    owner.reset();
    decks.reset();
    db.reset();

    std::vector<std::string> argv{MORVANE_COLLECTION_DRIVER, "--home", homePath().toStdString(), "--die-at",
                                  c.checkpoint.toStdString()};
    if (c.kind == Restore) {
        argv.insert(argv.end(), {"--restore", copied->toStdString()});
    } else {
        argv.push_back("--reset");
    }
    ChildProcess driver(argv, pathIn(QStringLiteral("driver.log")).toStdString());
    const auto status = driver.waitExit(60000);
    ASSERT_TRUE(status.has_value());
    // 128 plus the signal number, here 137, stands for death by that signal. SIGKILL cannot be
    // caught, so no cleanup code in the child gets to run.
    EXPECT_EQ(*status, 128 + SIGKILL) << driver.output();
    // Shows that the child died at the intended step and not somewhere earlier.
    EXPECT_NE(driver.output().find("checkpoint " + c.checkpoint.toStdString()), std::string::npos) << driver.output();

    // A normal start.
    CollectionReplacement::removeLeftovers(path);
    db = openCollection(QStringLiteral("en"), &clock, path);
    ASSERT_TRUE(db);
    auto integrity = db->rawQuery(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_TRUE(integrity.ok());
    EXPECT_EQ(integrity->first().value(QStringLiteral("integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_TRUE(QDir(QFileInfo(path).absolutePath())
                    .entryList({QStringLiteral("collection.anki2.replace-*")}, QDir::Files)
                    .isEmpty());

    const QStringList names = CollectionReplacement::checkpointNames(c.kind);
    // Before the rename the live file is untouched; from "renamed" on, the new file has taken its
    // place.
    const bool swapped = names.indexOf(c.checkpoint) >= names.indexOf(QStringLiteral("renamed"));
    const QStringList now = dump();
    if (!swapped) {
        EXPECT_EQ(now, old);
    } else if (c.kind == Restore) {
        EXPECT_EQ(now, restored);
    } else {
        // A new collection: its guide notes and nothing of the old one.
        EXPECT_EQ(db->count(QStringLiteral("cards"), {.where = QStringLiteral("id = %1").arg(marker)}).value(), 0);
        EXPECT_EQ(db->count(QStringLiteral("notes")).value(), db->count(QStringLiteral("cards")).value());
        EXPECT_GT(db->count(QStringLiteral("notes")).value(), 0);
    }
}

std::vector<KillCase> killCases()
{
    std::vector<KillCase> cases;
    for (const auto kind : {CollectionReplacement::Kind::Restore, CollectionReplacement::Kind::Reset})
        for (const QString& name : CollectionReplacement::checkpointNames(kind))
            cases.push_back({kind, name});
    return cases;
}

// Test names may hold just letters, digits and underscores, so the dash in a checkpoint such as
// "safety-copied" is replaced.
INSTANTIATE_TEST_SUITE_P(Checkpoints, CollectionReplaceKill, testing::ValuesIn(killCases()), [](const auto& info) {
    std::string name = (info.param.kind == CollectionReplacement::Kind::Restore ? "restore_" : "reset_") +
                       info.param.checkpoint.toStdString();
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace
