// The About page's update check.

#include "MinePagesFixture.h"
#include "QVVersionShowWidget.h"
#include "QtPrinters.h"
#include "page/Mine/QVAboutUsWidget.h"
#include "page/Mine/QVAboutUsWidgetState.h"
#include "service/ServiceSettings.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the about page against scripted replies and a log of the requests it sends. A test
// scripts the home page reply, opens the page, and lets check() tap the row and wait until the
// reply has been handled. The dialog comes only after a delay, so the tests then fire that timer
// by hand and search the open routes for the dialog. Toasts and logged requests pile up within a
// test, so loops clear the toasts and compare counts.
const std::string kAboutHomePage = "/api/home/homePage";

class AboutPage : public MinePagesFixture
{
protected:
    // Taps "检查更新" and waits for the reply to be handled.
    void check(QVAboutUsWidget* page)
    {
        // The count is taken before the click because earlier taps stay in the log: on a second
        // tap it is 1, and the wait is for 2.
        const size_t before = requestsTo(kAboutHomePage).size();
        page->checkUpdateRow()->click();
        ASSERT_TRUE(waitFor([&] { return requestsTo(kAboutHomePage).size() == before + 1; }));
        // The wait above ends once the request is logged, which can be before the page has handled
        // its reply.
        spin(80);
        settle();
    }

    QVVersionShowWidget* updateDialog() const
    {
        // Stops at the first route holding a dialog, so it can't tell one open dialog from two.
        for (Route* route : routes().routes())
            if (auto* dialog = route->findChild<QVVersionShowWidget*>()) return dialog;
        return nullptr;
    }
};

TEST_F(AboutPage, OnlyStatusOneOrTwoOpensTheDialogAndOthersSayThereIsNone)
{
    // A reply without version_control stays silent, while a status of 0, 3 or null gives the
    // toast.
    const struct
    {
        const char* name;
        Json data;
        QStringList toasts;
    } cases[] = {
        {"noVersionControl", Json{{"message_top", "hi"}}, {}},
        {"statusZero", Json{{"version_control", {{"status", 0}}}}, {"暂无版本更新"}},
        {"statusThree", Json{{"version_control", {{"status", 3}}}}, {"暂无版本更新"}},
        {"statusNull", Json{{"version_control", {{"status", nullptr}}}}, {"暂无版本更新"}},
    };
    AppState::instance().studyStreakDays = 7;
    auto* page = open(new QVAboutUsWidget);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notices->toasts.clear();
        fake.reply("GET", kAboutHomePage, FakeReply::envelope(1, "ok", c.data));
        check(page);
        EXPECT_EQ(notices->toasts, c.toasts);
        // Without firing the delay, the check for no dialog would pass even if one were still
        // waiting to open.
        timers.fire(QVAboutUsWidgetState::kDialogDelayMs);
        settle();
        EXPECT_FALSE(updateDialog());
    }
    const LoggedRequest sent = requestsTo(kAboutHomePage).back();
    EXPECT_EQ(sent.queryValue("study_days"), "7");
    EXPECT_EQ(sent.queryValue("user_id"), "31");
}

TEST_F(AboutPage, StatusOneOpensADismissibleDialogAfterTwoSeconds)
{
    fake.reply("GET", kAboutHomePage,
               FakeReply::envelope(1, "ok", Json{{"version_control", {{"status", 1}, {"message", "新功能"}}}}));
    auto* page = open(new QVAboutUsWidget);
    check(page);
    // The reply has been handled by now, so this shows that the dialog waits for the timer.
    EXPECT_FALSE(updateDialog());
    timers.fire(QVAboutUsWidgetState::kDialogDelayMs);
    settle();
    QVVersionShowWidget* dialog = updateDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->messageText(), QStringLiteral("新功能"));
    EXPECT_TRUE(notices->toasts.isEmpty());
    app->pop();
    settle();
    EXPECT_FALSE(updateDialog());
}

TEST_F(AboutPage, StatusTwoSurvivesATapOutsideAndTheBackAction)
{
    fake.reply("GET", kAboutHomePage, FakeReply::envelope(1, "ok", Json{{"version_control", {{"status", 2}}}}));
    auto* page = open(new QVAboutUsWidget);
    check(page);
    timers.fire(QVAboutUsWidgetState::kDialogDelayMs);
    settle();
    // The dialog's route is the last in the list, and a point 4 pixels from its corner lies
    // outside the dialog.
    Route* route = routes().routes().last();
    ASSERT_TRUE(updateDialog());
    QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::keyClick(route, Qt::Key_Escape);
    settle();
    ASSERT_TRUE(updateDialog()) << "only its own button closes it";
    updateDialog()->updateButton()->click();
    settle();
    EXPECT_FALSE(updateDialog());
}

TEST_F(AboutPage, TwoTapsSendTwoRequestsAndOpenTwoDialogs)
{
    fake.reply("GET", kAboutHomePage, FakeReply::envelope(1, "ok", Json{{"version_control", {{"status", 1}}}}));
    auto* page = open(new QVAboutUsWidget);
    check(page);
    check(page);
    EXPECT_EQ(requestsTo(kAboutHomePage).size(), 2u);
    // Two timers fire, so the second tap neither replaced nor cancelled the first one's dialog.
    EXPECT_EQ(timers.fire(QVAboutUsWidgetState::kDialogDelayMs), 2);
    settle();
    int dialogs = 0;
    for (Route* route : routes().routes())
        if (route->findChild<QVVersionShowWidget*>()) ++dialogs;
    EXPECT_EQ(dialogs, 2);
}

TEST_F(AboutPage, ThePageShowsTheNameTheVersionAndTheContactAddress)
{
    // Set only while the page is built, so that later tests in this process don't inherit the
    // address.
    qputenv("MORVANE_CONTACT_EMAIL", "help@morvane.test");
    auto* page = open(new QVAboutUsWidget);
    qunsetenv("MORVANE_CONTACT_EMAIL");
    QStringList texts;
    for (const QLabel* label : page->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Morvane")));
    EXPECT_TRUE(texts.contains(AppState::instance().appVersion));
    EXPECT_TRUE(texts.contains(QStringLiteral("help@morvane.test")));
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("aboutContact"))->isVisibleTo(page));
    // Gives a request sent on opening time to reach the log before it is checked for being empty.
    spin(50);
    EXPECT_TRUE(requestsTo(kAboutHomePage).empty()) << "it loads nothing when it opens";
}

TEST_F(AboutPage, WithoutASetAddressTheContactRowShowsOurs)
{
    // The environment running the tests may set an address of its own, which would hide the
    // default.
    qunsetenv("MORVANE_CONTACT_EMAIL");
    auto* page = open(new QVAboutUsWidget);
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("aboutContact"))->isVisibleTo(page));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("aboutEmail"))->text(),
              QString::fromLatin1(ServiceSettings::kDefaultContactEmail));
    EXPECT_TRUE(page->checkUpdateRow()->isVisibleTo(page));
}

} // namespace
