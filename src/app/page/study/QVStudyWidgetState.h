#pragma once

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
class QVStudyWidgetState : public QObject
{
    Q_OBJECT
public:
    struct Dependencies
    {
        DbService& db;
        ColRowOwner& owner;
        DecksService& decks;
        AppState& appState;
        Timers& timers;
        Preferences* preferences = nullptr;
        const Clock* clock = nullptr;
        std::function<int(int bound)> random;
        QString todayDateString;
    };
    enum class Zone { Left, Right, Bottom };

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
    bool isOpen() const { return m_open && !m_closed; }

    StudySession& session() { return *m_session; }
    const StudySession& session() const { return *m_session; }
    CardViewController& cardViewController() { return m_controller; }

    // "新 n 学 n 复 n" of the lists as they are now.
    QString counterLine() const;
    // The deck entry named like the first level of the current card's deck (its voices, its AI sheet).
    std::optional<Json> topLevelDeck() const;
    // The last "::" segment of the current card's deck.
    QString cardDeckName() const;

    const std::optional<QString>& answerLabel() const { return m_answerLabel; }
    QPointF dragOffset() const { return m_dragOffset; }
    double dragAngle() const { return m_dragOffset.x() / 300.0; }

    // Input. Each returns whether it reached the action table (or answered, for the drag).
    bool keyReleased(int qtKey, const QString& text, bool autoRepeat);
    bool doubleTapZone(Zone zone);
    // While a text input on the card page has focus, keys are typing, not study input.
    void setTextInputFocused(bool focused) { m_textInputFocused = focused; }
    bool doubleTapCard();
    bool joystick(const QString& name);
    bool gamepad(const GamepadEvent& event);
    // The card drag: moves the card while its answer is shown and gestures are on.
    bool panUpdate(QPointF delta);
    // Ends the drag; returns the offset the card moves to (zero: springs back). Call dragSettled()
    // when the card has arrived.
    QPointF panEnd(double screenWidth);
    void dragSettled();
    // The current card's flag, and a new one stored on it (its mod stamped).
    int currentFlags() const;
    bool setFlag(int flag);
    // The current card's note: whether it carries the whole tag "marked", and its own note row.
    bool isMarked() const { return m_isMarked; }
    const std::optional<Row>& remarkMap() const { return m_remark; }
    // The current card's note row as read when the card was shown (the share sheet draws it).
    const std::optional<Row>& noteMap() const { return m_note; }
    bool toggleFavourite();
    // Saves the own note typed in its sheet.
    bool saveRemark(const QString& text);
    // The answer bar's choice (its seconds, label and rightmost seconds).
    void answer(qint64 seconds, const QString& label, qint64 rightmostInterval);

    // The card view has shown a side: the read-aloud text and voice follow once the page has settled.
    void contentRefreshed();
    // The read-aloud of the whole text has ended: turns to the back when the preference asks for it.
    void readAloudFinished();
    const QString& readText() const { return m_readText; }
    const QString& readVoice() const { return m_readVoice; }

    // Action 8: opens the editor with the card's own deck entry, read fresh. (A callback: a JSON
    // signal argument would drag the JSON type into the meta-type system.)
    std::function<void(qint64 cardId, const Json& deckEntry)> onEdit;

Q_SIGNALS:
    void changed();
    void answerLabelChanged();
    void aiRequested();
    void message(const QString& text);
    void finished();

private:
    bool runBinding(const std::optional<AppState::Bindings>& map, const QString& name);
    void onViewAction(int action);
    void setAnswerLabel(const std::optional<QString>& label);
    void publishAnswerBar();
    void loadNoteData();
    qint64 currentNoteId() const;

    Dependencies m_deps;
    std::function<void()> m_onPop;
    std::unique_ptr<StudySession> m_session;
    CardViewController m_controller;
    std::optional<QString> m_answerLabel;
    QPointF m_dragOffset;
    bool m_dragging = false;
    bool m_textInputFocused = false;
    std::optional<std::pair<qint64, int>> m_storedFlag;
    bool m_isMarked = false;
    std::optional<Row> m_remark;
    std::optional<Row> m_note;
    int m_badgeGeneration = 0;
    int m_readTextGeneration = 0;
    QString m_readText;
    QString m_readVoice;
    bool m_open = false;
    bool m_closed = false;
};
