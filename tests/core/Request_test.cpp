/*
 * Runs the request, upload and download helpers against a local fake service and watches what
 * reaches each side. The fixture points the shared DioManager at the fake, fills the session in
 * AppState and counts callbacks, toasts, status messages and sign-out events. A test sets up a
 * reply, starts a call, lets the event loop run with waitFor() until an outcome is there, and then
 * compares the counts. The download tests build on the same fixture and add file and progress
 * checks, while the Redaction tests call redact() directly. After each fixture test the captured
 * log is searched for the planted secrets.
 */
#include "FakeService.h"
#include "LogCapture.h"
#include "NestedJson.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "TempHome.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "common/net/DioManager.h"
#include "common/net/ReplyUtil.h"
#include "common/net/request.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <atomic>
#include <memory>
#include <stdexcept>

namespace {

// These three are planted in headers and parameters and searched for in the log afterwards, so
// they have to be texts that would not turn up there by chance.
const char* kToken = "tok-SECRET-123";
const char* kPhone = "13800138000";
const char* kCode = "864219";
// The length is given explicitly: 4 signature bytes and 14 characters of text make 18.
const QByteArray kPackage("PK\x03\x04 package bytes", 18);

class RequestTest : public TempHome
{
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        log = std::make_unique<LogCapture>("morvane.net");
        DioManager& dio = DioManager::getInstance();
        // DioManager and AppState are shared by the whole process. Tests here clear the address,
        // shorten a time-out and empty the token, so the values are set again before each one.
        dio.setBaseUrl(fake.baseUrl());
        // The connect time-out and then the receive time-out, in milliseconds.
        dio.mainConfig = {65000, 600000};
        dio.downloadConfig = {30000, 60000};
        dio.uploadConfig = {15000, 260000};
        AppState& state = AppState::instance();
        state.tokenString = QString::fromLatin1(kToken);
        state.appVersion = QStringLiteral("0.1.0");
        state.deviceModel = QStringLiteral("debian x86_64");
        state.deviceVersion = QStringLiteral("12");
        state.languageCode = QStringLiteral("en");
        loginOuts = 0;
        EventBusUtils::getInstance().listen(&context, [this](const EventFn& e) {
            // Counts only the sign-out event and lets other events pass.
            if (e.name() == QLatin1String("loginOut")) ++loginOuts;
        });
    }

    // Runs for the derived download tests as well, so their log lines are held to the same rule.
    void TearDown() override
    {
        // No row may leave a secret in the log: the token, a header value or a redacted parameter.
        for (const QString& line : log->lines()) {
            for (const char* secret : {kToken, kPhone, kCode})
                EXPECT_FALSE(line.contains(QString::fromLatin1(secret))) << line.toStdString();
        }
        log.reset();
        TempHome::TearDown();
    }

    // Shared between the test and both callbacks. The callbacks hold it by shared_ptr, so a late
    // one still has a valid place to write.
    struct Calls
    {
        int success = 0;
        int error = 0;
        // The body handed to the latest success callback; an error leaves it alone.
        Json body;
    };

    // Starts the call and returns at once with counters at zero; they move only when the event
    // loop runs.
    std::shared_ptr<Calls> post(const QString& path, const Json& params)
    {
        auto calls = std::make_shared<Calls>();
        request::postRequestResponse(
            &context, path, params, [calls](const Json& b) { ++calls->success, calls->body = b; },
            [calls] { ++calls->error; });
        return calls;
    }

    std::shared_ptr<Calls> get(const QString& path, const Json& params)
    {
        auto calls = std::make_shared<Calls>();
        request::getRequestResponse(
            &context, path, params, [calls](const Json& b) { ++calls->success, calls->body = b; },
            [calls] { ++calls->error; });
        return calls;
    }

    // True from the first outcome on, and still true after a second one, so a call that reports
    // twice is caught by the exact counts and not by an endless wait.
    static bool ended(const std::shared_ptr<Calls>& c) { return c->success + c->error > 0; }

    FakeService fake;
    // Stands for the screen a request belongs to; the helpers take it as the owner of their
    // callbacks.
    QObject context;
    RecordingNotices notices;
    std::unique_ptr<LogCapture> log;
    int loginOuts = 0;
};

struct EnvelopeCase
{
    const char* name;
    // Selects the helper as well as the method, because the two treat the same envelope
    // differently.
    bool isGet;
    FakeReply reply;
    int success;
    int error;
    // Toasts and status messages are collected separately, as one reply can cause both.
    QStringList toasts;
    QStringList statuses;
    int loginOuts;
};

TEST_F(RequestTest, EnvelopeRulesForPostAndGet)
{
    // With both texts present, result_info becomes the toast and message the status. A null
    // message causes no status and no error.
    Json withMessage = Json::parse(R"({"result_code":500,"result_info":"服务繁忙","message":"稍后再试","data":{}})");
    Json nullMessage = Json::parse(R"({"result_code":500,"result_info":"服务繁忙","message":null})");
    // Code 404 still succeeds for POST but fails for GET, with the same toast. Code 401 fails a
    // POST. Code -1 signs out once in both, yet counts as success for POST and as error for GET.
    // Replies that cannot be read as an envelope end in the error callback with a general toast,
    // which differs between the two helpers.
    const EnvelopeCase cases[] = {
        {"postSuccess", false, FakeReply::envelope(1), 1, 0, {}, {}, 0},
        {"postOtherCodeStillSucceeds", false, FakeReply::envelope(404, "没有找到"), 1, 0, {"没有找到"}, {}, 0},
        {"postSignedOutEnds", false, FakeReply::envelope(401, "请登录"), 0, 1, {"请登录"}, {}, 0},
        {"postSessionEndedSignsOut", false, FakeReply::envelope(-1, "登录过期"), 1, 0, {"登录过期"}, {}, 1},
        {"postHttp500", false, FakeReply::json(Json::object(), 500), 0, 1, {"网络错误～"}, {}, 0},
        {"postMalformed",
         false,
         FakeReply::raw("{\"result_code\": 1,", 200, "application/json"),
         0,
         1,
         {"网络错误～"},
         {},
         0},
        {"postNestedTooDeep",
         false,
         FakeReply::raw("{\"result_code\": 1, \"data\": " + nestedArrays(100000) + "}", 200, "application/json"),
         0,
         1,
         {"网络错误～"},
         {},
         0},
        {"postCodeNotInteger", false, FakeReply::json(Json{{"result_code", "1"}}), 0, 1, {"网络错误～"}, {}, 0},
        {"postDropped", false, FakeReply::drop(), 0, 1, {"网络错误～"}, {}, 0},
        {"getSuccess", true, FakeReply::envelope(1), 1, 0, {}, {}, 0},
        {"getNotFound", true, FakeReply::envelope(404, "没有找到"), 0, 1, {"没有找到"}, {}, 0},
        {"getSessionEnded", true, FakeReply::envelope(-1, "登录过期"), 0, 1, {"登录过期"}, {}, 1},
        {"getMessageToStatus", true, FakeReply::json(withMessage), 0, 1, {"服务繁忙"}, {"稍后再试"}, 0},
        {"getNullMessage", true, FakeReply::json(nullMessage), 0, 1, {"服务繁忙"}, {}, 0},
        {"getHttp500", true, FakeReply::raw("oops", 500), 0, 1, {"请求出错～"}, {}, 0},
        {"getHttp401Body", true, FakeReply::json(Json{{"code", 401}}, 401), 0, 1, {"请求出错～"}, {}, 0},
        {"getNotAnObject", true, FakeReply::raw("[1, 2]", 200, "application/json"), 0, 1, {"请求出错～"}, {}, 0},
    };
    for (const EnvelopeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by the rows, so what the row before left behind is cleared first.
        notices.toasts.clear();
        notices.statuses.clear();
        loginOuts = 0;
        const std::string path = std::string("/api/case/") + c.name;
        // The fake wants the path with its leading slash. The helpers get it without one, since
        // the base address already ends in a slash.
        fake.reply(c.isGet ? "GET" : "POST", path, c.reply);
        auto calls = c.isGet ? get(QString::fromStdString(path.substr(1)), Json{{"k", 1}})
                             : post(QString::fromStdString(path.substr(1)), Json{{"k", 1}});
        ASSERT_TRUE(waitFor([&] { return ended(calls); }));
        settle(); // a second callback or a late event would show up here
        EXPECT_EQ(calls->success, c.success);
        EXPECT_EQ(calls->error, c.error);
        EXPECT_EQ(notices.toasts, c.toasts);
        EXPECT_EQ(notices.statuses, c.statuses);
        EXPECT_EQ(loginOuts, c.loginOuts);
    }
}

TEST_F(RequestTest, SuccessBodyArrivesInItsOrder)
{
    Json data = Json::object();
    // z goes in before a on purpose: an object that sorts its keys would deliver a first and fail
    // the check below.
    data["z"] = 1;
    // Too large for 32 bits, so a narrowed integer would come back changed.
    data["a"] = 1700000000123456LL;
    fake.reply("GET", "/api/order", FakeReply::envelope(1, "ok", data));
    auto calls = get("api/order", Json::object());
    ASSERT_TRUE(waitFor([&] { return ended(calls); }));
    EXPECT_EQ(calls->body["data"].begin().key(), "z");
    EXPECT_EQ(calls->body["data"]["a"].get<qint64>(), 1700000000123456LL);
}

TEST_F(RequestTest, HeadersCarryTheSessionAndNullOnesAreLeftOut)
{
    fake.reply("POST", "/api/h", FakeReply::envelope(1));
    auto first = post("api/h", Json::object());
    ASSERT_TRUE(waitFor([&] { return ended(first); }));
    LoggedRequest r = fake.requests().back();
    EXPECT_EQ(r.header("token"), kToken);
    EXPECT_EQ(r.header("device"), "4");
    EXPECT_EQ(r.header("appVersion"), "0.1.0");
    EXPECT_EQ(r.header("deviceModel"), "debian x86_64");
    EXPECT_EQ(r.header("deviceVersion"), "12");
    // The service answers in the interface's language.
    EXPECT_EQ(r.header("Accept-Language"), "en");

    // A null text drops the header altogether, while the empty token below is a real value that
    // stands for being signed out.
    AppState::instance().deviceModel = QString();
    AppState::instance().tokenString = QStringLiteral(""); // signed out: the empty text
    auto second = post("api/h", Json::object());
    ASSERT_TRUE(waitFor([&] { return ended(second); }));
    r = fake.requests().back();
    EXPECT_FALSE(r.header("deviceModel").has_value());
    // The HTTP client sends no header for an empty value; the service reads both alike.
    EXPECT_EQ(r.header("token").value_or(""), "");
}

TEST_F(RequestTest, ParametersBecomeQueryOrBodyAndEmptyOnesSendNothing)
{
    fake.reply("GET", "/api/q", FakeReply::envelope(1));
    fake.reply("POST", "/api/p", FakeReply::envelope(1));
    // The address brings a query of its own, which must survive next to the parameters. The plus,
    // space and ampersand have to be escaped, or the keyword would be split or altered.
    auto a = get("api/q?page=2", Json{{"keyword", "a+b c&d"}, {"n", 3}});
    auto b = get("api/q", Json::object());
    auto c = post("api/p", Json::object());
    auto d = post("api/p", Json{{"phone", kPhone}, {"code", kCode}, {"name", "小明"}});
    // The four calls run at the same time and may arrive in a different order, so the requests are
    // told apart below by method and by whether they carry a query or a body.
    ASSERT_TRUE(waitFor([&] { return ended(a) && ended(b) && ended(c) && ended(d); }));
    // Hides the fixture's log capture within this test; TearDown still reads the member.
    const auto log = fake.requests();
    ASSERT_EQ(log.size(), 4u);
    std::vector<LoggedRequest> gets, posts;
    for (const auto& r : log)
        (r.method == "GET" ? gets : posts).push_back(r);
    const auto& withQuery = gets[0].query.size() ? gets[0] : gets[1];
    const auto& withoutQuery = gets[0].query.size() ? gets[1] : gets[0];
    EXPECT_EQ(withQuery.queryValue("page"), "2");
    EXPECT_EQ(withQuery.queryValue("keyword"), "a+b c&d");
    EXPECT_EQ(withQuery.queryValue("n"), "3");
    EXPECT_TRUE(withoutQuery.query.empty());
    const auto& emptyPost = posts[0].body.empty() ? posts[0] : posts[1];
    const auto& fullPost = posts[0].body.empty() ? posts[1] : posts[0];
    // Empty parameters send no body at all, not even an empty JSON object.
    EXPECT_TRUE(emptyPost.body.empty());
    EXPECT_EQ(Json::parse(fullPost.body)["name"], "小明");
}

TEST_F(RequestTest, NoServiceAddressFailsThroughTheFailurePath)
{
    DioManager::getInstance().setBaseUrl(QString());
    auto calls = post("api/x", Json::object());
    // Read before the event loop has run: a callback made from inside the call itself would
    // already have counted.
    EXPECT_EQ(calls->error, 0) << "the outcome still arrives asynchronously";
    ASSERT_TRUE(waitFor([&] { return ended(calls); }));
    EXPECT_EQ(calls->error, 1);
    EXPECT_EQ(notices.toasts, QStringList{"网络错误～"});
    EXPECT_EQ(fake.requestCount(), 0u);
}

TEST_F(RequestTest, ReceiveTimeoutEndsAStalledCall)
{
    // The connect time-out is far past the bound: only the receive time-out can end the call within it.
    DioManager::getInstance().mainConfig = {120000, 200};
    fake.reply("GET", "/api/slow", FakeReply::stall());
    QElapsedTimer timer;
    timer.start();
    auto calls = get("api/slow", Json::object());
    // The wait is longer than the 30 seconds checked below but shorter than the connect time-out,
    // so the latter cannot be what ends the call.
    ASSERT_TRUE(waitFor([&] { return ended(calls); }, 60000));
    EXPECT_EQ(calls->error, 1);
    EXPECT_LT(timer.elapsed(), 30000);
    EXPECT_EQ(notices.toasts, QStringList{"请求出错～"});
}

TEST_F(RequestTest, ThrowingSuccessCallbackBecomesTheFailurePath)
{
    fake.reply("POST", "/api/t", FakeReply::envelope(1));
    int success = 0, error = 0;
    request::postRequestResponse(
        &context, "api/t", Json::object(),
        [&](const Json&) {
            ++success;
            // The helper has to catch this, since Qt does not support exceptions passing through
            // its event loop. The call then counts once as success and once as error, and the user
            // sees the failure toast.
            throw std::runtime_error("screen fell over");
        },
        [&] { ++error; });
    ASSERT_TRUE(waitFor([&] { return error > 0; }));
    EXPECT_EQ(success, 1);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(notices.toasts, QStringList{"网络错误～"});
}

TEST_F(RequestTest, ClosedScreenIsNeverCalledBack)
{
    FakeReply slow = FakeReply::envelope(1);
    // Keeps the reply outstanding long enough for the screen to be closed in between.
    slow.delayMs = 300;
    fake.reply("GET", "/api/delayed", slow);
    int calls = 0;
    auto screen = std::make_unique<QObject>();
    request::getRequestResponse(
        screen.get(), "api/delayed", Json::object(), [&](const Json&) { ++calls; }, [&] { ++calls; });
    // Waits until the service has the request, so the screen closes on a call that is really under
    // way and not on one still to be sent.
    ASSERT_TRUE(waitFor([&] { return fake.requestCount() == 1; }));
    int ended = 0;
    // Listens on the network client itself, because the callbacks must stay silent and so cannot
    // tell when the request ended.
    QObject::connect(&DioManager::getInstance().mainClient(), &QNetworkAccessManager::finished, &context,
                     [&] { ++ended; });
    screen.reset();
    // Checked without waiting: destroying the owner has to end the request before reset() returns.
    EXPECT_EQ(ended, 1) << "closing the screen ends its request at once";
    settle();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(notices.toasts.isEmpty());
}

TEST_F(RequestTest, UploadSendsTheFileByItsBaseNameAndItsType)
{
    // The folders show that only the last part of the path is sent, and the space must survive in
    // the part's file name.
    const QString path = pathIn("folder/sub/deck 1.apkg");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kPackage);
    file.close();
    // Sent with code 0 instead of the usual 1. Upload hands the reply over unjudged, so the caller
    // has to look at result_code itself.
    Json data{{"filePath", "https://files.example/u/deck.apkg"}, {"fileSize", 20}};
    fake.reply("POST", "/api/element/uploadedFile", FakeReply::envelope(0, "stored", data));

    // The kind of upload travels as a number in text form: "file" becomes "2" and "image" becomes
    // "1".
    for (const auto& [type, expected] : {std::pair{"file", "2"}, std::pair{"image", "1"}}) {
        SCOPED_TRACE(type);
        std::optional<Json> reply;
        request::upload(
            &context, QString::fromLatin1(type), path, [&](const Json& j) { reply = j; }, [] {});
        ASSERT_TRUE(waitFor([&] { return reply.has_value(); }));
        EXPECT_EQ((*reply)["data"]["fileSize"], 20) << "passed whole, whatever its result_code";
        const LoggedRequest r = fake.requests().back();
        const LoggedPart* filePart = r.part("file");
        // Asserted before use, since part() gives a null pointer when the form has no such field.
        ASSERT_NE(filePart, nullptr);
        EXPECT_EQ(filePart->filename, "deck 1.apkg");
        EXPECT_EQ(filePart->content, kPackage.toStdString());
        ASSERT_NE(r.part("uploaded_type"), nullptr);
        EXPECT_EQ(r.part("uploaded_type")->content, expected);
        EXPECT_EQ(r.header("token"), kToken);
        EXPECT_EQ(r.header("device"), "4");
    }

    int errors = 0;
    request::upload(
        &context, "file", pathIn("missing.apkg"), [](const Json&) {}, [&] { ++errors; });
    ASSERT_TRUE(waitFor([&] { return errors == 1; }));
    // Still the two uploads from the loop above; the missing file ended in the error callback
    // without a request.
    EXPECT_EQ(fake.requestCount(), 2u) << "an unreadable file is never posted";
}

class DownloadTest : public RequestTest
{
protected:
    struct Run
    {
        // The fractions in the order they were reported, empty if there were none.
        QList<double> progress;
        int success = 0;
        int error = 0;
    };

    // Builds the absolute address that download() expects from a path of the fake, dropping the
    // slash the base address already has.
    std::shared_ptr<Run> start(const std::string& path, const QString& target)
    {
        auto run = std::make_shared<Run>();
        request::download(
            &context, QUrl(fake.baseUrl() + QString::fromStdString(path.substr(1))), target,
            [run](double f) { run->progress.append(f); }, [run] { ++run->success; }, [run] { ++run->error; });
        return run;
    }
    static bool done(const std::shared_ptr<Run>& r) { return r->success + r->error > 0; }

    // A missing file and an empty one both read as empty, so the tests compare with content that
    // is not empty or check existence separately.
    QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(DownloadTest, WritesThroughAPartFileAndReportsProgress)
{
    const std::string payload(300000, 'x');
    fake.reply("GET", "/files/deck.apkg", FakeReply::raw(payload, 200, "application/octet-stream"));
    const QString target = pathIn("deck.apkg");
    auto run = start("/files/deck.apkg", target);
    ASSERT_TRUE(waitFor([&] { return done(run); }));
    EXPECT_EQ(run->success, 1);
    EXPECT_EQ(read(target).size(), qsizetype(payload.size()));
    // The data is collected under the .part name, and a finished download must leave only the
    // target behind.
    EXPECT_FALSE(QFile::exists(target + ".part"));
    ASSERT_FALSE(run->progress.isEmpty());
    EXPECT_DOUBLE_EQ(run->progress.last(), 1.0);
    // Equal neighbours are allowed, but the fraction may not go back.
    EXPECT_TRUE(std::is_sorted(run->progress.begin(), run->progress.end()));
    EXPECT_EQ(fake.requests().back().header("token"), kToken);
    EXPECT_FALSE(fake.requests().back().header("device").has_value()) << "downloads carry the token only";
}

TEST_F(DownloadTest, TheTokenGoesOnlyToTheServicesSchemeHostAndPort)
{
    fake.reply("GET", "/files/a.bin", FakeReply::raw("bytes", 200, "application/octet-stream"));
    FakeService elsewhere;
    elsewhere.reply("GET", "/files/a.bin", FakeReply::raw("bytes", 200, "application/octet-stream"));
    // The same file by three addresses: the service itself, the same port under the name
    // localhost, and a second fake on its own port. The first two reach one server, so only the
    // host name in the address can explain the missing token.
    const QString addresses[] = {fake.baseUrl() + "files/a.bin",
                                 QStringLiteral("http://localhost:%1/files/a.bin").arg(fake.port()),
                                 elsewhere.baseUrl() + "files/a.bin"};
    for (const QString& address : addresses) {
        int ended = 0;
        request::download(
            &context, QUrl(address), pathIn("a.bin"), [](double) {}, [&] { ++ended; }, [&] { ++ended; });
        // Waits for each download before starting the next, because a second one would be refused
        // while the first is running.
        ASSERT_TRUE(waitFor([&] { return ended == 1; }));
    }
    ASSERT_EQ(fake.requests().size(), 2u);
    EXPECT_EQ(fake.requests()[0].header("token"), kToken);
    EXPECT_FALSE(fake.requests()[1].header("token").has_value()) << "another host name";
    ASSERT_EQ(elsewhere.requests().size(), 1u);
    EXPECT_FALSE(elsewhere.requests()[0].header("token").has_value()) << "another port";
}

TEST_F(DownloadTest, OnlyStatus200SucceedsAndAFailureKeepsTheOldFile)
{
    // The target exists beforehand, so each failing row can show that the old content was not
    // touched.
    const QString target = pathIn("kept.apkg");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const struct
    {
        const char* name;
        FakeReply reply;
    } cases[] = {
        {"partialContent", FakeReply::raw("partial", 206, "application/octet-stream")},
        {"serverError", FakeReply::raw("oops", 500)},
        {"dropped", FakeReply::drop()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("/files/") + c.name;
        fake.reply("GET", path, c.reply);
        auto run = start(path, target);
        ASSERT_TRUE(waitFor([&] { return done(run); }));
        EXPECT_EQ(run->error, 1);
        EXPECT_EQ(read(target), QByteArray("old"));
        EXPECT_FALSE(QFile::exists(target + ".part"));
    }
}

// A busy service (503) took nothing: the file is asked again after the reply's Retry-After, a few
// times and within the caller's deadline, and the busy replies' bodies never reach the file.
TEST_F(DownloadTest, BusyRepliesAreAskedAgainAFewTimesWithinTheDeadline)
{
    const QString target = pathIn("kept.bin");
    const struct
    {
        const char* name;
        int busyReplies; // -1: every reply
        int retryAfterSeconds;
        int deadlineMs; // 0: none
        // Requests expected in this row, the first one included.
        size_t requests;
        bool succeeds;
    } cases[] = {
        {"busyTwiceThenServed", 2, 0, 0, 3, true},
        {"busyPastTheRepeats", -1, 0, 0, 1 + ReplyUtil::BusyRepeats::kMaxRepeats, false},
        {"firstWaitPastTheDeadline", -1, 10, 2000, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written again for each row, since a row that succeeds replaces the file.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        const std::string path = std::string("/files/") + c.name;
        // The counter sits behind a shared pointer so that copies of the handler count together,
        // and it outlives this round of the loop.
        auto answered = std::make_shared<std::atomic<int>>(0);
        fake.on("GET", path, [c, answered](const LoggedRequest&) {
            // With busyReplies at 2, the counter yields 0 and 1 for two busy replies and then 2,
            // which serves the file: three requests in all. A negative value stays busy without
            // counting.
            if (c.busyReplies < 0 || answered->fetch_add(1) < c.busyReplies)
                return FakeReply::busy(c.retryAfterSeconds);
            return FakeReply::raw("served", 200, "application/octet-stream");
        });
        const size_t before = fake.requestCount();
        // Started directly and not through start(), which has no parameter for a deadline.
        auto run = std::make_shared<Run>();
        request::download(
            &context, QUrl(fake.baseUrl() + QString::fromStdString(path.substr(1))), target, [](double) {},
            [run] { ++run->success; }, [run] { ++run->error; },
            c.deadlineMs ? QDeadlineTimer(c.deadlineMs) : QDeadlineTimer(QDeadlineTimer::Forever));
        ASSERT_TRUE(waitFor([&] { return done(run); }, 30000));
        settle();
        EXPECT_EQ(fake.requestCount() - before, c.requests);
        EXPECT_EQ(run->success, c.succeeds ? 1 : 0);
        EXPECT_EQ(read(target), c.succeeds ? QByteArray("served") : QByteArray("old"));
        EXPECT_FALSE(QFile::exists(target + ".part"));
        // The flag must be down again after success and failure alike; left up, it would make the
        // next download fail at once.
        EXPECT_FALSE(DioManager::getInstance().downloadRunning);
    }
}

TEST_F(DownloadTest, SecondDownloadWhileOneRunsFailsAtOnceAndUnknownTotalsReportNothing)
{
    FakeReply chunked = FakeReply::events({"aaaa", "bbbb", "cccc"});
    chunked.contentType = "application/octet-stream";
    // The gaps between the pieces keep the first download running while the second is tried.
    chunked.chunkGapMs = 100;
    fake.reply("GET", "/files/slow", chunked);
    auto first = start("/files/slow", pathIn("a.bin"));
    // Goes to another target, so the refusal is about the running download and not about the file.
    auto second = start("/files/slow", pathIn("b.bin"));
    ASSERT_TRUE(waitFor([&] { return done(second); }, 1000));
    EXPECT_EQ(second->error, 1);
    // The refused call must not disturb the one under way, which goes on to deliver all three
    // pieces.
    EXPECT_FALSE(done(first));
    ASSERT_TRUE(waitFor([&] { return done(first); }));
    EXPECT_EQ(first->success, 1);
    EXPECT_EQ(read(pathIn("a.bin")), QByteArray("aaaabbbbcccc"));
    EXPECT_TRUE(first->progress.isEmpty()) << "no total announced: no fraction";

    // Shows that the block ends with the first download.
    auto third = start("/files/slow", pathIn("c.bin"));
    ASSERT_TRUE(waitFor([&] { return done(third); }));
    EXPECT_EQ(third->success, 1);
}

TEST(Redaction, HidesSecretsAtAnyDepth)
{
    const Json in = Json::parse(R"({"phone":"138","code":"1234","nested":{"session_key":"k","keep":"v"},
                                    "list":[{"receipt_data":"r"}],"accessToken":"t","page":2,
                                    "mobile":"139","captcha":"5678","wechat_code":"w","Invite_Code":"i",
                                    "result_code":-1,"barcode":"b","last_session_key":"l",
                                    "identity_card":"110101199003077777","card_num":146,
                                    "id_card":"1101","bank_account":"62","card_front_img":"2"})");
    const Json out = request::redact(in);
    // Names match regardless of case, as Invite_Code shows, and also with a prefix, as
    // last_session_key does.
    for (const char* key : {"mobile", "captcha", "wechat_code", "Invite_Code", "last_session_key", "identity_card",
                            "id_card", "bank_account"})
        EXPECT_EQ(out[key], "***") << key;
    // A deck's card count is no secret.
    EXPECT_EQ(out["card_num"], 146);
    // Containing "code" or "card" is not enough to hide a value: result_code, barcode, card_num
    // and card_front_img stay readable.
    EXPECT_EQ(out["result_code"], -1);
    EXPECT_EQ(out["barcode"], "b");
    EXPECT_EQ(out["card_front_img"], "2");
    EXPECT_EQ(out["phone"], "***");
    EXPECT_EQ(out["code"], "***");
    EXPECT_EQ(out["nested"]["session_key"], "***");
    EXPECT_EQ(out["nested"]["keep"], "v");
    // Objects inside arrays are searched too.
    EXPECT_EQ(out["list"][0]["receipt_data"], "***");
    EXPECT_EQ(out["accessToken"], "***");
    EXPECT_EQ(out["page"], 2);
}

} // namespace

namespace {

TEST(Redaction, HidesPayoutAccountsApplicantsAndLongNumbersButKeepsIdsTimesAndCounts)
{
    struct Case
    {
        const char* name;
        // Decides how some names are treated: "name" is hidden in a creator application but kept
        // when a deck is published.
        const char* path;
        const char* in;
        const char* out;
    };
    // In free text the 7 digits of 1234567 stay while the longer numbers are hidden. The 8 digits
    // under usn are hidden too, but ids and times keep theirs because of their key. A value that
    // is itself JSON text is treated by the same rules inside: its id and mod stay, and only the
    // number in desc is replaced.
    const Case cases[] = {
        {"payoutAccount", "api/user/bindUserWithdrawAccount",
         R"({"user_id":"1","alipay_account":"6222021234567890123","alipay_real_name":"Test Writer"})",
         R"({"user_id":"1","alipay_account":"***","alipay_real_name":"***"})"},
        {"creatorApplication", "api/resource/newApplyForResourceCreator",
         R"({"user_id":"7","name":"Wang Fang","introduction":"I teach","identity_card":"110101199003077777",
             "previous_works_link":"https://example.org/w","card_front_img":"2"})",
         R"({"user_id":"7","name":"***","introduction":"***","identity_card":"***","previous_works_link":"***",
             "card_front_img":"2"})"},
        {"deckNameElsewhere", "api/resource/publish", R"({"name":"Spanish verbs","card_num":146})",
         R"({"name":"Spanish verbs","card_num":146})"},
        {"digitsInFreeText", "api/feedback", R"({"text":"call 13800138000 or 1234567","list":["62220212345678"]})",
         R"({"text":"call *** or 1234567","list":["***"]})"},
        {"idsAndTimesKeepTheirDigits", "api/sync/getKey",
         R"({"terminal_id":"1700000000123","did":"1700000000456","create_time":"20261217124500","mod":"1700000000",
             "usn":"12345678"})",
         R"({"terminal_id":"1700000000123","did":"1700000000456","create_time":"20261217124500","mod":"1700000000",
             "usn":"***"})"},
        {"deckListCarriedAsText", "api/sync/getKey",
         R"({"terminal_decks":"{\"1\":{\"id\":1700000000123,\"mod\":1797520619,\"desc\":\"call 13800138000\"}}"})",
         R"({"terminal_decks":"{\"1\":{\"id\":1700000000123,\"mod\":1797520619,\"desc\":\"call ***\"}}"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are compared as parsed JSON, so the line breaks in the expected texts do not
        // matter.
        EXPECT_EQ(request::redact(Json::parse(c.in), QString::fromLatin1(c.path)), Json::parse(c.out));
    }
}

TEST_F(RequestTest, LogOfAPayoutAccountAndACreatorApplicationHoldsNoNumberOrRealName)
{
    fake.reply("POST", "/api/user/bindUserWithdrawAccount", FakeReply::envelope(1));
    fake.reply("POST", "/api/resource/newApplyForResourceCreator", FakeReply::envelope(1));
    fake.reply("POST", "/api/resource/publish", FakeReply::envelope(1));
    // Started together, so the log holds the lines of all three calls before it is read.
    auto bind =
        post(QStringLiteral("api/user/bindUserWithdrawAccount"),
             Json{{"user_id", "1"}, {"alipay_account", "6222021234567890123"}, {"alipay_real_name", "Test Writer"}});
    auto apply =
        post(QStringLiteral("api/resource/newApplyForResourceCreator"), Json{{"user_id", "1"},
                                                                             {"name", "Wang Fang"},
                                                                             {"introduction", "Ten years of Latin"},
                                                                             {"identity_card", "110101199003077777"}});
    auto publish = post(QStringLiteral("api/resource/publish"), Json{{"name", "Latin"}, {"card_num", 146}});
    ASSERT_TRUE(waitFor([&] { return ended(bind) && ended(apply) && ended(publish); }));
    // Joined with line breaks, so digits at the end of one line and the start of the next cannot
    // form a long number.
    const QString all = log->lines().join(QLatin1Char('\n'));
    // Eight or more digits in a row anywhere fail the test, whichever field they came from.
    EXPECT_FALSE(all.contains(QRegularExpression(QStringLiteral("\\d{8,}")))) << all.toStdString();
    for (const char* clear : {"Test Writer", "Wang Fang", "Ten years of Latin"})
        EXPECT_FALSE(all.contains(QString::fromLatin1(clear))) << clear;
    // Proves that parameters are logged at all; with an empty log the checks above would pass
    // without showing anything.
    EXPECT_TRUE(all.contains(QStringLiteral("\"card_num\":146"))) << all.toStdString();
}

} // namespace
