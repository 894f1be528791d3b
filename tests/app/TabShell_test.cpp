/*
 * Drives the tabbed main screen through starts, tab switches, the rating prompt, backups and
 * sign-out, and checks what ends up in routes, preferences and AppState. Tests enter in one of two
 * ways: startSignedIn() runs the whole application with a stored session, while makeShell() builds
 * the shell alone, so a test can seed state and call app->init() itself first. Values needed
 * before the application opens are stored through preferences(), later ones through app->sp(). The
 * shell does part of its start work when constructed and part only after its first paint, so the
 * order of makeShell(), settle() and show() matters.
 */
#include "AppFixture.h"
#include "FakeService.h"
#include "QVCommentShowWidget.h"
#include "QVTabBarView.h"
#include "QVTabBarWidgetState.h"
#include "QVVersionShowWidget.h"
#include "QtPrinters.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "common/TimeUtil.h"
#include "common/net/DioManager.h"
#include "component/Route.h"
#include "component/RouteStack.h"
#include "page/Mine/QVMinePersonWidget.h"
#include "page/Mine/QVMineWidget.h"
#include "page/edit/QVCreatCardsWidget.h"
#include "page/home/HomeDeckSettings.h"
#include "page/home/Morvane_HomeWidget.h"
#include "page/home/Morvane_HomeWidgetState.h"
#include "page/resource/QVResourceWidget.h"
#include "service/BackupService.h"
#include "service/DbService.h"
#include "service/FileService.h"
#include "service/Preferences.h"
#include "service/WebBaseService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

class TabShell : public AppFixture
{
protected:
    // The application started with a stored session: the shell is on screen.
    QVTabBarWidget* startSignedIn()
    {
        (void)preferences().setBool(QStringLiteral("hasShowLuanch"), true);
        (void)preferences().setString(QStringLiteral("authToken"), QStringLiteral("tok"));
        // The flag and the token have to be stored before this call, since the start picks its
        // first screen from them.
        MorvaneStart* start = startApp();
        auto* shell = qobject_cast<QVTabBarWidget*>(start->currentScreen());
        // ASSERT_TRUE needs a function returning void, so a wrong first screen is only recorded
        // here and the caller gets null.
        EXPECT_TRUE(shell);
        return shell;
    }

    // A shell of its own over an opened application (for the start steps alone).
    std::unique_ptr<QVTabBarWidget> makeShell()
    {
        plainRoot();
        return std::make_unique<QVTabBarWidget>();
    }

    // Call it right after show(): the connection is made here, so a backupFinished emitted earlier
    // would be missed and the wait would fail. A failed ASSERT leaves only this helper, not the
    // test that called it.
    void waitForBackup(QVTabBarWidgetState* state)
    {
        bool done = false;
        QObject::connect(state, &QVTabBarWidgetState::backupFinished, state, [&] { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }));
    }
};

TEST_F(TabShell, EachTabKeepsItsPageAndAReturnToTheHomeTabReloadsIt)
{
    QVTabBarWidget* shell = startSignedIn();
    // QPointer turns null if the shell deletes the page, so the later comparisons fail cleanly
    // instead of matching a stale address.
    QPointer<QWidget> firstHome = shell->currentPage();
    auto* home = qobject_cast<Morvane_HomeWidget*>(firstHome);
    ASSERT_TRUE(home);
    const int reloads = home->reloadCount();

    // Tab 0 is already current, so this click has to leave both the page and its reload count as
    // they were. Only the return from tab 1 further down may add one.
    shell->tabButton(0)->click();
    EXPECT_EQ(shell->currentPage(), firstHome) << "the current tab only redraws";
    EXPECT_EQ(home->reloadCount(), reloads);

    shell->tabButton(1)->click();
    QPointer<QWidget> store = shell->currentPage();
    EXPECT_TRUE(qobject_cast<QVResourceWidget*>(store));
    EXPECT_FALSE(home->isVisible());
    shell->tabButton(0)->click();
    settle();
    EXPECT_EQ(shell->currentPage(), firstHome) << "the page left behind is kept";
    EXPECT_TRUE(home->isVisible());
    EXPECT_EQ(home->reloadCount(), reloads + 1) << "coming back reloads the decks";
    shell->tabButton(1)->click();
    EXPECT_EQ(shell->currentPage(), store);
    EXPECT_EQ(shell->state()->currentIndex(), 1);
}

// Replaces two process-wide hooks with counters, so that a test can tell how often a shell asks
// for the user centre and for the deck-settings exchange.
class HomeTabKept : public TabShell
{
protected:
    void SetUp() override
    {
        TabShell::SetUp();
        // std::exchange installs the counter and hands back the previous hook in one step. This is
        // done before any shell exists, so the calls made during the start are counted too.
        m_savedUserCentre =
            std::exchange(Morvane_HomeWidgetState::userCentreHook(), [this](QObject*) { ++userCentreCalls; });
        m_savedHooks = HomeDeckSettings::hooks();
        // Starts from a copy of the current hooks, so that only checkNet changes and the others go
        // on working as before.
        HomeDeckSettings::Hooks counting = m_savedHooks;
        counting.checkNet = [this](QObject*) { ++exchanges; };
        HomeDeckSettings::install(counting);
    }
    // Both counters capture this fixture, so the earlier hooks go back before it is destroyed; a
    // later test would otherwise call into a dead object.
    void TearDown() override
    {
        Morvane_HomeWidgetState::userCentreHook() = m_savedUserCentre;
        HomeDeckSettings::install(m_savedHooks);
        TabShell::TearDown();
    }

    int userCentreCalls = 0;
    int exchanges = 0;

private:
    std::function<void(QObject*)> m_savedUserCentre;
    HomeDeckSettings::Hooks m_savedHooks;
};

TEST_F(HomeTabKept, AClosedBannerStaysClosedAndTheStartCallsRunOnceOverTabSwitches)
{
    QVTabBarWidget* shell = startSignedIn();
    auto* home = qobject_cast<Morvane_HomeWidget*>(shell->currentPage());
    ASSERT_TRUE(home);
    EXPECT_EQ(userCentreCalls, 1);
    EXPECT_EQ(exchanges, 1);
    home->state().closeBanner();
    // Home is left and entered again three times, from tabs 1, 3 and 1. The list ends on 0 so that
    // the home page is the current one for the checks below.
    for (const int tab : {1, 0, 2, 3, 0, 1, 0}) {
        shell->tabButton(tab)->click();
        settle();
    }
    ASSERT_EQ(shell->currentPage(), home);
    EXPECT_TRUE(home->state().bannerClosed()) << "the banner closed on the first visit stays closed";
    EXPECT_EQ(userCentreCalls, 1) << "the user centre is asked once per shell";
    EXPECT_EQ(exchanges, 1) << "the deck-settings exchange runs once per shell";
}

TEST_F(TabShell, TheCentreButtonOpensTheEditorAndItsCloseRefreshesTheDecks)
{
    QVTabBarWidget* shell = startSignedIn();
    QObject listener;
    QStringList events;
    // Subscribed after the start, so the list holds only what opening and closing the editor
    // sends.
    EventBusUtils::getInstance().listen(&listener, [&](const EventFn& e) { events.append(e.name()); });
    auto* home = qobject_cast<Morvane_HomeWidget*>(shell->currentPage());
    ASSERT_TRUE(home);
    const int reloads = home->reloadCount();

    shell->centreButton()->click();
    ASSERT_TRUE(routes().top());
    EXPECT_TRUE(qobject_cast<QVCreatCardsWidget*>(routes().top()->content()));
    settle();
    EXPECT_TRUE(events.isEmpty());

    QTest::keyClick(window.get(), Qt::Key_Escape);
    settle();
    // Comparing the whole list also catches a repeated event: closing the editor has to send
    // exactly one.
    EXPECT_EQ(events, QStringList{QStringLiteral("refreshDecks")});
    EXPECT_EQ(home->reloadCount(), reloads + 1);
}

struct RatingCase
{
    // The number the start under test should reach, not the one stored before it: a case of 3
    // begins with 2 in the preferences.
    int count;
    bool hasGoComment;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RatingCase. Failures then read "start 3, not rated" instead of raw bytes.
void PrintTo(const RatingCase& c, std::ostream* os)
{
    *os << "start " << c.count << (c.hasGoComment ? ", rated" : ", not rated");
}

class RatingPrompt : public TabShell, public testing::WithParamInterface<RatingCase>
{
};

TEST_P(RatingPrompt, OpensTenSecondsAfterTheThirdNinthAndThirteenthStart)
{
    const RatingCase& c = GetParam();
    // The first start leaves the key unset, so that counting from nothing is covered as well. For
    // the others, building the shell adds the last one, for example 8 stored becomes 9.
    if (c.count > 1) {
        ASSERT_TRUE(preferences().setInt(QStringLiteral("hasShowCommentCount"), c.count - 1).ok());
    }
    if (c.hasGoComment) {
        ASSERT_TRUE(preferences().setBool(QStringLiteral("hasGoComment"), true).ok());
    }
    app->init();
    auto shell = makeShell();
    EXPECT_EQ(app->sp()->getInt(QStringLiteral("hasShowCommentCount")), c.count);

    const bool expected = !c.hasGoComment && (c.count == 3 || c.count == 9 || c.count == 13);
    EXPECT_EQ(timers.pendingDelays().contains(QVTabBarWidgetState::kRatingDelayMs), expected);
    // Fired in every case, also when no prompt is due, so that the null route checked next shows
    // nothing was opened.
    timers.fire(QVTabBarWidgetState::kRatingDelayMs);
    Route* top = routes().top();
    EXPECT_EQ(top != nullptr, expected);
    if (top) {
        EXPECT_EQ(top->kind(), Route::Kind::Dialog);
        EXPECT_TRUE(qobject_cast<QVCommentShowWidget*>(top->content()));
        EXPECT_FALSE(top->tapOutside()) << "only its buttons close it";
    }
}

// 14 starts, each rated and not rated, give 28 cases. Only three of them, starts 3, 9 and 13
// without a rating, expect the prompt.
std::vector<RatingCase> ratingCases()
{
    std::vector<RatingCase> cases;
    for (int count = 1; count <= 14; ++count)
        for (bool rated : {false, true})
            cases.push_back({count, rated});
    return cases;
}

// GoogleTest wants unique names of letters and digits, hence forms such as start3NotRated.
INSTANTIATE_TEST_SUITE_P(Table, RatingPrompt, testing::ValuesIn(ratingCases()), [](const auto& info) {
    return "start" + std::to_string(info.param.count) + (info.param.hasGoComment ? "Rated" : "NotRated");
});

TEST_F(TabShell, ThePromptNeverOpensAfterTheShellHasGone)
{
    ASSERT_TRUE(preferences().setInt(QStringLiteral("hasShowCommentCount"), 2).ok());
    app->init();
    auto shell = makeShell();
    // With 2 stored this is the third start, so one prompt is waiting. Without this check, the
    // zero from fire() below could just mean that none was ever scheduled.
    ASSERT_EQ(timers.pendingDelays().count(QVTabBarWidgetState::kRatingDelayMs), 1);
    shell.reset();
    EXPECT_EQ(timers.fire(QVTabBarWidgetState::kRatingDelayMs), 0);
    EXPECT_EQ(routes().top(), nullptr);
}

TEST_F(TabShell, TheRatingButtonsCloseThePromptAndOnlyRatingIsRemembered)
{
    app->init();
    // "Later" is tried first because it must leave the key absent, which could no longer be seen
    // once the rating has stored it.
    auto* later = new QVCommentShowWidget;
    app->dialog(later, later);
    later->laterButton()->click();
    EXPECT_EQ(routes().top(), nullptr);
    EXPECT_FALSE(app->sp()->contains(QStringLiteral("hasGoComment")));

    auto* rate = new QVCommentShowWidget;
    app->dialog(rate, rate);
    rate->rateButton()->click();
    EXPECT_EQ(routes().top(), nullptr);
    EXPECT_EQ(app->sp()->getBool(QStringLiteral("hasGoComment")), true);
}

// The prompt's hearts never wrap to a line of their own, nor apart: they stay with the character before.
TEST(RatingPromptText, TheHeartsStayOnTheLineOfTheCharacterBeforeThem)
{
    const QString hearts = QStringLiteral("\u2764\uFE0F\u2764\uFE0F\uFE0F");
    QFont font = QApplication::font();
    font.setPixelSize(18);
    font.setWeight(QFont::Medium);
    for (const QString& words :
         {QStringLiteral("Thanks for staying with us! "), QStringLiteral("感谢您一直在使用我们！"),
          QStringLiteral("Danke, dass du bei uns bleibst! ")}) {
        // Every width from one that holds little more than the last word and the hearts a line to the card's.
        for (int width = 150; width <= 420; width += 3) {
            // 91 widths for each of three texts, so the line break falls in many places around the
            // hearts. A fresh document each time keeps one layout from influencing the next.
            QTextDocument document;
            document.setDefaultFont(font);
            document.setDocumentMargin(0);
            document.setHtml(QVCommentShowWidget::thanksText(words + hearts));
            document.setTextWidth(width);
            const QString shown = document.toPlainText();
            // Searches for the heart alone, because each one is followed by variation selectors
            // that take up positions of their own.
            const qsizetype first = shown.indexOf(QChar(0x2764));
            const qsizetype second = shown.indexOf(QChar(0x2764), first + 1);
            // At least 2, because the position first - 2 is looked up below.
            ASSERT_GT(first, 1) << shown.toStdString();
            ASSERT_GT(second, first) << "both hearts are shown";
            const QTextBlock block = document.findBlock(first);
            // Line numbers count within one block, so they can be compared only if both hearts are
            // in the same one. For the same reason block.position() is subtracted from each
            // document position.
            ASSERT_EQ(document.findBlock(second), block);
            ASSERT_TRUE(block.layout());
            const int line = block.layout()->lineForTextPosition(first - block.position()).lineNumber();
            SCOPED_TRACE(testing::Message() << words.toStdString() << " at " << width);
            EXPECT_EQ(block.layout()->lineForTextPosition(second - block.position()).lineNumber(), line);
            EXPECT_EQ(block.layout()->lineForTextPosition(first - 2 - block.position()).lineNumber(), line)
                << "the character before the hearts keeps them company";
        }
    }
    // The result is passed to setHtml(), so angle brackets in the wording have to arrive escaped
    // or they would be read as a tag.
    EXPECT_EQ(QVCommentShowWidget::thanksText(QStringLiteral("No <hearts>")), QStringLiteral("No &lt;hearts&gt;"));
}

TEST_F(TabShell, TheVersionDialogOnlyCloses)
{
    app->init();
    const QString prefsFile = app->sp()->path();
    // Removed after init(), so that the file can exist at the end only if the dialog caused a
    // write.
    QFile::remove(prefsFile);
    auto* dialog = new QVVersionShowWidget;
    EXPECT_EQ(dialog->messageText(), QStringLiteral("1.修复重要Bug"));
    Route* route = app->dialog(dialog, dialog, false);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(routes().top(), route) << "the back key does not close it";
    dialog->updateButton()->click();
    EXPECT_EQ(routes().top(), nullptr);
    EXPECT_FALSE(QFile::exists(prefsFile)) << "nothing was written";
    EXPECT_EQ(QVVersionShowWidget(QStringLiteral("2.修复")).messageText(), QStringLiteral("2.修复"));
}

TEST_F(TabShell, EachStartFixesTheDayTheStudyDirectionAndCallsTheSpeechService)
{
    int speechStarts = 0;
    // Set before the first shell is made, because the call is counted as part of building it.
    QVTabBarWidgetState::setSpeechStartHook([&] { ++speechStarts; });
    ASSERT_TRUE(preferences().setBool(QStringLiteral("changeBackToFront"), false).ok());
    app->init();
    // The opposite of the stored value, so that a start which copied the stored false would show.
    AppState::instance().backToFrontEnabled = true;
    auto shell = makeShell();
    EXPECT_EQ(AppState::instance().todayDateString, TimeUtil::format(QStringLiteral("yyyy-MM-dd"), kNow));
    EXPECT_TRUE(AppState::instance().backToFrontEnabled) << "a stored false leaves it as it was";
    EXPECT_EQ(speechStarts, 1);

    ASSERT_TRUE(app->sp()->setBool(QStringLiteral("changeBackToFront"), true).ok());
    AppState::instance().backToFrontEnabled = false;
    // The right side is evaluated first, so the second shell is built while the first still
    // exists; the assignment then deletes the first.
    shell = makeShell();
    EXPECT_TRUE(AppState::instance().backToFrontEnabled);
    EXPECT_EQ(speechStarts, 2);
}

// The rows run in order on one window and the flag carries over. "lostFocus" follows a cleared
// flag to show that losing focus alone does not set it, and "active" has to clear what "hidden"
// has set.
TEST_F(TabShell, TheWindowGoingAwaySetsTheBackgroundFlag)
{
    QVTabBarWidget* shell = startSignedIn();
    ASSERT_TRUE(shell);
    struct Step
    {
        const char* name;
        QEvent::Type event;
        Qt::WindowStates state;
        bool background;
    };
    const Step steps[] = {
        {"minimised", QEvent::WindowStateChange, Qt::WindowMinimized, true},
        {"restored", QEvent::WindowStateChange, Qt::WindowNoState, false},
        {"lostFocus", QEvent::WindowDeactivate, Qt::WindowNoState, false},
        {"hidden", QEvent::Hide, Qt::WindowNoState, true},
        {"active", QEvent::WindowActivate, Qt::WindowNoState, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        window->setWindowState(step.state);
        // setWindowState() brings its own change event, so only the other kinds are sent by hand.
        if (step.event != QEvent::WindowStateChange) {
            QEvent event(step.event);
            QCoreApplication::sendEvent(window.get(), &event);
        }
        EXPECT_EQ(AppState::instance().appInBackground, step.background);
    }
}

TEST_F(TabShell, AStartBacksUpAfterItsFirstPaintAndOnlyWhenTheCollectionChanged)
{
    app->init();
    const QString folder = FileService::getBackupPath().value();
    auto shell = makeShell();
    settle();
    EXPECT_TRUE(BackupService::backupNames(folder).isEmpty()) << "no copy before the first paint";
    shell->show();
    waitForBackup(shell->state());
    EXPECT_EQ(BackupService::backupNames(folder), QStringList{QStringLiteral("%1.anki2").arg(kNow)});

    // The first copy is named after kNow. Moving the clock gives a second copy a different name,
    // so an unwanted one would raise the count instead of hiding behind the first.
    clock.advance(1000);
    shell = makeShell();
    shell->show();
    waitForBackup(shell->state());
    EXPECT_EQ(BackupService::backupNames(folder).size(), 1) << "an unchanged collection is not copied again";

    // An edited note leaves the col row as it was.
    ASSERT_TRUE(app->db()
                    ->execute(QStringLiteral("UPDATE notes SET flds = 'edited', mod = mod + 100 "
                                             "WHERE id = (SELECT min(id) FROM notes)"))
                    .ok());
    clock.advance(1000);
    shell = makeShell();
    shell->show();
    waitForBackup(shell->state());
    EXPECT_EQ(BackupService::backupNames(folder).size(), 2);
    // Three shells were built on one set of preferences, and each counted as a start.
    EXPECT_EQ(app->sp()->getInt(QStringLiteral("hasShowCommentCount")), 3);
}

TEST_F(TabShell, TheFirstPaintUnpacksTheCardViewerOncePerVersionBeforeAnyCard)
{
    app->init();
    const QString entry = QDir(FileService::getUserFilePath().value()).filePath(WebBaseService::kEntryPage);
    auto shell = makeShell();
    settle();
    EXPECT_EQ(app->webBaseService()->installsStarted(), 0) << "nothing before the first paint";
    shell->show();
    ASSERT_TRUE(waitFor([&] { return QFile::exists(entry); }));
    EXPECT_EQ(app->webBaseService()->installsStarted(), 1);
    const QString key = WebBaseService::installedVersionKey(app->sp());
    // The page can exist before the version is recorded. The next shell must not be built until
    // the key is there, or it could unpack again.
    ASSERT_TRUE(waitFor([&] { return app->sp()->getString(key).has_value(); }));

    // The next start of the same version finds it in place.
    shell = makeShell();
    shell->show();
    // The second shell's backup also comes after its first paint, so waiting for it gives a
    // repeated unpacking the chance to show in the count.
    waitForBackup(shell->state());
    settle();
    EXPECT_EQ(app->webBaseService()->installsStarted(), 1);
}

TEST_F(TabShell, WithoutACollectionTheShellMakesNoBackup)
{
    auto shell = makeShell(); // no init: there is no collection
    settle();
    const QString folder = FileService::getBackupPath().value();
    EXPECT_TRUE(BackupService::backupNames(folder).isEmpty());
}

TEST_F(TabShell, SigningOutFromTheMineTabEndsTheSession)
{
    FakeService fake;
    fake.reply("POST", "/api/user/logoutAccount", FakeReply::envelope(1));
    QVTabBarWidget* shell = startSignedIn();
    // Pointed at the fake service only once the application has started, and before the click that
    // signs out.
    DioManager::getInstance().setBaseUrl(fake.baseUrl());
    shell->tabButton(3)->click();
    auto* mine = qobject_cast<QVMineWidget*>(shell->currentPage());
    ASSERT_TRUE(mine);
    // The header leads to the personal centre, whose button signs out once the service has been told.
    mine->header()->click();
    settle();
    // last() must not be called on an empty list, so a header click that opened nothing gives null
    // and fails the assertion below.
    auto* centre = window->routeStack()->routes().isEmpty()
                       ? nullptr
                       : qobject_cast<QVMinePersonWidget*>(window->routeStack()->routes().last()->content());
    ASSERT_TRUE(centre);
    centre->signOutButton()->click();
    // EXPECT rather than ASSERT, so that a timeout still reaches the line that resets the base
    // URL. DioManager is shared by the whole process, and the fake service ends with this test.
    EXPECT_TRUE(waitFor([&] { return !app->sp()->contains(QStringLiteral("authToken")); }));
    settle();
    DioManager::getInstance().setBaseUrl(QString());
    EXPECT_TRUE(window->routeStack()->routes().isEmpty());
}

} // namespace
