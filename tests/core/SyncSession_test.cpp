/*
 * Drives whole syncs against a scripted HTTP service and checks the requests sent, their order,
 * and what stays behind in the collection, the sync records and the scratch folder. The fixture
 * scripts a service that accepts everything; a test then replaces the reply of one path, calls
 * run(), and reads the service's request log, the outcomes and the toasts. run() returns at the
 * first outcome or when the host is asked for a direction. Outcomes, requests and asks pile up
 * over several runs in one test, so such tests clear the outcomes and count requests from a
 * remembered position.
 */
#include "FakeService.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "SyncFixture.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "common/ZipUtil.h"
#include "common/net/DioManager.h"
#include "sync/SyncSession.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTranslator>

#include <sqlite3.h>

#include <atomic>

namespace {

// The key the scripted getKey hands out. It differs from the k0 of an earlier sync, so the stored
// last key shows whether the new sync was committed.
const char* kKey = "session-key-1";

// Answers the direction choice with a scripted index (nullopt dismisses it) and records each ask.
class RecordingHost : public SyncHost
{
public:
    void chooseDirection(const QString& info, const SyncDirectionFlags&, const QList<SyncDirectionOption>& options,
                         std::function<void(std::optional<int>)> answer) override
    {
        asked.append(info);
        // The titles are those of the latest ask, while asked keeps growing over the runs.
        titles.clear();
        for (const SyncDirectionOption& option : options)
            titles.append(option.title);
        // With no scripted answer left the choice counts as dismissed, which is what a test gets
        // that sets no answers.
        std::optional<int> pick = answers.isEmpty() ? std::nullopt : answers.takeFirst();
        // The answer comes from the event loop after this call has returned, as it would from a
        // dialog, so the session is not re-entered from inside its own call.
        QTimer::singleShot(0, [answer, pick] { answer(pick); });
    }
    QStringList asked;
    QStringList titles;
    QList<std::optional<int>> answers;
};

Json bodyOf(const LoggedRequest& request)
{
    // Parsing without exceptions: a body that is not JSON gives a discarded value. The multipart
    // upload of the whole file is read through part() instead.
    return Json::parse(request.body, nullptr, false);
}

class SyncSessionScripted : public SyncFixture
{
protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        DioManager::getInstance().setBaseUrl(fake.baseUrl());
        AppState::instance().tokenString = QStringLiteral("token");
        // Counts the sign-out events, so that a test can tell an ended login from other refusals.
        EventBusUtils::getInstance().listen(&context, [this](const EventFn& e) {
            if (e.name() == QLatin1String("loginOut")) ++loginOuts;
        });
        scriptHappyPath();
    }
    void TearDown() override
    {
        // The session works on the database, the owner and the preferences, so it has to be gone
        // before the base tears them down.
        session.reset();
        SyncFixture::TearDown();
    }

    // A service that accepts everything and sends back one new card and its note.
    void scriptHappyPath(const Json& keyData = Json{{"page_size", 100}, {"session_key", kKey}})
    {
        fake.reply("POST", "/api/sync/getKey", FakeReply::envelope(1, "ok", keyData));
        fake.reply("POST", "/api/sync/postData", FakeReply::envelope(1));
        // The handler reads firstPull and pages when a request arrives, so a test may still change
        // both after this set-up. A page that a reply announces must be in pages, since at()
        // throws for an unknown id.
        fake.on("POST", "/api/sync/pullData", [this](const LoggedRequest& request) {
            const Json body = bodyOf(request);
            // The first request carries last_id as the text "0", later ones carry the number from
            // the reply before, so the comparison is with a string.
            if (body["last_id"] == Json("0")) return FakeReply::envelope(1, "ok", firstPull);
            return FakeReply::envelope(1, "ok", pages.at(body["last_id"].get<qint64>()));
        });
        fake.reply("POST", "/api/sync/commit", FakeReply::envelope(1));
        fake.reply("POST", "/api/sync/verification", FakeReply::envelope(1));
        firstPull = emptyPull();
        // Tests look for card 1715738500001 to learn whether the pull reached the collection.
        firstPull["cards"]["replace"] = Json::array({cardRow(1715738500001LL, 1715738500000LL)});
        firstPull["notes"]["replace"] = Json::array({noteRow(1715738500000LL)});
    }

    // Records of an earlier sync by the same user, so that the next one sends a change set.
    void recordEarlierSync()
    {
        // The record covers the collection as it stands at this call, so rows added afterwards are
        // what the next change set carries. The user must be the u1 that run() signs in with.
        syncOnce(QStringLiteral("k0"));
        ASSERT_TRUE(preferences().setString(SyncPrefs::lastSyncUserId, QStringLiteral("u1")).ok());
    }

    void run()
    {
        SyncSession::Config config;
        config.userId = QStringLiteral("u1");
        config.languageCode = QStringLiteral("zh");
        config.documentsFolder = documents;
        config.tempFolder = QDir(homePath()).filePath(QStringLiteral("tmp"));
        config.backupFolder = QDir(homePath()).filePath(QStringLiteral("backup"));
        config.clock = &clock;
        if (deadlineMs) config.deadlineMs = deadlineMs;
        // Replaces the session of an earlier run, which lets a test call run() in a loop.
        session = std::make_unique<SyncSession>(*db, *owner, preferences(), host, config);
        QObject::connect(session.get(), &SyncSession::succeeded, [this] { outcomes << QStringLiteral("succeeded"); });
        QObject::connect(session.get(), &SyncSession::failed,
                         [this](const QString& message) { outcomes << QStringLiteral("failed:") + message; });
        QObject::connect(session.get(), &SyncSession::cloudFull, [this] { outcomes << QStringLiteral("cloudFull"); });
        QObject::connect(session.get(), &SyncSession::statusChanged, [this](const QString& s) { statuses << s; });
        session->start();
        // Earlier asks stay in the list, so the wait looks for growth. Outcomes have no such mark:
        // left uncleared from an earlier run, they would end the wait at once.
        const qsizetype asked = host.asked.size();
        ASSERT_TRUE(waitFor([&] { return !outcomes.isEmpty() || host.asked.size() > asked; }, 15000));
        spin(150); // nothing else may follow
    }

    QList<LoggedRequest> requestsTo(const std::string& path)
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest& request : fake.requests())
            if (request.path == path) out.append(request);
        return out;
    }
    QStringList paths()
    {
        QStringList out;
        // Drops the ten characters of "/api/sync/", so "/api/sync/getKey" becomes "getKey".
        for (const LoggedRequest& request : fake.requests())
            out << QString::fromStdString(request.path).mid(10);
        return out;
    }
    // The shadow tables and the cache files, as text.
    QStringList records()
    {
        QStringList out;
        for (const char* table : {"card_sync_shadow", "note_sync_shadow", "revlog_sync_shadow"}) {
            auto rows = db->rawQuery(QStringLiteral("SELECT id, mod FROM %1 ORDER BY id").arg(QLatin1String(table)));
            if (!rows) continue; // not made yet
            for (const Row& row : *rows)
                out << QStringLiteral("%1:%2=%3")
                           .arg(QLatin1String(table), row["id"].toString(), row["mod"].toString());
        }
        for (const QString& name : SyncCacheKeys::all()) {
            QFile file(store->cacheFilePath(name.toLatin1().constData()));
            // A cache file that is missing or cannot be opened reads as empty text, so records()
            // also works before a first sync.
            out << name + QLatin1Char('=') +
                       (file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
        }
        return out;
    }
    bool scratchEmpty()
    {
        // A folder that is gone counts as empty. Hidden files are included, so a leftover with a
        // leading dot is noticed too.
        QDir dir(session->scratchFolder());
        return !dir.exists() || dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    FakeService fake;
    RecordingNotices notices;
    RecordingHost host;
    QObject context;
    std::unique_ptr<SyncSession> session;
    QStringList outcomes;
    QStringList statuses;
    int loginOuts = 0;
    int deadlineMs = 0; // 0: the sync's own
    Json firstPull;
    // Later note pages by the last_id that asks for them. Their "replace" and "last_id" stand at
    // the top level, not under "notes" as in the first reply.
    std::map<qint64, Json> pages;
};

// The first three give no usable answer at all; the others are well-formed replies whose result
// code refuses the call.
enum class Fault { Transport, Http500, Malformed, OtherCode, SignedOut, SessionEnded, CloudFull, ChooseDirection };

struct FaultCase
{
    // Not owned: it points into the static list that faultCases() fills.
    const char* name;
    const char* path;
    bool firstSync;  // the step happens on a first sync (whole-file upload)
    bool pulledPage; // the fault hits the second reply of the pull
    Fault fault;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

FakeReply faultReply(Fault fault)
{
    switch (fault) {
    case Fault::Transport:
        return FakeReply::drop();
    case Fault::Http500:
        return FakeReply::raw("oops", 500);
    case Fault::Malformed:
        // Cut-off JSON under status 200, so the trouble shows only when the body is parsed.
        return FakeReply::raw("{\"result_code\": 1,", 200, "application/json");
    case Fault::OtherCode:
        return FakeReply::envelope(400, "参数错误");
    case Fault::SignedOut:
        return FakeReply::envelope(401, "请登录");
    case Fault::SessionEnded:
        return FakeReply::envelope(-1, "登录过期");
    case Fault::CloudFull:
        return FakeReply::envelope(10001, "云空间不足");
    case Fault::ChooseDirection:
        // The data names the directions the service allows; the session builds its options from
        // these flags.
        return FakeReply::envelope(1501, "云端已有数据，请选择同步方式",
                                   Json{{"upload", true}, {"download", true}, {"merge", true}});
    }
    // Reached only by a value outside the enumerators; it also gives the function a return on
    // every path.
    return FakeReply::drop();
}

class SyncSessionScriptedFaults : public SyncSessionScripted, public testing::WithParamInterface<FaultCase>
{
};

// Runs one step with one fault and works out the expected end from the pair. As an example, a
// change set answered with code 400 toasts the service's text twice, once as the reply's message
// and once as the failure, while the same reply to a whole-file upload gives the single upload
// message.
TEST_P(SyncSessionScriptedFaults, EndAsTheFailureTableSays)
{
    const FaultCase& c = GetParam();
    const std::string path = c.path;
    // Both kinds of upload post to the same path; the first sync makes it the whole file, which
    // has its own failure message and no toast of the service's text.
    const bool upload = path == "/api/sync/postData" && c.firstSync;
    const bool pull = path == "/api/sync/pullData";
    const bool verification = path == "/api/sync/verification";
    // The pull is written to the collection before the commit is sent, so a refused commit still
    // leaves the pulled card there.
    const bool afterApply = path == "/api/sync/commit" || verification;
    // In these steps code 1501 opens the direction choice. In the two left over, the change set
    // and the commit, it is an ordinary failure with the service's text.
    const bool choiceStep = path == "/api/sync/getKey" || upload || pull || verification;

    if (!c.firstSync) recordEarlierSync();
    ASSERT_TRUE(preferences().setBool(SyncPrefs::syncStates, true).ok());
    // Added after the earlier sync was recorded, so a change set has a row to carry.
    const qint64 card = addCard({});
    clock.advance(60000);
    ASSERT_TRUE(
        db->rawUpdate(QStringLiteral("UPDATE cards SET mod = %1 WHERE id = %2").arg(nowSeconds()).arg(card)).ok());
    if (c.pulledPage) {
        // Announces a second page, so that the fault can hit the request for last_id 5000 after a
        // good first reply.
        firstPull["notes"]["last_id"] = 5000;
        pages[5000] = Json{{"replace", Json::array({noteRow(1715738500010LL)})}, {"last_id", nullptr}};
    }
    const FakeReply fault = faultReply(c.fault);
    if (pull) {
        fake.on("POST", "/api/sync/pullData", [this, fault, c](const LoggedRequest& request) {
            const Json body = bodyOf(request);
            const bool first = body["last_id"] == Json("0");
            if (first && c.pulledPage) return FakeReply::envelope(1, "ok", firstPull);
            return fault;
        });
    } else {
        fake.reply("POST", path, fault);
    }
    // The snapshots come after the edits above, so any difference later is the sync's doing.
    const QStringList before = dump();
    const auto keyBefore = preferences().getString(SyncPrefs::lastSyncKey);
    const QStringList recordsBefore = records();

    run();

    // The message each fault ends with, and the toasts before it.
    QString info;
    // Toasts are compared in order: first what the failing reply itself shows, then the closing
    // message added in the branches below.
    QStringList toasts;
    QString message = QString::fromUtf8(upload ? "文件上传出错～" : "同步失败");
    switch (c.fault) {
    case Fault::Transport:
    case Fault::Http500:
    case Fault::Malformed:
        // The check after the commit tells of its failure in its own notice alone.
        if (!upload && !verification) toasts << QString::fromUtf8("网络错误～");
        break;
    case Fault::OtherCode:
        info = QString::fromUtf8("参数错误");
        if (!upload) message = info;
        break;
    case Fault::SignedOut:
        info = QString::fromUtf8("请登录");
        // Set again because a whole-file upload starts out with its own message, and a 401 ends
        // with the general one there too.
        message = QString::fromUtf8("同步失败");
        break;
    case Fault::SessionEnded:
        info = QString::fromUtf8("登录过期");
        message = info;
        break;
    case Fault::CloudFull:
        info = QString::fromUtf8("云空间不足");
        break;
    case Fault::ChooseDirection:
        info = QString::fromUtf8("云端已有数据，请选择同步方式");
        if (!choiceStep) message = info;
        break;
    }
    if (!info.isEmpty() && !upload) toasts << info;

    const bool asksChoice = c.fault == Fault::ChooseDirection && choiceStep;
    // The host has no scripted answer, so the choice is dismissed and the session stays without an
    // outcome. abandon() closes it, and the checks below on the scratch folder and the records
    // hold for this case as well.
    if (asksChoice) {
        EXPECT_EQ(host.asked, QStringList{info});
        EXPECT_TRUE(outcomes.isEmpty());
        EXPECT_EQ(notices.toasts, toasts);
        session->abandon();
    } else if (c.fault == Fault::CloudFull) {
        EXPECT_EQ(outcomes, QStringList{QStringLiteral("cloudFull")});
        EXPECT_EQ(notices.toasts, toasts << QString::fromUtf8("云空间不足～"));
    } else if (verification) {
        // Committed either way; a check that did not confirm the sync, unanswered or refused, is not told as a
        // success.
        EXPECT_EQ(outcomes, QStringList{QStringLiteral("succeeded")});
        EXPECT_EQ(notices.toasts, toasts << QString::fromUtf8("数据已同步，但未能与服务器完成校验～"));
    } else {
        EXPECT_EQ(outcomes, QStringList{QStringLiteral("failed:") + message});
        EXPECT_EQ(notices.toasts, toasts << message);
        EXPECT_TRUE(host.asked.isEmpty());
    }
    // Code -1 signs the user out, once; a plain 401 does not.
    EXPECT_EQ(loginOuts, c.fault == Fault::SessionEnded ? 1 : 0);

    if (afterApply) {
        EXPECT_EQ(db->count("cards", {.where = QStringLiteral("id = 1715738500001")}).value(), 1);
    } else {
        EXPECT_EQ(dump(), before);
    }
    // Of the steps in the table only the verification comes after an accepted commit. Just there
    // the new key is stored and the pending mark cleared, whatever the check answers.
    const bool committed = verification;
    EXPECT_EQ(preferences().getString(SyncPrefs::lastSyncKey),
              committed ? std::optional<QString>(QString::fromLatin1(kKey)) : keyBefore);
    EXPECT_EQ(preferences().getBool(SyncPrefs::syncStates), !committed);
    // SQLite reports 1 when no transaction is open, so neither a failed nor a finished sync has
    // left one hanging.
    EXPECT_EQ(sqlite3_get_autocommit(db->database()), 1);
    EXPECT_TRUE(scratchEmpty());
    if (!committed) {
        // This includes a refused commit: the collection then holds the pulled rows while the
        // records still describe the earlier sync.
        EXPECT_EQ(records(), recordsBefore);
    }
}

// Crosses 7 steps with 8 faults into 56 cases, named by joining the two, such as openTransport or
// pullPageChoose.
std::vector<FaultCase> faultCases()
{
    struct Step
    {
        const char* name;
        const char* path;
        bool firstSync;
        bool pulledPage;
    };
    const Step steps[] = {{"open", "/api/sync/getKey", false, false},
                          {"wholeFile", "/api/sync/postData", true, false},
                          {"changeSet", "/api/sync/postData", false, false},
                          {"pull", "/api/sync/pullData", false, false},
                          {"pullPage", "/api/sync/pullData", false, true},
                          {"commit", "/api/sync/commit", false, false},
                          {"verification", "/api/sync/verification", false, false}};
    const std::pair<const char*, Fault> faults[] = {
        {"Transport", Fault::Transport}, {"Http500", Fault::Http500},       {"Malformed", Fault::Malformed},
        {"OtherCode", Fault::OtherCode}, {"SignedOut", Fault::SignedOut},   {"SessionEnded", Fault::SessionEnded},
        {"CloudFull", Fault::CloudFull}, {"Choose", Fault::ChooseDirection}};
    // The cases keep bare pointers to these strings, so the list has to outlive the function.
    static std::vector<std::string> names;
    std::vector<FaultCase> cases;
    // Reserving the full size keeps the strings where they are; a reallocation would move them and
    // leave the pointers taken so far dangling.
    names.reserve(std::size(steps) * std::size(faults));
    for (const Step& step : steps) {
        for (const auto& [faultName, fault] : faults) {
            names.push_back(std::string(step.name) + faultName);
            cases.push_back({names.back().c_str(), step.path, step.firstSync, step.pulledPage, fault});
        }
    }
    return cases;
}

// GoogleTest needs unique names of letters, digits and underscores here, so the step and fault
// names are joined without a separator.
INSTANTIATE_TEST_SUITE_P(Table, SyncSessionScriptedFaults, testing::ValuesIn(faultCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct BusyCase
{
    const char* name;
    const char* path;
    int busyReplies; // before the service answers normally; -1: every reply is busy
    int retryAfterSeconds;
    bool changeSet; // a sync after an earlier one, which posts a change set instead of the whole file
    int deadlineMs; // the sync's; 0: its own
    int requests;   // to `path`
    bool succeeds;
};

void PrintTo(const BusyCase& c, std::ostream* os)
{
    *os << c.name;
}

class SyncSessionBusyService : public SyncSessionScripted, public testing::WithParamInterface<BusyCase>
{
};

// A busy service (503, the request not taken) delays a sync instead of ending it: the calls that change
// nothing are asked again after the reply's Retry-After, a few times and within the sync's deadline;
// a call that changes the service's copy is never sent twice.
TEST_P(SyncSessionBusyService, WaitsOutTheCallsThatChangeNothing)
{
    const BusyCase& c = GetParam();
    if (c.changeSet) recordEarlierSync();
    deadlineMs = c.deadlineMs;
    // Shared because the handler is copied into the service, and atomic because requests need not
    // arrive on the test's thread.
    auto answered = std::make_shared<std::atomic<int>>(0);
    const std::string path = c.path;
    fake.on("POST", path, [this, c, path, answered](const LoggedRequest&) {
        // The counter gives the number of earlier requests: with 3 busy replies, 0, 1 and 2 are
        // busy and the fourth request is answered. A negative count is busy before the counter is
        // touched.
        if (c.busyReplies < 0 || answered->fetch_add(1) < c.busyReplies) return FakeReply::busy(c.retryAfterSeconds);
        // This handler has replaced the scripted one for its path, so it must give that path's
        // normal answer itself once the busy replies are used up.
        if (path == "/api/sync/getKey")
            return FakeReply::envelope(1, "ok", Json{{"page_size", 100}, {"session_key", kKey}});
        if (path == "/api/sync/pullData") return FakeReply::envelope(1, "ok", firstPull);
        return FakeReply::envelope(1);
    });
    const QStringList before = dump();

    run();

    EXPECT_EQ(requestsTo(path).size(), c.requests);
    if (c.succeeds) {
        EXPECT_EQ(outcomes, QStringList{QStringLiteral("succeeded")});
        EXPECT_EQ(preferences().getString(SyncPrefs::lastSyncKey), QString::fromLatin1(kKey));
        EXPECT_EQ(db->count("cards", {.where = QStringLiteral("id = 1715738500001")}).value(), 1);
    } else {
        ASSERT_EQ(outcomes.size(), 1);
        EXPECT_TRUE(outcomes.first().startsWith(QStringLiteral("failed:"))) << outcomes.first().toStdString();
        EXPECT_EQ(dump(), before);
        // The failing cases stop before the commit, so the service is not told to keep a sync that
        // the collection did not get.
        EXPECT_EQ(paths().filter(QStringLiteral("commit")), QStringList());
    }
    EXPECT_TRUE(scratchEmpty());
}

// Where the sync succeeds, the request count is the busy replies plus the good one, so 3 busy make
// 4. A getKey that stays busy is sent 5 times, the first and 4 repeats, while either form of
// postData is sent once. A Retry-After of 0 keeps most cases quick.
INSTANTIATE_TEST_SUITE_P(
    Table, SyncSessionBusyService,
    testing::Values(BusyCase{"getKeyBusyThreeTimes", "/api/sync/getKey", 3, 0, false, 0, 4, true},
                    BusyCase{"getKeyBusyAfterWaitingASecond", "/api/sync/getKey", 1, 1, false, 0, 2, true},
                    BusyCase{"pullPageBusyTwice", "/api/sync/pullData", 2, 0, false, 0, 3, true},
                    BusyCase{"commitBusyOnce", "/api/sync/commit", 1, 0, false, 0, 2, true},
                    BusyCase{"verificationBusyTwice", "/api/sync/verification", 2, 0, false, 0, 3, true},
                    BusyCase{"getKeyBusyPastTheRepeats", "/api/sync/getKey", -1, 0, false, 0, 5, false},
                    // The first wait would end past the deadline: the sync ends at once instead.
                    BusyCase{"getKeyBusyPastTheDeadline", "/api/sync/getKey", -1, 10, false, 3000, 1, false},
                    BusyCase{"changeSetNeverSentTwice", "/api/sync/postData", -1, 0, true, 0, 1, false},
                    BusyCase{"wholeFileNeverSentTwice", "/api/sync/postData", -1, 0, false, 0, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SyncSessionScripted, FirstSyncUploadsTheWholeFileAndRecordsTheSession)
{
    // A deck time in milliseconds: the check must send it as seconds, 1715738400, while the stored
    // deck keeps the 123 at its end.
    editDocument(QStringLiteral("decks"), [](Json& decks) { decks["1"]["mod"] = 1715738400123LL; });
    const std::string deckBefore = deckEntry(1).dump();
    // Counted before the sync, since the uploaded file is made before the pull adds its card and
    // notes.
    const qint64 cards = db->count("cards").value();
    const qint64 notes = db->count("notes").value();
    firstPull["notes"]["last_id"] = 5000;
    pages[5000] = Json{{"replace", Json::array({noteRow(1715738500010LL)})}, {"last_id", nullptr}};

    run();
    ASSERT_EQ(outcomes, QStringList{QStringLiteral("succeeded")});
    // Two pulls, because the first reply announces page 5000. Commit comes after the last page,
    // and verification after the commit.
    EXPECT_EQ(paths(), (QStringList{"getKey", "postData", "pullData", "pullData", "commit", "verification"}));

    const Json key = bodyOf(requestsTo("/api/sync/getKey").at(0));
    // With no session recorded, the key sent is the text "0".
    EXPECT_EQ(key["last_session_key"], "0");
    EXPECT_FALSE(key.contains("action"));
    EXPECT_TRUE(key["terminal_decks"].is_string());
    EXPECT_EQ(key["user_id"], "u1");
    EXPECT_TRUE(key["terminal_time"].is_number_integer());

    const LoggedRequest upload = requestsTo("/api/sync/postData").at(0);
    const LoggedPart* file = upload.part("file");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->filename, "tempMedia.zip");
    EXPECT_EQ(file->contentType, "application/octet-stream");
    ASSERT_NE(upload.part("session_key"), nullptr);
    EXPECT_EQ(upload.part("session_key")->content, kKey);
    EXPECT_EQ(upload.part("user_id")->content, "u1");
    const QString zip = QDir(homePath()).filePath(QStringLiteral("got.zip"));
    {
        // The block closes the file, so its bytes are written out before the archive is opened by
        // path.
        QFile out(zip);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromStdString(file->content));
    }
    const QString unpacked = QDir(homePath()).filePath(QStringLiteral("unpacked"));
    auto extracted = ZipUtil::extractZipArchive(zip, unpacked);
    ASSERT_TRUE(extracted.ok());
    // The archive holds the database alone, without journal files beside it, so that one file has
    // to contain the complete collection.
    EXPECT_EQ(extracted->written, QStringList{QStringLiteral("collection.anki2")});
    auto copy = DbService::openReadOnly(QDir(unpacked).filePath(QStringLiteral("collection.anki2")));
    ASSERT_TRUE(copy.ok());
    EXPECT_EQ((*copy)->count("cards").value(), cards);
    EXPECT_EQ((*copy)->count("notes").value(), notes);

    const QList<LoggedRequest> pulls = requestsTo("/api/sync/pullData");
    EXPECT_EQ(bodyOf(pulls.at(0))["last_id"], Json("0"));
    EXPECT_EQ(bodyOf(pulls.at(1))["last_id"], Json(5000));

    const Json verification = bodyOf(requestsTo("/api/sync/verification").at(0));
    EXPECT_FALSE(verification.contains("session_key"));
    // The deck list travels as JSON text inside a JSON string, so it takes a second parse.
    const Json decks = Json::parse(verification["terminal_decks"].get<std::string>());
    EXPECT_EQ(decks["1"]["mod"], Json(1715738400));
    // Counted after the sync: the number sent includes the two notes just pulled, which shows that
    // the check describes the collection after the pull.
    EXPECT_EQ(verification["terminal_note_count"], Json(db->count("notes").value()));
    // The conversion to seconds is made on what is sent; the deck in the collection is unchanged
    // to the character.
    EXPECT_EQ(deckEntry(1).dump(), deckBefore);

    EXPECT_EQ(preferences().getString(SyncPrefs::lastSyncKey), QString::fromLatin1(kKey));
    EXPECT_EQ(db->count("notes", {.where = QStringLiteral("id = 1715738500010")}).value(), 1);
    EXPECT_TRUE(statuses.contains(QString::fromUtf8("检查数据中")));
    EXPECT_TRUE(statuses.contains(QString::fromUtf8("下载数据中1")));
    EXPECT_EQ(notices.toasts, QStringList{QString::fromUtf8("数据库同步成功！")});
    EXPECT_TRUE(scratchEmpty());
}

TEST_F(SyncSessionScripted, NotesArePostedInPagesOfTheServersSize)
{
    struct Case
    {
        const char* name;
        // A Json rather than a number, so that a case can send text.
        Json pageSize;
        QList<size_t> posts;
    };
    // 250 notes at 100 give 100, 100 and 50. Zero and the text "20" are ignored in favour of the
    // default of 100; if the text were taken as a number there would be 13 posts.
    const Case cases[] = {{"hundred", 100, {100, 100, 50}},
                          {"fiveHundred", 500, {250}},
                          {"zeroKeepsTheDefault", 0, {100, 100, 50}},
                          {"textKeepsTheDefault", "20", {100, 100, 50}}};
    // Recorded before the notes are added, so they count as new to the service.
    recordEarlierSync();
    for (int i = 0; i < 250; ++i)
        addNote();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.reply("POST", "/api/sync/getKey",
                   FakeReply::envelope(1, "ok", Json{{"page_size", c.pageSize}, {"session_key", kKey}}));
        // Each round starts from the same records, so the same 250 notes go out.
        ASSERT_TRUE(preferences().setString(SyncPrefs::lastSyncKey, QStringLiteral("k0")).ok());
        // Takes the added notes out of the record by their id range. The pulled note, with its
        // 13-digit id, lies outside it and stays recorded.
        ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM note_sync_shadow WHERE id BETWEEN 1000 AND 100000")).ok());
        const size_t before = requestsTo("/api/sync/postData").size();
        statuses.clear();
        outcomes.clear();
        run();
        ASSERT_EQ(outcomes, QStringList{QStringLiteral("succeeded")});
        QList<size_t> posted;
        const QList<LoggedRequest> posts = requestsTo("/api/sync/postData");
        // The log keeps the posts of earlier rounds, so counting starts where this round began.
        for (qsizetype i = qsizetype(before); i < posts.size(); ++i) {
            const Json data = Json::parse(bodyOf(posts.at(i))["data"].get<std::string>());
            // The first post is the change set, an object with its notes under "replace"; the
            // following pages are bare arrays of notes.
            posted << (data.is_array() ? data.size() : data["notes"]["replace"].size());
        }
        EXPECT_EQ(posted, c.posts);
        if (c.posts.size() == 3) {
            const qsizetype one = statuses.indexOf(QString::fromUtf8("上传数据中 1"));
            // indexOf gives -1 for a missing status, so this has to hold before the order of the
            // two means anything.
            EXPECT_GE(one, 0);
            EXPECT_GT(statuses.indexOf(QString::fromUtf8("上传数据中 2")), one);
        }
    }
}

// Titles in another language: the pick still maps to its direction.
class EnglishTitles : public QTranslator
{
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (text == QString::fromUtf8("上传本地数据")) return QStringLiteral("Upload local data");
        if (text == QString::fromUtf8("下载云端数据")) return QStringLiteral("Download cloud data");
        if (text == QString::fromUtf8("合并两端的数据（推荐）")) return QStringLiteral("Merge both (recommended)");
        // A null string tells Qt that there is no translation here, and the source text is used.
        return QString();
    }
    // No file is loaded, so the inherited answer would be true and mark the translator as having
    // nothing to offer.
    bool isEmpty() const override { return false; }
};

TEST_F(SyncSessionScripted, DirectionChoice)
{
    struct Case
    {
        const char* name;
        Json flags;
        // An index into the options offered, not into a fixed list: 0 is merge when merge alone is
        // allowed, and upload when all three are.
        std::optional<int> pick;
        // Left empty where the titles are not compared.
        QStringList titles;
        QString action; // of the second getKey, empty when none is sent
        bool uploadsWholeFile;
    };
    const Json all = {{"upload", true}, {"download", true}, {"merge", true}};
    const Case cases[] = {
        {"onlyMerge",
         {{"upload", false}, {"download", false}, {"merge", true}},
         0,
         {QString::fromUtf8("合并两端的数据（推荐）")},
         QStringLiteral("merge"),
         true},
        {"englishFirstIsUpload",
         all,
         0,
         {QStringLiteral("Upload local data"), QStringLiteral("Download cloud data"),
          QStringLiteral("Merge both (recommended)")},
         QStringLiteral("upload"),
         true},
        {"downloadUploadsNothing", all, 1, {}, QStringLiteral("download"), false},
        {"cancelSendsNothing", all, std::nullopt, {}, QString(), false},
    };
    EnglishTitles english;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool translated = QString::fromLatin1(c.name).startsWith(QLatin1String("english"));
        // Installed around the run because the titles are looked up when the choice is offered,
        // and removed before the next case, which expects the source text.
        if (translated) QCoreApplication::installTranslator(&english);
        // With an earlier sync on record the session would send a change set, so a whole file in
        // the log comes from the chosen direction.
        recordEarlierSync();
        int calls = 0;
        // The first getKey of a round is refused with the flags and the second, sent after the
        // pick, gets its key. The counter is captured by reference, so the next round installs a
        // handler of its own.
        fake.on("POST", "/api/sync/getKey", [&calls, c](const LoggedRequest&) {
            if (calls++ == 0) return FakeReply::envelope(1501, "同步记录已失效，请选择同步方式", c.flags);
            return FakeReply::envelope(1, "ok", Json{{"page_size", 100}, {"session_key", kKey}});
        });
        const size_t before = fake.requestCount();
        host.answers = {c.pick};
        outcomes.clear();
        run();
        if (c.pick) {
            // run() may return as soon as the host is asked, so a round with a pick has to wait on
            // for its outcome.
            ASSERT_TRUE(waitFor([&] { return !outcomes.isEmpty(); }, 15000));
        }
        spin(100);
        if (translated) QCoreApplication::removeTranslator(&english);

        QStringList sent;
        std::vector<LoggedRequest> log = fake.requests();
        for (size_t i = before; i < log.size(); ++i)
            sent << QString::fromStdString(log[i].path).mid(10);
        if (!c.titles.isEmpty()) {
            EXPECT_EQ(host.titles, c.titles);
        }
        if (!c.pick) {
            EXPECT_EQ(sent, QStringList{QStringLiteral("getKey")});
            EXPECT_TRUE(outcomes.isEmpty());
            // A dismissed choice ends without any signal, so the session is closed by hand before
            // the next round.
            session->abandon();
            continue;
        }
        EXPECT_EQ(outcomes, QStringList{QStringLiteral("succeeded")});
        ASSERT_GE(sent.size(), 2);
        // Counted from before: 0 is the refused getKey, 1 the one that carries the action, 2 the
        // first step after it.
        const Json second = bodyOf(log[before + 1]);
        EXPECT_EQ(second["action"], c.action.toStdString());
        EXPECT_EQ(sent.contains(QStringLiteral("postData")), c.uploadsWholeFile);
        EXPECT_EQ(sent.at(2), c.uploadsWholeFile ? QStringLiteral("postData") : QStringLiteral("pullData"));
        if (c.uploadsWholeFile) {
            // A "file" part marks the whole file; a change set is posted as a JSON body.
            EXPECT_NE(log[before + 2].part("file"), nullptr);
        }
    }
}

// The pull asks for "0", 5000 and 6000, and the third request is refused with a choice. Two
// replies have arrived by then, yet the dump is unchanged, since applying waits until the last
// page is in.
TEST_F(SyncSessionScripted, ADirectionAskedForInTheMiddleOfThePullAppliesNothing)
{
    recordEarlierSync();
    firstPull["notes"]["last_id"] = 5000;
    fake.on("POST", "/api/sync/pullData", [this](const LoggedRequest& request) {
        const Json body = bodyOf(request);
        if (body["last_id"] == Json("0")) return FakeReply::envelope(1, "ok", firstPull);
        if (body["last_id"] == Json(5000))
            return FakeReply::envelope(1, "ok", Json{{"replace", Json::array({noteRow(5000)})}, {"last_id", 6000}});
        return FakeReply::envelope(1501, "同步记录已失效，请选择同步方式",
                                   Json{{"upload", true}, {"download", true}, {"merge", true}});
    });
    const QStringList before = dump();
    run();
    EXPECT_EQ(host.asked, QStringList{QString::fromUtf8("同步记录已失效，请选择同步方式")});
    EXPECT_EQ(requestsTo("/api/sync/pullData").size(), 3);
    EXPECT_EQ(dump(), before);
    EXPECT_TRUE(requestsTo("/api/sync/commit").isEmpty());
    EXPECT_TRUE(statuses.contains(QString::fromUtf8("下载数据中2")));
}

// First pull replies of every shape the protocol allows, and a few it does not.
TEST_F(SyncSessionScripted, AFirstPullWithNullMembersEndsNormallyAndOtherShapesStillFail)
{
    struct Case
    {
        const char* name;
        std::function<void(Json&)> shape;
        bool succeeds;
    };
    // A null member means nothing to change and is accepted. A missing member, another type in its
    // place, or null for the whole data ends the sync before anything is applied.
    const Case cases[] = {
        {"notesNull", [](Json& data) { data["notes"] = nullptr; }, true},
        {"everyMemberNull",
         [](Json& data) {
             for (auto& [key, member] : data.items())
                 member = nullptr;
         },
         true},
        {"notesMissing", [](Json& data) { data.erase("notes"); }, false},
        {"notesANumber", [](Json& data) { data["notes"] = 5; }, false},
        {"notesAnArray", [](Json& data) { data["notes"] = Json::array(); }, false},
        {"dataNull", [](Json& data) { data = nullptr; }, false},
    };
    recordEarlierSync();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, since the shape edits it in place.
        firstPull = emptyPull();
        firstPull["cards"]["replace"] = Json::array({cardRow(1715738500001LL, 1715738500000LL)});
        c.shape(firstPull);
        // A page the reply would have to announce: none is ever asked for.
        pages[5000] = Json{{"replace", Json::array({noteRow(1715738500010LL)})}, {"last_id", nullptr}};
        const qsizetype pullsBefore = requestsTo("/api/sync/pullData").size();
        const qsizetype commitsBefore = requestsTo("/api/sync/commit").size();
        const auto keyBefore = preferences().getString(SyncPrefs::lastSyncKey);
        const QStringList before = dump();
        outcomes.clear();
        notices.toasts.clear();

        run();

        EXPECT_EQ(requestsTo("/api/sync/pullData").size(), pullsBefore + 1) << "one page only";
        EXPECT_EQ(db->count("notes", {.where = QStringLiteral("id = 1715738500010")}).value(), 0);
        if (c.succeeds) {
            EXPECT_EQ(outcomes, QStringList{QStringLiteral("succeeded")});
            EXPECT_EQ(requestsTo("/api/sync/commit").size(), commitsBefore + 1);
            // With every member null the card is not part of the reply, so it must be absent
            // although the sync succeeds.
            const bool cardsSent = firstPull["cards"].is_object();
            EXPECT_EQ(db->count("cards", {.where = QStringLiteral("id = 1715738500001")}).value(), cardsSent ? 1 : 0);
        } else {
            EXPECT_EQ(outcomes, QStringList{QString::fromUtf8("failed:同步失败")});
            EXPECT_EQ(dump(), before);
            // A failed pull keeps the earlier key, so the next sync still starts from the last
            // committed session.
            EXPECT_EQ(preferences().getString(SyncPrefs::lastSyncKey), keyBefore);
            EXPECT_EQ(requestsTo("/api/sync/commit").size(), commitsBefore);
        }
        EXPECT_EQ(sqlite3_get_autocommit(db->database()), 1);
        EXPECT_TRUE(scratchEmpty());
        // Removes the pulled card, so that finding it in the next round proves that round's pull.
        ASSERT_TRUE(db->rawUpdate(QStringLiteral("DELETE FROM cards WHERE id = 1715738500001")).ok());
    }
}

TEST_F(SyncSessionScripted, ARepeatedLastIdEndsThePullWithNothingApplied)
{
    recordEarlierSync();
    firstPull["notes"]["last_id"] = 5000;
    // The page for 5000 names 5000 again. Following it would ask for the same page without end, so
    // the sync has to fail after two requests, "0" and 5000, with the first reply left unapplied
    // as well.
    pages[5000] = Json{{"replace", Json::array({noteRow(1715738500010LL)})}, {"last_id", 5000}};
    const QStringList before = dump();
    run();
    EXPECT_EQ(outcomes, QStringList{QString::fromUtf8("failed:同步失败")});
    EXPECT_EQ(requestsTo("/api/sync/pullData").size(), 2);
    EXPECT_EQ(dump(), before);
}

} // namespace
