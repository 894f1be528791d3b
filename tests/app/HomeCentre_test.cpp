// The pages the home screen opens beside its deck list: today's study list, the user centre chain with
// its version notice, and the study-days leaderboard in the side drawer.

#include "FakeService.h"
#include "HomeFixture.h"
#include "QVVersionShowWidget.h"
#include "Wait.h"
#include "common/net/DioManager.h"
#include "component/CardGridArea.h"
#include "component/DialogRoute.h"
#include "page/home/HomeDrawerRoute.h"
#include "page/home/Morvane_HomeWidget.h"
#include "page/home/QVEasyStudyDataWidget.h"
#include "page/home/QVStudyTrendWidget.h"
#include "page/home/QVTodayStudyListWidget.h"
#include "page/study/QVReviewCardsWidget.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

namespace {

// Reduces rows to their ids in the order given, so one comparison checks both which cards are
// shown and their order.
QList<qint64> homeCentreIds(const CardRowList& rows)
{
    QList<qint64> out;
    for (const Row& row : rows.rows())
        out.append(row.value("id").toLongLong());
    return out;
}

class TodayStudyList : public HomeFixture
{
protected:
    // The decks are passed on in the order of the ids, which the tabs and the card list both
    // follow. The batches are finished before returning, so a test sees loaded lists.
    QVTodayStudyListWidget* openList(const QList<qint64>& deckIds)
    {
        QList<Json> deckList;
        for (qint64 id : deckIds)
            deckList.append(deckEntry(id));
        auto* page = new QVTodayStudyListWidget(deckList);
        app->routerPush(nullptr, page);
        finishBatches();
        QCoreApplication::processEvents();
        return page;
    }
    // A new, a review (due today) and a learning card (due now) in `deck`.
    QList<qint64> threeKinds(qint64 deck)
    {
        // Tests rely on these positions: index 0 is the new card, 1 the review and 2 the learning
        // card. This is also the order in which the page lists a deck's cards.
        return {addCard({.did = deck, .queue = 0, .type = 0}),
                addCard({.did = deck, .queue = 2, .type = 2, .due = 0, .ivl = 3}),
                addCard({.did = deck, .queue = 1, .type = 1, .due = nowSeconds()})};
    }
};

TEST_F(TodayStudyList, WithoutDecksOnlyTheAllTabAndAnEmptyGridShow)
{
    QVTodayStudyListWidget* page = openList({});
    EXPECT_FALSE(page->state().loading());
    ASSERT_EQ(page->deckTabs().size(), 1);
    EXPECT_EQ(page->deckTabs().first()->text(), u8("全部"));
    EXPECT_EQ(page->countLabel()->text(), u8("共 0张卡片"));
    EXPECT_TRUE(page->grid()->allCells().isEmpty());
    // The loading status is shown even when there is no deck to read.
    EXPECT_TRUE(notices->statuses.contains(u8("加载中")));
}

TEST_F(TodayStudyList, ShowsEachDecksNewThenReviewThenLearningCardsAndFiltersByDeckAndKind)
{
    const qint64 words = addDeck("Words");
    const qint64 empty = addDeck("Empty");
    const QList<qint64> first = threeKinds(words);
    const qint64 other = addDeck("Other");
    const QList<qint64> second = threeKinds(other);
    // Other is passed first although Words was made first, so the order checked below can only
    // come from this list.
    QVTodayStudyListWidget* page = openList({other, words, empty});

    QStringList tabs;
    for (QAbstractButton* tab : page->deckTabs())
        tabs.append(tab->text());
    EXPECT_EQ(tabs, QStringList({u8("全部"), u8("Other"), u8("Words"), u8("Empty")}));
    QStringList chips;
    for (QAbstractButton* chip : page->kindChips())
        chips.append(chip->text());
    EXPECT_EQ(chips, QStringList({u8("全部"), u8("新卡"), u8("学习中"), u8("复习卡")}));

    // The cards of Other come before those of Words, as in the list passed in. Two decks with
    // three cards each make the six of the label.
    EXPECT_EQ(homeCentreIds(page->state().shownCards()), second + first);
    EXPECT_EQ(page->countLabel()->text(), u8("共 6张卡片"));

    struct Case
    {
        const char* name;
        int deckTab;
        int chip;
        QList<qint64> shown;
    };
    // Tab 0 is all decks, then 1 Other, 2 Words and 3 Empty. The learning chip is at index 2
    // although learning cards come last in the list, so tab 0 with chip 2 gives the third card of
    // each deck.
    const Case cases[] = {
        {"learning chip, third in the row, all decks", 0, 2, {second[2], first[2]}},
        {"review chip, last in the row", 0, 3, {second[1], first[1]}},
        {"one deck, new cards", 2, 1, {first[0]}},
        {"one deck, every kind", 2, 0, first},
        {"a deck with nothing to study", 3, 0, {}},
    };
    // The same page serves every case and keeps its filters between them, so each case sets both
    // the tab and the chip.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page->deckTabs().at(c.deckTab)->click();
        page->kindChips().at(c.chip)->click();
        EXPECT_EQ(homeCentreIds(page->state().shownCards()), c.shown);
        EXPECT_EQ(page->countLabel()->text(), u8("共 %1张卡片").arg(c.shown.size()));
    }
}

TEST_F(TodayStudyList, ReturningFromTheBrowserFiltersTheLoadedListsWithoutReadingAgain)
{
    const qint64 solo = addDeck("Solo");
    const QList<qint64> cards = threeKinds(solo);
    QVTodayStudyListWidget* page = openList({solo});
    // Index 1 is the review card, the second one shown.
    page->tapCard(1);
    Route* browserRoute = routes().top();
    ASSERT_TRUE(browserRoute);
    auto* browser = qobject_cast<QVReviewCardsWidget*>(browserRoute->content());
    ASSERT_TRUE(browser) << "a tap opens the review browser";

    // A card that arrives meanwhile shows only when the page is opened again.
    addCard({.did = solo, .queue = 0, .type = 0});
    app->pop();
    settle();
    EXPECT_EQ(routes().top()->content(), page);
    // The fourth card is already in the database, yet only the three loaded earlier are shown.
    EXPECT_EQ(homeCentreIds(page->state().shownCards()), cards);
    page->kindChips().at(1)->click();
    // A fresh read would list two new cards here: the first one and the one added while the
    // browser was open.
    EXPECT_EQ(homeCentreIds(page->state().shownCards()), QList<qint64>{cards[0]});
}

TEST_F(TodayStudyList, TheTotalsCardOpensThePageAndItsHistoryButtonTheStudyRecord)
{
    auto* home = new Morvane_HomeWidget;
    window->setHome(home);
    // The home screen needs its decks before the click, because the page that opens is compared
    // with them below.
    finishBatches();
    // The totals are a label, which has no click() as buttons do, so a mouse event is sent to it.
    QTest::mouseClick(home->totalsLabel(), Qt::LeftButton);
    Route* top = routes().top();
    ASSERT_TRUE(top);
    auto* page = qobject_cast<QVTodayStudyListWidget*>(top->content());
    ASSERT_TRUE(page);
    finishBatches();
    EXPECT_EQ(page->state().deckList().size(), home->state().topDecks().size());
    page->historyButton()->click();
    ASSERT_TRUE(routes().top());
    auto* record = qobject_cast<QVEasyStudyDataWidget*>(routes().top()->content());
    ASSERT_TRUE(record) << "the study record opens over the list";
    EXPECT_EQ(record->bannerLabel(), nullptr) << "without a banner";
}

// Runs the home state without its widget against a fake service. getUserInfo asks for the profile,
// then for the run of study days, and then sends that number with the home page request. The tests
// follow this chain through the service's log, the count of streak questions and the count of
// change signals.
class UserCentre : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        DioManager::getInstance().setBaseUrl(fake.baseUrl());
        AppState::instance().tokenString = QStringLiteral("token-1");
        AppState::instance().userIdString = QStringLiteral("42");
        // The source is shared by all home states and is reached by reference, so the old one is
        // kept here and put back in TearDown.
        savedStreakSource = Morvane_HomeWidgetState::studyStreakSource();
        // Answers at once, so no waiting is needed between the profile's reply and the next
        // request. The number is read at the time of the call, so a test can set streak just
        // before it starts.
        Morvane_HomeWidgetState::studyStreakSource() = [this](QObject*, std::function<void(int)> answer) {
            ++streakAsked;
            answer(streak);
        };
        state = std::make_unique<Morvane_HomeWidgetState>();
        QObject::connect(state.get(), &Morvane_HomeWidgetState::changed, [this] { ++redraws; });
    }
    void TearDown() override
    {
        // The state goes first, while the replaced source and the fixture it was built on are
        // still in place.
        state.reset();
        Morvane_HomeWidgetState::studyStreakSource() = savedStreakSource;
        HomeFixture::TearDown();
    }
    Morvane_HomeWidgetState::StreakSource savedStreakSource;
    void scriptCentre(const Json& profile = Json{{"username", "Lin"}})
    {
        fake.reply("GET", "/api/user/userCenter", FakeReply::envelope(1, "ok", profile));
    }
    void scriptHome(const Json& data = Json::object())
    {
        fake.reply("GET", "/api/home/homePage", FakeReply::envelope(1, "ok", data));
    }
    // Gives the logged paths in order, so one comparison covers the sequence and also shows that
    // nothing else was asked.
    std::vector<std::string> paths() const
    {
        std::vector<std::string> out;
        for (const LoggedRequest& r : fake.requests())
            out.push_back(r.path);
        return out;
    }

    FakeService fake;
    std::unique_ptr<Morvane_HomeWidgetState> state;
    int streak = 0;
    int streakAsked = 0;
    int redraws = 0;
};

TEST_F(UserCentre, NothingIsAskedWithoutATokenOrAUserIdAndTheRunIsKept)
{
    scriptCentre();
    scriptHome();
    AppState::instance().studyStreakDays = 9;
    // Each case lacks one of the two values, so either gap alone must stop the chain.
    const std::pair<const char*, const char*> cases[] = {{"", "42"}, {"token-1", ""}};
    for (const auto& [token, user] : cases) {
        SCOPED_TRACE(std::string(token) + "/" + user);
        AppState::instance().tokenString = QString::fromLatin1(token);
        AppState::instance().userIdString = QString::fromLatin1(user);
        state->getUserInfo();
    }
    // A signed-in call afterwards is the only one the service sees.
    AppState::instance().tokenString = QStringLiteral("token-1");
    AppState::instance().userIdString = QStringLiteral("42");
    streak = 3;
    state->getUserInfo();
    // The signed-in call gives the test something to wait for. A request from the two earlier
    // calls would stand in the same log and break the comparison below.
    ASSERT_TRUE(waitFor([&] { return fake.requestCount() >= 2; }));
    EXPECT_EQ(paths(), (std::vector<std::string>{"/api/user/userCenter", "/api/home/homePage"}));
    EXPECT_EQ(streakAsked, 1);
}

TEST_F(UserCentre, TheProfileReachesTheSingletonAndTheRunIsSentAndKept)
{
    // An old value is set first. Otherwise the null checked below could simply be the initial
    // state.
    UserInfoSingleton::getInstance().wechatQrCode = QStringLiteral("old");
    scriptCentre(Json{
        {"username", "Lin"}, {"avatar", "http://127.0.0.1:9/a.png"}, {"is_resource_creator", 1}, {"audit_status", 2}});
    scriptHome();
    streak = 5;
    state->getUserInfo();
    // The second change signal marks the end of the wait: by then the profile is stored and the
    // home page request has been sent.
    ASSERT_TRUE(waitFor([&] { return redraws >= 2; }));
    const UserInfoSingleton& profile = UserInfoSingleton::getInstance();
    EXPECT_EQ(profile.username, QStringLiteral("Lin"));
    EXPECT_EQ(profile.avatar, QStringLiteral("http://127.0.0.1:9/a.png"));
    EXPECT_EQ(profile.isResourceCreator, 1);
    EXPECT_EQ(profile.auditStatus, 2);
    EXPECT_EQ(profile.wechatQrCode, std::nullopt) << "a key the reply lacks stores null";
    EXPECT_EQ(AppState::instance().studyStreakDays, 5);

    const std::vector<LoggedRequest> requests = fake.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].queryValue("user_id"), "42");
    EXPECT_EQ(requests[1].path, "/api/home/homePage");
    // The number from the streak source travels with the second request, so that request can't be
    // sent before the source has answered.
    EXPECT_EQ(requests[1].queryValue("study_days"), "5");
    EXPECT_EQ(requests[1].queryValue("user_id"), "42");
}

TEST_F(UserCentre, ARefusedProfileEndsTheChain)
{
    fake.reply("GET", "/api/user/userCenter", FakeReply::envelope(0, "用户不存在"));
    scriptHome();
    AppState::instance().studyStreakDays = 9;
    state->getUserInfo();
    ASSERT_TRUE(waitFor([&] { return notices->toasts.contains(u8("用户不存在")); }));
    EXPECT_EQ(streakAsked, 0);
    // The source was never asked, so the stored 9 stays as it was and no home page request
    // follows.
    EXPECT_EQ(AppState::instance().studyStreakDays, 9);
    EXPECT_EQ(paths(), std::vector<std::string>{"/api/user/userCenter"});
    // The delayed version notice belongs to the end of the chain, so no timer may be waiting.
    EXPECT_TRUE(timers.pendingDelays().isEmpty());
}

// One row of the table. A null notice means that the reply has no version_control key at all, and
// dismissible is read only when shown is true.
struct VersionCase
{
    const char* name;
    Json notice;
    bool shown;
    bool dismissible;
};

// The case's name, not its bytes, in the test names and failures.
void PrintTo(const VersionCase& c, std::ostream* os)
{
    *os << c.name;
}

class UserCentreVersion : public UserCentre, public ::testing::WithParamInterface<VersionCase>
{
};

TEST_P(UserCentreVersion, TheNoticeShowsAfterTwoSecondsByItsStatus)
{
    const VersionCase& c = GetParam();
    scriptCentre();
    Json data = Json::object();
    if (!c.notice.is_null()) data["version_control"] = c.notice;
    scriptHome(data);
    state->getUserInfo();
    ASSERT_TRUE(waitFor([&] { return redraws >= 2; }));
    // The reply has been handled by now, so only the delay holds the dialog back.
    EXPECT_EQ(routes().top(), nullptr) << "nothing before the delay";
    // The timer is fired by hand, so the test doesn't spend the delay waiting.
    timers.fire(Morvane_HomeWidgetState::kVersionNoticeDelayMs);
    auto* dialog = qobject_cast<DialogRoute*>(routes().top());
    if (!c.shown) {
        EXPECT_EQ(dialog, nullptr);
        return;
    }
    ASSERT_TRUE(dialog);
    auto* notice = qobject_cast<QVVersionShowWidget*>(dialog->content());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->messageText(), u8("新版本"));
    // A tap outside closes the notice for status 1 and is refused for status 2.
    EXPECT_EQ(dialog->tapOutside(), c.dismissible);
}

// Status 7 is a value for which no dialog opens, and "none" covers a reply without a notice. The
// lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Table, UserCentreVersion,
    ::testing::Values(VersionCase{"status1", Json{{"status", 1}, {"message", "新版本"}}, true, true},
                      VersionCase{"status2", Json{{"status", 2}, {"message", "新版本"}}, true, false},
                      VersionCase{"status7", Json{{"status", 7}, {"message", "新版本"}}, false, false},
                      VersionCase{"none", Json(), false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Drives the study-days board against a fake service, first as a widget on its own and at the end
// through the home screen's drawer. Each board sends its own request when it is made, so a test
// has to script the reply before it builds one.
class Leaderboard : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        DioManager::getInstance().setBaseUrl(fake.baseUrl());
        AppState::instance().tokenString = QStringLiteral("token-1");
        AppState::instance().userIdString = QStringLiteral("42");
    }
    static Json entry(const std::string& name, int days, const Json& avatar = Json())
    {
        return Json{{"username", name}, {"avatar", avatar}, {"study_days", days}};
    }
    // Places are already in order: user1 has 100 days and each next user one less, so board(5)
    // ends with user5 at 96.
    static Json board(int count)
    {
        Json list = Json::array();
        for (int i = 0; i < count; ++i)
            list.push_back(entry("user" + std::to_string(i + 1), 100 - i));
        return list;
    }
    void script(const Json& list)
    {
        fake.reply("GET", "/api/user/userStudyDayLeaderboards", FakeReply::envelope(1, "ok", Json{{"list", list}}));
    }
    // A board made and answered.
    std::unique_ptr<QVStudyTrendWidget> answered()
    {
        auto widget = std::make_unique<QVStudyTrendWidget>();
        bool done = false;
        // Connecting after construction is early enough, because the reply is handled only once
        // waitFor runs the event loop.
        QObject::connect(&widget->state(), &QVStudyTrendWidgetState::changed, [&] { done = true; });
        EXPECT_TRUE(waitFor([&] { return done; }));
        return widget;
    }
    static QString text(QWidget* widget, const char* name)
    {
        auto* label = widget->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<none>");
    }

    FakeService fake;
};

TEST_F(Leaderboard, FewerThanThreeShowNothingAndFromTheFourthThePlacesAreRows)
{
    // Each pair is the number of users and the rows expected under the podium. Three users fill
    // the podium exactly; with five, places four and five become rows.
    const std::pair<int, int> cases[] = {{0, 0}, {2, 0}, {3, 0}, {5, 2}};
    for (const auto& [count, rows] : cases) {
        SCOPED_TRACE(count);
        script(board(count));
        auto widget = answered();
        EXPECT_EQ(widget->board() != nullptr, count >= 3);
        EXPECT_EQ(text(widget.get(), "studyTrendEmpty"), count >= 3 ? QString() : u8("排行榜满三人后显示"))
            << "a drawer without a board says why";
        EXPECT_EQ(widget->podium().size(), count >= 3 ? 3 : 0);
        EXPECT_EQ(widget->rows().size(), rows);
        if (count < 3) continue;
        QStringList podium;
        for (QWidget* card : widget->podium())
            podium.append(text(card, "podiumName") + QLatin1Char(' ') + text(card, "podiumDays"));
        // The podium runs second, first, third from left to right, so the winner is at index 1.
        EXPECT_EQ(podium, QStringList({u8("user2 99天"), u8("user1 100天"), u8("user3 98天")}));
        EXPECT_EQ(widget->podium().at(1)->findChild<QWidget*>("podiumCard")->geometry(),
                  QRect(0, QVStudyTrendWidget::kFirstTop, 70, QVStudyTrendWidget::kFirstHeight));
        EXPECT_EQ(widget->podium().at(0)->findChild<QWidget*>("podiumCard")->geometry(),
                  QRect(0, QVStudyTrendWidget::kOtherTop, 70, QVStudyTrendWidget::kOtherHeight));
        for (int i = 0; i < rows; ++i)
            EXPECT_EQ(text(widget->rows().at(i), "rowDays"), QString::number(97 - i));
    }
    const std::vector<LoggedRequest> requests = fake.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().queryValue("user_id"), "42");
}

TEST_F(Leaderboard, PodiumNamesAreCutToSixCharactersAndRowsKeepThemWhole)
{
    // The last entry has a number as its username and no avatar key, so the reading of both is
    // tested too.
    script(Json::array({entry("一二三四五六七", 9, "http://127.0.0.1:9/a.png"), entry("abcdef", 8), entry("😀😀😀😀😀😀😀", 7),
                        entry("一二三四五六七", 6), Json{{"username", 12345}, {"study_days", 5}}}));
    auto widget = answered();
    ASSERT_EQ(widget->podium().size(), 3);
    EXPECT_EQ(text(widget->podium().at(1), "podiumName"), u8("一二三四五六"));
    EXPECT_EQ(text(widget->podium().at(0), "podiumName"), u8("abcdef"));
    // Each emoji takes two UTF-16 units. Cutting at six units would leave three of them, so the
    // limit has to count whole characters.
    EXPECT_EQ(text(widget->podium().at(2), "podiumName"), u8("😀😀😀😀😀😀")) << "a surrogate pair is never split";
    ASSERT_EQ(widget->rows().size(), 2);
    EXPECT_EQ(text(widget->rows().at(0), "rowName"), u8("一二三四五六七"));
    EXPECT_EQ(text(widget->rows().at(1), "rowName"), u8("12345"));

    // A null avatar keeps the grey circle alone; an address is fetched into it.
    auto avatarUrl = [](QWidget* card) {
        // The address is read from a property of the avatar widget, so the check doesn't depend on
        // the picture being fetched.
        return card->findChild<QWidget*>("avatar")->property("avatarUrl").toString();
    };
    EXPECT_EQ(avatarUrl(widget->podium().at(1)), u8("http://127.0.0.1:9/a.png"));
    EXPECT_TRUE(avatarUrl(widget->podium().at(0)).isEmpty());
}

TEST_F(Leaderboard, AFailedRequestLeavesTheDrawerEmpty)
{
    // Two ways to fail: the service refuses with its own message, or the connection drops without
    // a reply.
    for (FakeReply reply : {FakeReply::envelope(0, "稍后再试"), FakeReply::drop()}) {
        fake.reply("GET", "/api/user/userStudyDayLeaderboards", reply);
        // Toasts add up over both rounds, so the wait below looks for one more than before this
        // widget was made.
        const qsizetype toasts = notices->toasts.size();
        QVStudyTrendWidget widget;
        ASSERT_TRUE(waitFor([&] { return notices->toasts.size() > toasts; }));
        EXPECT_EQ(widget.board(), nullptr);
        EXPECT_TRUE(widget.state().entries().empty());
        EXPECT_EQ(text(&widget, "studyTrendEmpty"), u8("排行榜暂时无法加载"));
    }
    // Each failure gives one toast: the service's message for the refusal, a general one for the
    // dropped connection.
    EXPECT_EQ(notices->toasts, QStringList({u8("稍后再试"), u8("请求出错～")}));
}

TEST_F(Leaderboard, TheIconOpensANewBoardEachTimeAndALateReplyIsDropped)
{
    FakeReply late = FakeReply::envelope(1, "ok", Json{{"list", board(5)}});
    // The delay leaves time to close the drawer after the request has arrived but before its
    // answer does.
    late.delayMs = 300;
    fake.reply("GET", "/api/user/userStudyDayLeaderboards", late);
    // The board needs only the user id; without a token the home screen asks for no profile.
    AppState::instance().tokenString.clear();
    // Counts only the board's requests, so others made by the home screen don't matter.
    auto boards = [&] {
        size_t count = 0;
        for (const LoggedRequest& r : fake.requests())
            count += r.path == "/api/user/userStudyDayLeaderboards";
        return count;
    };
    auto* home = new Morvane_HomeWidget;
    window->setHome(home);
    finishBatches();

    home->leaderboardButton()->click();
    auto* drawer = qobject_cast<HomeDrawerRoute*>(routes().top());
    ASSERT_TRUE(drawer);
    // A QPointer becomes null when its widget is destroyed, which is how the test sees below that
    // closing the drawer deleted the board.
    QPointer<QVStudyTrendWidget> first = qobject_cast<QVStudyTrendWidget*>(drawer->content());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), HomeDrawerRoute::kWidth);
    // The drawer closes while the service is still answering; the late reply changes nothing.
    ASSERT_TRUE(waitFor([&] { return boards() == 1; }));
    EXPECT_TRUE(drawer->tapOutside());
    settle();
    EXPECT_TRUE(first.isNull());
    // 400 ms is longer than the reply's 300 ms delay, so the answer arrives while its board no
    // longer exists.
    spin(400);
    EXPECT_EQ(routes().top(), nullptr);

    home->leaderboardButton()->click();
    drawer = qobject_cast<HomeDrawerRoute*>(routes().top());
    ASSERT_TRUE(drawer);
    auto* second = qobject_cast<QVStudyTrendWidget*>(drawer->content());
    ASSERT_TRUE(second);
    // This reply is delayed as well, and this time the drawer stays open until it comes.
    ASSERT_TRUE(waitFor([&] { return second->board() != nullptr; }, 3000));
    // One request for each opening: the second board fetched its own list and took nothing from
    // the first.
    EXPECT_EQ(boards(), 2u);
}

} // namespace
