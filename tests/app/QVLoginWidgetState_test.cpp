/*
 * Drives the login state object, mostly without its widget, and checks the requests it sends, the
 * notices it shows and the session it leaves behind. A typical test sets the fake service's reply,
 * makes a state for a language, fills in account and code, presses a control, then waits for the
 * request or for the logged reply before it checks. Consent lives in the AppState singleton, not
 * in the state object, so a test that wants a request to go out grants it before the press.
 * Countdown time moves only when a test calls timers.fire(1000). That nothing was sent is checked
 * after a short spin of the event loop.
 */
#include "AppTranslator.h"
#include "LogCapture.h"
#include "LoginFixture.h"
#include "QtPrinters.h"
#include "component/CodeCountdown.h"
#include "component/Route.h"
#include "component/RouteStack.h"
#include "page/Login/QVLoginAgreementDialog.h"
#include "page/Login/QVLoginWidget.h"

#include <QPointer>
#include <QPushButton>

#include <atomic>

namespace {

using LoginState = LoginFixture;

enum class Control { Code, SignIn };

// The language picks the form: phone number for zh, e-mail for en. Each row fills either `path`
// with `body`, or `toast`, and leaves the other side empty.
struct ControlCase
{
    const char* name;
    const char* language;
    Control control;
    const char* account;
    const char* code;
    // The request sent ("" for none) and its body, or the toast shown instead.
    const char* path;
    const char* body;
    const char* toast;
};

TEST_F(LoginState, EachControlSendsItsRequestOrShowsItsToast)
{
    // The phone is checked in the Chinese form only; in the English one even an empty account is
    // sent. "1380013800" has 10 digits and is refused, and "+8613800138" is refused although it
    // has 11 characters, because the plus is no digit. A code of 12 digits that is the same six
    // twice is sent as those six, while 13 digits go out unchanged.
    const ControlCase cases[] = {
        {"zhCode", "zh", Control::Code, "13800138000", "", "/api/user/sendSms", R"({"mobile":"13800138000"})", ""},
        {"zhCodeShortPhone", "zh", Control::Code, "1380013800", "", "", "", "请输入正确的手机号～"},
        {"zhCodeHyphens", "zh", Control::Code, "138-0013-800", "", "", "", "请输入正确的手机号～"},
        {"zhSignIn", "zh", Control::SignIn, "23800138000", "864219", "/api/user/smsLogin",
         R"({"mobile":"23800138000","captcha":"864219"})", ""},
        {"zhSignInPastedTwelve", "zh", Control::SignIn, "13800138000", "864219864219", "/api/user/smsLogin",
         R"({"mobile":"13800138000","captcha":"864219"})", ""},
        {"zhSignInThirteen", "zh", Control::SignIn, "13800138000", "8642198642191", "/api/user/smsLogin",
         R"({"mobile":"13800138000","captcha":"8642198642191"})", ""},
        {"zhSignInPlusPhone", "zh", Control::SignIn, "+8613800138", "864219", "", "", "请输入正确的手机号"},
        {"zhSignInNoCode", "zh", Control::SignIn, "13800138000", "", "", "", "请输入验证码"},
        {"enCode", "en", Control::Code, "a@example.org", "", "/api/user/sendVerificationCode",
         R"({"email":"a@example.org"})", ""},
        {"enCodeEmptyAccount", "en", Control::Code, "", "", "/api/user/sendVerificationCode", R"({"email":""})", ""},
        {"enSignIn", "en", Control::SignIn, "a@example.org", "864219", "/api/user/emailLogin",
         R"({"email":"a@example.org","captcha":"864219"})", ""},
        {"enSignInEmptyAccount", "en", Control::SignIn, "", "864219", "/api/user/emailLogin",
         R"({"email":"","captcha":"864219"})", ""},
        {"enSignInNoCode", "en", Control::SignIn, "a@example.org", "", "", "", "请输入验证码"},
    };
    // All four addresses answer in every row, so it is the logged path that shows which one the
    // language and the button chose.
    for (const char* path :
         {"/api/user/sendSms", "/api/user/sendVerificationCode", "/api/user/smsLogin", "/api/user/emailLogin"})
        fake.reply("POST", path, FakeReply::envelope(1, "ok", Json::object()));
    AppState::instance().privacyAgreed = true;
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake service keeps its log across the rows, so each row compares with the count it
        // started from.
        const size_t before = fake.requestCount();
        notices->toasts.clear();
        QVLoginWidgetState* state = makeState(c.language);
        state->setAccount(QString::fromUtf8(c.account));
        state->setCode(QString::fromUtf8(c.code));
        if (c.control == Control::Code)
            state->sendCode();
        else
            state->signInPressed();
        // Tests the first character: an empty string starts with its terminator, which means that
        // no request is expected.
        if (*c.path) {
            ASSERT_TRUE(waitFor([&] { return fake.requestCount() == before + 1; }));
            const LoggedRequest sent = fake.requests().back();
            EXPECT_EQ(sent.method, "POST");
            EXPECT_EQ(sent.path, c.path);
            // Both sides are parsed, so the order of keys and the spacing do not matter.
            EXPECT_EQ(Json::parse(sent.body), Json::parse(c.body));
            EXPECT_TRUE(notices->toasts.isEmpty()) << notices->toasts.join(',').toStdString();
        } else {
            // There is no event to wait for when nothing is sent, so the loop runs for a moment to
            // give a wrong request the chance to arrive.
            spin(30);
            EXPECT_EQ(fake.requestCount(), before);
            EXPECT_EQ(notices->toasts, QStringList{QString::fromUtf8(c.toast)});
        }
        // Only a code actually sent starts the countdown.
        EXPECT_EQ(state->countdown().isRunning(), c.control == Control::Code && *c.path);
        // Deleting the state also ends its countdown, so no timer runs on into the next row.
        delete state;
    }
}

TEST_F(LoginState, TheCountdownRunsSixtySecondsWhateverTheReplyAndIgnoresPresses)
{
    // The connection is dropped without an answer, the worst reply there is: the toast reports it,
    // and the countdown started by the press has to go on.
    fake.reply("POST", "/api/user/sendSms", FakeReply::drop());
    AppState::instance().privacyAgreed = true;
    QVLoginWidgetState* state = makeState("zh");
    state->setAccount(QStringLiteral("13800138000"));
    EXPECT_EQ(state->codeButtonLabel(), "获取验证码");
    state->sendCode();
    EXPECT_EQ(state->codeButtonLabel(), "获取验证码") << "at 0 s";
    ASSERT_TRUE(waitFor([&] { return notices->toasts.contains("网络错误～"); }));
    // The first tick takes the count from 60 to 59, and only then does the label turn into a
    // number.
    timers.fire(1000);
    EXPECT_EQ(state->codeButtonLabel(), "59S");
    EXPECT_EQ(state->codeTime(), 59);

    state->sendCode();
    spin(30);
    EXPECT_EQ(requestsTo("/api/user/sendSms").size(), 1u) << "a press during the countdown sends nothing";
    // These are 58 more ticks, 59 with the one above, so the label stands at 60 - 59 = 1.
    for (int second = 2; second <= 59; ++second)
        timers.fire(1000);
    EXPECT_EQ(state->codeButtonLabel(), "1S");
    // The sixtieth tick ends the run: the count goes back to 60 instead of showing 0, and the
    // label is the first one again.
    timers.fire(1000);
    EXPECT_EQ(state->codeButtonLabel(), "获取验证码") << "at 60 s";
    EXPECT_EQ(state->codeTime(), 60);
    EXPECT_FALSE(state->countdown().isRunning());
    EXPECT_EQ(timers.fire(1000), 0) << "the timer is gone";

    // The button works again after the run. The expected total is 2 because the dropped request
    // was logged too.
    state->sendCode();
    ASSERT_TRUE(waitFor([&] { return requestsTo("/api/user/sendSms").size() == 2; }));
    EXPECT_TRUE(state->countdown().isRunning());
}

TEST_F(LoginState, TheCountdownStopsWithItsOwner)
{
    fake.reply("POST", "/api/user/sendSms", FakeReply::envelope(1));
    AppState::instance().privacyAgreed = true;
    QVLoginWidgetState* state = makeState("zh");
    state->setAccount(QStringLiteral("13800138000"));
    state->sendCode();
    // One tick while the state is alive, so that the timer is in use when its owner goes.
    timers.fire(1000);
    delete state;
    // A result of 0 means that no timer was left to fire. One that outlived the state would call
    // into a deleted object.
    EXPECT_EQ(timers.fire(1000), 0);
}

TEST_F(LoginState, TheEmailCodeNoticeAppearsOnlyForCodeOne)
{
    // Code 1 gives the success notice and no toast; any other code here, 429, gives the service's
    // own text as a toast and no success notice.
    const struct
    {
        const char* name;
        FakeReply reply;
        QStringList successes;
        QStringList toasts;
    } cases[] = {
        {"sent", FakeReply::envelope(1, "ok"), {"Code has been sent,check email"}, {}},
        {"refused", FakeReply::envelope(429, "请求太频繁"), {}, {"请求太频繁"}},
    };
    AppState::instance().privacyAgreed = true;
    AppTranslator english(QStringLiteral("en"));
    // The expected notice is the English text, so the translator has to be in place before the
    // press. Qt does not take ownership of it; QTranslator removes itself from the application
    // when it is destroyed at the end of the test.
    QCoreApplication::installTranslator(&english);
    LogCapture log("morvane.net");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notices->successes.clear();
        notices->toasts.clear();
        fake.reply("POST", "/api/user/sendVerificationCode", c.reply);
        const int before = repliesTo(log, "api/user/sendVerificationCode");
        QVLoginWidgetState* state = makeState("en");
        state->setAccount(QStringLiteral("a@example.org"));
        state->sendCode();
        // The request's arrival would be too early to check: the notices depend on the reply, so
        // the wait is for its line in the log.
        ASSERT_TRUE(waitFor([&] { return repliesTo(log, "api/user/sendVerificationCode") == before + 1; }));
        EXPECT_EQ(notices->successes, c.successes);
        EXPECT_EQ(notices->toasts, c.toasts);
        EXPECT_TRUE(state->countdown().isRunning()) << "the countdown goes on whatever the reply";
        delete state;
    }
}

TEST_F(LoginState, WithoutConsentAPressShowsTheToastAndTheDialogAndAgreeingSendsNothing)
{
    // The reply is ready from the start, so that a request sent too early would succeed and be
    // counted below.
    fake.reply("POST", "/api/user/smsLogin", FakeReply::envelope(1, "ok", Json::object()));
    QVLoginWidgetState* state = makeState("zh");
    state->setAccount(QStringLiteral("13800138000"));
    state->setCode(QStringLiteral("864219"));
    EXPECT_FALSE(state->privacyAgreed());

    state->signInPressed();
    EXPECT_EQ(notices->toasts, QStringList{"请同意用户协议和隐私协议"});
    // The dialog is a route of its own on top of the stack, which is how the test reaches its
    // content without a window.
    Route* dialogRoute = routes().top();
    ASSERT_TRUE(dialogRoute);
    ASSERT_EQ(dialogRoute->kind(), Route::Kind::Dialog);
    auto* dialog = qobject_cast<QVLoginAgreementDialog*>(dialogRoute->content());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->size(), QSize(288, 400));
    EXPECT_EQ(dialog->geometry().center().x(), dialogRoute->rect().center().x()) << "the card is centred";
    // The notice is a single text with line breaks. The length is asserted first because the
    // indexes up to 7 below would be out of range in a shorter list.
    const QStringList lines = dialog->noticeLabel()->text().split('\n');
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], "欢迎来到 Morvane App");
    EXPECT_EQ(lines[2], " 主要包含如下内容： ");
    EXPECT_EQ(lines[5], " 3、为了您正常访问网络服务，我们会申请WLAN网络和数据网络权限；");
    EXPECT_TRUE(lines[7].startsWith("  5、")) << lines[7].toStdString();
    EXPECT_EQ(dialog->refuseButton()->text(), "拒绝");
    EXPECT_EQ(dialog->agreeButton()->text(), "同意");

    // The links inside the dialog open the two pages over it.
    Q_EMIT dialog->linksLabel()->linkActivated(QStringLiteral("privacy"));
    Q_EMIT dialog->linksLabel()->linkActivated(QStringLiteral("agreement"));
    // The pages come in the order of the two links above, privacy first.
    EXPECT_EQ(openedPages, (QStringList{fake.baseUrl() + "privacy_policy", fake.baseUrl() + "user_agreement"}));

    // Emptied so that a value found after the click can only have been read by the consent steps.
    AppState::instance().appVersion.clear();
    dialog->agreeButton()->click();
    EXPECT_FALSE(dialogRoute->isOpen());
    EXPECT_TRUE(state->privacyAgreed());
    EXPECT_FALSE(AppState::instance().appVersion.isEmpty()) << "the consent steps read the package information";
    spin(30);
    EXPECT_EQ(fake.requestCount(), 0u) << "agreeing does not run the tapped action";

    // With consent given, the same press now sends the request, and it is the first one: agreeing
    // alone had sent none.
    state->signInPressed();
    ASSERT_TRUE(waitFor([&] { return requestsTo("/api/user/smsLogin").size() == 1; }));
}

TEST_F(LoginState, RefusingOrTappingBesideTheDialogLeavesConsentOff)
{
    // Refusing and tapping beside the card have to end alike, and the weixin button passes through
    // the same gate as the sign-in button.
    const struct
    {
        const char* name;
        bool weixin;
        bool tapOutside;
    } cases[] = {{"signInRefuse", false, false}, {"signInBeside", false, true}, {"weixinBeside", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QVLoginWidgetState* state = makeState("zh");
        state->setAccount(QStringLiteral("13800138000"));
        state->setCode(QStringLiteral("864219"));
        if (c.weixin)
            state->weixinPressed();
        else
            state->signInPressed();
        Route* route = routes().top();
        ASSERT_TRUE(route && qobject_cast<QVLoginAgreementDialog*>(route->content()));
        if (c.tapOutside)
            EXPECT_TRUE(route->tapOutside());
        else
            qobject_cast<QVLoginAgreementDialog*>(route->content())->refuseButton()->click();
        EXPECT_FALSE(route->isOpen());
        EXPECT_FALSE(state->privacyAgreed());
        // The WeChat setup counts as something that needs consent, so it must not have run after a
        // refusal.
        EXPECT_FALSE(AppState::instance().wxSdkInited);
        spin(30);
        EXPECT_EQ(fake.requestCount(), 0u);
        delete state;
        // Lets the work left over from closing the route finish before the next row looks at the
        // top of the stack.
        settle();
    }
}

TEST_F(LoginState, TheTickGivesAndWithdrawsConsentAndOutsideChineseItIsGivenAtOnce)
{
    QVLoginWidgetState* zh = makeState("zh");
    // Each call flips the consent, so two calls end where they began.
    zh->togglePrivacy();
    EXPECT_TRUE(zh->privacyAgreed());
    zh->togglePrivacy();
    EXPECT_FALSE(zh->privacyAgreed());
    zh->signInPressed();
    EXPECT_EQ(routes().top()->kind(), Route::Kind::Dialog) << "unticked, the gate applies again";
    routes().top()->tapOutside();
    delete zh;

    // Consent lives for the run: a later screen starts with it.
    zh = makeState("zh");
    // The state that gave consent is deleted, and a new one still reads it as given, because the
    // value is kept in AppState.
    zh->togglePrivacy();
    delete zh;
    EXPECT_TRUE(makeState("zh")->privacyAgreed());

    // Withdrawn first, so that the consent seen below must come from making the English state
    // itself.
    AppState::instance().privacyAgreed = false;
    fake.reply("POST", "/api/user/emailLogin", FakeReply::envelope(1, "ok", Json::object()));
    QVLoginWidgetState* en = makeState("en");
    EXPECT_TRUE(en->privacyAgreed());
    // Compared after both presses, so a dialog opened by either one would show as an extra route.
    const qsizetype routesBefore = routes().routes().size();
    en->setCode(QStringLiteral("864219"));
    en->signInPressed();
    en->weixinPressed();
    EXPECT_EQ(routes().routes().size(), routesBefore) << "the dialog never opens";
    ASSERT_TRUE(waitFor([&] { return requestsTo("/api/user/emailLogin").size() == 1; }));
}

TEST_F(LoginState, AgreementLinksJoinTheBaseAddressWithOneSlash)
{
    // The second base has no slash at its end and gets one, so /svc becomes /svc/user_agreement.
    // The first is joined as it stands. With an empty base no page opens, and each of the two
    // links shows the notice once.
    const struct
    {
        const char* name;
        QString base;
        QStringList pages;
        QStringList toasts;
    } cases[] = {
        {"root", fake.baseUrl(), {fake.baseUrl() + "user_agreement", fake.baseUrl() + "privacy_policy"}, {}},
        {"withPath",
         "http://127.0.0.1:9/svc",
         {"http://127.0.0.1:9/svc/user_agreement", "http://127.0.0.1:9/svc/privacy_policy"},
         {}},
        {"noService", "", {}, {QVLoginWidgetState::noServiceText(), QVLoginWidgetState::noServiceText()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openedPages.clear();
        notices->toasts.clear();
        // The address belongs to the DioManager singleton and stays set after the state is
        // deleted, so each row sets its own before it makes the state.
        DioManager::getInstance().setBaseUrl(c.base);
        QVLoginWidgetState* state = makeState("zh");
        state->openUserAgreement();
        state->openPrivacyPolicy();
        EXPECT_EQ(openedPages, c.pages);
        EXPECT_EQ(notices->toasts, c.toasts);
        delete state;
    }
}

TEST_F(LoginState, WithoutAServiceAddressTheButtonsShowTheNoticeInsteadOfSending)
{
    DioManager::getInstance().setBaseUrl(QString());
    // Consent, a valid phone and a code are all in place, so the only thing that can hold the
    // presses back is the missing address.
    AppState::instance().privacyAgreed = true;
    QVLoginWidgetState* state = makeState("zh");
    EXPECT_EQ(state->serviceHelp(), QVLoginWidgetState::ServiceHelp::NoService);
    EXPECT_EQ(state->helpText(), "未设置服务地址：请用 scripts/run.sh 启动，或设置 MORVANE_SERVICE_URL");
    state->setAccount(QStringLiteral("13800138000"));
    state->setCode(QStringLiteral("864219"));
    state->sendCode();
    state->signInPressed();
    // One notice for each of the two presses, with the same text as the help line.
    EXPECT_EQ(notices->toasts, QStringList(2, state->helpText()));
    EXPECT_FALSE(state->countdown().isRunning());
    spin(30);
    EXPECT_EQ(fake.requestCount(), 0u);
}

TEST_F(LoginState, CompletionStoresTheSessionBeforeLoginBackOrClosesAPushedScreen)
{
    fake.reply("POST", "/api/user/smsLogin", FakeReply::envelope(1, "ok", user("tok-777", 777)));
    AppState::instance().privacyAgreed = true;

    QVLoginWidgetState* gate = makeState("zh", true);
    gate->setAccount(QStringLiteral("13800138000"));
    gate->setCode(QStringLiteral("864219"));
    AppState::instance().appVersion.clear();
    gate->signInPressed();
    ASSERT_TRUE(waitFor([&] { return events.contains("loginBack"); }));
    // These two values were recorded when loginBack arrived, so they prove the order: the session
    // is in storage before anyone hears of the sign-in.
    EXPECT_EQ(storedAtLoginBack.first, 777);
    EXPECT_EQ(storedAtLoginBack.second, "tok-777");
    EXPECT_EQ(AppState::instance().tokenString, "tok-777");
    EXPECT_EQ(AppState::instance().userIdString, "777");
    EXPECT_FALSE(AppState::instance().appVersion.isEmpty()) << "the package information is read";
    delete gate;

    // The first half left an event and a token behind; both are cleared, or the second half could
    // pass on them.
    events.clear();
    (void)app->sp()->remove(QStringLiteral("authToken"));
    AppState::instance().languageCode = QStringLiteral("zh");
    auto* pushed = new QVLoginWidget(false);
    equip(&pushed->state());
    // Closing the route may also destroy it, so it is held by a QPointer and the wait below
    // accepts either a null pointer or a closed route.
    QPointer<Route> route = app->routerPush(root, pushed);
    ASSERT_TRUE(route);
    pushed->state().setAccount(QStringLiteral("13800138000"));
    pushed->state().setCode(QStringLiteral("864219"));
    pushed->signInButton()->click();
    ASSERT_TRUE(waitFor([&] { return !route || !route->isOpen(); }));
    EXPECT_EQ(app->sp()->getString(QStringLiteral("authToken")), "tok-777");
    spin(30);
    // A pushed screen just closes after signing in; loginBack belongs to the root screen.
    EXPECT_FALSE(events.contains("loginBack"));
}

TEST_F(LoginState, AReplyAfterTheScreenClosedStillStoresTheSession)
{
    for (bool isRoot : {true, false}) {
        SCOPED_TRACE(isRoot ? "root" : "pushed");
        events.clear();
        (void)app->sp()->remove(QStringLiteral("authToken"));
        FakeReply late = FakeReply::envelope(1, "ok", user(isRoot ? "tok-root" : "tok-pushed", 5));
        // The delay leaves time to close the screen while the reply is still on its way.
        late.delayMs = 200;
        fake.reply("POST", "/api/user/smsLogin", late);
        AppState::instance().privacyAgreed = true;
        AppState::instance().languageCode = QStringLiteral("zh");
        auto* screen = new QVLoginWidget(isRoot);
        Route* route = app->routerPush(root, screen);
        screen->state().setAccount(QStringLiteral("13800138000"));
        screen->state().setCode(QStringLiteral("864219"));
        screen->state().signInPressed();
        QPointer<QVLoginWidget> watch(screen);
        route->close();
        settle();
        // Proves that the widget is really gone, so what is stored next cannot depend on it.
        ASSERT_TRUE(watch.isNull());
        const QString token = isRoot ? "tok-root" : "tok-pushed";
        ASSERT_TRUE(waitFor([&] { return app->sp()->getString(QStringLiteral("authToken")) == token; }));
        EXPECT_EQ(AppState::instance().tokenString, token);
        spin(30);
        // The root screen's event is still sent, once, after the screen has closed. For a pushed
        // screen there is none, closed or not.
        EXPECT_EQ(events.count("loginBack"), isRoot ? 1 : 0);
    }
}

TEST_F(LoginState, TwoAcceptedRepliesCompleteOnce)
{
    // Atomic, so that the count holds even if the handler is called on another thread than the
    // test's.
    std::atomic<int> replies = 0;
    fake.on("POST", "/api/user/smsLogin", [&](const LoggedRequest&) {
        const int reply = ++replies;
        return FakeReply::envelope(1, "ok", user(reply == 1 ? "tok-a" : "tok-b", 9));
    });
    AppState::instance().privacyAgreed = true;
    LogCapture log("morvane.net");
    QVLoginWidgetState* state = makeState("zh");
    state->setAccount(QStringLiteral("13800138000"));
    state->setCode(QStringLiteral("864219"));
    state->signInPressed();
    // The second press comes before the first reply is handled, so both requests go out and both
    // are accepted.
    state->signInPressed();
    ASSERT_TRUE(waitFor([&] { return repliesTo(log, "api/user/smsLogin") == 2; }));
    settle();
    // Both replies have been logged by now, and still just one of them may complete the sign-in.
    EXPECT_EQ(events.count("loginBack"), 1);
}

TEST_F(LoginState, TheReplyIsJudgedByItsData)
{
    // Signing in takes a text token together with a numeric user_id; a token of 5 or a user_id of
    // "3" is passed over without a notice. A 400 with no data gives both an error and a toast, but
    // with an empty data object the toast alone.
    const struct
    {
        const char* name;
        Json reply;
        bool signedIn;
        QStringList errors;
        QStringList toasts;
    } cases[] = {
        {"session", Json{{"result_code", 1}, {"result_info", "ok"}, {"data", user("t-1", 3)}}, true, {}, {}},
        {"tokenNotText",
         Json{{"result_code", 1}, {"result_info", "ok"}, {"data", Json{{"token", 5}, {"user_id", 3}}}},
         false,
         {},
         {}},
        {"userIdText",
         Json{{"result_code", 1}, {"result_info", "ok"}, {"data", Json{{"token", "t-1"}, {"user_id", "3"}}}},
         false,
         {},
         {}},
        {"noData", Json{{"result_code", 400}, {"result_info", "验证码错误"}}, false, {"验证码错误"}, {"验证码错误"}},
        {"dataNull", Json{{"result_code", 1}, {"result_info", "ok"}, {"data", nullptr}}, false, {}, {}},
        {"refusedWithData",
         Json{{"result_code", 400}, {"result_info", "验证码已过期"}, {"data", Json::object()}},
         false,
         {},
         {"验证码已过期"}},
    };
    AppState::instance().privacyAgreed = true;
    LogCapture log("morvane.net");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        notices->errors.clear();
        notices->toasts.clear();
        // Emptied for each row, because a token left by the `session` row would look like a
        // sign-in in the rows after it.
        AppState::instance().tokenString.clear();
        fake.reply("POST", "/api/user/smsLogin", FakeReply::json(c.reply));
        const int before = repliesTo(log, "api/user/smsLogin");
        QVLoginWidgetState* state = makeState("zh");
        state->setAccount(QStringLiteral("13800138000"));
        state->setCode(QStringLiteral("864219"));
        state->signInPressed();
        // Most of these replies change nothing that shows: wait until the reply has been handled.
        ASSERT_TRUE(waitFor([&] { return repliesTo(log, "api/user/smsLogin") == before + 1; }));
        settle();
        EXPECT_EQ(events.contains("loginBack"), c.signedIn);
        EXPECT_EQ(!AppState::instance().tokenString.isEmpty(), c.signedIn);
        EXPECT_EQ(notices->errors, c.errors);
        EXPECT_EQ(notices->toasts, c.toasts);
        delete state;
    }
}

TEST_F(LoginState, ADeadSessionReplyToAPostSignsOutAndTheLogKeepsNoSecret)
{
    LogCapture log("morvane.net");
    // Code -1 marks a session that is no longer valid: it has to raise loginOut and show the
    // service's text, even as the answer to a sign-in.
    fake.reply("POST", "/api/user/smsLogin", FakeReply::envelope(-1, "登录已失效"));
    AppState::instance().privacyAgreed = true;
    QVLoginWidgetState* state = makeState("zh");
    // This phone number and code are used in no other test here, so finding either in the log
    // points to this request.
    state->setAccount(QStringLiteral("13912345678"));
    state->setCode(QStringLiteral("501937"));
    state->signInPressed();
    ASSERT_TRUE(waitFor([&] { return events.contains("loginOut"); }));
    EXPECT_TRUE(notices->toasts.contains("登录已失效"));
    const QStringList lines = log.lines();
    // With an empty log the loop below would pass without checking a line.
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains("13912345678")) << line.toStdString();
        EXPECT_FALSE(line.contains("501937")) << line.toStdString();
    }
}

} // namespace
