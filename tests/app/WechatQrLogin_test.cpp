/*
 * Drives the WeChat QR sign-in against a local fake service, firing the one-second timer by hand
 * so that two minutes of polling pass quickly. One loop runs a table of cases: press the button,
 * wait for the code's reply, tick the timer, then compare the polls sent, the token kept and what
 * became of dialog and screen. The request log paces that loop, so replies are matched with
 * requests instead of being waited for by time. Two shorter tests cover a refused code request and
 * the filter on the addresses the dialog may show.
 */
#include "LogCapture.h"
#include "LoginFixture.h"
#include "QtPrinters.h"
#include "component/Route.h"
#include "component/RouteStack.h"
#include "page/Login/QVLoginQrDialog.h"
#include "page/Login/QVLoginWidget.h"

#include <QPointer>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using WechatQr = LoginFixture;

// Fields left out of a row keep these defaults, so a row names just what sets it apart.
struct QrCase
{
    const char* name;
    // A root screen stays open after the sign-in and reports loginBack; a pushed one closes itself
    // instead.
    bool isRoot = true;
    // False leaves qrcode_url out of an otherwise good reply, and then neither the dialog nor the
    // polling may start.
    bool withUrl = true;
    // The poll (counted over all QR codes) whose reply confirms; 0 for none.
    int confirmAt = 0;
    // After this many ticks the WeChat icon is tapped again; 0 for never.
    int newQrAfter = 0;
    bool closeDialogFirst = false;
    // The first poll's reply also confirms, but arrives after the confirming one.
    bool lateFirstReply = false;
    // Set higher than polls in every row, so that a timer which fails to stop shows up as extra
    // polls.
    int ticks = 0;
    int polls = 0;
    bool signedIn = false;
};

// An empty object as user stands for a code not confirmed yet.
Json checkReply(const Json& user)
{
    return Json{{"result_code", 1}, {"result_info", "ok"}, {"data", Json{{"user", user}}}};
}

// One code is polled at most 121 times: of 125 ticks without a confirmation the last four send
// nothing. A new code after 10 ticks starts the count again, so 140 ticks give 10 + 121 = 131
// polls.
TEST_F(WechatQr, PollsOncePerSecondAndSignsInOnConfirmation)
{
    const QrCase cases[] = {
        {.name = "confirmedOnTheLastPoll", .confirmAt = 121, .ticks = 125, .polls = 121, .signedIn = true},
        {.name = "neverConfirmed", .ticks = 125, .polls = 121},
        {.name = "newCodeRestartsTheCount", .newQrAfter = 10, .ticks = 140, .polls = 131},
        {.name = "replyWithoutAddress", .withUrl = false, .ticks = 3, .polls = 0},
        {.name = "confirmedAfterTheDialogClosed",
         .confirmAt = 3,
         .closeDialogFirst = true,
         .ticks = 6,
         .polls = 3,
         .signedIn = true},
        {.name = "lateReplyAfterTheSignIn",
         .confirmAt = 2,
         .lateFirstReply = true,
         .ticks = 5,
         .polls = 2,
         .signedIn = true},
        {.name = "pushedScreenClosesTheDialogThenItself",
         .isRoot = false,
         .confirmAt = 2,
         .ticks = 4,
         .polls = 2,
         .signedIn = true},
    };
    AppState::instance().privacyAgreed = true;
    for (const QrCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log("morvane.net");
        FakeService service;
        DioManager::getInstance().setBaseUrl(service.baseUrl());
        events.clear();
        notices->statuses.clear();
        AppState::instance().tokenString.clear();
        std::atomic<int> codes = 0;
        service.on("GET", "/api/wechat/loginQrcode", [&](const LoggedRequest&) {
            // Numbered states, s1 and then s2, let the checks at the end tell which code a poll
            // belonged to.
            const int code = ++codes;
            Json data{{"state", "s" + std::to_string(code)}, {"data", Json::object()}};
            if (c.withUrl) data["qrcode_url"] = service.baseUrl().toStdString() + "qr/" + std::to_string(code);
            return FakeReply::envelope(1, "ok", data);
        });
        // Atomic because the handler may sit waiting in its own thread while the loop below goes
        // on.
        std::atomic<int> polls = 0;
        std::atomic<bool> release = false;
        service.on("POST", "/api/wechat/check", [&](const LoggedRequest&) {
            const int poll = ++polls;
            if (c.lateFirstReply && poll == 1) {
                // Held until the confirming reply has been handled, so that it arrives after it.
                for (int waited = 0; waited < 10000 && !release; ++waited)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return FakeReply::json(checkReply(user("tok-late", 1)));
            }
            // Polls are numbered from 1, so a confirmAt of 0 matches none.
            if (poll == c.confirmAt) return FakeReply::json(checkReply(user("tok-qr", 21)));
            return FakeReply::json(checkReply(Json::object()));
        });

        AppState::instance().languageCode = QStringLiteral("zh");
        auto* screen = new QVLoginWidget(c.isRoot);
        equip(&screen->state());
        QPointer<Route> screenRoute = app->routerPush(root, screen);
        QVLoginWidgetState& state = screen->state();
        // The screen may be gone by the end of a case, and state, a reference into it, must then
        // not be used; the guarded pointer tells.
        QPointer<QVLoginWidget> watch(screen);
        notices->dismissals = 0;
        state.weixinPressed();
        EXPECT_EQ(notices->statuses.value(0), "获取登录二维码");
        // The code's own reply, not a late dismissal left over from the case before.
        ASSERT_TRUE(waitFor([&] { return repliesTo(log, "api/wechat/loginQrcode") == 1 && notices->dismissals > 0; }));
        notices->dismissals = 0;
        EXPECT_EQ(state.isQrPolling(), c.withUrl);
        EXPECT_EQ(bool(state.qrRoute()), c.withUrl) << "a dialog opens only for a complete reply";
        QPointer<Route> dialog = state.qrRoute();
        if (c.closeDialogFirst) {
            ASSERT_TRUE(dialog);
            EXPECT_TRUE(dialog->tapOutside());
        }

        for (int tick = 1; tick <= c.ticks; ++tick) {
            // The count before the tick shows whether the tick sent a poll, and how many replies
            // to wait for.
            const int sent = sentTo(log, "POST", "api/wechat/check");
            if (timers.fire(1000) == 0) continue;
            // A tick of a stopped run sends nothing.
            if (sentTo(log, "POST", "api/wechat/check") == sent) continue;
            ASSERT_EQ(sentTo(log, "POST", "api/wechat/check"), sent + 1) << "one poll per tick";
            // Each reply is handled before the next tick, except the first one while it is held back.
            const int held = c.lateFirstReply && !release ? 1 : 0;
            // With the first reply held back, tick 1 waits for 0 + 1 - 1 = 0 replies and tick 2
            // for 1 + 1 - 1 = 1, the confirming one.
            ASSERT_TRUE(waitFor([&] { return repliesTo(log, "api/wechat/check") == sent + 1 - held; }));
            if (polls == c.confirmAt) {
                EXPECT_FALSE(AppState::instance().tokenString.isEmpty()) << "the confirmation signs in";
                // Let go only now that a token is set, so that tok-late reaches a screen already
                // signed in.
                release = true;
            }
            if (tick == c.newQrAfter) {
                // The tenth poll has been answered by now, so exactly ten polls carry s1. Once s2
                // is in place the count must be back at zero.
                state.wxQRLogin();
                ASSERT_TRUE(waitFor([&] { return state.qrState() == "s2"; }));
                EXPECT_EQ(state.qrPollCount(), 0);
            }
        }
        // Every reply, the held-back one too, has been handled by now.
        const int sent = sentTo(log, "POST", "api/wechat/check");
        ASSERT_TRUE(waitFor([&] { return repliesTo(log, "api/wechat/check") == sent; }));
        settle();

        EXPECT_EQ(polls, c.polls);
        if (watch) {
            EXPECT_FALSE(watch->state().isQrPolling());
        }
        if (c.newQrAfter) {
            const auto checks = service.requests();
            int first = 0, second = 0;
            for (const LoggedRequest& r : checks) {
                if (r.path != "/api/wechat/check") continue;
                const std::string s = Json::parse(r.body)["state"];
                (s == "s1" ? first : second)++;
            }
            EXPECT_EQ(first, c.newQrAfter);
            EXPECT_EQ(second, 121);
        }
        // Finding tok-late here would mean that the late reply had replaced the finished sign-in.
        EXPECT_EQ(AppState::instance().tokenString, c.signedIn ? "tok-qr" : "");
        if (c.signedIn) {
            EXPECT_EQ(app->sp()->getString(QStringLiteral("authToken")), "tok-qr");
            EXPECT_FALSE(dialog && dialog->isOpen()) << "the dialog is closed";
        }
        EXPECT_EQ(events.count("loginBack"), c.signedIn && c.isRoot ? 1 : 0);
        EXPECT_EQ(screenRoute && screenRoute->isOpen(), !(c.signedIn && !c.isRoot));
        for (const LoggedRequest& r : service.requests())
            EXPECT_NE(r.path, "/api/user/wechatLogin");

        if (screenRoute && screenRoute->isOpen()) screenRoute->close();
        app->popToRoot();
        settle();
    }
}

TEST_F(WechatQr, AFailedCodeRequestDismissesTheIndicatorAfterTheToastAndTheClosedScreenStopsPolling)
{
    fake.reply("GET", "/api/wechat/loginQrcode", FakeReply::envelope(404, "本地服务不支持微信或Apple账号"));
    AppState::instance().privacyAgreed = true;
    QVLoginWidgetState* state = makeState("zh");
    state->weixinPressed();
    ASSERT_TRUE(waitFor([&] { return notices->dismissals > 0; }));
    EXPECT_EQ(notices->toasts, QStringList{"本地服务不支持微信或Apple账号"});
    EXPECT_FALSE(state->isQrPolling());
    EXPECT_FALSE(state->qrRoute());

    fake.reply(
        "GET", "/api/wechat/loginQrcode",
        FakeReply::envelope(
            1, "ok",
            Json{{"qrcode_url", fake.baseUrl().toStdString() + "qr"}, {"state", "s"}, {"data", Json::object()}}));
    fake.reply("POST", "/api/wechat/check", FakeReply::json(checkReply(Json::object())));
    // Called on the same state, which shows that a refused code does not block the next request.
    state->wxQRLogin();
    ASSERT_TRUE(waitFor([&] { return state->isQrPolling(); }));
    timers.fire(1000);
    ASSERT_TRUE(waitFor([&] { return requestsTo("/api/wechat/check").size() == 1; }));
    // The timer must end with the state it calls into: the fire after this finds nothing to run.
    delete state;
    EXPECT_EQ(timers.fire(1000), 0);
}

TEST(WechatQrDialog, ShowsOnlyWebAddressesWithAHost)
{
    const struct
    {
        const char* url;
        bool shown;
    } cases[] = {
        {"https://open.example.org/connect/qrconnect?state=s1", true},
        {"http://127.0.0.1:8080/qr/1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<p>x</p>", false},
        {"qrc:/assets/images/weixin_login.png", false},
        {"https://", false},
        {"open.example.org/qr", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QVLoginQrDialog::acceptsAddress(QUrl(QString::fromUtf8(c.url), QUrl::StrictMode)), c.shown) << c.url;
}

} // namespace
