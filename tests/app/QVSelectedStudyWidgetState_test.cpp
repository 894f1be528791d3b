/*
 * Drives a QVSelectedStudyWidgetState without its widget: cards are written to the collection
 * database, their rows are handed to a fresh state, and key presses or action numbers are sent in.
 * Results are read back from the session in memory, from the stored rows and from the signals that
 * the fixture collects. Clock and timers move when a test says so, which lets time stamps and
 * delays be checked exactly.
 */
#include "AppCallbacks.h"
#include "CollectionFixture.h"
#include "ManualTimers.h"
#include "QtPrinters.h"
#include "common/AppState.h"
#include "component/CardViewState.h"
#include "page/study/QVSelectedStudyWidgetState.h"
#include "service/DeckEntries.h"
#include "service/Preferences.h"
#include "study/CardRowList.h"

#include <Qt>

namespace {

class FreeStudyStateTest : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        // AppState is one instance for the whole process, so it is reset on both sides of a test
        // to keep settings from leaking into the next one.
        AppState::instance().reset();
        deck = addDeck("Practice");
    }
    void TearDown() override
    {
        // The state was built on the database, the decks and AppState, so it has to go before any
        // of them is reset or torn down.
        state.reset();
        AppState::instance().reset();
        CollectionFixture::TearDown();
    }

    // The signals are connected before open() so that what is sent during opening, as for an empty
    // list, is recorded too. A second call destroys the earlier state and makes the reference
    // returned before dangle, while messages and finishes keep adding up.
    QVSelectedStudyWidgetState& open(const RowList& rows)
    {
        state = std::make_unique<QVSelectedStudyWidgetState>(
            rows, CardScreenState::Services{*db, *owner, *decks, AppState::instance(), AppCallbacks::instance(), timers,
                                            &preferences(), &clock});
        QObject::connect(state.get(), &CardScreenState::message, [this](const QString& m) { messages.append(m); });
        QObject::connect(state.get(), &CardScreenState::finished, [this] { ++finishes; });
        state->open();
        return *state;
    }
    qint64 current() const { return state->session().currentCard().value("id").toLongLong(); }
    bool key(int qtKey, const QString& text) { return state->keyReleased(qtKey, text, false); }

    ManualTimers timers;
    std::unique_ptr<QVSelectedStudyWidgetState> state;
    qint64 deck = 0;
    QStringList messages;
    int finishes = 0;
};

TEST_F(FreeStudyStateTest, KeysGiveVerdictsOnTheBackOnlyAndTheLastCardEndsThePage)
{
    const RowList rows = rowsOf({addCard({.did = deck}), addCard({.did = deck}), addCard({.did = deck})});
    auto& s = open(rows);
    EXPECT_TRUE(key(Qt::Key_3, "3")) << "bound, but the front takes no verdict";
    EXPECT_EQ(s.session().position(), 1);
    // The last field is the running total: 3 counts as correct (1), 1 adds nothing (still 1), 4
    // counts again (2), which is the 2 in the top bar text below.
    const struct
    {
        int qtKey;
        const char* text;
        int correct;
    } verdicts[] = {{Qt::Key_3, "3", 1}, {Qt::Key_1, "1", 1}, {Qt::Key_4, "4", 2}};
    for (const auto& v : verdicts) {
        SCOPED_TRACE(v.text);
        EXPECT_TRUE(key(Qt::Key_Space, " "));
        EXPECT_TRUE(s.answerShown());
        EXPECT_TRUE(key(v.qtKey, QString::fromLatin1(v.text)));
        EXPECT_EQ(s.session().correctCount(), v.correct);
    }
    EXPECT_EQ(messages, QStringList{"已经学完"});
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(s.session().topBarText(false), "3/3  答对 2") << "the counter stays at the last card";
    // A failed count gives -1, so it cannot pass for an empty review log.
    EXPECT_EQ(db->count("revlog").valueOr(-1), 0);
    // Which side the end leaves in view does not matter here; the key just must not change it.
    const bool shown = s.answerShown();
    key(Qt::Key_Space, " ");
    EXPECT_EQ(s.answerShown(), shown) << "nothing acts after the end";
}

TEST_F(FreeStudyStateTest, SuspendMovesOnResumeKeepsTheCardAndTheCallersListStaysAsGiven)
{
    // Suspended (queue -1) with type 2, so resuming has to bring the queue back to 2.
    const qint64 paused = addCard({.did = deck, .queue = -1, .type = 2, .due = 3, .ivl = 5});
    const qint64 other = addCard({.did = deck});
    CardRowList opener(rowsOf({paused, other}));
    int openerSignals = 0;
    QObject::connect(&opener, &CardRowList::rowChanged, [&] { ++openerSignals; });
    QObject::connect(&opener, &CardRowList::rowRemoved, [&] { ++openerSignals; });
    const RowList before = opener.rows();
    auto& s = open(opener.rows());

    // One call does both jobs, chosen by the current card's queue: -1 is resumed here, and the
    // same card, now at 2, is suspended by the second call.
    s.suspendOrResume();
    EXPECT_EQ(messages, QStringList{"恢复成功"});
    EXPECT_EQ(current(), paused) << "a resumed card stays in view";
    EXPECT_EQ(s.session().currentCard().value("queue").toInt(), 2) << "the queue its type says";
    EXPECT_EQ(stored(paused).value("queue").toInt(), 2);

    // The flag adds a plain field change to the resume and the suspension, so the opener's list is
    // compared after three different writes.
    s.session().setFlag(3);
    s.suspendOrResume();
    EXPECT_EQ(messages.last(), "暂停成功");
    EXPECT_EQ(current(), other);
    EXPECT_EQ(opener.rows(), before);
    EXPECT_EQ(openerSignals, 0);
}

TEST_F(FreeStudyStateTest, FlagAndResetStampModAndUndoHasNothingToUndo)
{
    const qint64 id = addCard({.did = deck, .queue = 2, .type = 2, .due = 4, .ivl = 9});
    auto& s = open(rowsOf({id}));
    // Time moves on before each write, so an equal stamp can come only from that write and not
    // from the card's creation or the flag.
    clock.advance(60000);
    s.session().setFlag(2);
    EXPECT_EQ(stored(id).value("flags").toInt(), 2);
    EXPECT_EQ(stored(id).value("mod").toLongLong(), nowSeconds());
    EXPECT_EQ(s.currentFlags(), 2);
    clock.advance(60000);
    s.runAction(11);
    const Row reset = stored(id);
    EXPECT_EQ(reset.value("queue").toInt(), 0);
    EXPECT_EQ(reset.value("ivl").toInt(), 0);
    EXPECT_EQ(reset.value("mod").toLongLong(), nowSeconds());
    EXPECT_EQ(current(), id) << "reset stays on the card";
    // A flag and a reset were both just written, yet undo finds nothing; the stored queue is
    // checked again to show the reset still stands.
    s.runAction(7);
    EXPECT_EQ(messages, (QStringList{"重置成功", "没有可执行的操作"}));
    EXPECT_EQ(stored(id).value("queue").toInt(), 0);
}

TEST_F(FreeStudyStateTest, TheCardsTopLevelDeckIsTheExactFirstLevelForVoicesAndSharing)
{
    // "Eng" is a prefix of "English" and is added first, so a lookup by prefix could return the
    // wrong deck.
    addDeck("Eng");
    const qint64 english = addDeck("English");
    const qint64 sub = addDeck("English::A");
    // Keyed by the top-level deck's id although the card lies in the subdeck, so the voice read at
    // the end also shows which deck was used.
    ASSERT_TRUE(preferences().setString(QStringLiteral("huoShanPerson_%1_front").arg(english), "en_front").ok());
    auto& s = open(rowsOf({addCard({.did = sub})}));
    const auto top = s.topLevelDeck();
    ASSERT_TRUE(top);
    EXPECT_EQ(DeckEntries::idOf(*top), english);
    EXPECT_EQ(s.lastSegment(top), "English") << "the share sheet's deck name";
    s.contentRefreshed();
    EXPECT_EQ(timers.fire(QVSelectedStudyWidgetState::kReadTextDelayMs - 1), 0) << "the free study waits 1 s";
    timers.fire(QVSelectedStudyWidgetState::kReadTextDelayMs);
    EXPECT_EQ(s.readVoice(), "en_front");
}

TEST_F(FreeStudyStateTest, EditWithTheCardsOwnDeckOrNothingAndAnEmptyListEnds)
{
    const qint64 sub = addDeck("Practice::Sub");
    const qint64 lost = addCard({.did = 987654});
    auto& s = open(rowsOf({addCard({.did = sub}), lost}));
    QList<qint64> edited;
    s.onEdit = [&](const Json& entry) { edited.append(DeckEntries::idOf(entry)); };
    s.runAction(8);
    EXPECT_EQ(edited, QList<qint64>{sub});
    // These two actions take the study past the first card to the one whose deck id has no deck,
    // before the editor is asked for again.
    s.runAction(1);
    s.runAction(5);
    s.runAction(8);
    EXPECT_EQ(edited.size(), 1) << "a card whose deck is gone opens no editor";

    // Replaces the state, so s is not used from here on. The first state never reached its end,
    // which is why finishes is 1 and not 2.
    open({});
    EXPECT_EQ(messages.last(), "当前无可练习卡片");
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(state->hasViewedCard());
    // Nothing to compare: with no card in view these actions just have to return.
    state->runAction(9);
    state->runAction(11);
}

} // namespace
