// The account centre's binding rows and the bind-phone page.

#include "MinePagesFixture.h"
#include "QtPrinters.h"
#include "component/CodeCountdown.h"
#include "component/ConfirmRoute.h"
#include "page/Mine/QVMineAccountCenterWidget.h"
#include "page/Mine/QVMineAccountCenterWidgetState.h"
#include "page/Mine/QVMineBandingTelWidget.h"
#include "page/Mine/QVMineBandingTelWidgetState.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Tests the account centre's rows and the page that binds a phone, with scripted replies and a
// request log. The centre reads its binding state when it opens; its rows then ask for a
// confirmation, show a toast or open the phone page. Each test scripts a reply before the action
// that needs it, waits for the request or toast it causes, and compares bodies, toasts and the
// page on top. The log grows over a whole test, so loops note the counts first and pop to the root
// before the next case.
const std::string kAccountBindInfo = "/api/user/accountBindManagement";
const std::string kAccountUnbind = "/api/user/accountAuthorizationUnbind";
const std::string kAccountSendSms = "/api/user/sendSms";
const std::string kAccountBindMobile = "/api/user/accountBindMobile";
using AccountRow = QVMineAccountCenterWidget::RowIndex;

class AccountCentre : public MinePagesFixture
{
protected:
    // The SMS reply is scripted after the base set-up and accepts by default, so tests that press
    // the code button need not script it themselves.
    void SetUp() override
    {
        MinePagesFixture::SetUp();
        fake.reply("POST", kAccountSendSms, FakeReply::envelope(1));
    }

    // Returns only when the page holds the scripted state, so callers can tap rows at once. A
    // failed wait is recorded with EXPECT, since ASSERT can't be used in a function that returns a
    // value.
    QVMineAccountCenterWidget* openCentre(const Json& data)
    {
        fake.reply("GET", kAccountBindInfo, FakeReply::envelope(1, "ok", data));
        auto* page = open(new QVMineAccountCenterWidget);
        EXPECT_TRUE(waitFor([&] { return page->state().bindInfo().has_value(); }));
        settle();
        return page;
    }

    // Gives null both for an empty route list and when something other than a confirmation is on
    // top, so one check covers both.
    ConfirmRoute* topConfirm() const
    {
        return routes().routes().isEmpty() ? nullptr : qobject_cast<ConfirmRoute*>(routes().routes().last());
    }
};

using BindPhone = AccountCentre;

TEST_F(AccountCentre, TheRowsShowTheirStatusOnceTheReplyArrives)
{
    // The stalled reply keeps the page in its waiting state, where each label ends in a space with
    // no status after it.
    fake.reply("GET", kAccountBindInfo, FakeReply::stall());
    auto* waiting = open(new QVMineAccountCenterWidget);
    EXPECT_EQ(waiting->rowText(AccountRow::WechatRow), QStringLiteral("微信 "));
    EXPECT_EQ(waiting->rowText(AccountRow::AppleRow), QStringLiteral("Apple账号 "));
    EXPECT_EQ(waiting->rowText(AccountRow::PhoneRow), QStringLiteral("手机号 "));
    // Before the state arrives the WeChat and Apple rows do nothing; the phone row already opens.
    waiting->row(AccountRow::WechatRow)->click();
    waiting->row(AccountRow::AppleRow)->click();
    settle();
    EXPECT_TRUE(notices->toasts.isEmpty());
    EXPECT_EQ(top<QVMineAccountCenterWidget>(), waiting);
    waiting->row(AccountRow::PhoneRow)->click();
    settle();
    EXPECT_TRUE(top<QVMineBandingTelWidget>());
    app->popToRoot();
    settle();

    // The mobile kind missing from the reply reads as unbound.
    auto* page = openCentre(Json{{"wechat", {{"is_bind", 1}}}, {"apple", {{"is_bind", 0}}}});
    EXPECT_EQ(page->rowText(AccountRow::WechatRow), QStringLiteral("微信 (已绑定)"));
    EXPECT_EQ(page->rowText(AccountRow::AppleRow), QStringLiteral("Apple账号 (未绑定)"));
    EXPECT_EQ(page->rowText(AccountRow::PhoneRow), QStringLiteral("手机号 (未绑定)"));
    EXPECT_EQ(requestsTo(kAccountBindInfo).back().queryValue("user_id"), "31");
}

TEST_F(AccountCentre, BindingWithoutWechatOrAppleSaysSo)
{
    // With both unbound, a tap is an attempt to bind, which ends in a toast here and leaves the
    // centre on top.
    auto* page = openCentre(Json{{"wechat", {{"is_bind", 0}}}, {"apple", {{"is_bind", 0}}}});
    page->row(AccountRow::WechatRow)->click();
    page->row(AccountRow::AppleRow)->click();
    settle();
    EXPECT_EQ(notices->toasts, (QStringList{"您还没有安装微信", "此设备不支持Apple账号登录"}));
    EXPECT_EQ(top<QVMineAccountCenterWidget>(), page);
}

TEST_F(AccountCentre, UnbindingAsksThenReportsAndReadsTheStateAgain)
{
    // An accepted unbinding gives one toast and one new read of the state. A refused one gives the
    // service's message, then the page's own, and no new read.
    const struct
    {
        const char* name;
        AccountRow row;
        const char* type;
        const char* title;
        FakeReply reply;
        QStringList toasts;
        size_t rereads;
    } cases[] = {
        {"wechatAccepted", AccountRow::WechatRow, "wechat", "解绑微信登录", FakeReply::envelope(1), {"解绑成功"}, 1},
        {"appleRefused",
         AccountRow::AppleRow,
         "apple",
         "解绑Apple登录",
         FakeReply::envelope(400, "未绑定"),
         {"未绑定", "解绑失败"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notices->toasts.clear();
        auto* page = openCentre(Json{{"wechat", {{"is_bind", 1}}}, {"apple", {{"is_bind", 1}}}});
        fake.reply("POST", kAccountUnbind, c.reply);
        // Counted after openCentre, whose own read is already in the log; taken earlier, the
        // accepted case would show two new reads instead of one.
        const size_t reads = requestsTo(kAccountBindInfo).size();
        page->row(c.row)->click();
        settle();
        ASSERT_TRUE(topConfirm());
        // Relies on the title being the first label found in the confirmation.
        EXPECT_EQ(topConfirm()->findChildren<QLabel*>().first()->text(), QString::fromUtf8(c.title));
        topConfirm()->confirmButton()->click();
        // Waits for the full number of toasts, as the refused case shows two and the first alone
        // would end the wait too soon.
        ASSERT_TRUE(waitFor([&] { return notices->toasts.size() == c.toasts.size(); }));
        // Lets the new read reach the log, and in the refused case gives an unwanted one time to
        // show up.
        spin(50);
        EXPECT_EQ(notices->toasts, c.toasts);
        EXPECT_EQ(Json::parse(requestsTo(kAccountUnbind).back().body), (Json{{"user_id", "31"}, {"type", c.type}}));
        EXPECT_EQ(requestsTo(kAccountBindInfo).size(), reads + c.rereads);
        app->popToRoot();
        settle();
    }
}

TEST_F(BindPhone, ThePhoneMustBeElevenDigitsInEveryLanguage)
{
    // "1380013800a" has eleven characters but fails for its letter, so length alone is not enough.
    // The English rows show that the language doesn't loosen the rule.
    const struct
    {
        const char* name;
        const char* language;
        const char* phone;
        bool valid;
    } cases[] = {
        {"ten", "zh", "1380013800", false},     {"twelve", "zh", "138001380001", false},
        {"letter", "zh", "1380013800a", false}, {"enTen", "en", "1380013800", false},
        {"eleven", "zh", "13800138000", true},  {"enEleven", "en", "13800138000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppState::instance().languageCode = QString::fromLatin1(c.language);
        notices->toasts.clear();
        const size_t sms = requestsTo(kAccountSendSms).size();
        const size_t binds = requestsTo(kAccountBindMobile).size();
        auto* page = open(new QVMineBandingTelWidget);
        page->phoneField()->setText(QString::fromLatin1(c.phone));
        // A filled-in code leaves the phone number as the only reason a press can be turned down.
        page->codeField()->setText(QStringLiteral("123456"));
        page->codeButton()->click();
        page->bindButton()->click();
        if (c.valid) {
            // The code and the binding go out together and may reach the service in either order.
            ASSERT_TRUE(waitFor([&] {
                // The SMS count is tested with "at least", so a doubled message ends the wait and
                // fails the exact check below rather than running into the timeout.
                return requestsTo(kAccountBindMobile).size() == binds + 1 &&
                       requestsTo(kAccountSendSms).size() >= sms + 1;
            }));
            EXPECT_EQ(requestsTo(kAccountSendSms).size(), sms + 1);
            EXPECT_EQ(Json::parse(requestsTo(kAccountSendSms).back().body), (Json{{"mobile", c.phone}}));
        } else {
            spin(50);
            // One toast for each button, in the order pressed; the two texts differ only in the
            // final "～".
            EXPECT_EQ(notices->toasts, (QStringList{"请输入正确的手机号～", "请输入正确的手机号"}));
            EXPECT_EQ(requestsTo(kAccountSendSms).size(), sms);
            EXPECT_EQ(requestsTo(kAccountBindMobile).size(), binds);
        }
        app->popToRoot();
        settle();
    }
}

TEST_F(BindPhone, TheCodeIsRequiredAndATwelveCharacterOneIsCut)
{
    // Twelve characters are cut to the first six, yet seven go out whole, so this is not a plain
    // limit of six.
    const struct
    {
        const char* typed;
        const char* sent; // nullptr: nothing is sent
    } cases[] = {{"", nullptr}, {"123456789012", "123456"}, {"1234567", "1234567"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        notices->toasts.clear();
        // A refusal is scripted so that the page stays open and its toast marks the moment the
        // reply was handled.
        fake.reply("POST", kAccountBindMobile, FakeReply::envelope(0, "验证码错误"));
        const size_t binds = requestsTo(kAccountBindMobile).size();
        auto* page = open(new QVMineBandingTelWidget);
        page->phoneField()->setText(QStringLiteral("13800138000"));
        page->codeField()->setText(QString::fromLatin1(c.typed));
        page->bindButton()->click();
        if (!c.sent) {
            spin(50);
            EXPECT_EQ(requestsTo(kAccountBindMobile).size(), binds);
            EXPECT_EQ(notices->toasts, QStringList{"请输入验证码"});
        } else {
            // The toast follows the reply, so the request is surely in the log when its body is
            // read below.
            ASSERT_TRUE(waitFor([&] { return !notices->toasts.isEmpty(); }));
            EXPECT_EQ(Json::parse(requestsTo(kAccountBindMobile).back().body),
                      (Json{{"user_id", "31"}, {"mobile", "13800138000"}, {"captcha", c.sent}}));
            // A refusal keeps the page for another try.
            EXPECT_EQ(notices->toasts, QStringList{"验证码错误"});
            EXPECT_EQ(top<QVMineBandingTelWidget>(), page);
        }
        app->popToRoot();
        settle();
    }
}

TEST_F(BindPhone, TwoPressesSendOneCodeAndClosingStopsTheCountdown)
{
    auto* page = open(new QVMineBandingTelWidget);
    EXPECT_EQ(page->codeButton()->text(), QStringLiteral("获取验证码"));
    page->phoneField()->setText(QStringLiteral("13800138000"));
    page->codeButton()->click();
    // Pressed again at once, before the first reply can have been handled; the count further down
    // must still be 1.
    page->codeButton()->click();
    ASSERT_TRUE(waitFor([&] { return requestsTo(kAccountSendSms).size() == 1; }));
    // One tick of a second brings the label to 59S, and the next press falls inside the countdown.
    timers.fire(1000);
    EXPECT_EQ(page->codeButton()->text(), QStringLiteral("59S"));
    page->codeButton()->click();
    spin(50);
    EXPECT_EQ(requestsTo(kAccountSendSms).size(), 1u);

    // A QPointer turns null when its object is destroyed, so it can be tested after the page is
    // gone without touching freed memory.
    QPointer<CodeCountdown> countdown(&page->state().countdown());
    app->pop();
    settle();
    EXPECT_FALSE(countdown) << "the countdown went with the page";
    // No one-second timer is left to fire, and the page opened next starts with the plain label
    // instead of a running count.
    EXPECT_EQ(timers.fire(1000), 0);
    auto* again = open(new QVMineBandingTelWidget);
    EXPECT_EQ(again->codeButton()->text(), QStringLiteral("获取验证码"));
}

TEST_F(BindPhone, ABoundNumberClosesThePageAndALateReplyChangesNothing)
{
    auto* centre = openCentre(Json{{"mobile", {{"is_bind", 0}}}});
    // Taken after the centre's first read, so an equal count at the end means that a successful
    // binding caused no other.
    const size_t reads = requestsTo(kAccountBindInfo).size();
    fake.reply("POST", kAccountBindMobile, FakeReply::envelope(1));
    centre->row(AccountRow::PhoneRow)->click();
    settle();
    auto* page = top<QVMineBandingTelWidget>();
    ASSERT_TRUE(page);
    page->phoneField()->setText(QStringLiteral("13800138000"));
    page->codeField()->setText(QStringLiteral("123456"));
    page->bindButton()->click();
    ASSERT_TRUE(waitFor([&] { return !notices->toasts.isEmpty(); }));
    settle();
    EXPECT_EQ(notices->toasts, QStringList{"绑定成功"});
    EXPECT_EQ(top<QVMineAccountCenterWidget>(), centre);
    spin(50);
    EXPECT_EQ(requestsTo(kAccountBindInfo).size(), reads) << "the centre does not read again";
    // The row still shows the state from the centre's only read, where is_bind was 0, although the
    // binding has succeeded.
    EXPECT_EQ(centre->rowText(AccountRow::PhoneRow), QStringLiteral("手机号 (未绑定)"));

    // A reply to a closed page does nothing.
    notices->toasts.clear();
    FakeReply late = FakeReply::envelope(1);
    // The delay leaves time to close the page between the request and its reply.
    late.delayMs = 300;
    fake.reply("POST", kAccountBindMobile, late);
    centre->row(AccountRow::PhoneRow)->click();
    settle();
    page = top<QVMineBandingTelWidget>();
    ASSERT_TRUE(page);
    page->phoneField()->setText(QStringLiteral("13800138000"));
    page->codeField()->setText(QStringLiteral("123456"));
    page->bindButton()->click();
    // The first binding is already in the log, so the second request makes two. Waiting for it
    // ensures that the page closes with a request under way.
    ASSERT_TRUE(waitFor([&] { return requestsTo(kAccountBindMobile).size() == 2; }));
    app->pop();
    settle();
    // 500 ms outlasts the 300 ms delay, so the late reply has had time to arrive before the
    // checks.
    spin(500);
    settle();
    EXPECT_TRUE(notices->toasts.isEmpty());
    // Had the late reply still closed whatever was on top, the centre would be gone.
    EXPECT_EQ(top<QVMineAccountCenterWidget>(), centre);
}

} // namespace
