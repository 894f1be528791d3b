#pragma once

#include "CardScreenState.h"
#include "common/AppState.h"
#include "common/Clock.h"
#include "common/Gamepad.h"
#include "common/Json.h"
#include "component/CardViewController.h"
#include "service/DecksModel.h"
#include "study/StudySession.h"

#include <QObject>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ColRowOwner;
class DbService;
class DecksService;
class Preferences;
class Timers;

// The study screen's data and operations: it owns the session and the card view's controller and
// turns every input (keys, gamepad, joystick, double taps, card drags, the answer bar) into the
// session's one action table. No widget code.
class QVStudyWidgetState : public CardScreenState
{
    Q_OBJECT
public:
    // The card screens' services, with the session's random source and today's date.
    struct Dependencies : Services
    {
        std::function<int(int bound)> random;
        QString todayDateString;
    };

    // How long an answer given through a binding keeps its badge.
    static constexpr int kBadgeMs = 1300;
    static constexpr int kReadTextDelayMs = 800;

    QVStudyWidgetState(DecksModel model, Dependencies deps, std::function<void()> onPop = {},
                       QObject* parent = nullptr);
    ~QVStudyWidgetState() override;

    // Takes the gamepad and the answer bar's slots and shows the first card.
    void open();
    // Leaving the screen, however it happens: runs once.
    void close();

    StudySession& session() { return *m_session; }
    const StudySession& session() const { return *m_session; }
    CardViewController& cardViewController() { return m_controller; }

    Row viewedCard() const override { return m_session->hasCard() ? m_session->currentCard() : Row(); }
    bool answerShown() const override { return m_session->showAnswer(); }
    CardViewController* viewController() override { return m_session->hasCard() ? &m_controller : nullptr; }
    void runAction(int action) override { m_session->flashActionsAction(action); }
    MoreSheet moreSheet() override;

    // "新 n 学 n 复 n" of the lists as they are now.
    QString counterLine() const;
    // The last "::" segment of the current card's deck.
    QString cardDeckName() const;
    // The last name segment of the deck being studied (what a shared card names).
    QString studiedDeckName() const;

    const std::optional<QString>& answerLabel() const { return m_answerLabel; }
    QPointF dragOffset() const { return m_dragOffset; }
    double dragAngle() const { return m_dragOffset.x() / 300.0; }

    // The card drag: moves the card while its answer is shown and gestures are on.
    bool panUpdate(QPointF delta);
    // Ends the drag; returns the offset the card moves to (zero: springs back). Call dragSettled()
    // when the card has arrived.
    QPointF panEnd(double screenWidth);
    void dragSettled();
    // The current card's flag, and a new one stored on it (its mod stamped).
    int currentFlags() const;
    bool setFlag(int flag);
    // The answer bar's choice (its seconds, label and rightmost seconds).
    void answer(qint64 seconds, const QString& label, qint64 rightmostInterval);

    // Action 8: opens the editor with the card's own deck entry, read fresh. (A callback: a JSON
    // signal argument would drag the JSON type into the meta-type system.)
    std::function<void(qint64 cardId, const Json& deckEntry)> onEdit;

Q_SIGNALS:
    void answerLabelChanged();

protected:
    void flip() override { m_session->onTapShowAnswer(); }

private:
    void onViewAction(int action);
    void setAnswerLabel(const std::optional<QString>& label);
    void publishAnswerBar();

    Dependencies m_deps;
    std::function<void()> m_onPop;
    std::unique_ptr<StudySession> m_session;
    CardViewController m_controller;
    std::optional<QString> m_answerLabel;
    QPointF m_dragOffset;
    bool m_dragging = false;
    int m_badgeGeneration = 0;
};
