/*
 * Drives the creator application form against a fake HTTP service: asking for a phone code, the
 * countdown that follows, sending the form and what the user is told. A test opens the page
 * through openPage(), fills in fields and presses buttons, then reads the logged requests, the
 * recorded notices and the count in `submitted`. Countdown ticks are fired by hand, so no test
 * waits a real second for one. The service address, user id and language live in singletons that
 * outlast a test, so SetUp() and openPage() set them and TearDown() puts them back.
 */
#include "AppFixture.h"
#include "AppTranslator.h"
#include "FakeService.h"
#include "LogCapture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/net/DioManager.h"
#include "component/CodeCountdown.h"
#include "component/Route.h"
#include "page/Mine/QVAuthenWriterWidget.h"
#include "service/Preferences.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

const std::string kSendSms = "/api/user/sendSms";
const std::string kApply = "/api/resource/newApplyForResourceCreator";
using Field = QVAuthenWriterWidgetState::Field;

class CreatorApplication : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        DioManager::getInstance().setBaseUrl(fake.baseUrl());
        AppState::instance().userIdString = QStringLiteral("31");
        notices = std::make_unique<RecordingNotices>();
        root = plainRoot();
        // Both endpoints accept by default. A test that needs a refusal, a delay or a lost
        // connection replaces the reply before pressing the button.
        fake.reply("POST", kSendSms, FakeReply::envelope(1, "ok"));
        fake.reply("POST", kApply, FakeReply::envelope(1, "ok"));
    }

    void TearDown() override
    {
        notices.reset();
        AppFixture::TearDown();
        DioManager::getInstance().setBaseUrl(QString());
        AppState::instance().userIdString.clear();
        // openPage() changes the language, so it goes back to Chinese here and the next test does
        // not inherit English.
        AppState::instance().languageCode = QStringLiteral("zh");
    }

    QVAuthenWriterWidget* openPage(const char* language = "zh")
    {
        // Set before the page is built, since both its texts and its phone check depend on the
        // language.
        AppState::instance().languageCode = QString::fromLatin1(language);
        auto* page = new QVAuthenWriterWidget([this] { ++submitted; });
        // `route` follows only the latest page, so a test that opens several closes each one
        // before the next.
        route = app->routerPush(root, page);
        return page;
    }

    // Keeps the order of arrival, so back() is the latest request. The log grows through the whole
    // test, which is why callers compare with a count taken earlier.
    std::vector<LoggedRequest> requestsTo(const std::string& path) const
    {
        std::vector<LoggedRequest> out;
        for (const LoggedRequest& r : fake.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

    FakeService fake;
    std::unique_ptr<RecordingNotices> notices;
    QWidget* root = nullptr;
    // Becomes null when the route is deleted, so "closed" is tested as either null or no longer
    // open.
    QPointer<Route> route;
    int submitted = 0;
};

TEST_F(CreatorApplication, TheCodeButtonChecksThePhoneOnlyInChinese)
{
    // In Chinese the number must be eleven digits: ten are too few, and eleven characters with a
    // letter also fail. In English there is no check, and even an empty field is sent.
    const struct
    {
        const char* name;
        const char* language;
        const char* phone;
        bool sent;
    } cases[] = {
        {"zhTenDigits", "zh", "1380013800", false},    {"zhElevenWithALetter", "zh", "1380013800a", false},
        {"zhElevenDigits", "zh", "13800138000", true}, {"enTenDigits", "en", "1380013800", true},
        {"enWithALetter", "en", "1380013800a", true},  {"enEmpty", "en", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The notices are shared by all cases, so an earlier toast would otherwise count against
        // this one.
        notices->toasts.clear();
        const size_t before = requestsTo(kSendSms).size();
        QVAuthenWriterWidget* page = openPage(c.language);
        // Typed key by key, as a user would. The field itself lets the letter through, as the
        // enWithALetter request shows, so the Chinese check happens at the button.
        QTest::keyClicks(page->field(QVAuthenWriterWidgetState::Phone), QString::fromLatin1(c.phone));
        page->codeButton()->click();
        if (c.sent) {
            ASSERT_TRUE(waitFor([&] { return requestsTo(kSendSms).size() == before + 1; }));
            EXPECT_EQ(Json::parse(requestsTo(kSendSms).back().body),
                      (Json{{"mobile", c.phone}, {"smsType", "smsCreator"}}));
            EXPECT_TRUE(page->state().countdown().isRunning());
            EXPECT_TRUE(notices->toasts.isEmpty());
        } else {
            // There is no event to wait for when nothing is sent, so the event loop runs briefly
            // to let a stray request show up.
            spin(30);
            EXPECT_EQ(requestsTo(kSendSms).size(), before);
            EXPECT_EQ(notices->toasts, QStringList{"请输入正确的手机号～"});
            // A number that fails the check must not start the countdown, so it still stands at
            // its full value.
            EXPECT_EQ(page->state().codeTime(), CodeCountdown::kSeconds);
        }
        route->close();
        settle();
    }
}

TEST_F(CreatorApplication, TwoPressesSendOneRequestAndTheCountdownShowsOnTheButton)
{
    AppTranslator english(QStringLiteral("en"));
    QCoreApplication::installTranslator(&english);
    QVAuthenWriterWidget* page = openPage("en");
    page->field(QVAuthenWriterWidgetState::Phone)->setText(QStringLiteral("a@example.org"));
    page->codeButton()->click();
    // The countdown starts with the first press and not with the reply, so this second press finds
    // it running and sends nothing.
    page->codeButton()->click();
    ASSERT_TRUE(waitFor([&] { return !notices->successes.isEmpty(); }));
    EXPECT_EQ(notices->successes, QStringList{"Code has been sent,check email"});
    EXPECT_EQ(requestsTo(kSendSms).size(), 1u);
    // One tick brings the button to 59 seconds.
    timers.fire(1000);
    EXPECT_EQ(page->codeButton()->text(), QStringLiteral("59S"));

    // In Chinese the reply shows nothing.
    notices->successes.clear();
    route->close();
    settle();
    // The English translator has to go before the next page is built, or its button would not show
    // the Chinese text.
    QCoreApplication::removeTranslator(&english);
    QVAuthenWriterWidget* zh = openPage("zh");
    EXPECT_EQ(zh->codeButton()->text(), QStringLiteral("获取验证码"));
    zh->field(QVAuthenWriterWidgetState::Phone)->setText(QStringLiteral("13800138000"));
    zh->codeButton()->click();
    // Two requests in total: one from the English page and one from this one.
    ASSERT_TRUE(waitFor([&] { return requestsTo(kSendSms).size() == 2; }));
    // The request has arrived but its reply may still be on the way. The short run lets it be
    // handled before the check that it showed nothing.
    spin(50);
    EXPECT_TRUE(notices->successes.isEmpty());
}

TEST_F(CreatorApplication, ACodeRequestTheServiceRefusesOrNeverHearsLeavesNoCountdown)
{
    // Three ways to fail: an answer that says no, a connection dropped without an answer, and an
    // HTTP 500 whose body is not an envelope.
    const struct
    {
        const char* name;
        FakeReply reply;
    } cases[] = {
        {"refused", FakeReply::envelope(0, "Please enter a valid phone number")},
        {"dropped", FakeReply::drop()},
        {"serverError", FakeReply::raw("down", 500)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.reply("POST", kSendSms, c.reply);
        const size_t before = requestsTo(kSendSms).size();
        QVAuthenWriterWidget* page = openPage("en");
        page->field(QVAuthenWriterWidgetState::Phone)->setText(QStringLiteral("someone@example.org"));
        page->codeButton()->click();
        ASSERT_TRUE(waitFor([&] { return requestsTo(kSendSms).size() == before + 1; }));
        // The press has already started the countdown, so the failure has to stop it again.
        ASSERT_TRUE(waitFor([&] { return !page->state().countdown().isRunning(); }));
        // One more tick must change nothing. A countdown left running would now be one second
        // below its full value.
        timers.fire(1000);
        EXPECT_EQ(page->state().codeTime(), CodeCountdown::kSeconds);
        EXPECT_TRUE(notices->successes.isEmpty());
        // The user may ask again at once.
        page->codeButton()->click();
        // The second request shows that the button works again at once, without waiting for a
        // countdown to end.
        ASSERT_TRUE(waitFor([&] { return requestsTo(kSendSms).size() == before + 2; }));
        route->close();
        settle();
    }
}

TEST_F(CreatorApplication, SubmittingSendsEveryFieldAsItStandsAndCutsATwelveCharacterCode)
{
    // Only the twelve-character code is cut, to its first six; eleven characters go out whole. The
    // empty code has to stay last, because the check after the loop reads the latest request and
    // expects an empty form.
    const struct
    {
        const char* typed;
        const char* sent;
    } codes[] = {{"123456789012", "123456"}, {"123456", "123456"}, {"12345678901", "12345678901"}, {"", ""}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.typed);
        // A refusal leaves the page open, so the loop can close it itself before the next case.
        fake.reply("POST", kApply, FakeReply::envelope(0, "验证码错误"));
        const size_t before = requestsTo(kApply).size();
        QVAuthenWriterWidget* page = openPage();
        page->field(QVAuthenWriterWidgetState::Code)->setText(QString::fromLatin1(c.typed));
        page->submitButton()->click();
        ASSERT_TRUE(waitFor([&] { return requestsTo(kApply).size() == before + 1; }));
        EXPECT_EQ(Json::parse(requestsTo(kApply).back().body)["captcha"], c.sent);
        route->close();
        settle();
    }
    // An empty form sends every key, empty, with the two fixed texts.
    EXPECT_EQ(Json::parse(requestsTo(kApply).back().body), (Json{{"user_id", "31"},
                                                                 {"name", ""},
                                                                 {"introduction", ""},
                                                                 {"phone", ""},
                                                                 {"identity_card", ""},
                                                                 {"captcha", ""},
                                                                 {"card_front_img", "2"},
                                                                 {"card_reverse_img", "s"},
                                                                 {"previous_works_link", ""}}));
}

TEST_F(CreatorApplication, ARefusalKeepsTheFormAndShowsTheServicesReason)
{
    fake.reply("POST", kApply, FakeReply::envelope(0, "身份证号有误"));
    QVAuthenWriterWidget* page = openPage();
    const QString longName(60, QLatin1Char('n'));
    // Sixty letters are typed and fifty arrive in the request below, so the name is limited to
    // fifty characters.
    QTest::keyClicks(page->field(QVAuthenWriterWidgetState::Name), longName);
    // Four digits are no complete number, yet the page sends them as they are. The judgement, and
    // the text shown for it, come from the service.
    page->field(QVAuthenWriterWidgetState::IdentityCard)->setText(QStringLiteral("1101"));
    page->field(QVAuthenWriterWidgetState::WorksLink)->setText(QStringLiteral("https://example.org/w"));
    page->submitButton()->click();
    ASSERT_TRUE(waitFor([&] { return !notices->toasts.isEmpty(); }));
    settle();
    EXPECT_EQ(notices->toasts, QStringList{"身份证号有误"});
    // The callback belongs to an accepted application only, so a refusal must not reach it.
    EXPECT_EQ(submitted, 0);
    ASSERT_TRUE(route && route->isOpen());
    const Json body = Json::parse(requestsTo(kApply).back().body);
    EXPECT_EQ(body["name"], std::string(50, 'n'));
    EXPECT_EQ(body["identity_card"], "1101");
    EXPECT_EQ(body["previous_works_link"], "https://example.org/w");
    EXPECT_EQ(page->field(QVAuthenWriterWidgetState::IdentityCard)->text(), QStringLiteral("1101"));
}

TEST_F(CreatorApplication, TheLogKeepsNoPersonalNumberOrCode)
{
    const QString phone = QStringLiteral("13800138000");
    const QString identity = QStringLiteral("110101199003077777");
    const QString code = QStringLiteral("864219");
    // Capturing starts before the page opens, so the lines of both requests are included.
    LogCapture log;
    QVAuthenWriterWidget* page = openPage();
    page->field(QVAuthenWriterWidgetState::Phone)->setText(phone);
    page->codeButton()->click();
    ASSERT_TRUE(waitFor([&] { return requestsTo(kSendSms).size() == 1; }));
    page->field(QVAuthenWriterWidgetState::IdentityCard)->setText(identity);
    page->field(QVAuthenWriterWidgetState::Code)->setText(code);
    page->submitButton()->click();
    ASSERT_TRUE(waitFor([&] { return submitted > 0; }));
    settle();
    // Makes sure the full number really went out. If it had never been sent, its absence from the
    // log would prove nothing.
    ASSERT_EQ(Json::parse(requestsTo(kApply).back().body)["identity_card"], identity.toStdString());
    bool sawApply = false;
    for (const QString& line : log.lines()) {
        // Without a logged line for the application request the loop could pass on an empty log,
        // so one has to be seen.
        sawApply = sawApply || line.contains(QLatin1String("newApplyForResourceCreator"));
        for (const QString& secret : {phone, identity, code})
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    }
    EXPECT_TRUE(sawApply) << "the request is logged, masked";
}

TEST_F(CreatorApplication, AnAcceptedApplicationCallsBackOnceAndClosesThePage)
{
    QVAuthenWriterWidget* page = openPage();
    page->submitButton()->click();
    // Pressed before the first reply is in, so two requests go out and both are accepted. The
    // callback, the toast and the closing still happen once.
    page->submitButton()->click();
    ASSERT_TRUE(waitFor([&] { return requestsTo(kApply).size() == 2 && submitted > 0; }));
    // Gives the second reply time to arrive, so that a repeated callback would be counted.
    spin(100);
    settle();
    EXPECT_EQ(submitted, 1);
    EXPECT_EQ(notices->toasts, QStringList{"提交成功，请等待审核"});
    EXPECT_TRUE(!route || !route->isOpen());
}

TEST_F(CreatorApplication, AReplyAfterThePageClosedStillCallsBack)
{
    FakeReply slow = FakeReply::envelope(1, "ok");
    // Holds the reply back for 300 ms, long enough for the page to close while its request is
    // still under way.
    slow.delayMs = 300;
    fake.reply("POST", kApply, slow);
    QWidget* other = new QWidget;
    QVAuthenWriterWidget* page = openPage();
    page->field(QVAuthenWriterWidgetState::Phone)->setText(QStringLiteral("13800138000"));
    page->codeButton()->click();
    // Checked straight after the press, with no wait: the countdown runs before any reply, so
    // there is a live timer that closing the page has to end.
    ASSERT_TRUE(page->state().countdown().isRunning());
    page->submitButton()->click();
    route->close();
    settle();
    // Pushed after the form closed, so this route is on top when the late reply arrives. A reply
    // that popped the top route would close it.
    QPointer<Route> below = app->routerPush(root, other);
    ASSERT_TRUE(waitFor([&] { return submitted == 1; }));
    settle();
    EXPECT_TRUE(below && below->isOpen()) << "a closed page closes nothing else";
    // The countdown went with its page.
    EXPECT_EQ(timers.fire(1000), 0);
}

TEST_F(CreatorApplication, TheNoticeNamesTheWebSiteOnlyWhenThereIsOne)
{
    // No site is stored yet. The line about it must be missing while the rest of the notice is
    // still there.
    QVAuthenWriterWidget* page = openPage();
    EXPECT_FALSE(page->noticeLabel()->text().contains(QStringLiteral("平台资源发布网站")))
        << page->noticeLabel()->text().toStdString();
    EXPECT_TRUE(page->noticeLabel()->text().contains(QStringLiteral("平台不收取任何抽成")));
    app->pop();
    settle();

    // Stored before the second page opens, so the new notice includes the host right after its
    // label.
    ASSERT_TRUE(app->sp()->setString(QStringLiteral("webSiteHost"), QStringLiteral("cards.example.org")).ok());
    page = openPage();
    EXPECT_TRUE(page->noticeLabel()->text().contains(QStringLiteral("平台资源发布网站：cards.example.org")))
        << page->noticeLabel()->text().toStdString();
}

} // namespace
