#pragma once

#include "common/AppState.h"
#include "common/Clock.h"
#include "common/Gamepad.h"
#include "common/Json.h"
#include "common/Row.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class CardRowList;
class CardViewController;
class ColRowOwner;
class DbService;
class DecksService;
class Preferences;
class Timers;
struct AppCallbacks;

// What the three card screens (study, free study, review browser) share without widgets: the input
// routing onto one action table, the note data of the card in view (favourite, own note), the
// read-aloud text and voice, random cover and the player-bar switch. Each screen says what its card
// is and what an action does.
class CardScreenState : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        DbService& db;
        ColRowOwner& owner;
        DecksService& decks;
        AppState& appState;
        AppCallbacks& callbacks;
        Timers& timers;
        Preferences* preferences = nullptr;
        const Clock* clock = nullptr;
    };
    enum class Zone { Left, Right, Bottom };

    CardScreenState(Services services, int readTextDelayMs, QObject* parent = nullptr);
    ~CardScreenState() override;

    bool isOpen() const { return m_open && !m_closed; }

    // The card in view (empty without one) and the side shown.
    virtual Row viewedCard() const = 0;
    virtual bool answerShown() const = 0;
    // The controller of the card view in view; nullptr without a card.
    virtual CardViewController* viewController() = 0;
    // Runs one action of the screen's action table.
    virtual void runAction(int action) = 0;
    // Runs the action a key, gesture, joystick or gamepad binding names. A delete is only asked for
    // (deleteAsked): no single key removes a card for good.
    void runBoundAction(int action);
    // Deletes the card in view when it is still `cardId`: the answer to deleteAsked.
    void deleteAskedCard(qint64 cardId);

    // What the more sheet does on this screen. The sheet is wired once (CardScreenPage); the screens
    // differ only in these.
    struct MoreSheet
    {
        std::function<void()> deleteCard;
        std::function<void()> suspend;
        std::function<void()> reset;
        // Empty where the screen keeps nothing to undo.
        std::function<void()> undo;
        // The sheet's player-bar switch writes the setting and redraws the screen.
        bool playerBarSwitch = false;
        QString shareDeckName;
        double height = 576;
    };
    virtual MoreSheet moreSheet() = 0;
    DecksService& decks() const { return m_services.decks; }
    bool hasViewedCard() const { return !viewedCard().isEmpty(); }

    // Input. Each returns whether it reached the action table.
    virtual bool keyReleased(int qtKey, const QString& text, bool autoRepeat);
    bool doubleTapZone(Zone zone);
    // While a text input on the card page has focus, keys are typing, not study input.
    void setTextInputFocused(bool focused) { m_textInputFocused = focused; }
    bool textInputFocused() const { return m_textInputFocused; }
    bool doubleTapCard();
    virtual bool joystick(const QString& name);
    bool gamepad(const GamepadEvent& event);

    // The note of the card in view: whether it carries the whole tag "marked", its own note row, and
    // the note row as read when the card was shown (the share sheet draws it).
    bool isMarked() const { return m_isMarked; }
    const std::optional<Row>& remarkMap() const { return m_remark; }
    const std::optional<Row>& noteMap() const { return m_note; }
    bool toggleFavourite();
    // Saves the own note typed in its sheet.
    bool saveRemark(const QString& text);

    // The deck entry of the card's own deck, and the one named like its first level (its voices).
    std::optional<Json> cardDeckEntry() const;
    std::optional<Json> topLevelDeck() const;
    // The last "::" segment of a deck entry's shown name ("" without one).
    QString lastSegment(const std::optional<Json>& deck) const;
    // A deck's full name as shown.
    QString shownDeckName(const Json& deck) const;

    // The card view has shown a side: the read-aloud text and voice follow once the page has settled.
    void contentRefreshed();
    const QString& readText() const { return m_readText; }
    const QString& readVoice() const { return m_readVoice; }
    // The voice for the side in view now (the read-aloud voice follows it only after the page settles).
    QString currentVoice();

    // The read-aloud of the whole text has ended: turns to the back when "audioReadAutoToBackEnable"
    // asks for it.
    virtual void readAloudFinished();

    // The player bar has read a side; as the read-aloud button unless the screen says otherwise.
    virtual void playerBarFinished() { readAloudFinished(); }
    // What the player bar is given: the screen's card list, which it reads row by row, and the 0-based
    // index of the card shown (neither on the study screen).
    virtual const CardRowList* playerCards() const { return nullptr; }
    virtual std::optional<int> playerCardIndex() const { return std::nullopt; }

    // The read-aloud button's player-bar callback: opens and closes the player bar.
    bool mediaBarShown() const { return m_mediaBarShown; }
    void toggleMediaBar();

    bool randomCoverMode() const { return m_services.appState.randomCoverMode; }

Q_SIGNALS:
    void changed();
    void aiRequested();
    // A binding asked to delete card `cardId`: the screen confirms first, then calls deleteAskedCard.
    void deleteAsked(qint64 cardId);
    void message(const QString& text);
    void finished();

protected:
    // Takes the gamepad slot; the screen then shows its first card.
    void openScreen();
    // Leaving the screen, however it happens: releases the slots and turns random cover off. True the
    // first time only.
    bool closeScreen();
    // Actions 10, 12, 13, 14 and 15, the same on every card screen.
    void runViewAction(int action);
    void loadNoteData();
    // Takes the shown side's text and voice after `delayMs`, then runs `then` (when the page gave text
    // or not, but not when another side was shown meanwhile).
    void scheduleReadText(int delayMs, std::function<void()> then);
    bool preferenceOn(const QString& key) const;
    // The flip of a double tap on the card.
    virtual void flip() = 0;

    Services m_services;

private:
    bool runBinding(const std::optional<AppState::Bindings>& map, const QString& name);

    int m_readTextDelayMs;
    bool m_textInputFocused = false;
    bool m_isMarked = false;
    std::optional<Row> m_remark;
    std::optional<Row> m_note;
    int m_readTextGeneration = 0;
    QString m_readText;
    QString m_readVoice;
    bool m_mediaBarShown = false;
    bool m_open = false;
    bool m_closed = false;
};
