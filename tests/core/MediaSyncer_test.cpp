/*
 * Runs the media sync against a scripted local service and checks its requests, its texts and the
 * files it leaves. A test puts files in the support folder, scripts the replies and then calls
 * start() and finish(), which drives the event loop and fires the manual timers until the syncer
 * reports an ending. The sync posts its file list, uploads what the service asks for in zip
 * batches, then fetches and unpacks the offered archives one after another. The service address,
 * the token and the running download flag are global state, so tests must put back what later ones
 * depend on.
 */
#include "FakeService.h"
#include "HeldRecovery.h"
#include "LogCapture.h"
#include "ManualTimers.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "TempHome.h"
#include "TestFiles.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/ZipUtil.h"
#include "common/net/DioManager.h"
#include "common/net/request.h"
#include "service/DbService.h"
#include "service/import/ImportJournal.h"
#include "sync/MediaSyncer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <functional>
#include <memory>

namespace {

// A 64-bit constant, so that products such as 25 * MiB are computed in the type batchSizes takes.
constexpr qint64 MiB = 1024 * 1024;
const char* kToken = "media-token-SECRET";

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// MediaBatches: the batching rule alone.
struct BatchCase
{
    const char* name;
    QList<qint64> sizes;
    QList<int> batches;
};

void PrintTo(const BatchCase& c, std::ostream* os)
{
    *os << c.name;
}

class MediaBatches : public testing::TestWithParam<BatchCase>
{
};

// A batch takes files in order and closes with the file that brings its total to 10 MiB or more,
// so it may be larger than that. For 6, 6 and 1 MiB the total is 6, then 12, which closes a batch
// of two, and the last file stands alone. 10485759 + 1 is exactly 10485760 and closes too. No
// files give no batches.
TEST_P(MediaBatches, SplitWhereTheTotalReachesTenMiB)
{
    EXPECT_EQ(MediaSyncer::batchSizes(GetParam().sizes), GetParam().batches);
}

INSTANTIATE_TEST_SUITE_P(Table, MediaBatches,
                         testing::Values(BatchCase{"sixSixOne", {6 * MiB, 6 * MiB, 1 * MiB}, {2, 1}},
                                         BatchCase{"exactlyTenMiBThenAThird", {10485759, 1, 5}, {2, 1}},
                                         BatchCase{"oneLargeFile", {25 * MiB}, {1}},
                                         BatchCase{"largeFileFirstStandsAlone", {25 * MiB, 1, 1}, {1, 2}},
                                         BatchCase{"empty", {}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A zip whose entries are named exactly as given, the way a hostile tool writes them.
std::string zipOf(const QList<std::pair<QByteArray, QByteArray>>& entries)
{
    // The archive is written to disk and read back; the folder goes when the function returns,
    // after its bytes were copied out.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // EXPECT is used here because ASSERT cannot be used in a function that returns a value.
    EXPECT_NE(archive, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The final 0 tells libzip not to free the buffer. It does not copy it either and reads it
        // in zip_close, so the bytes must live until then; they do, since the loop refers to the
        // caller's list.
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        EXPECT_GE(zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    EXPECT_EQ(zip_close(archive), 0);
    return readFile(path).toStdString();
}

// The entry names of a zip held in memory.
QStringList entriesOf(const std::string& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.zip"));
    writeFile(path, QByteArray::fromStdString(bytes));
    const auto extracted = ZipUtil::extractZipArchive(path, dir.filePath(QStringLiteral("out")));
    // A failed extraction becomes a name no test expects, so a comparison fails with readable text
    // and no empty result is dereferenced.
    return extracted ? extracted->written : QStringList{QStringLiteral("<not a zip>")};
}

class MediaSyncScripted : public TempHome
{
protected:
    // The service address and the sign-in data are read from singletons, so they are set before a
    // syncer exists. The user id matches the one start() puts in the configuration.
    void SetUp() override
    {
        TempHome::SetUp();
        DioManager::getInstance().setBaseUrl(fake.baseUrl());
        AppState::instance().tokenString = QString::fromLatin1(kToken);
        AppState::instance().userIdString = QStringLiteral("7");
        support = pathIn(QStringLiteral("support"));
        temp = pathIn(QStringLiteral("tmp"));
        QDir().mkpath(support);
        QDir().mkpath(temp);
    }

    void TearDown() override
    {
        // The syncer goes first, while the fake service and the timers it points to still exist.
        // Then the address is cleared, so that nothing later calls a service that has gone.
        syncer.reset();
        DioManager::getInstance().setBaseUrl(QString());
        TempHome::TearDown();
    }

    void put(const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(writeFile(QDir(support).filePath(name), bytes));
    }
    QByteArray held(const QString& name) const { return readFile(QDir(support).filePath(name)); }

    // Scripts the answer to the file list: the names the service wants and the archives it offers.
    // Code 1 means success; with another code the message is "refused", which a test can look for
    // among the notices.
    void replyList(const Json& upload, const Json& urls, int code = 1)
    {
        fake.reply("POST", "/api/sync/postFileInfo",
                   FakeReply::envelope(code, code == 1 ? "ok" : "refused",
                                       Json{{"upload", upload}, {"download_url", urls}, {"delete", Json::array()}}));
    }
    // The base address already ends in a slash, so none is added here.
    std::string archiveUrl(const std::string& id) const { return fake.baseUrl().toStdString() + "archives/" + id; }

    // Builds a new syncer and replaces an earlier one, so a test can sync twice. Labels and
    // endings are added to the same lists, and a second run has to clear what it wants to count
    // anew.
    void start(const QString& language = QStringLiteral("zh"))
    {
        syncer =
            std::make_unique<MediaSyncer>(MediaSyncer::Config{QStringLiteral("7"), language, support, temp, &timers});
        // Both signals are connected before the start, so a label or an ending sent from within
        // start() is not missed.
        QObject::connect(syncer.get(), &MediaSyncer::labelChanged, &context,
                         [this](const QString& label) { labels.append(label); });
        QObject::connect(syncer.get(), &MediaSyncer::finished, &context,
                         [this](MediaSyncer::Ending e, const QString& label) {
                             endings.append(e);
                             endLabel = label;
                         });
        syncer->start();
    }

    // Runs the network and the label delays until the sync ends (the 200 ms wait after the uploads
    // too, unless `holdAfterUploads`).
    bool finish(bool holdAfterUploads = false)
    {
        // The timers fire again on every poll because the sync sets them along the way, not all at
        // its start. It stops at the first ending, so a test that cares about a second one checks
        // the count.
        return waitFor([&] {
            timers.fire(MediaSyncer::kUploadLabelDelayMs);
            if (!holdAfterUploads) timers.fire(MediaSyncer::kAfterUploadsDelayMs);
            return !endings.isEmpty();
        });
    }

    std::vector<LoggedRequest> requestsTo(const std::string& path) const
    {
        // Returns copies in the order of arrival, matched on the whole path.
        std::vector<LoggedRequest> out;
        for (const LoggedRequest& r : fake.requests()) {
            if (r.path == path) out.push_back(r);
        }
        return out;
    }

    FakeService fake;
    RecordingNotices notices;
    ManualTimers timers;
    QObject context;
    QString support;
    QString temp;
    std::unique_ptr<MediaSyncer> syncer;
    QStringList labels;
    QList<MediaSyncer::Ending> endings;
    QString endLabel;
};

// The files are written with b.png first, but the list is expected in name order. Reserved names
// and files in sub-folders do not appear in it.
TEST_F(MediaSyncScripted, TheListHoldsTheFlatMediaFilesOnly)
{
    put(QStringLiteral("b.png"), "b");
    put(QStringLiteral("a.mp3"), "a");
    put(QStringLiteral("viewer.html"), "reserved");
    put(QStringLiteral("_kt.ttf"), "reserved");
    put(QStringLiteral("backup/old.anki2"), "sub-folder");
    put(QStringLiteral("content_play_cache/x.mp3"), "sub-folder");
    replyList(Json::array(), Json::array());
    start();
    ASSERT_TRUE(finish());

    const auto lists = requestsTo("/api/sync/postFileInfo");
    ASSERT_EQ(lists.size(), 1u);
    const Json body = Json::parse(lists[0].body);
    EXPECT_EQ(body["user_id"], "7");
    ASSERT_TRUE(body["file_list"].is_string()) << "the list travels as JSON text";
    // The value is JSON inside a JSON string, so it is parsed a second time.
    EXPECT_EQ(Json::parse(body["file_list"].get<std::string>()), (Json{"a.mp3", "b.png"}));
    EXPECT_EQ(lists[0].header("token"), kToken);
}

// A start recovers the files of a killed import on a thread of its own; a media sync started meanwhile
// lists the folder once the recovery has ended, without the files it removed.
TEST_F(MediaSyncScripted, TheListWaitsForTheRecoveryOfAKilledImportOnItsOwnThread)
{
    auto db = openCollection();
    // The appended text differs from kept pic.jpg in case and in the encoded space, so a plain
    // comparison of bytes would take the file for unused and delete it.
    ASSERT_TRUE(db);
    // One placed file is named by a note in another spelling (the safe side keeps it); no note names the other.
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE notes SET flds = flds || '<img src=\"Kept%20Pic.JPG\">' "
                                           "WHERE id = (SELECT min(id) FROM notes)")));
    put(QStringLiteral("kept pic.jpg"), "abcd");
    put(QStringLiteral("orphan.jpg"), "1234");
    // No note names this file and the journal does not list it, so the recovery has no claim on it
    // and it must survive.
    put(QStringLiteral("own.png"), "not the import's");
    QByteArray journal = "morvane import journal 1\n";
    // These names have no file in the folder. They make the journal long, and the recovery must
    // get past them to reach the two real entries at the end.
    for (int i = 0; i < 30000; ++i)
        journal += "4 pending_" + QByteArray::number(i) + ".jpg\n";
    journal += "4 kept pic.jpg\n4 orphan.jpg\n";
    QDir().mkpath(QFileInfo(ImportJournal::pathFor(support)).absolutePath());
    ASSERT_TRUE(writeFile(ImportJournal::pathFor(support), journal));

    JournalRecovery recovery;
    // Set up before the recovery starts, so that its thread is caught and stays put until
    // release().
    HeldRecovery held;
    ASSERT_TRUE(recovery.start(*db, support));
    ASSERT_TRUE(waitFor([&] { return held.entered(); }));
    EXPECT_NE(held.thread(), std::this_thread::get_id()) << "the notes are read off this thread";
    replyList(Json::array(), Json::array());
    start();
    // Gives a sync that wrongly did not wait the time to send its list before the checks below.
    settle();
    EXPECT_FALSE(syncer->isRunning()) << "no listing while the recovery runs";
    EXPECT_TRUE(requestsTo("/api/sync/postFileInfo").empty());
    // The orphan still being there shows that the recovery is really held, and that a list made
    // now would have contained it.
    EXPECT_TRUE(QFileInfo::exists(QDir(support).filePath(QStringLiteral("orphan.jpg"))));

    held.release();
    // Thirty thousand names take a while on a busy machine: the bound only ends a hung run.
    ASSERT_TRUE(waitFor([&] { return !recovery.running(); }, 120000));
    ASSERT_TRUE(finish());
    const auto lists = requestsTo("/api/sync/postFileInfo");
    ASSERT_EQ(lists.size(), 1u);
    // own.png stays as a file outside the journal and kept pic.jpg as one a note uses. The orphan
    // was deleted before the folder was listed.
    EXPECT_EQ(Json::parse(Json::parse(lists[0].body)["file_list"].get<std::string>()),
              (Json{"kept pic.jpg", "own.png"}));
    // The journal goes once its work is done, so the next start has nothing to recover.
    EXPECT_FALSE(QFileInfo::exists(ImportJournal::pathFor(support)));
}

// Declared ahead because the two types need each other: a case holds a function that takes the
// fixture, and the fixture is a template argument away from the case.
class MediaSyncEndings;

// The table of endings: how each script ends, with its text and its notices.
struct EndingCase
{
    const char* name;
    // Runs before the sync starts, to put files and script replies.
    std::function<void(MediaSyncEndings&)> script;
    MediaSyncer::Ending ending;
    const char* label;
    QStringList toasts;
    size_t uploads;
    size_t downloads;
};

void PrintTo(const EndingCase& c, std::ostream* os)
{
    *os << c.name;
}

// The scripts are lambdas outside the class and cannot reach protected members, so the ones they
// need are made public here.
class MediaSyncEndings : public MediaSyncScripted, public testing::WithParamInterface<EndingCase>
{
public:
    using MediaSyncScripted::archiveUrl;
    using MediaSyncScripted::put;
    using MediaSyncScripted::replyList;
    FakeService& service() { return fake; }
};

TEST_P(MediaSyncEndings, EndAsTheTableSays)
{
    const EndingCase& c = GetParam();
    // The replies must be in place before start(), since the file list is the first request sent.
    c.script(*this);
    start();
    ASSERT_TRUE(finish());
    ASSERT_EQ(endings.size(), 1);
    EXPECT_EQ(endings[0], c.ending);
    EXPECT_EQ(endLabel, u8(c.label));
    // Only the presence of each text is checked, so a case may raise further notices without
    // failing.
    for (const QString& toast : c.toasts) {
        EXPECT_TRUE(notices.toasts.contains(toast))
            << toast.toStdString() << " in " << notices.toasts.join('|').toStdString();
    }
    if (c.ending == MediaSyncer::Ending::Refused) {
        EXPECT_FALSE(notices.toasts.contains(u8("媒体同步完成"))) << "a refused end has no toast of its own";
    }
    EXPECT_EQ(requestsTo("/api/sync/uploadFile").size(), c.uploads);
    size_t downloads = 0;
    // Counts requests that reached the fake service, answered well or not. An archive address
    // elsewhere adds nothing.
    for (const LoggedRequest& r : fake.requests()) {
        if (r.path.rfind("/archives/", 0) == 0) ++downloads;
    }
    EXPECT_EQ(downloads, c.downloads);
    // Checked while the syncer still exists, so the folder is removed by the ending and not by the
    // destructor.
    EXPECT_FALSE(QDir(syncer->scratchFolder()).exists()) << "scratch files go with the sync";
}

// Normal and Refused do not decide the text alone. A sync with nothing to do ends as Normal with
// the same text as a refused one, and so does one whose last archive is corrupt; the other text
// needs work that went through. The completion notice goes with each Normal ending.
INSTANTIATE_TEST_SUITE_P(
    Table, MediaSyncEndings,
    testing::Values(EndingCase{"nothingToDo",
                               [](MediaSyncEndings& e) { e.replyList(Json::array(), Json::array()); },
                               MediaSyncer::Ending::Normal,
                               "云同步",
                               {u8("媒体同步完成")},
                               0,
                               0},
                    EndingCase{"uploadsOnly",
                               [](MediaSyncEndings& e) {
                                   e.put("a.png", "a");
                                   e.replyList(Json{"a.png"}, Json::array());
                                   e.service().reply("POST", "/api/sync/uploadFile", FakeReply::envelope(1));
                               },
                               MediaSyncer::Ending::Normal,
                               "已同步",
                               {u8("媒体同步完成")},
                               1,
                               0},
                    EndingCase{"corruptLastArchive",
                               [](MediaSyncEndings& e) {
                                   // The second reply has status 200 but is no zip, so the
                                   // transfer succeeds and only the unpacking fails. That does not
                                   // turn the ending into a refusal.
                                   e.replyList(Json::array(), Json{e.archiveUrl("a1"), e.archiveUrl("a2")});
                                   e.service().reply("GET", "/archives/a1",
                                                     FakeReply::raw(zipOf({{"one.png", "1"}}), 200, "application/zip"));
                                   e.service().reply("GET", "/archives/a2",
                                                     FakeReply::raw("not a zip", 200, "application/zip"));
                               },
                               MediaSyncer::Ending::Normal,
                               "云同步",
                               {u8("媒体同步完成")},
                               0,
                               2},
                    EndingCase{"aRefusedArchiveEndsTheSyncAndFetchesNoMore",
                               [](MediaSyncEndings& e) {
                                   // Both archives are scripted, so the single request expected
                                   // shows that the sync chose to stop after the 403, not that the
                                   // second one was missing.
                                   e.replyList(Json::array(), Json{e.archiveUrl("a1"), e.archiveUrl("a2")});
                                   e.service().reply("GET", "/archives/a1", FakeReply::raw("", 403));
                                   e.service().reply("GET", "/archives/a2",
                                                     FakeReply::raw(zipOf({{"two.png", "2"}}), 200, "application/zip"));
                               },
                               MediaSyncer::Ending::Refused,
                               "云同步",
                               {},
                               0,
                               1},
                    EndingCase{"anUnreachableArchiveEndsTheSync",
                               [](MediaSyncEndings& e) {
                                   // Nothing is expected to listen on port 1, so the connection
                                   // fails. The fake service sees no request, which is why the
                                   // case expects no downloads.
                                   const std::string nowhere = "http://127.0.0.1:1/archives/a1";
                                   e.replyList(Json::array(), Json{nowhere});
                               },
                               MediaSyncer::Ending::Refused,
                               "云同步",
                               {},
                               0,
                               0},
                    EndingCase{"cloudFullAtTheList",
                               [](MediaSyncEndings& e) {
                                   // The reply carries both a wanted name and an archive. With the
                                   // refusal code neither is acted on, hence no uploads and no
                                   // downloads.
                                   e.put("a.png", "a");
                                   e.replyList(Json{"a.png"}, Json{e.archiveUrl("a1")}, 10001);
                               },
                               MediaSyncer::Ending::Refused,
                               "云同步",
                               {u8("refused"), u8("云空间不足～")},
                               0,
                               0},
                    EndingCase{"cloudFullAtAnUploadDropsTheRest",
                               [](MediaSyncEndings& e) {
                                   // At exactly 10 MiB this file fills the first batch, so
                                   // small.png needs a second upload. The refusal of the first one
                                   // must drop that upload and the archive as well.
                                   e.put("big.bin", QByteArray(10 * MiB, 'b'));
                                   e.put("small.png", "s");
                                   e.replyList(Json{"big.bin", "small.png"}, Json{e.archiveUrl("a1")});
                                   e.service().reply("POST", "/api/sync/uploadFile",
                                                     FakeReply::envelope(10001, "full"));
                               },
                               MediaSyncer::Ending::Refused,
                               "云同步",
                               {u8("云空间不足～")},
                               1,
                               0},
                    EndingCase{"uploadTransportErrorGoesOn",
                               [](MediaSyncEndings& e) {
                                   e.put("a.png", "a");
                                   e.replyList(Json{"a.png"}, Json{e.archiveUrl("a1")});
                                   // A failed transfer of a batch, unlike a refusal by the
                                   // service, costs only that batch: the archive is still fetched
                                   // and the sync ends as Normal.
                                   e.service().reply("POST", "/api/sync/uploadFile", FakeReply::raw("broken", 500));
                                   e.service().reply("GET", "/archives/a1",
                                                     FakeReply::raw(zipOf({{"one.png", "1"}}), 200, "application/zip"));
                               },
                               MediaSyncer::Ending::Normal,
                               "已同步",
                               {u8("媒体同步完成")},
                               1,
                               1},
                    EndingCase{"signedOutAtTheList",
                               [](MediaSyncEndings& e) { e.replyList(Json::array(), Json::array(), 401); },
                               MediaSyncer::Ending::Refused,
                               "云同步",
                               {},
                               0,
                               0},
                    EndingCase{"serviceUnreachable",
                               [](MediaSyncEndings&) { DioManager::getInstance().setBaseUrl("http://127.0.0.1:1/"); },
                               MediaSyncer::Ending::Refused,
                               "云同步",
                               {u8("网络错误～")},
                               0,
                               0}),
    [](const auto& info) { return std::string(info.param.name); });

// Stops the manual clock between the last upload and the ending, to see that the last upload text
// stays on show for the delay.
TEST_F(MediaSyncScripted, UploadsOnlyShowDoneTwoHundredMillisecondsAfterTheLastBatch)
{
    // Bytes that do not compress, as a picture's or a video's: the reader of the archive refuses a bomb.
    QByteArray big(11 * MiB, Qt::Uninitialized);
    // A small generator of shifts and xors, the same on each run. Its state must not be zero,
    // since zero would stay zero and fill the file with equal bytes.
    quint32 state = 2463534242u;
    for (char& c : big) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        c = char(state);
    }
    // 11 MiB is over the batch limit, so this file travels alone and small.png follows in a second
    // upload.
    put(QStringLiteral("big.bin"), big);
    put(QStringLiteral("small.png"), "s");
    replyList(Json{"big.bin", "small.png"}, Json::array());
    fake.reply("POST", "/api/sync/uploadFile", FakeReply::envelope(1));
    start();
    ASSERT_TRUE(waitFor([&] {
        // Only the label delay is fired here. The delay after the uploads stays pending, and its
        // appearance is the sign that both batches are through.
        timers.fire(MediaSyncer::kUploadLabelDelayMs);
        return timers.pendingDelays().contains(MediaSyncer::kAfterUploadsDelayMs);
    }));
    EXPECT_TRUE(endings.isEmpty()) << "the last upload text stays for 200 ms";
    // A report that comes after its batch returned may be dropped, so the last text is 50 % or more.
    ASSERT_FALSE(labels.isEmpty());
    int last = 0;
    for (const QString& label : labels) {
        ASSERT_TRUE(label.startsWith(u8("上传")) && label.endsWith('%')) << label.toStdString();
        // Drops the two characters of the word and the percent sign: 上传50% gives 50.
        const int percent = label.mid(2).chopped(1).toInt();
        EXPECT_GE(percent, last);
        last = percent;
    }
    EXPECT_GE(last, 50);
    EXPECT_LE(last, 100);
    timers.fire(MediaSyncer::kAfterUploadsDelayMs);
    // Read with no wait in between, so the ending has to come from within the timer's own
    // callback.
    ASSERT_EQ(endings.size(), 1);
    EXPECT_EQ(endLabel, u8("已同步"));
    EXPECT_EQ(notices.toasts.last(), u8("媒体同步完成"));

    const auto uploads = requestsTo("/api/sync/uploadFile");
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(entriesOf(uploads[0].part("file")->content), QStringList{"big.bin"});
    EXPECT_EQ(entriesOf(uploads[1].part("file")->content), QStringList{"small.png"});
    EXPECT_EQ(uploads[0].part("file")->filename, MediaSyncer::kBatchFileName);
    EXPECT_EQ(uploads[0].part("user_id")->content, "7");
    EXPECT_EQ(uploads[0].header("token"), kToken);
}

// Each archive counts as a third of the whole, whatever its size: the ends of the three are 33.3,
// 66.7 and 100, rounded to 33, 67 and 100.
TEST_F(MediaSyncScripted, ThreeArchivesRunTheDownloadTextToAHundred)
{
    replyList(Json::array(), Json{archiveUrl("a1"), archiveUrl("a2"), archiveUrl("a3")});
    for (int i = 1; i <= 3; ++i) {
        const QByteArray name = "f" + QByteArray::number(i) + ".png";
        fake.reply("GET", "/archives/a" + std::to_string(i),
                   FakeReply::raw(zipOf({{name, QByteArray(200000, char('0' + i))}}), 200, "application/zip"));
    }
    start(QStringLiteral("zh"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(endings.value(0), MediaSyncer::Ending::Normal);
    EXPECT_EQ(endLabel, u8("已同步"));
    // The last report of each archive, near a third, two thirds and all.
    for (const char* reached : {"下载33%", "下载67%", "下载100%"})
        EXPECT_TRUE(labels.contains(u8(reached))) << reached << " in " << labels.join(' ').toStdString();
    // Starts below zero so that a first text of 0% passes. A text without a number would read as 0
    // and fail once a higher percentage was shown.
    int last = -1;
    for (const QString& label : labels) {
        const int percent = label.mid(2).chopped(1).toInt();
        EXPECT_GE(percent, last) << "the download text never runs back";
        last = percent;
    }
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(held(QStringLiteral("f%1.png").arg(i)), QByteArray(200000, char('0' + i)));
}

// One download may run at a time in the whole program. The stalled request takes that place, so
// the sync cannot fetch its archive and ends as refused without waiting for it.
TEST_F(MediaSyncScripted, ADownloadAlreadyRunningEndsTheSyncAsRefused)
{
    fake.reply("GET", "/slow", FakeReply::stall());
    replyList(Json::array(), Json{archiveUrl("a1")});
    // The download belongs to this object, so deleting it later is how the test ends a request
    // that never gets an answer.
    auto other = std::make_unique<QObject>();
    request::download(
        other.get(), QUrl(fake.baseUrl() + "slow"), pathIn("other.bin"), [](double) {}, [] {}, [] {});
    start();
    ASSERT_TRUE(finish());
    EXPECT_EQ(endings.value(0), MediaSyncer::Ending::Refused);
    EXPECT_EQ(endLabel, u8("云同步"));
    other.reset();
    // The flag is global and would block the downloads of later tests, so the test waits until it
    // falls. Deferred deletions are delivered by hand to let the clean-up run.
    ASSERT_TRUE(waitFor([] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !DioManager::getInstance().downloadRunning;
    }));
}

// Everything under `root` but `skip`, with a digest of each file's bytes.
QMap<QString, QByteArray> snapshot(const QString& root, const QString& skip)
{
    // Keyed by path, so comparing two snapshots shows an added, a removed and a changed file
    // alike. Folders are not recorded, only files, hidden ones included.
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The slash keeps a neighbour whose name merely begins like the skipped folder in the
        // snapshot.
        if (path.startsWith(skip + '/')) continue;
        out.insert(path, QCryptographicHash::hash(readFile(path), QCryptographicHash::Md5));
    }
    return out;
}

TEST_F(MediaSyncScripted, HostileNamesAndEntriesStayOutOfTheFolder)
{
    LogCapture log("morvane.net");
    put(QStringLiteral("a.png"), "mine");
    put(QStringLiteral("taken.png"), "local bytes");
    put(QStringLiteral("backup/x"), "backup");
    writeFile(pathIn(QStringLiteral("collection.anki2")), "collection");
    QDir().mkpath(pathIn(QStringLiteral("x")));
    // Taken before the sync and compared after it; the support folder is left out because it is
    // meant to change.
    const auto before = snapshot(homePath(), support);

    // Only a.png is a name the sync itself listed. The others point out of the folder, into a
    // sub-folder and to a file that does not exist.
    replyList(Json{"../collection.anki2", "backup/x", "unlisted.png", "a.png"}, Json{archiveUrl("a1")});
    fake.reply("POST", "/api/sync/uploadFile", FakeReply::envelope(1));
    // Of these entries only new.png may be written. The rest climb out of the folder, are
    // absolute, hold a separator of either kind, use a reserved name or would replace a local
    // file.
    fake.reply("GET", "/archives/a1",
               FakeReply::raw(zipOf({{"../x", "up"},
                                     {"/abs", "abs"},
                                     {"a\\b", "back"},
                                     {"HTML/viewer.html", "viewer"},
                                     {"viewer.html", "viewer"},
                                     {"sub/a.png", "sub"},
                                     {"taken.png", "service bytes"},
                                     {"new.png", "new"}}),
                              200, "application/zip"));
    start();
    ASSERT_TRUE(finish());
    EXPECT_EQ(endings.value(0), MediaSyncer::Ending::Normal);

    const auto uploads = requestsTo("/api/sync/uploadFile");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(entriesOf(uploads[0].part("file")->content), QStringList{"a.png"}) << "only a listed name leaves";

    QStringList held;
    QDirIterator it(support, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        held.append(QDir(support).relativeFilePath(it.next()));
    held.sort();
    // a.png and backup/x were there before, so new.png is the one addition, and no sub or HTML
    // folder with a file in it was made.
    EXPECT_EQ(held, (QStringList{"a.png", "backup/x", "new.png", "taken.png"}));
    // The local list hides the fixture's method of the same name, hence the explicit this.
    EXPECT_EQ(this->held(QStringLiteral("taken.png")), QByteArray("local bytes")) << "a local file is never replaced";
    EXPECT_EQ(snapshot(homePath(), support), before) << "nothing outside the folder changed";
    EXPECT_TRUE(log.lines().filter(QStringLiteral("unlisted.png")).size() > 0) << "a refused name is logged";
    EXPECT_TRUE(log.lines().filter(QStringLiteral("taken.png")).size() > 0);
}

TEST_F(MediaSyncScripted, ARefusedArchiveKeepsWhatCameBeforeAndTheNextSyncAsksAgain)
{
    // Three archives with the refusal in the middle show both sides of it: the first must be kept
    // and the third must never be asked for.
    replyList(Json::array(), Json{archiveUrl("a1"), archiveUrl("a2"), archiveUrl("a3")});
    fake.reply("GET", "/archives/a1", FakeReply::raw(zipOf({{"one.png", "1"}}), 200, "application/zip"));
    fake.reply("GET", "/archives/a2", FakeReply::raw("", 403));
    fake.reply("GET", "/archives/a3", FakeReply::raw(zipOf({{"three.png", "3"}}), 200, "application/zip"));
    start();
    ASSERT_TRUE(finish());
    ASSERT_EQ(endings, QList<MediaSyncer::Ending>{MediaSyncer::Ending::Refused});
    EXPECT_EQ(endLabel, u8("云同步"));
    EXPECT_FALSE(notices.toasts.contains(u8("媒体同步完成")));
    EXPECT_EQ(held(QStringLiteral("one.png")), QByteArray("1")) << "a whole archive fetched before stays";
    EXPECT_FALSE(QFileInfo::exists(QDir(support).filePath(QStringLiteral("three.png"))));
    EXPECT_TRUE(requestsTo("/archives/a3").empty()) << "nothing is fetched after a refusal";
    EXPECT_FALSE(QDir(syncer->scratchFolder()).exists());

    // The next sync lists the folder as it is now and is offered the rest again.
    fake.reply("GET", "/archives/a2", FakeReply::raw(zipOf({{"two.png", "2"}}), 200, "application/zip"));
    replyList(Json::array(), Json{archiveUrl("a2"), archiveUrl("a3")});
    // start() adds to the same list, so the first ending has to go for the comparison below to see
    // the second run alone.
    endings.clear();
    start();
    ASSERT_TRUE(finish());
    EXPECT_EQ(endings, QList<MediaSyncer::Ending>{MediaSyncer::Ending::Normal});
    // The fake service keeps the requests of both runs, so the last one is the list of the second
    // sync. It holds one.png, which the refused sync had left in the folder.
    const Json listed =
        Json::parse(Json::parse(requestsTo("/api/sync/postFileInfo").back().body)["file_list"].get<std::string>());
    EXPECT_EQ(listed, Json{"one.png"});
    EXPECT_EQ(held(QStringLiteral("two.png")), QByteArray("2"));
    EXPECT_EQ(held(QStringLiteral("three.png")), QByteArray("3"));
}

// Offers the same archive at three addresses: the service's own, the same port under another host
// name, and the same host on another port. The last two show that neither the host nor the port
// alone is enough for the token to be sent.
TEST_F(MediaSyncScripted, TheTokenGoesOnlyToTheServicesOwnAddress)
{
    FakeService elsewhere;
    const std::string zip = zipOf({{"one.png", "1"}});
    for (FakeService* s : {&fake, &elsewhere})
        s->reply("GET", "/archives/a1", FakeReply::raw(zip, 200, "application/zip"));
    // This request reaches the same fake service; only the name in its address differs.
    const std::string otherHost = "http://localhost:" + std::to_string(fake.port()) + "/archives/a1";
    const std::string otherPort = elsewhere.baseUrl().toStdString() + "archives/a1";
    replyList(Json::array(), Json{archiveUrl("a1"), otherHost, otherPort});
    start();
    ASSERT_TRUE(finish());

    std::vector<LoggedRequest> gets;
    // Both services are searched, since the third request arrives at the other one.
    for (const FakeService* s : {&fake, &elsewhere}) {
        for (const LoggedRequest& r : s->requests()) {
            if (r.method == "GET") gets.push_back(r);
        }
    }
    ASSERT_EQ(gets.size(), 3u);
    int withToken = 0;
    for (const LoggedRequest& r : gets) {
        // The Host header tells which address the client used, even where two of them lead to the
        // same server.
        const bool sameOrigin = r.header("host") == "127.0.0.1:" + std::to_string(fake.port());
        EXPECT_EQ(r.header("token").has_value(), sameOrigin) << r.header("host").value_or("?");
        withToken += r.header("token").has_value();
    }
    // Guards against a run in which no request matched the own address: the check in the loop
    // would then pass without the token ever being sent.
    EXPECT_EQ(withToken, 1);
}

} // namespace
