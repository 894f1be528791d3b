// The card view's operations without a web view: a scripted page stands in for it.

#include "AppTranslator.h"
#include "CollectionFixture.h"
#include "FakeAudioPlayer.h"
#include "LogCapture.h"
#include "ManualTimers.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "Wait.h"
#include "common/AppState.h"
#include "component/CardPageHost.h"
#include "component/CardViewController.h"
#include "component/CardViewState.h"
#include "service/CardService.h"
#include "service/WebBaseService.h"

#include <QDir>

#include <gtest/gtest.h>

// Table rows live outside the unnamed namespace so that their printer is found.
struct CardFlipCase
{
    const char* name;
    // An empty value leaves the preference unwritten, so the row exercises the default, which the
    // test expects to behave like a stored true.
    std::optional<bool> enableCardFlip;
    bool animation;
};

void PrintTo(const CardFlipCase& c, std::ostream* os)
{
    *os << c.name;
}

struct CardAutoPlayCase
{
    const char* name;
    std::optional<bool> preference;
    // Passed to setAutoPlayEnabled: when false the view stays silent even if the preference allows
    // playing.
    bool viewPlays;
    const char* question;
    const char* frontPlayed; // nullptr: nothing
    const char* backPlayed;
};

void PrintTo(const CardAutoPlayCase& c, std::ostream* os)
{
    *os << c.name;
}

namespace {

// Loads every page at once and answers the view's scripts from its fields.
class ScriptedPage : public CardPageHost
{
public:
    // Reports success before returning, so a test can count pages right after the call that fills
    // one, without waiting for a load.
    void showPage(const QString& html, std::function<void(bool)> done) override
    {
        pages.append(html);
        if (done) done(true);
    }
    void runScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        scripts.append(script);
        QVariant result;
        // The view's scripts are told apart by a fragment of their source. One that matches
        // neither fragment is answered with an invalid QVariant, so rewording a script in the view
        // means adjusting these fragments too.
        if (script.contains(u("querySelectorAll('audio')")))
            result = audioSources;
        else if (script.contains(u("innerText")))
            result = text;
        if (done) done(result);
    }
    void startFlip() override { ++flips; }
    void resetFlip() override {}
    void stopLoading() override {}

    QStringList pages;
    QStringList scripts;
    // JSON text, as the page's script would return it, not a list; the default stands for a side
    // without audio.
    QString audioSources = u("[]");
    // Also JSON text, so a test that sets a string has to include the quotes.
    QVariant text;
    int flips = 0;
};

// Runs a CardViewState against the scripted page, hand-fired timers and a real WebBaseService. A
// test creates its controller as a local and hands it to startState; whatever the view then does
// can be read from page, options, notices and players.
class CardViewStateTest : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        viewer = std::make_unique<WebBaseService>(&preferences());
    }
    void TearDown() override
    {
        // The state goes first because it was given a raw pointer to the viewer, and both go
        // before the base fixture takes down the collection. The tests' controllers are locals, so
        // they are usually destroyed before this runs and the state has to outlive its controller.
        state.reset();
        viewer.reset();
        CollectionFixture::TearDown();
    }

    // A question-and-answer card.
    qint64 addQuestion(const QString& question, const QString& answer)
    {
        const qint64 nid = addNote();
        // A note keeps its fields in one string split by the 0x1f character, question first and
        // answer second.
        EXPECT_TRUE(db->update(u("notes"), Row{{"flds", question + QChar(0x1f) + answer}}, u("id = ?"), {nid}).ok());
        return addCard({.nid = nid});
    }

    // Starts a view state on `controller` and waits for its viewer folder. `backLinks`: the worker that
    // reads the back-links (a real one on its own connection when unset).
    void startState(CardViewController& controller, bool delayFront = false,
                    decltype(CardViewServices::backLinks) backLinks = {})
    {
        const CardViewServices services{.colRow = owner.get(),
                                        .preferences = &preferences(),
                                        .viewer = viewer.get(),
                                        .timers = &timers,
                                        .backLinks = std::move(backLinks)};
        // The callback stores each option the view reports, in order, so that tests can compare
        // the whole sequence.
        state = std::make_unique<CardViewState>(
            &controller, services, &page,
            [this](const QString& name, const QVariant& data) {
                options.append({name, data});
            },
            delayFront);
        state->start();
        // The viewer folder arrives asynchronously, and tests look at the first page as soon as
        // this returns. A failed ASSERT leaves just this helper, not the calling test.
        ASSERT_TRUE(waitFor([&] { return state->viewerFolder().has_value(); }, 10000));
    }

    // Runs the delays asked for so far; returns their lengths.
    QList<int> runDelays()
    {
        QList<int> lengths;
        // The pending list is read anew on each round because firing one delay may ask for
        // another. A flip to the front with delayFront set gives first the flip pause and then the
        // front delay, and both end up in the result.
        while (!timers.pendingDelays().isEmpty()) {
            lengths.append(timers.pendingDelays().first());
            timers.fire(lengths.last());
        }
        return lengths;
    }

    // The emptiness check comes first because last() must not be called on an empty list.
    bool lastPageShows(const char* text) const { return !page.pages.isEmpty() && page.pages.last().contains(u(text)); }

    FakeAudioPlayers players;
    RecordingNotices notices;
    ManualTimers timers;
    std::unique_ptr<WebBaseService> viewer;
    ScriptedPage page;
    std::unique_ptr<CardViewState> state;
    QList<std::pair<QString, QVariant>> options;
};

class CardViewFlips : public CardViewStateTest, public testing::WithParamInterface<CardFlipCase>
{
};

// Flips to the back and to the front again, checking at each step when the page is filled, with
// which side, and whether a turn was animated.
TEST_P(CardViewFlips, WaitThePauseUnlessCardFlipIsStoredOffAndTurnOnlyTowardsTheBack)
{
    const CardFlipCase& c = GetParam();
    if (c.enableCardFlip) {
        // Written before the view starts, and skipped for an unset row so that no stored value
        // exists at all.
        ASSERT_TRUE(preferences().setBool(u("enableCardFlip"), *c.enableCardFlip).ok());
    }
    AppState::instance().flipAnimationEnabled = c.animation;
    CardViewController controller(addQuestion(u("q-text"), u("a-text")));
    startState(controller);
    ASSERT_EQ(page.pages.size(), 1);
    EXPECT_TRUE(lastPageShows("ck-front"));

    // Mirrors the default: with nothing stored, the pause applies.
    const bool pause = c.enableCardFlip.value_or(true);
    controller.flipBack();
    // The controller changes side at once, while the page may still be waiting for the pause.
    EXPECT_FALSE(controller.isFront());
    // With the pause the back is not filled yet, so there is still one page; without it the second
    // page is there as soon as flipBack returns.
    EXPECT_EQ(page.pages.size(), pause ? 1 : 2);
    EXPECT_EQ(runDelays(), pause ? QList<int>{CardViewState::kFlipPauseMs} : QList<int>{});
    ASSERT_EQ(page.pages.size(), 2);
    EXPECT_TRUE(lastPageShows("ck-back"));
    EXPECT_TRUE(lastPageShows("a-text"));
    EXPECT_FALSE(state->showsFront());
    EXPECT_EQ(page.flips, c.animation ? 1 : 0);

    controller.flipFront();
    EXPECT_EQ(runDelays(), pause ? QList<int>{CardViewState::kFlipPauseMs} : QList<int>{});
    ASSERT_EQ(page.pages.size(), 3);
    EXPECT_TRUE(lastPageShows("ck-front"));
    EXPECT_FALSE(lastPageShows("a-text"));
    EXPECT_TRUE(state->showsFront());
    // The count is unchanged from the flip to the back: returning to the front adds no turn, even
    // with the animation on.
    EXPECT_EQ(page.flips, c.animation ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CardViewFlips,
                         testing::Values(CardFlipCase{"unset", std::nullopt, true},
                                         CardFlipCase{"storedOn", true, true}, CardFlipCase{"storedOff", false, true},
                                         CardFlipCase{"withoutAnimation", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// With delayFront set, the first fill, a flip to the front and a change of card each wait
// kDelayFrontMs before the front appears, while a flip to the back waits the flip pause alone.
TEST_F(CardViewStateTest, DelayFrontWaitsBeforeEveryFront)
{
    CardViewController controller(addQuestion(u("q-text"), u("a-text")));
    startState(controller, true);
    EXPECT_TRUE(page.pages.isEmpty());
    EXPECT_EQ(runDelays(), QList<int>{CardViewState::kDelayFrontMs});
    EXPECT_EQ(page.pages.size(), 1);

    controller.flipBack();
    EXPECT_EQ(runDelays(), QList<int>{CardViewState::kFlipPauseMs});
    controller.flipFront();
    // The two waits run one after the other: the second is asked for when the first has fired.
    EXPECT_EQ(runDelays(), (QList<int>{CardViewState::kFlipPauseMs, CardViewState::kDelayFrontMs}));
    EXPECT_EQ(page.pages.size(), 3);

    controller.changeToCard(addQuestion(u("second"), u("b")));
    // A change of card has no flip pause, but its front is still held back, so the old page stays
    // until the delay fires.
    EXPECT_EQ(page.pages.size(), 3);
    EXPECT_EQ(runDelays(), QList<int>{CardViewState::kDelayFrontMs});
    EXPECT_TRUE(lastPageShows("second"));
}

// The flip's delay is still pending when the card changes. Firing it afterwards must not turn the
// new card, or its answer would be shown before the user asked for it.
TEST_F(CardViewStateTest, AFlipStillWaitingGivesWayToTheNextCard)
{
    CardViewController controller(addQuestion(u("first-q"), u("first-a")));
    startState(controller);
    controller.flipBack();
    controller.changeToCard(addQuestion(u("next-q"), u("next-a")));
    EXPECT_TRUE(lastPageShows("next-q"));
    runDelays();
    EXPECT_TRUE(lastPageShows("next-q"));
    EXPECT_FALSE(lastPageShows("next-a")) << "the answer of the next card stays hidden";

    // A flip to the back, then to the front, both waiting: the front is shown last.
    controller.flipBack();
    controller.flipFront();
    runDelays();
    EXPECT_FALSE(lastPageShows("next-a"));
    // A single flip still works after the abandoned ones, so dropping a stale delay does not block
    // later flips.
    controller.flipBack();
    runDelays();
    EXPECT_TRUE(lastPageShows("next-a"));
}

class CardViewAutoPlay : public CardViewStateTest, public testing::WithParamInterface<CardAutoPlayCase>
{
};

// Plays both sides of a card with several media and expects at most the first one of each side,
// and nothing unless the preference is stored on and the view itself may play.
TEST_P(CardViewAutoPlay, PlaysTheSidesFirstMediumOnlyWhenAllowed)
{
    const CardAutoPlayCase& c = GetParam();
    if (c.preference) {
        ASSERT_TRUE(preferences().setBool(u("audioAutoPlayEnable"), *c.preference).ok());
    }
    // The answer is the same in all rows: c.mp3 may be played, while d.mp3 never may, since it
    // comes second.
    CardViewController controller(addQuestion(u(c.question), u("[sound:c.mp3][sound:d.mp3]")));
    startState(controller);
    state->setAutoPlayEnabled(c.viewPlays);
    ASSERT_NE(players.last(), nullptr);
    // The first fill happened inside startState, before setAutoPlayEnabled was called, so anything
    // it played is cleared and the checks below see just what showFront and flipBack cause.
    players.last()->sourcesPlayed.clear();
    const QString folder = *state->viewerFolder();
    // Turns a table name into the full path inside the viewer folder that the player should
    // receive; nullptr becomes an empty list, meaning nothing was played.
    auto played = [&](const char* name) { return name ? QStringList{QDir(folder).filePath(u(name))} : QStringList{}; };

    controller.showFront();
    EXPECT_EQ(players.last()->sourcesPlayed, played(c.frontPlayed));
    players.last()->sourcesPlayed.clear();
    controller.flipBack();
    runDelays();
    EXPECT_EQ(players.last()->sourcesPlayed, played(c.backPlayed));
}

// In the last row the front names a file outside the viewer folder and is not played, while the
// back's c.mp3 still is: a refused name does not switch off playing for the card.
INSTANTIATE_TEST_SUITE_P(
    Table, CardViewAutoPlay,
    testing::Values(CardAutoPlayCase{"unset", std::nullopt, true, "[sound:a.mp3][sound:b.mp3]", nullptr, nullptr},
                    CardAutoPlayCase{"storedOff", false, true, "[sound:a.mp3][sound:b.mp3]", nullptr, nullptr},
                    CardAutoPlayCase{"storedOn", true, true, "[sound:a.mp3][sound:b.mp3]", "a.mp3", "c.mp3"},
                    CardAutoPlayCase{"hostPlaysItself", true, false, "[sound:a.mp3]", nullptr, nullptr},
                    CardAutoPlayCase{"nameLeavesTheFolder", true, true, "[sound:../x.mp3]", nullptr, "c.mp3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardViewStateTest, EverySideReportsItsAudioSourcesThenAsksForTheText)
{
    // Set before the view starts because the first fill already asks for the sources. The second
    // name holds a space to show that names are not split there.
    page.audioSources = u("[\"a.mp3\",\"b c.mp3\"]");
    CardViewController controller(addQuestion(u("q"), u("a")));
    startState(controller);
    controller.flipBack();
    runDelays();

    const std::pair<QString, QVariant> sources{u("audioSrcList"), QStringList{u("a.mp3"), u("b c.mp3")}};
    const std::pair<QString, QVariant> refresh{u("refreshContent"), u("getContent")};
    // One pair for the front and one for the back, each with the sources ahead of the refresh. The
    // JSON text has become a QStringList by then.
    EXPECT_EQ(options, (QList<std::pair<QString, QVariant>>{sources, refresh, sources, refresh}));
}

class CardViewMissingModel : public CardViewStateTest, public testing::WithParamInterface<const char*>
{
};

// A card whose note or note type is gone shows a short text on the page (never a blank page), and the
// missing note type is also said in a toast; a card that does not exist changes nothing.
TEST_P(CardViewMissingModel, SaysSoOnThePageInTheInterfaceLanguage)
{
    AppState::instance().languageCode = u(GetParam());
    const bool zh = AppState::instance().languageCode == u("zh");
    AppTranslator table(AppState::instance().languageCode);
    // The table is a local: QTranslator's destructor takes it out of the application, so the
    // language does not carry over into the next test.
    QCoreApplication::installTranslator(&table);
    const qint64 card = addQuestion(u("q-text"), u("a"));
    CardViewController controller(card);
    startState(controller);
    ASSERT_EQ(page.pages.size(), 1);

    // No card has this id. The page count stays at one, so what was shown before is kept.
    controller.changeToCard(card + 1000);
    EXPECT_TRUE(notices.toasts.isEmpty());
    EXPECT_EQ(page.pages.size(), 1);

    // Points the notes at a note type that does not exist, while the notes themselves stay in
    // place. Changing to the card already shown then reads it again, which is how the loss is
    // noticed.
    ASSERT_TRUE(db->execute(u("UPDATE notes SET mid = 42")).ok());
    controller.changeToCard(card);
    ASSERT_EQ(page.pages.size(), 2);
    EXPECT_TRUE(lastPageShows(zh ? "丢失模版" : "Not found model"));
    EXPECT_FALSE(lastPageShows("q-text"));
    EXPECT_EQ(notices.toasts, QStringList{zh ? u("丢失模版") : u("Not found model")});

    // The card's row stays and its note is gone, which gives a different text from the missing
    // note type.
    ASSERT_TRUE(db->execute(u("DELETE FROM notes")).ok());
    controller.changeToCard(card);
    ASSERT_EQ(page.pages.size(), 3);
    EXPECT_TRUE(lastPageShows(zh ? "这张卡片的笔记已丢失" : "This card's note is missing"));
    controller.flipBack();
    runDelays();
    // The flip fills a page of its own even though there is no answer to show, and the text is the
    // same on both sides.
    ASSERT_EQ(page.pages.size(), 4);
    EXPECT_TRUE(lastPageShows(zh ? "这张卡片的笔记已丢失" : "This card's note is missing"));
}

INSTANTIATE_TEST_SUITE_P(Languages, CardViewMissingModel, testing::Values("zh", "en"),
                         [](const auto& info) { return std::string(info.param); });

// The controller keeps card and side by itself. A view may be attached later, be destroyed before
// the controller, and leave it usable.
TEST_F(CardViewStateTest, ControllerLivesWithoutAViewAndShowsItsCardInTheNextOne)
{
    CardViewController controller(addQuestion(u("first"), u("a")));
    controller.flipBack();
    EXPECT_FALSE(controller.isFront());
    // The outer optional tells whether the callback has run, the inner one is what it delivered; a
    // plain optional could not tell "no answer yet" from "answered with nothing".
    std::optional<std::optional<QString>> text;
    QObject context;
    controller.getCardHtmlContent(&context, [&](const std::optional<QString>& t) { text = t; });
    ASSERT_TRUE(waitFor([&] { return text.has_value(); }));
    // Without a view there is no page to read, yet the callback still runs, with an empty value.
    EXPECT_EQ(*text, std::nullopt);

    const qint64 second = addQuestion(u("second"), u("b"));
    controller.changeToCard(second);
    // The earlier flip to the back does not carry over: a new card starts on its front.
    EXPECT_TRUE(controller.isFront());
    startState(controller);
    EXPECT_EQ(controller.view(), state.get());
    ASSERT_EQ(page.pages.size(), 1);
    EXPECT_TRUE(lastPageShows("second"));

    page.text = u("\"second  card\"");
    // Emptied so that the wait below ends on the new answer and not on the previous one.
    text.reset();
    controller.getCardHtmlContent(&context, [&](const std::optional<QString>& t) { text = t; });
    ASSERT_TRUE(waitFor([&] { return text.has_value(); }));
    // The JSON quotes are gone and the two spaces between the words have become a single dot.
    EXPECT_EQ(*text, u("second.card"));

    state.reset();
    // Destroying the view clears the controller's pointer to it, so later calls do not reach a
    // dead object.
    EXPECT_EQ(controller.view(), nullptr);
    controller.flipFront(); // acts on its own fields only
    EXPECT_TRUE(controller.isFront());
}

// Changes the note and the font size behind the view's back. A refresh shows both on the page but
// leaves the link list as it was; randomCover is what reads the links again.
TEST_F(CardViewStateTest, RefreshKeepsTheLinkListsAndRebuildsTheStyleRandomCoverTakesThem)
{
    const qint64 card = addQuestion(u("q"), u("a"));
    CardViewController controller(card);
    startState(controller);
    EXPECT_TRUE(state->atCardsList().isEmpty());

    const QString link = u("<span class=\"qz-card\" data-card-id=\"77\">@linked</span>");
    ASSERT_TRUE(db->update(u("notes"), Row{{"flds", u("q") + link + QChar(0x1f) + u("a")}}, u("id > 0")).ok());
    ASSERT_TRUE(preferences().setDouble(u("settingFontSize"), 18.5).ok());
    controller.refresh();
    EXPECT_TRUE(state->atCardsList().isEmpty());
    EXPECT_TRUE(lastPageShows("font-size: 18.5px"));
    EXPECT_TRUE(lastPageShows("@linked"));

    controller.randomCover();
    // The list holds the data-card-id values as strings, and no card 77 has to exist for one to be
    // listed.
    EXPECT_EQ(state->atCardsList(), QStringList{u("77")});
}

// The tag row's data: the note's tags in order, adding one in front with the note's mod stamped, a
// repeated tag refused with a toast and nothing written, and the cards of a whole tag.
TEST_F(CardViewStateTest, AddsTagsInFrontStampsTheNoteAndRefusesARepeatedOne)
{
    const qint64 tagged = addCard({.nid = addNote(u("a::b"))});
    const qint64 untagged = addCard({});
    CardViewController controller(tagged);
    startState(controller);
    EXPECT_EQ(state->tags(), (QStringList{u("a"), u("b")}));
    int noteChanges = 0;
    QObject::connect(state.get(), &CardViewState::noteChanged, [&] { ++noteChanges; });
    // Reads tags and mod from the database and not from the view, so the checks cover what was
    // really written.
    auto note = [&](qint64 card) {
        return db
            ->rawQuery(u("SELECT notes.tags, notes.mod FROM notes JOIN cards ON cards.nid = notes.id "
                         "WHERE cards.id = ?"),
                       {card})
            ->value(0);
    };
    const qint64 before = note(tagged).value(u("mod")).toLongLong();
    clock.advance(5000);

    state->addTag(u("new"));
    EXPECT_EQ(note(tagged).value(u("tags")), u("new::a::b"));
    // The clock moved by 5000 and mod by 5: the clock counts milliseconds, the stamp seconds.
    EXPECT_EQ(note(tagged).value(u("mod")).toLongLong(), before + 5);
    EXPECT_EQ(state->tags(), (QStringList{u("new"), u("a"), u("b")}));
    EXPECT_EQ(noteChanges, 1);
    // The page keeps what it shows until it is filled again.
    EXPECT_EQ(page.pages.size(), 1);

    // Moves the clock again so that a wrongly written stamp would show up as before + 10.
    clock.advance(5000);
    state->addTag(u("a"));
    EXPECT_EQ(notices.toasts, QStringList{u("已添加相同标签")});
    EXPECT_EQ(note(tagged).value(u("tags")), u("new::a::b"));
    EXPECT_EQ(note(tagged).value(u("mod")).toLongLong(), before + 5);
    EXPECT_EQ(noteChanges, 1);

    controller.changeToCard(untagged);
    EXPECT_TRUE(state->tags().isEmpty());
    state->addTag(u("solo"));
    // The first tag is stored without the "::" separator.
    EXPECT_EQ(note(untagged).value(u("tags")), u("solo"));
    EXPECT_EQ(state->tags(), QStringList{u("solo")});
}

// A tag has to match as a whole and character by character. "a" finds x::a but not abc. Read as an
// SQL LIKE pattern, 50%_off would also match 50xyoff, and a lone % would match any tag.
TEST_F(CardViewStateTest, TagCardsMatchWholeTagsLiterally)
{
    const qint64 a = addCard({.nid = addNote(u("x::a"))});
    addCard({.nid = addNote(u("abc"))});
    const qint64 percent = addCard({.nid = addNote(u("50%_off"))});
    addCard({.nid = addNote(u("50xyoff"))});
    CardViewController controller(a);
    startState(controller);
    auto ids = [&](const char* tag) {
        QList<qint64> found;
        for (const Row& row : state->tagCards(u(tag)))
            found.append(row.value(u("id")).toLongLong());
        return found;
    };
    EXPECT_EQ(ids("a"), QList<qint64>{a});
    EXPECT_EQ(ids("50%_off"), QList<qint64>{percent});
    EXPECT_TRUE(ids("%").isEmpty());
}

// A back-link worker that answers only when the test says so, as a slow scan would.
class CardViewBackLinks : public CardViewStateTest
{
protected:
    // A question the view has asked: the card it was about and the callback that takes the answer,
    // or an Error in its place.
    struct Request
    {
        qint64 cardId;
        CardBackLinks::Done done;
    };

    void startHeld(CardViewController& controller)
    {
        // The worker just stores the request. Nothing is answered until the test calls answer or
        // done itself, so the order and time of the replies are in the test's hands.
        startState(controller, false, [this](QObject*, qint64 cardId, CardBackLinks::Done done) {
            requests.append({cardId, std::move(done)});
        });
        // Connected after the start, when the first request is already held, so the count covers
        // the answers given by the test.
        QObject::connect(state.get(), &CardViewState::linksChanged, [this] { ++linkChanges; });
    }

    // Answers the held request `index` with what the query finds now.
    void answer(qsizetype index) { requests[index].done(CardService::backLinkCards(*db, requests[index].cardId)); }

    // A card, and a card of another note whose field links to it.
    std::pair<qint64, qint64> linkedPair(const char* question)
    {
        // The target comes first because its id is written into the other note's link.
        const qint64 target = addQuestion(u(question), u("a"));
        const qint64 linking = addQuestion(
            QStringLiteral("see <span class=\"qz-card\" data-card-id=\"%1\">@t</span>").arg(target), u("b"));
        return {target, linking};
    }

    QList<qint64> backLinkIds() const
    {
        QList<qint64> ids;
        for (const QVariant& row : state->bAtCardsList())
            ids.append(row.toMap().value(u("id")).toLongLong());
        return ids;
    }

    // Requests are appended and never removed, so an index keeps naming the same request for the
    // whole test, even after it was answered.
    QList<Request> requests;
    int linkChanges = 0;
};

// The slow scan must not hold up the card: the page is filled while the request is pending, and
// the answer changes the list and raises linksChanged without filling the page again.
TEST_F(CardViewBackLinks, ThePageShowsFirstAndTheListFillsWhenTheAnswerArrives)
{
    const auto [target, linking] = linkedPair("target-q");
    CardViewController controller(target);
    startHeld(controller);
    ASSERT_EQ(page.pages.size(), 1);
    EXPECT_TRUE(lastPageShows("target-q"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].cardId, target);
    EXPECT_TRUE(state->backLinksPending());
    EXPECT_TRUE(state->bAtCardsList().isEmpty());

    answer(0);
    EXPECT_FALSE(state->backLinksPending());
    EXPECT_EQ(backLinkIds(), QList<qint64>{linking});
    EXPECT_EQ(linkChanges, 1);
    EXPECT_EQ(page.pages.size(), 1) << "the page is not filled again for its back-links";

    // A refresh keeps the lists and asks for nothing; a random cover takes them anew.
    controller.refresh();
    EXPECT_EQ(requests.size(), 1);
    EXPECT_EQ(backLinkIds(), QList<qint64>{linking});
    controller.randomCover();
    ASSERT_EQ(requests.size(), 2);
    // The old list is dropped when the new request goes out, not when its answer comes.
    EXPECT_TRUE(state->bAtCardsList().isEmpty());
    answer(1);
    EXPECT_EQ(backLinkIds(), QList<qint64>{linking});

    // The link the shown card's own note holds is counted at once.
    controller.changeToCard(linking);
    // These links come from the shown note's own text, so they are there without an answer; the
    // back-links of this card have been asked for and are still open.
    EXPECT_EQ(state->atCardsList(), QStringList{QString::number(target)});
    EXPECT_TRUE(state->bAtCardsList().isEmpty());
}

// Lets answers arrive late, out of order, after the note has gone and after the view has gone. In
// each case an answer to an outdated request must leave list, pending flag and signal count alone.
TEST_F(CardViewBackLinks, AnAnswerForACardNoLongerShownIsDropped)
{
    const auto [first, linkingFirst] = linkedPair("first-q");
    const auto [second, linkingSecond] = linkedPair("second-q");
    CardViewController controller(first);
    startHeld(controller);
    controller.changeToCard(second);
    EXPECT_TRUE(lastPageShows("second-q"));
    ASSERT_EQ(requests.size(), 2);

    answer(0); // the first card's, late
    EXPECT_TRUE(state->bAtCardsList().isEmpty());
    // The dropped answer does not end the wait, since the request for the second card is still
    // open.
    EXPECT_TRUE(state->backLinksPending());
    EXPECT_EQ(linkChanges, 0);
    answer(1);
    EXPECT_EQ(backLinkIds(), QList<qint64>{linkingSecond});

    // Also when the card shown is the same card again: only the latest request fills.
    controller.changeToCard(first);
    controller.changeToCard(second);
    ASSERT_EQ(requests.size(), 4);
    // Answered in reverse: request 3, for the card now shown, fills the list, and request 2, for
    // the first card, then comes too late.
    answer(3);
    answer(2);
    EXPECT_EQ(backLinkIds(), QList<qint64>{linkingSecond});
    // One change each for answers 1 and 3; the dropped answers 0 and 2 raised none.
    EXPECT_EQ(linkChanges, 2);

    // A card whose note is gone asks for nothing, and an older answer cannot fill it.
    controller.changeToCard(first);
    ASSERT_TRUE(db->deleteRows(u("notes"), u("id = (SELECT nid FROM cards WHERE id = ?)"), {second}).ok());
    controller.changeToCard(second);
    // Five requests, the last one for the first card: changing to the card without a note added
    // none.
    EXPECT_EQ(requests.size(), 5);
    answer(4);
    EXPECT_TRUE(state->bAtCardsList().isEmpty());
    // The wait for the first card ended with the change of card, as no request took its place.
    EXPECT_FALSE(state->backLinksPending());

    // Nor does an answer reach a view that is gone.
    controller.changeToCard(first);
    ASSERT_EQ(requests.size(), 6);
    state.reset();
    // No check follows. The callback merely has to return without touching the destroyed view.
    answer(5);
}

// An error takes the place of the rows. The wait ends and the list stays empty, but linksChanged
// is not raised because nothing was filled in.
TEST_F(CardViewBackLinks, AFailedQueryLeavesTheCardShownAndLogsOnce)
{
    CardViewController controller(addQuestion(u("kept-q"), u("a")));
    // Starts capturing before the view exists, so a line logged during the start would be counted
    // as well.
    LogCapture log("morvane.app");
    startHeld(controller);
    ASSERT_EQ(requests.size(), 1);
    requests[0].done(Error{1, u("disk I/O error")});
    EXPECT_TRUE(lastPageShows("kept-q"));
    EXPECT_EQ(page.pages.size(), 1);
    EXPECT_TRUE(state->bAtCardsList().isEmpty());
    EXPECT_FALSE(state->backLinksPending());
    EXPECT_EQ(linkChanges, 0);
    EXPECT_EQ(log.lines().filter(u("back-links")).size(), 1) << log.lines().join(u("\n")).toStdString();

    controller.flipBack();
    runDelays();
    EXPECT_TRUE(lastPageShows("a"));
    // Still one line: the flip stays on the same card and does not repeat the failed query or its
    // message.
    EXPECT_EQ(log.lines().filter(u("back-links")).size(), 1);
}

// No worker is passed in, so the view uses its real one. The answer comes at a time the test does
// not control, hence the wait on the pending flag before the list is read.
TEST_F(CardViewBackLinks, TheWorkerReadsThemOnAConnectionOfItsOwn)
{
    const auto [target, linking] = linkedPair("target-q");
    CardViewController controller(target);
    startState(controller);
    EXPECT_TRUE(lastPageShows("target-q"));
    ASSERT_TRUE(waitFor([&] { return !state->backLinksPending(); }));
    EXPECT_EQ(backLinkIds(), QList<qint64>{linking});
}

} // namespace
