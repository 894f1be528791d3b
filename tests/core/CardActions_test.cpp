// The card actions the three card screens share: one table, the same texts and the same writes
// whichever session runs them.

#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "study/CardRowList.h"
#include "study/FreeStudySession.h"
#include "study/ReviewBrowserSession.h"
#include "study/StudySession.h"

#include <gtest/gtest.h>

namespace {

// Picks which session class run() builds around the card.
enum class SessionKind { Study, Free, Browser };
// Each value maps to a method that the sessions do not name alike: suspending is
// pauseCurrentCards() in two of them and pauseStudyCards() in the browser.
enum class SharedAction { Suspend, Reset, Delete };

// One cell of the table of three sessions by three actions.
struct SharedActionCase
{
    const char* name;
    SessionKind kind;
    SharedAction action;
};

// gtest finds this through the type's namespace and prints the case name in failure messages
// instead of raw bytes.
void PrintTo(const SharedActionCase& c, std::ostream* os)
{
    *os << c.name;
}

class CardActionsAcrossSessions : public CollectionFixture, public testing::WithParamInterface<SharedActionCase>
{
protected:
    // Runs the action on `card` as the current card of a session of `kind`; returns its texts.
    QStringList run(SessionKind kind, SharedAction action, qint64 deck, qint64 card)
    {
        // Declared outside the switch so that it outlives the session, whose messages are written
        // into it by reference.
        QStringList texts;
        auto record = [&](const QString& text) { texts.append(text); };
        const RowList rows = rowsOf({card});
        switch (kind) {
        case SessionKind::Study: {
            // The study session is built from the deck's model for today and finds its card
            // itself, while the other two are handed the rows.
            auto model = decks->todayDeckInfoMap(deckEntry(deck));
            EXPECT_TRUE(model.ok());
            // The callback returns a constant, so nothing drawn through it differs between runs.
            StudySession s(*model, StudySession::Dependencies{*db, *owner, &preferences(), &clock,
                                                              [](int) { return 0; }, "2024-05-15"});
            // Connected before start(), so a text sent while starting would be recorded ahead of
            // the action's own and fail the check on the first text.
            QObject::connect(&s, &StudySession::message, record);
            s.start();
            // The actions take no card argument and work on the current one, so this makes sure it
            // is the card under test.
            EXPECT_EQ(s.currentCard().value("id").toLongLong(), card);
            if (action == SharedAction::Suspend) s.pauseCurrentCards();
            if (action == SharedAction::Reset) s.resetCurrentCard();
            if (action == SharedAction::Delete) s.deleteCards();
            break;
        }
        case SessionKind::Free: {
            FreeStudySession s(rows, *db, *owner, &clock);
            QObject::connect(&s, &FreeStudySession::message, record);
            s.start();
            if (action == SharedAction::Suspend) s.pauseCurrentCards();
            if (action == SharedAction::Reset) s.resetCurrentCard();
            if (action == SharedAction::Delete) s.deleteCards();
            break;
        }
        case SessionKind::Browser: {
            // Declared before the session so that it is destroyed after it.
            CardRowList list(rows);
            // The browser opens at position 0 of its list, the one card here, and needs no start()
            // call.
            ReviewBrowserSession s(list, 0, *db, *owner, &clock);
            QObject::connect(&s, &ReviewBrowserSession::message, record);
            if (action == SharedAction::Suspend) s.pauseStudyCards();
            if (action == SharedAction::Reset) s.resetCurrentCard();
            if (action == SharedAction::Delete) s.deleteCards();
            break;
        }
        }
        return texts;
    }
};

// The expected values depend on the action and not on the session, which is what holds the three
// screens to the same behaviour.
TEST_P(CardActionsAcrossSessions, SayTheSameAndWriteTheSame)
{
    const SharedActionCase& c = GetParam();
    const qint64 deck = addDeck("Shared");
    // A review card with an interval of 12: a reset has a queue, a type and an interval to clear,
    // and a suspension has an interval to keep.
    const qint64 card = addCard({.did = deck, .queue = 2, .type = 2, .due = 0, .ivl = 12});
    // What a session says next (its list ran out) is its own; the action's text comes first.
    const QStringList texts = run(c.kind, c.action, deck, card);
    // value(0) gives an empty string when nothing was said, so a silent session fails the
    // comparison instead of reading past the list.
    switch (c.action) {
    case SharedAction::Suspend:
        EXPECT_EQ(texts.value(0), QString::fromUtf8("暂停成功"));
        // Suspending changes the queue and keeps the interval, so the card's progress is not lost.
        EXPECT_EQ(stored(card).value("queue").toInt(), -1);
        EXPECT_EQ(stored(card).value("ivl").toInt(), 12);
        break;
    case SharedAction::Reset:
        EXPECT_EQ(texts.value(0), QString::fromUtf8("重置成功"));
        // Queue, type and interval all go back to 0, which makes it a new card again.
        EXPECT_EQ(stored(card).value("queue").toInt(), 0);
        EXPECT_EQ(stored(card).value("type").toInt(), 0);
        EXPECT_EQ(stored(card).value("ivl").toInt(), 0);
        break;
    case SharedAction::Delete:
        EXPECT_EQ(texts.value(0), QString::fromUtf8("删除成功"));
        EXPECT_EQ(db->count("cards", {.where = QStringLiteral("id = %1").arg(card)}).value(), 0);
        break;
    }
}

// The case names become part of the test names, so they have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, CardActionsAcrossSessions,
                         testing::Values(SharedActionCase{"studySuspend", SessionKind::Study, SharedAction::Suspend},
                                         SharedActionCase{"studyReset", SessionKind::Study, SharedAction::Reset},
                                         SharedActionCase{"studyDelete", SessionKind::Study, SharedAction::Delete},
                                         SharedActionCase{"freeSuspend", SessionKind::Free, SharedAction::Suspend},
                                         SharedActionCase{"freeReset", SessionKind::Free, SharedAction::Reset},
                                         SharedActionCase{"freeDelete", SessionKind::Free, SharedAction::Delete},
                                         SharedActionCase{"browserSuspend", SessionKind::Browser,
                                                          SharedAction::Suspend},
                                         SharedActionCase{"browserReset", SessionKind::Browser, SharedAction::Reset},
                                         SharedActionCase{"browserDelete", SessionKind::Browser, SharedAction::Delete}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
