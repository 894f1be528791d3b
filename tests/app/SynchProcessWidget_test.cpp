// The collection sync dialog over a real sync session against the scripted service: what closes it and
// when, the direction sheet, and the outcomes the home screen hears.

#include "FakeService.h"
#include "HomeFixture.h"
#include "LocalServiceFixture.h"
#include "Wait.h"
#include "common/net/DioManager.h"
#include "component/DialogRoute.h"
#include "component/QVChoiceMenuWidget.h"
#include "component/SheetRoute.h"
#include "page/home/QVSynchProcessWidget.h"

#include <QAbstractButton>
#include <QLabel>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Holds the service's answer to one request until the test lets it go.
class Gate
{
public:
    // Called from the service's handler while the test waits in its own loop. The arrival is
    // counted before blocking, so the test can tell the request is in flight; the ten seconds keep
    // a test that never releases from hanging.
    void wait()
    {
        ++m_arrived;
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate guards against spurious wake-ups and lets a request pass at once if the
        // gate is already open.
        m_opened.wait_for(lock, std::chrono::seconds(10), [this] { return m_open; });
    }
    // The gate stays open for good, so a second release, as in TearDown, changes nothing. The flag
    // is set under the mutex so that a waiter about to sleep cannot miss it.
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_opened.notify_all();
    }
    int arrived() const { return m_arrived; }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
    // Atomic because arrived() reads it without taking the mutex.
    std::atomic<int> m_arrived{0};
};

// Every member present and empty: the pull of a service with nothing new.
Json emptyPull()
{
    Json data = Json::object();
    data["col"] = {{"replace", nullptr}};
    for (const char* doc : {"decks", "models", "dconf"})
        data[doc] = {{"replace", nullptr}, {"delete", nullptr}};
    for (const char* table : {"cards", "notes", "remarks", "revlog"})
        data[table] = {{"replace", nullptr}, {"delete", nullptr}};
    // Added after the loop, which assigns a whole new object to notes and would wipe it out.
    data["notes"]["last_id"] = nullptr;
    return data;
}

const Json kAllDirections = {{"upload", true}, {"download", true}, {"merge", true}};

class SynchProcessWidget : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        DioManager::getInstance().setBaseUrl(fake.baseUrl());
        AppState::instance().tokenString = QStringLiteral("token");
        AppState::instance().userIdString = QStringLiteral("u1");
    }
    void TearDown() override
    {
        // A test that failed early may not have released the gate; the handler must not stay
        // blocked while the fixture goes down.
        gate.release();
        HomeFixture::TearDown();
    }

    // Opened as the home screen opens it: a dialog that a tap outside may close.
    void open()
    {
        dialog = new QVSynchProcessWidget([this] { ++successes; }, [this] { ++failures; });
        route = App::app().dialog(window.get(), dialog, true);
        ASSERT_TRUE(route);
        settle(); // the dialog starts its sync once it is shown
    }
    int requestsTo(const std::string& path) const
    {
        int count = 0;
        for (const LoggedRequest& request : fake.requests())
            count += request.path == path ? 1 : 0;
        return count;
    }
    // The pointer goes null when the route is destroyed, so this covers both a closed route and a
    // deleted one.
    bool dialogOpen() const { return route && route->isOpen(); }

    // Before the service, so that its handlers are gone before the gate; released at tear-down.
    Gate gate;
    FakeService fake;
    QVSynchProcessWidget* dialog = nullptr;
    QPointer<Route> route;
    int successes = 0;
    int failures = 0;
};

TEST_F(SynchProcessWidget, WhileARequestIsInFlightNeitherATapOutsideNorBackClosesIt)
{
    fake.on("POST", "/api/sync/getKey", [this](const LoggedRequest&) {
        // The answer is held here, so the checks on tapping outside and going back run with the
        // request truly in flight.
        gate.wait();
        return FakeReply::envelope(400, "参数错误");
    });
    open();
    ASSERT_TRUE(waitFor([&] { return gate.arrived() == 1; }));

    EXPECT_FALSE(route->tapOutside());
    EXPECT_FALSE(routes().back());
    EXPECT_TRUE(dialogOpen());
    EXPECT_FALSE(dialog->closeButton()->isVisible());
    EXPECT_EQ(failures, 0);

    // It ends by its own outcome: the failure closes it and says why.
    gate.release();
    ASSERT_TRUE(waitFor([&] { return failures == 1; }));
    settle();
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(routes().top(), nullptr);
    EXPECT_EQ(notices->toasts.last(), u8("参数错误"));
    EXPECT_EQ(successes, 0);
}

TEST_F(SynchProcessWidget, CloudFullLeavesItOpenWithTheCloseIconWhichFailsAgainAndCloses)
{
    fake.reply("POST", "/api/sync/getKey", FakeReply::envelope(10001, "云空间不足"));
    open();
    ASSERT_TRUE(waitFor([&] { return failures == 1; }));
    settle();

    EXPECT_TRUE(dialogOpen());
    // The toast ends in a mark that the service's message lacks, so the text is the app's own,
    // unlike the code 400 case, which shows the service's message.
    EXPECT_TRUE(notices->toasts.contains(u8("云空间不足～")));
    EXPECT_TRUE(dialog->state().showClose());
    EXPECT_TRUE(dialog->closeButton()->isVisible());
    EXPECT_EQ(dialog->height(), QVSynchProcessWidget::kBoxHeight + QVSynchProcessWidget::kCloseRowHeight);

    dialog->closeButton()->click();
    settle();
    EXPECT_FALSE(dialogOpen());
    // One failure came with the reply, the second with the close icon: the caller has to cope with
    // hearing it twice for one sync.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(requestsTo("/api/sync/getKey"), 1);
}

TEST_F(SynchProcessWidget, ADraggedAwaySheetSendsNothingAndShowsTheCloseIcon)
{
    fake.reply("POST", "/api/sync/getKey", FakeReply::envelope(1501, "请选择同步方式", kAllDirections));
    open();
    ASSERT_TRUE(waitFor([&] { return dialog->directionSheet() != nullptr; }));
    settle();
    auto* sheet = qobject_cast<SheetRoute*>(dialog->directionSheet());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(routes().top(), sheet);
    EXPECT_EQ(sheet->options().height, QVSynchProcessWidget::kSheetHeight);
    auto* menu = sheet->findChild<QVChoiceMenuWidget*>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->markedIndex(), QVSynchProcessWidget::kNoneMarked);
    ASSERT_TRUE(menu->row(2));
    EXPECT_FALSE(menu->row(3));
    auto* notice = menu->findChild<QLabel*>(QStringLiteral("choiceNotice"));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), u8("请选择同步方式"));

    EXPECT_FALSE(sheet->tapOutside()) << "only a drag or a pick closes the sheet";
    EXPECT_FALSE(dialog->closeButton()->isVisible());
    // A drag closes the sheet with an empty result, which the dialog takes as no choice: it stays
    // open and offers its close icon, and failure is reported when that icon is clicked.
    ASSERT_TRUE(sheet->close(QVariant(), Route::CloseCause::Drag));
    settle();

    EXPECT_TRUE(dialogOpen());
    EXPECT_TRUE(dialog->closeButton()->isVisible());
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(requestsTo("/api/sync/getKey"), 1);

    dialog->closeButton()->click();
    settle();
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(routes().top(), nullptr);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(requestsTo("/api/sync/getKey"), 1);
}

TEST_F(SynchProcessWidget, APickedDirectionRunsTheSyncToSuccessWhichClosesTheDialog)
{
    // getKey is asked twice. Without an action the answer is 1501 with the directions on offer;
    // with the picked one it is a session key, and the sync goes on.
    fake.on("POST", "/api/sync/getKey", [](const LoggedRequest& request) {
        // With false as the last argument a bad body gives a discarded value instead of an
        // exception, and contains() is then false.
        const Json body = Json::parse(request.body, nullptr, false);
        if (!body.contains("action"))
            return FakeReply::envelope(1501, "请选择同步方式",
                                       {{"upload", false}, {"download", false}, {"merge", true}});
        return FakeReply::envelope(1, "ok", {{"page_size", 100}, {"session_key", "s1"}});
    });
    fake.reply("POST", "/api/sync/postData", FakeReply::envelope(1));
    fake.reply("POST", "/api/sync/pullData", FakeReply::envelope(1, "ok", emptyPull()));
    fake.reply("POST", "/api/sync/commit", FakeReply::envelope(1));
    fake.reply("POST", "/api/sync/verification", FakeReply::envelope(1));
    open();
    ASSERT_TRUE(waitFor([&] { return dialog->directionSheet() != nullptr; }));
    settle();
    auto* menu = dialog->directionSheet()->findChild<QVChoiceMenuWidget*>();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->row(0));
    EXPECT_FALSE(menu->row(1)) << "only the offered direction is listed";

    menu->row(0)->click();
    // The pick is marked at once but takes effect after the select delay, so the timer has to be
    // fired.
    EXPECT_EQ(menu->markedIndex(), 0);
    timers.fire(QVChoiceMenuWidget::kSelectDelayMs);
    // A whole session of several requests runs here, hence the longer limit of 15 seconds.
    ASSERT_TRUE(waitFor([&] { return successes == 1; }, 15000));
    settle();

    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(routes().top(), nullptr);
    EXPECT_EQ(notices->toasts.last(), u8("数据库同步成功！"));
    EXPECT_EQ(failures, 0);
    const std::vector<LoggedRequest> log = fake.requests();
    // log[0] is the getKey without an action, log[1] the one that carries the pick; the size is
    // asserted so that log[1] exists.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(Json::parse(log[1].body, nullptr, false).value("action", ""), "merge");
    EXPECT_EQ(requestsTo("/api/sync/verification"), 1);
}

// The dialog as the sync button opens it, against the project's own service: a first sync sends the
// whole collection, the next one its changes, and both end in success.
class SynchProcessWidgetLocalService : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        DioManager::getInstance().setBaseUrl(service.baseUrl());
        // Token and user id come from the service's own sign-in here, unlike the fixed ones used
        // with the scripted service.
        signedIn = service.signIn("13800000000");
        AppState::instance().tokenString = QString::fromStdString(signedIn.token);
        AppState::instance().userIdString = QString::number(signedIn.userId);
    }
    // Runs one sync through the dialog; true when it succeeded.
    bool syncOnce()
    {
        int successes = 0;
        int failures = 0;
        QPointer<Route> route =
            App::app().dialog(window.get(), new QVSynchProcessWidget([&] { ++successes; }, [&] { ++failures; }), true);
        // Waits for either outcome, so a failure ends the wait early instead of using up the 20
        // seconds.
        if (!waitFor([&] { return successes + failures > 0; }, 20000)) return false;
        settle();
        EXPECT_FALSE(route) << "the dialog closed itself";
        // Exactly one report is accepted: a success that is followed by a failure counts as
        // failed.
        return successes == 1 && failures == 0;
    }

    LocalServiceFixture service;
    LocalServiceFixture::SignedIn signedIn;
};

TEST_F(SynchProcessWidgetLocalService, AFirstAndALaterSyncSucceed)
{
    const qint64 first = addCard({});
    ASSERT_TRUE(syncOnce());
    // The service's copy is keyed by card id as text. Looking there shows that the card arrived,
    // not just that the dialog said so.
    EXPECT_TRUE(service.inspect().syncCopy(signedIn.userId)["cards"].contains(std::to_string(first)));
    EXPECT_EQ(notices->toasts.last(), u8("数据库同步成功！"));

    // This card did not exist at the first sync, so finding it shows that the later sync sent the
    // change.
    const qint64 second = addCard({});
    ASSERT_TRUE(syncOnce());
    EXPECT_TRUE(service.inspect().syncCopy(signedIn.userId)["cards"].contains(std::to_string(second)));
}

} // namespace
