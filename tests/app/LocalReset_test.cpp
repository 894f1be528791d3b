/*
 * Runs the application's local data reset and checks what is gone afterwards and what is left. The
 * fixture brings the application up, records its notices and looks up two folders. A test then
 * fills them, calls reset() and reads the database, preferences, files and notices. reset() goes
 * through a worker's part and a delayed part that the fixture's timers release by hand. A helper
 * type locks a folder on disk for as long as it lives, to show that the reset passes over an entry
 * it cannot delete and still succeeds.
 */
#include "AppFixture.h"
#include "LogCapture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "Wait.h"
#include "service/DbService.h"
#include "service/FileService.h"
#include "service/LocalDataReset.h"
#include "service/WebBaseService.h"
#include "sync/SyncStateStore.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace {

class LocalReset : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        ASSERT_TRUE(app->db());
        plainRoot();
        // Installed after init() and the plain root, so that what those two raise is not recorded
        // and statuses.first() belongs to the reset.
        Notices::install(&notices);
        userFiles = FileService::getUserFilePath().value();
        documents = FileService::getDocumentsPath().value();
    }

    // Writes a small file under the user files folder. The parent folders are made first because
    // QFile does not create them, and the file is closed on leaving, so its bytes are on disk
    // before a reset starts. A failed open marks the test as failed but returns from put() alone;
    // the test goes on.
    void put(const QString& relative)
    {
        const QString path = QDir(userFiles).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("bytes");
    }

    // Runs the reset to its end; its result.
    std::optional<bool> reset()
    {
        // Empty until the callback has run, which keeps "not ended" apart from "ended with false";
        // both fail a comparison with true. The callback holds a reference to this local.
        std::optional<bool> result;
        app->resetLocalData(routes().root(), [&result](bool ok) { result = ok; });
        // The replacement runs on a worker; the re-initialisation waits a second after it.
        EXPECT_TRUE(waitFor([this] { return timers.pendingDelays().contains(LocalDataReset::kReinitDelayMs); }, 20000))
            << notices.errors.join(QLatin1Char(',')).toStdString();
        EXPECT_FALSE(result.has_value()) << "nothing ends before the second";
        timers.fire(LocalDataReset::kReinitDelayMs);
        settle();
        return result;
    }

    // Asks the application for its database on each call instead of keeping a pointer, so it
    // serves both before and after the reset.
    qint64 count(const char* table) { return app->db()->count(QLatin1String(table)).value(); }

    RecordingNotices notices;
    QString userFiles;
    QString documents;
};

TEST_F(LocalReset, LeavesANewInstallationsDataAndKeepsTheSignIn)
{
    // This reference is read again after the reset, so the test counts on the same Preferences
    // object living through it.
    Preferences& prefs = *app->sp();
    ASSERT_TRUE(prefs.setInt(QStringLiteral("userId"), 42).ok());
    ASSERT_TRUE(prefs.setString(QStringLiteral("authToken"), QStringLiteral("token-42")).ok());
    const QString viewerKey = WebBaseService::installedVersionKey(&prefs, WebBaseService::viewerVersionKey);
    const QString editorKey = WebBaseService::installedVersionKey(&prefs, WebBaseService::editorVersionKey);
    ASSERT_TRUE(prefs.setString(viewerKey, QStringLiteral("v1")).ok());
    ASSERT_TRUE(prefs.setString(editorKey, QStringLiteral("e1")).ok());
    ASSERT_TRUE(prefs.setString(QStringLiteral("lastSyncKey"), QStringLiteral("k9")).ok());
    ASSERT_TRUE(prefs.setBool(QStringLiteral("syncStates"), true).ok());
    // Written straight to the documents folder, since put() writes under the user files folder,
    // and looked for by its own name at the end. Only its existence matters, so it stays empty.
    QFile cache(QDir(documents).filePath(QStringLiteral("kMVSyncCardsDicKey.txt")));
    ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
    cache.close();
    // Loose files and files one or two folders deep, so that whole trees have to go.
    for (const char* file : {"picture.png", "viewer.html", "backup/1715767200000.anki2", "content_play_cache/a_v.mp3",
                             "media_trash/20240515/old.png", "editor/index.html"})
        put(QLatin1String(file));
    // Taken before the test adds its own note: the reset has to come back to this number.
    const qint64 guideNotes = count("notes");
    // Byte 0x1f separates the two fields. The literal is split after it because a hex escape takes
    // every hex digit that follows: "\x1fa" would be one escape, not a separator and an "a".
    ASSERT_TRUE(app->db()
                    ->insert(QStringLiteral("notes"), {{"id", 42},
                                                       {"guid", "mine"},
                                                       {"mid", 1000000000000LL},
                                                       {"mod", 1},
                                                       {"flds", "q\x1f"
                                                                "a"},
                                                       {"sfld", "q"}})
                    .ok());
    // json() makes the new deck an object inside the decks; without it json_set would store a
    // plain string.
    ASSERT_TRUE(app->db()
                    ->execute(QStringLiteral("UPDATE col SET decks = json_set(decks, '$.77', json('{\"id\":77,"
                                             "\"name\":\"Mine\"}'))"))
                    .ok());
    clock.advance(60000);

    QSignalSpy announced(app.get(), &App::localDataReset);
    EXPECT_EQ(reset(), true);
    EXPECT_EQ(announced.count(), 1) << "the screens hear of the reset once";

    EXPECT_EQ(notices.statuses.first(), u("清除数据中"));
    EXPECT_EQ(notices.successes, QStringList{u("清除成功～")});
    EXPECT_TRUE(notices.errors.isEmpty()) << notices.errors.join(QLatin1Char(',')).toStdString();
    ASSERT_TRUE(app->db());
    EXPECT_EQ(count("notes"), guideNotes);
    // An equal total would also hold if this note had stayed and another had gone, so it is looked
    // up by its id.
    EXPECT_EQ(app->db()->count(QStringLiteral("notes"), {.where = QStringLiteral("id = 42")}).value(), 0);
    EXPECT_EQ(count("revlog"), 0);
    // json_extract gives NULL for a path that does not exist, which is how a missing deck 77
    // shows.
    auto decks = app->db()->rawQuery(QStringLiteral("SELECT json_extract(decks, '$.77') AS mine FROM col"));
    ASSERT_TRUE(decks.ok());
    EXPECT_TRUE(decks->first().value(QStringLiteral("mine")).isNull());
    // Hidden entries count as leftovers too; "." and ".." are left out, or the list would not be
    // empty.
    EXPECT_TRUE(QDir(userFiles).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    EXPECT_FALSE(prefs.contains(viewerKey));
    EXPECT_FALSE(prefs.contains(editorKey));
    EXPECT_FALSE(prefs.contains(QStringLiteral("lastSyncKey")));
    EXPECT_EQ(prefs.getBool(QStringLiteral("syncStates")), false);
    EXPECT_FALSE(QFile::exists(cache.fileName()));
    EXPECT_EQ(prefs.getString(QStringLiteral("authToken")), QStringLiteral("token-42"));
    EXPECT_EQ(prefs.getInt(QStringLiteral("userId")), 42);
    EXPECT_EQ(app->db()->openWorkerConnections(), 0);
    // One subscriber exactly: the re-initialisation has neither dropped the subscription nor added
    // a second.
    EXPECT_EQ(gamepad.subscribers(), 1);
    EXPECT_FALSE(app->collectionProblem().has_value());
}

// Makes a folder's entries undeletable for as long as it lives: its permissions for a plain user, the
// immutable flag for root (whom permissions do not stop).
class LockedFolder
{
public:
    explicit LockedFolder(const QString& path) : m_path(path)
    {
        if (geteuid() != 0) {
            // Deleting an entry needs write permission on its folder. Read and execute stay, so
            // the folder can still be listed and its file found.
            m_locked = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
            return;
        }
        m_locked = setImmutable(true);
    }
    // Unlocks what the constructor locked, so that the folder can be removed later. As a test's
    // local it runs before the fixture's TearDown.
    ~LockedFolder()
    {
        if (!m_locked) return;
        if (geteuid() != 0)
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            setImmutable(false);
    }
    bool locked() const { return m_locked; }

private:
    bool setImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            // Changes the one bit in the flags just read, so the folder's other flags stay as they
            // were.
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString m_path;
    bool m_locked = false;
};

TEST_F(LocalReset, AnEntryThatCannotGoIsLoggedAndSkipped)
{
    put(QStringLiteral("picture.png"));
    put(QStringLiteral("locked/keep.png"));
    put(QStringLiteral("open/go.png"));
    // Locked only after put() has filled it, since no file can be created in it from here on.
    LockedFolder lock(QDir(userFiles).filePath(QStringLiteral("locked")));
    if (!lock.locked()) GTEST_SKIP() << "this file system cannot lock a folder";
    LogCapture log("morvane.app");

    EXPECT_EQ(reset(), true);

    // "open" and the loose picture are gone; "locked" stays because the file in it could not be
    // deleted.
    EXPECT_EQ(QDir(userFiles).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"locked"});
    EXPECT_TRUE(QFile::exists(QDir(userFiles).filePath(QStringLiteral("locked/keep.png"))));
    const QStringList lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(u("删除失败: ")) && line.contains(QStringLiteral("keep.png"));
    })) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(notices.successes, QStringList{u("清除成功～")});
}

} // namespace
