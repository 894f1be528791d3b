#pragma once

#include "CardOperations.h"
#include "CardRowList.h"
#include "common/Clock.h"
#include "common/Json.h"
#include "common/Row.h"

#include <QObject>
#include <QString>

#include <optional>

class ColRowOwner;
class DbService;

// The free study of chosen cards without any widget: one pass over a copy of the caller's list with a
// two-choice verdict. It schedules nothing; the card actions write through the shared card operations.
class FreeStudySession : public QObject
{
    Q_OBJECT
public:
    FreeStudySession(RowList cardList, DbService& db, ColRowOwner& owner, const Clock* clock = nullptr,
                     QObject* parent = nullptr);
    // Over a copy of `cards`; in the id form each row is read only when the walk reaches it, and a card
    // deleted since the listing is skipped and no longer counted.
    FreeStudySession(const CardRowList& cards, DbService& db, ColRowOwner& owner, const Clock* clock = nullptr,
                     QObject* parent = nullptr);

    // Shows the first card; with no card at all it says "当前无可练习卡片" and ends.
    void start();

    const Row& currentCard() const { return m_current; }
    bool hasCard() const { return !m_current.isEmpty(); }
    bool showAnswer() const { return m_showAnswer; }
    int position() const { return m_position; }
    int cardCount() const { return m_cardCount; }
    int correctCount() const { return m_correct; }
    bool isFinished() const { return m_finished; }
    // The session's own copy of the list, as given (less the cards found deleted).
    const CardRowList& cards() const { return m_list; }
    // "3/20  答对 2"; in full screen "3/20 ". `correctLabel` is the translated "答对".
    QString topBarText(bool fullScreen, const QString& correctLabel = QStringLiteral("答对")) const;
    // The deck entry of the card's own deck.
    std::optional<Json> cardDeck() const;

    void onTapShowAnswer();
    void flashActionsAction(int action);
    // 0 "忘记了", 1 "学会了"; both move on.
    void verdict(int choice);
    void pauseCurrentCards();
    void resumeCurrentCard();
    void resetCurrentCard();
    void deleteCards();
    void cancelLastAction();
    void setFlag(int flag);

Q_SIGNALS:
    void cardShown(const Row& card);
    void currentCardChanged(const Row& card);
    void showAnswerChanged(bool showAnswer);
    void message(const QString& text);
    void finished();
    // 8 edit (only when the card's own deck is known), 10, 12, 13, 14, 15.
    void viewActionRequested(int action);

private:
    void watchList();
    void showNextCard();
    void refreshCurrent();
    qint64 currentId() const;

    CardRowList m_list;
    // The position of the card shown in m_list.
    int m_at = 0;
    CardOperations m_cards;
    ColRowOwner& m_owner;
    Row m_current;
    int m_position = 1;
    int m_cardCount = 0;
    int m_correct = 0;
    bool m_showAnswer = false;
    bool m_finished = false;
};
