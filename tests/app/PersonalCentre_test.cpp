// The personal centre: the nickname and photo changes, the user number, and the account and data
// operations with their confirmations.

#include "MinePagesFixture.h"
#include "QtPrinters.h"
#include "common/EventBus.h"
#include "common/UserInfoSingleton.h"
#include "component/ConfirmRoute.h"
#include "component/PhotoSource.h"
#include "page/Mine/QVMineAccountCenterWidget.h"
#include "page/Mine/QVMinePersonWidget.h"
#include "page/Mine/QVMinePersonWidgetState.h"
#include "service/FileService.h"
#include "service/Preferences.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// These paths are used twice over: a test scripts an answer for one with fake.reply and counts
// what was sent to it with requestsTo, so a path changed here moves both sides together.
const std::string kPersonUserCentre = "/api/user/userCenter";
const std::string kPersonUpdate = "/api/user/updateUserInfo";
const std::string kPersonUpload = "/api/element/uploadedFile";
const std::string kPersonClearCloud = "/api/sync/clearCloudSyncData";
const std::string kPersonCancel = "/api/user/cancelAccount";
const std::string kPersonLogout = "/api/user/logoutAccount";

// SetUp scripts one profile reply and counts sign-out events, openCentre brings up the page once
// that profile has been asked for, and topConfirm finds the dialog a row has opened. The tests
// then click the page's own controls and compare the recorded notices, the request bodies and the
// route list.
class PersonalCentre : public MinePagesFixture
{
protected:
    void SetUp() override
    {
        MinePagesFixture::SetUp();
        // These values come back in later expectations: "Lin" fills the nickname field and goes
        // along with a new avatar, "a.png" goes along with a new nickname, and "N1" is the text of
        // the copy button.
        fake.reply("GET", kPersonUserCentre,
                   FakeReply::envelope(1, "ok", Json{{"username", "Lin"}, {"avatar", "a.png"}, {"user_number", "N1"}}));
        // Events are told apart by name, so others on the same bus leave the count alone.
        EventBusUtils::getInstance().listen(root, [this](const EventFn& event) {
            if (event.name() == QLatin1String("loginOut")) ++loginOuts;
        });
    }

    // Waits for one more profile request than before the page was made, not for a fixed total,
    // because a test may open the page several times. EXPECT is used since ASSERT cannot leave a
    // function that returns a value; a missed request is recorded and the page still comes back.
    QVMinePersonWidget* openCentre()
    {
        const size_t before = requestsTo(kPersonUserCentre).size();
        QVMinePersonWidget* page = open(new QVMinePersonWidget);
        EXPECT_TRUE(waitFor([&] { return requestsTo(kPersonUserCentre).size() == before + 1; }));
        spin(30);
        settle();
        return page;
    }

    // Gives null both when no route is open and when the last one is not a ConfirmRoute. Tests use
    // it to fetch a dialog and also to show that it has gone, so check the result before using it.
    ConfirmRoute* topConfirm() const
    {
        return routes().routes().isEmpty() ? nullptr : qobject_cast<ConfirmRoute*>(routes().routes().last());
    }

    // Lives as long as one test, so a test that loops over sessions has to set it back to 0
    // itself.
    int loginOuts = 0;
};

// One page serves all three cases, so each round clears the toasts and measures against request
// counts taken at its own start.
TEST_F(PersonalCentre, TheNicknameIsSentAsTypedUnlessEmpty)
{
    const struct
    {
        const char* name;
        const char* typed;
        FakeReply reply;
        // The empty case has an accepting reply ready too, so if a request did go out the count
        // would show it.
        bool sent;
        QStringList toasts;
    } cases[] = {
        {"empty", "", FakeReply::envelope(1), false, {"昵称不能为空"}},
        {"spaces", "   ", FakeReply::envelope(1), true, {"更新昵称成功"}},
        {"refused", "Bo", FakeReply::envelope(0, "昵称不可用"), true, {"昵称不可用"}},
    };
    QVMinePersonWidget* page = openCentre();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notices->toasts.clear();
        fake.reply("POST", kPersonUpdate, c.reply);
        const size_t sent = requestsTo(kPersonUpdate).size();
        const size_t reloads = requestsTo(kPersonUserCentre).size();
        page->nicknameRow()->click();
        settle();
        ConfirmRoute* dialog = topConfirm();
        ASSERT_TRUE(dialog);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("nicknameField"));
        ASSERT_TRUE(field);
        // Still "Lin" in the round after the spaces were accepted, because the reload that follows
        // is answered with the same scripted profile.
        EXPECT_EQ(field->text(), QStringLiteral("Lin"));
        field->setText(QString::fromUtf8(c.typed));
        dialog->confirmButton()->click();
        settle();
        EXPECT_FALSE(topConfirm()) << "the dialog closes first";
        if (!c.sent) {
            // A request that should not happen gives nothing to wait for, so some time passes
            // before the count is compared.
            spin(50);
            EXPECT_EQ(requestsTo(kPersonUpdate).size(), sent);
        } else {
            // Accepted and refused changes both end in a toast, and it follows the answer, so the
            // request is already recorded when back() reads it.
            ASSERT_TRUE(waitFor([&] { return !notices->toasts.isEmpty(); }));
            const Json body = Json::parse(requestsTo(kPersonUpdate).back().body);
            // The whole body is compared, so an extra or missing field fails as well. The three
            // spaces go out untrimmed, and the unchanged avatar travels with the name.
            EXPECT_EQ(body, (Json{{"user_id", "31"}, {"avatar", "a.png"}, {"username", c.typed}}));
        }
        spin(50);
        EXPECT_EQ(notices->toasts, c.toasts);
        // Only an accepted change reloads the profile; the reload may still be on its way on a busy machine.
        const size_t expectedReloads = reloads + (c.toasts == QStringList{"更新昵称成功"} ? 1 : 0);
        // The result is ignored because the next line reports a shortfall with both numbers. Where
        // no reload is due the condition holds at once, and the pause above is what gives an
        // unwanted one time to show.
        waitFor([&] { return requestsTo(kPersonUserCentre).size() >= expectedReloads; });
        EXPECT_EQ(requestsTo(kPersonUserCentre).size(), expectedReloads);
    }
}

// A photo change takes two requests: the upload, whose reply names the stored file, and then the
// profile update that carries this address as the avatar together with the current nickname. A
// refusal at the first step has to stop the second.
TEST_F(PersonalCentre, AnUploadedPhotoBecomesTheAvatarAndARefusedUploadClosesThePage)
{
    QVMinePersonWidget* page = openCentre();
    const QString photo = QDir(homePath()).filePath(QStringLiteral("me.png"));
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The content is no real picture; these steps pass the file on without needing to decode it.
    file.write("png");
    file.close();

    fake.reply("POST", kPersonUpload, FakeReply::envelope(1, "ok", Json{{"filePath", "http://127.0.0.1:9/u/me.png"}}));
    fake.reply("POST", kPersonUpdate, FakeReply::envelope(1));
    page->state().changePhoto(photo);
    // The success toast comes after the second request, so once it is there both requests can be
    // read.
    ASSERT_TRUE(waitFor([&] { return !notices->toasts.isEmpty(); }));
    EXPECT_EQ(notices->toasts, QStringList{"更新头像成功"});
    EXPECT_EQ(Json::parse(requestsTo(kPersonUpdate).back().body),
              (Json{{"user_id", "31"}, {"avatar", "http://127.0.0.1:9/u/me.png"}, {"username", "Lin"}}));
    ASSERT_FALSE(requestsTo(kPersonUpload).empty());
    EXPECT_EQ(requestsTo(kPersonUpload).back().parts.size(), 2u);
    EXPECT_TRUE(QFile::exists(photo)) << "a file the user picked stays";

    // The crop step's picture in the scratch folder goes once sent, whatever the answer.
    const auto cropped = [](const char* name) {
        const QString crop = QDir(PhotoSource::scratchFolder()).filePath(QLatin1String(name));
        QFile out(crop);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("jpg");
        return crop;
    };
    const QString sent = cropped("crop-1.jpg");
    page->state().changePhoto(sent);
    // The toast of the first upload is still in the list, hence 2. Both conditions are awaited
    // together so that the test does not depend on whether the toast or the removal comes first.
    ASSERT_TRUE(waitFor([&] { return notices->toasts.size() == 2 && !QFile::exists(sent); }));

    // The page may be deleted when it closes, and the QPointer then turns null. The last check
    // therefore accepts a deleted page, a page without a route or a closed route.
    QPointer<QVMinePersonWidget> shown(page);
    fake.reply("POST", kPersonUpload, FakeReply::envelope(0, "图片过大"));
    const size_t updates = requestsTo(kPersonUpdate).size();
    const QString refused = cropped("crop-2.jpg");
    page->state().changePhoto(refused);
    // The refusal is recorded under errors, not toasts, so this waits on the other list.
    ASSERT_TRUE(waitFor([&] { return !notices->errors.isEmpty(); }));
    settle();
    EXPECT_FALSE(QFile::exists(refused));
    EXPECT_EQ(notices->errors, QStringList{"图片过大"});
    EXPECT_EQ(requestsTo(kPersonUpdate).size(), updates);
    EXPECT_TRUE(!shown || !Route::of(shown) || !Route::of(shown)->isOpen()) << "the page closed";
}

TEST_F(PersonalCentre, CopyingTheUserNumberNeedsOne)
{
    QVMinePersonWidget* page = openCentre();
    // A known text makes an untouched clipboard distinguishable from one that was emptied or
    // overwritten.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The reset comes after openCentre because the profile reply itself carries a number. The same
    // page copies "N1" further down once the value is back, so the number is looked up at the
    // click.
    UserInfoSingleton::getInstance().userNumber.reset();
    page->copyButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_TRUE(notices->toasts.isEmpty());

    UserInfoSingleton::getInstance().userNumber = QStringLiteral("N1");
    page->copyButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("N1"));
    EXPECT_EQ(notices->toasts, QStringList{"复制成功"});
}

// The success text depends on the service's answer: a refusal shows the service's own message, and
// a dropped connection shows the general network message.
TEST_F(PersonalCentre, TheCloudCopyIsReportedClearedOnlyWhenTheServiceClearedIt)
{
    const struct
    {
        const char* name;
        FakeReply reply;
        QStringList toasts;
    } cases[] = {
        {"accepted", FakeReply::envelope(1), {"清空成功～"}},
        {"refused", FakeReply::envelope(0, "请稍后再试"), {"请稍后再试"}},
        {"dropped", FakeReply::drop(), {"网络错误～"}},
    };
    QVMinePersonWidget* page = openCentre();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notices->toasts.clear();
        notices->statuses.clear();
        // Without this reset the wait below would be satisfied by the dismissal of the round
        // before.
        notices->dismissals = 0;
        fake.reply("POST", kPersonClearCloud, c.reply);
        page->operationRow(QVMinePersonWidget::ClearCloud)->click();
        settle();
        ConfirmRoute* dialog = topConfirm();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->confirmButton()->text(), QStringLiteral("确认清空"));
        dialog->confirmButton()->click();
        // Checked straight after the click with no event processing between, so the status has to
        // be up before the answer can arrive.
        EXPECT_EQ(notices->statuses, QStringList{"清除云端数据中"});
        // Awaited for the dropped reply too: a failure that left the status standing would stop
        // the test here.
        ASSERT_TRUE(waitFor([&] { return notices->dismissals > 0; }));
        spin(30);
        EXPECT_EQ(notices->toasts, c.toasts);
        EXPECT_EQ(Json::parse(requestsTo(kPersonClearCloud).back().body), (Json{{"user_id", "31"}}));
    }
}

TEST_F(PersonalCentre, ClearingTheSyncRecordsWorksWithoutAnyCacheFile)
{
    QVMinePersonWidget* page = openCentre();
    // Both values are set first so that the change can be seen: the key has to disappear, while
    // the flag has to read false.
    ASSERT_TRUE(app->sp()->setString(QStringLiteral("lastSyncKey"), QStringLiteral("k1")).ok());
    ASSERT_TRUE(app->sp()->setBool(QStringLiteral("syncStates"), true).ok());
    page->operationRow(QVMinePersonWidget::ClearSyncCache)->click();
    settle();
    ConfirmRoute* dialog = topConfirm();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->confirmButton()->text(), QStringLiteral("确认清除"));
    dialog->confirmButton()->click();
    settle();
    EXPECT_FALSE(app->sp()->contains(QStringLiteral("lastSyncKey")));
    EXPECT_EQ(app->sp()->getBool(QStringLiteral("syncStates")), false);
    EXPECT_EQ(notices->successes, QStringList{"清除成功～"});
}

TEST_F(PersonalCentre, TheLocalResetLeavesThePageOpen)
{
    QVMinePersonWidget* page = openCentre();
    page->operationRow(QVMinePersonWidget::ResetLocal)->click();
    settle();
    ASSERT_TRUE(topConfirm());
    topConfirm()->confirmButton()->click();
    // The reset sits behind a 1000 ms timer. The test waits until it is pending and fires it by
    // hand, since firing earlier would find nothing to run.
    ASSERT_TRUE(waitFor([&] { return timers.pendingDelays().contains(1000); }));
    timers.fire(1000);
    // Either outcome ends the wait, so an error shows up in the next comparison instead of as a
    // timeout.
    ASSERT_TRUE(waitFor([&] { return !notices->successes.isEmpty() || !notices->errors.isEmpty(); }));
    settle();
    EXPECT_EQ(notices->successes, QStringList{"清除成功～"});
    EXPECT_EQ(top<QVMinePersonWidget>(), page);
    EXPECT_EQ(loginOuts, 0);
}

// Deletion asks a question first and ends the session on acceptance alone. Signing out asks
// nothing and ends it on whatever reply the service gives, even a refusal, which then shows the
// service's message followed by the success text. A dropped connection keeps the session in both
// cases.
TEST_F(PersonalCentre, OnlyAnAcceptedDeletionOrAnySignOutReplyEndsTheSession)
{
    const struct
    {
        const char* name;
        bool deletion;
        FakeReply reply;
        bool endsSession;
        QStringList toasts;
    } cases[] = {
        {"deletionRefused", true, FakeReply::envelope(0, "有未完成的订单"), false, {"有未完成的订单"}},
        {"deletionDropped", true, FakeReply::drop(), false, {"网络错误～"}},
        {"signOutDropped", false, FakeReply::drop(), false, {"网络错误～"}},
        {"signOutRefused", false, FakeReply::envelope(0, "已退出"), true, {"已退出", "退出成功～"}},
        {"signOutAccepted", false, FakeReply::envelope(1), true, {"退出成功～"}},
        {"deletionAccepted", true, FakeReply::envelope(1), true, {"注销成功～"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loginOuts = 0;
        notices->toasts.clear();
        // Opened anew in each round, because a round that ends the session also takes the page off
        // the route list.
        QVMinePersonWidget* page = openCentre();
        fake.reply("POST", c.deletion ? kPersonCancel : kPersonLogout, c.reply);
        const size_t before = requestsTo(c.deletion ? kPersonCancel : kPersonLogout).size();
        if (c.deletion) {
            page->operationRow(QVMinePersonWidget::CancelAccount)->click();
            settle();
            ASSERT_TRUE(topConfirm());
            EXPECT_EQ(topConfirm()->confirmButton()->text(), QStringLiteral("确认注销"));
            topConfirm()->confirmButton()->click();
        } else {
            page->signOutButton()->click();
        }
        ASSERT_TRUE(waitFor([&] { return !notices->toasts.isEmpty(); }));
        spin(50);
        settle();
        EXPECT_EQ(requestsTo(c.deletion ? kPersonCancel : kPersonLogout).size(), before + 1);
        EXPECT_EQ(notices->toasts, c.toasts);
        // An exact count, so a session that is ended twice for one reply fails as well.
        EXPECT_EQ(loginOuts, c.endsSession ? 1 : 0);
        EXPECT_EQ(routes().routes().isEmpty(), c.endsSession) << "back to the first route";
        // A round that keeps the session leaves its page open; popping it lets the next round
        // start from the first route.
        app->popToRoot();
        settle();
    }
}

TEST_F(PersonalCentre, TheRowsLeadOnAndTheFooterShowsTheFilingNumber)
{
    // Stored before the page opens, because the footer is read as soon as openCentre returns.
    ASSERT_TRUE(app->sp()->setString(QStringLiteral("filingNumber"), QStringLiteral("ICP 12345")).ok());
    QVMinePersonWidget* page = openCentre();
    EXPECT_EQ(page->footer()->text(), QStringLiteral("ICP 12345"));
    EXPECT_EQ(page->copyButton()->text(), QStringLiteral("N1"));
    page->accountCentreRow()->click();
    settle();
    EXPECT_TRUE(top<QVMineAccountCenterWidget>());
}

} // namespace
