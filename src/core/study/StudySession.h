#pragma once

#include "AnswerBarModel.h"
#include "CardOperations.h"
#include "GraspSnapshot.h"
#include "Scheduler.h"
#include "common/Clock.h"
#include "common/Expected.h"
#include "service/DecksModel.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class ColRowOwner;
class DbService;
class Preferences;
class Transaction;

// One study session over a deck subtree's cards of today, without any widget: the study screen
// shows what it emits and forwards input to it. Every card is in at most one of the three lists.
class StudySession : public QObject
{
    Q_OBJECT
public:
    struct Dependencies
    {
        DbService& db;
        ColRowOwner& owner;
        Preferences* preferences = nullptr; // "syncStates" and the mastery snapshot
        const Clock* clock = nullptr;
        // A whole number in [0, bound).
        std::function<int(int bound)> random;
        // The day of the mastery snapshot ("yyyy-MM-dd", fixed when the shell started).
        QString todayDateString;
    };

    // Study actions that only the view can carry out.
    static bool isViewAction(int action);

    StudySession(DecksModel model, Dependencies deps, QObject* parent = nullptr);
    // Writes the mastery snapshot it still holds.
    ~StudySession() override;

    // Picks the first card (by newSpread alone); with nothing to study the session ends at once.
    void start();

    const DecksModel& model() const { return m_model; }
    const Row& currentCard() const { return m_current; }
    bool hasCard() const { return !m_current.isEmpty(); }
    // The current card's flag was stored by the toolbar: the answer writes the whole row back, so the
    // row it starts from must hold the new flag.
    void setCurrentFlags(int flags);
    bool showAnswer() const { return m_showAnswer; }
    bool isFinished() const { return m_finished; }
    const SchedulerOptions& options() const { return m_options; }
    qint64 today() const { return m_today; }
    AnswerBarModel answerBar() const;

    void onTapShowAnswer();
    // Every input binding ends here (0 to 15).
    void flashActionsAction(int action);
    // The answer by number of the bar on screen (1 "忘记" … 4 "简单"); false when ignored.
    bool answerByNumber(int number);
    // Applies an answer: card, review log and counters in one transaction, then the next card.
    bool updateCardInfo(qint64 seconds, const QString& label, qint64 rightmostInterval);
    void cancelLastAction();
    void pauseCurrentCards();
    void resetCurrentCard();
    void deleteCards();
    // The mastery snapshot is derived from the cards, so answers in quick succession share one write of
    // the preference file: it is written at the first answer, then at an answer at least this long after
    // the last write, when the session ends, and by `writeSnapshot`. A crash loses at most this much of
    // the day's change, which the next session's count restores.
    static constexpr qint64 kSnapshotWriteGapMs = 1000;
    void writeSnapshot();

Q_SIGNALS:
    // A card's front is to be shown (a new current card, or the same card restored).
    void cardShown(const Row& card);
    void showAnswerChanged(bool showAnswer);
    // A card's row changed in place (reset); the side shown stays.
    void currentCardChanged(const Row& card);
    void answered(const QString& label);
    // A fixed text to show ("暂停成功", "今日任务已经完成", ...).
    void message(const QString& text);
    void finished();
    // 8 edit, 10 read aloud, 12/13 scroll, 14 AI memory aid, 15 random cover.
    void viewActionRequested(int action);

private:
    struct UndoSlot
    {
        Row before;
        Row after;
        qint64 revlogId = 0;
        AnswerEffect::Counter counter = AnswerEffect::Counter::None;
    };
    enum class ListKind { New, Learning, Review };
    // Where the shown card sits in the day's lists, so an answer removes it without a scan.
    struct ListPosition
    {
        ListKind kind;
        qsizetype index;
    };

    qint64 nowSecond() const;
    qint64 nowMs() const;
    int newSpread() const;
    RowList& list(ListKind kind);
    void removeEverywhere(qint64 id);
    void removeShown(qint64 id);
    std::optional<ListPosition> putBack(const Row& row);
    void show(const Row& card, std::optional<ListPosition> from);
    Expected<qint64> freeRevlogId(Transaction& tx);
    void showNextCard();
    void finish();
    Expected<void> bumpCounter(AnswerEffect::Counter counter, int delta);
    void recordSnapshot(const Row& before, const Row& after);

    DecksModel m_model;
    Dependencies m_deps;
    CardOperations m_cards;
    SchedulerOptions m_options;
    qint64 m_today = 0;
    Row m_current;
    std::optional<ListPosition> m_shownFrom;
    qint64 m_lastRevlogId = 0;
    bool m_showAnswer = false;
    bool m_answering = false;
    bool m_finished = false;
    qint64 m_cardShownAt = 0;
    std::optional<UndoSlot> m_undo;
    // The mastery counts, taken once and then kept up to date from each answer's own change.
    std::optional<GraspSnapshot::Counts> m_grasp;
    std::optional<GraspSnapshot::Counts> m_graspSaved;
    std::optional<qint64> m_graspSavedAt;
};
