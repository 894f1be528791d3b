/*
 * Syncs two folders of one account through a running local service and compares the files byte for
 * byte. A sync of A followed by one of B carries files from A to B, and the reverse order carries
 * them back, so the order of the `sync` calls decides what a folder can hold. Both folders use the
 * same signed-in user, kept in `AppState`, and the same hand-driven timers.
 */
#include "CompressibleMedia.h"
#include "LocalServiceFixture.h"
#include "ManualTimers.h"
#include "RecordingNotices.h"
#include "TempHome.h"
#include "TestFiles.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/net/DioManager.h"
#include "sync/MediaSyncer.h"

#include <QDir>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two user files folders of one account, each synced with the local service in turn.
class MediaSyncEndToEnd : public TempHome
{
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        const auto me = service.signIn("13800138009");
        DioManager::getInstance().setBaseUrl(service.baseUrl());
        AppState::instance().tokenString = QString::fromStdString(me.token);
        AppState::instance().userIdString = QString::number(me.userId);
        folderA = pathIn(QStringLiteral("A"));
        folderB = pathIn(QStringLiteral("B"));
        QDir().mkpath(folderA);
        QDir().mkpath(folderB);
    }

    void TearDown() override
    {
        // The base address lives in a singleton that outlasts this fixture, so it is cleared
        // before the service goes away.
        DioManager::getInstance().setBaseUrl(QString());
        TempHome::TearDown();
    }

    // One media sync of `folder`; returns its ending.
    MediaSyncer::Ending sync(const QString& folder)
    {
        MediaSyncer syncer(
            {AppState::instance().userIdString, QStringLiteral("zh"), folder, pathIn(QStringLiteral("tmp")), &timers});
        std::optional<MediaSyncer::Ending> ending;
        QObject::connect(&syncer, &MediaSyncer::finished, [&](MediaSyncer::Ending e, const QString&) { ending = e; });
        syncer.start();
        EXPECT_TRUE(waitFor(
            [&] {
                // The timers are manual, so the syncer's delays pass when fired here. Both are
                // fired at each poll because the wait does not know which stage the sync has
                // reached.
                timers.fire(MediaSyncer::kUploadLabelDelayMs);
                timers.fire(MediaSyncer::kAfterUploadsDelayMs);
                return ending.has_value();
            },
            30000));
        // A sync that never finished must not pass for a normal one, so a missing ending is
        // returned as `Refused`.
        return ending.value_or(MediaSyncer::Ending::Refused);
    }

    static QByteArray randomBytes(qsizetype size, quint32 seed)
    {
        QRandomGenerator random(seed);
        QByteArray bytes(size, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
        return bytes;
    }

    // Keyed and sorted by file name, so two folders compare equal whatever order their files were
    // written in.
    static QMap<QString, QByteArray> contents(const QString& folder)
    {
        QMap<QString, QByteArray> out;
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            out.insert(name, readFile(QDir(folder).filePath(name)));
        return out;
    }

    LocalServiceFixture service;
    RecordingNotices notices;
    ManualTimers timers;
    QString folderA;
    QString folderB;
};

TEST_F(MediaSyncEndToEnd, FilesOfOneDeviceReachTheOtherByteEqualAndBack)
{
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(writeFile(QDir(folderA).filePath(QStringLiteral("f%1.png").arg(i)), randomBytes(1000 + i * 37, i)));
    // 12 MiB beside thirty files of 1000 to 2073 bytes, so small and large media travel in the
    // same sync.
    ASSERT_TRUE(writeFile(QDir(folderA).filePath(QStringLiteral("big.mp4")), randomBytes(12 << 20, 99)));
    ASSERT_TRUE(writeFile(QDir(folderA).filePath(QStringLiteral("viewer.html")), "the viewer stays home"));

    ASSERT_EQ(sync(folderA), MediaSyncer::Ending::Normal);
    ASSERT_EQ(sync(folderB), MediaSyncer::Ending::Normal);
    QMap<QString, QByteArray> expected = contents(folderA);
    // The page is removed from the expectation, so the comparison also fails if it reaches B.
    expected.remove(QStringLiteral("viewer.html"));
    EXPECT_EQ(expected.size(), 31);
    EXPECT_TRUE(contents(folderB) == expected) << "B holds A's media, byte for byte";

    ASSERT_TRUE(writeFile(QDir(folderB).filePath(QStringLiteral("from-b.m4a")), randomBytes(4096, 7)));
    ASSERT_EQ(sync(folderB), MediaSyncer::Ending::Normal);
    ASSERT_EQ(sync(folderA), MediaSyncer::Ending::Normal);
    // The bytes are drawn again from the same seed; 4096 bytes are exactly 1024 generator words,
    // so the whole array is reproduced.
    EXPECT_EQ(readFile(QDir(folderA).filePath(QStringLiteral("from-b.m4a"))), randomBytes(4096, 7));
    // One toast for each of the four syncs above.
    EXPECT_EQ(notices.toasts.count(QStringLiteral("媒体同步完成")), 4);
}

// A recording of silence deflates a thousandfold; it is a user's media all the same, and goes up and down
// the batches whole.
TEST_F(MediaSyncEndToEnd, ARecordingOfSilenceSyncsByteEqual)
{
    const QByteArray silence = silentWav(40);
    ASSERT_TRUE(writeFile(QDir(folderA).filePath(QStringLiteral("silence.wav")), silence));
    ASSERT_EQ(sync(folderA), MediaSyncer::Ending::Normal);
    ASSERT_EQ(sync(folderB), MediaSyncer::Ending::Normal);
    EXPECT_EQ(readFile(QDir(folderB).filePath(QStringLiteral("silence.wav"))), silence);
}

} // namespace
