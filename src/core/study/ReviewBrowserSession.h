#pragma once

#include "CardOperations.h"
#include "common/Clock.h"
#include "common/Json.h"
#include "common/Row.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class CardRowList;
class ColRowOwner;
class DbService;

// The review browser without any widget: a walk back and forth over the opener's shared row list. It
// neither answers nor schedules; suspend, resume, reset, flag and delete write through the shared card
// operations and into the shared list.
class ReviewBrowserSession : public QObject
{
    Q_OBJECT
public:
    // A start index outside the list starts at the first card.
    ReviewBrowserSession(CardRowList& cards, int startIndex, DbService& db, ColRowOwner& owner,
                         const Clock* clock = nullptr, QObject* parent = nullptr);

    bool hasCard() const;
    int currentIndex() const { return m_index; }
    Row currentCard() const;
    bool showAnswer() const { return m_showAnswer; }
    // "3/10": the position and the rows now in the list.
    QString positionText() const;
    // The card's own deck entry, or the first deck when it is gone (what the editor opens with).
    std::optional<Json> editDeck() const;

    void onTapShowAnswer();
    void previous();
    void next();
    // The pager reports the page now shown (after a swipe, an animation or a jump).
    void pageChanged(int page);
    void flashActionsAction(int action);
    // A released key by its binding name: the arrows move and scroll before any binding.
    void keyReleased(const QString& name, const QMap<QString, int>& keyboardBindings);
    // "单击", "双击", "左移动", "上移动", "右移动", "下移动": left and right move without a binding.
    void joystick(const QString& trigger, const QMap<QString, int>& virtualStickBindings);
    void pauseStudyCards();
    void resetCurrentCard();
    void deleteCards();
    void setFlag(int flag);
    // The end of a reading: with "audioReadAutoToBackEnable" the front turns to the back (and is read
    // again when `readAgain`), the back moves on to the next card; the last card stays.
    void readingFinished(bool autoToBack, bool readAgain);

Q_SIGNALS:
    // The card at `index` is now the current one; `animate` for a move, not for a jump.
    void pageRequested(int index, bool animate);
    void currentCardChanged(const Row& card);
    void showAnswerChanged(bool showAnswer);
    void message(const QString& text);
    // 8 edit, 10 read aloud, 12/13 scroll, 14 AI memory aid, 15 random cover.
    void viewActionRequested(int action);
    // Read the side in view again after this many milliseconds.
    void readRequested(int delayMs);
    // The last row was deleted: the page closes.
    void closeRequested();

private:
    void moveTo(int index, bool animate);
    qint64 currentId() const;
    void reloadCurrentRow();

    QPointer<CardRowList> m_cards;
    CardOperations m_ops;
    ColRowOwner& m_owner;
    int m_index = 0;
    bool m_showAnswer = false;
};
