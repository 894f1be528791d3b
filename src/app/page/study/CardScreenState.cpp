/*
 * Turns key, gesture, joystick and gamepad input into action numbers, and keeps the note data and
 * read-aloud text of the card in view. A bound input checks its own switch, finds its action in
 * the bindings and ends in runBoundAction(), which hands over to the screen's runAction().
 * Favourite and own note are written to the database first and to the members only on success;
 * changed() then tells the screen to redraw. Input has no effect before openScreen() or after
 * closeScreen(), and a closed state cannot be opened again.
 */
#include "CardScreenState.h"

#include "AppCallbacks.h"

#include "common/Log.h"
#include "common/StoredValues.h"
#include "common/StringUtil.h"
#include "common/Timers.h"
#include "component/CardViewController.h"
#include "component/CardViewState.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "service/DecksService.h"
#include "service/Preferences.h"
#include "study/CardOperations.h"
#include "study/GamepadMapping.h"
#include "study/ReadAloud.h"
#include "study/RemarkService.h"
#include "study/StudyBindings.h"
#include "study/StudyInput.h"

// The voice starts as the default for the app language and holds until the first scheduled read
// replaces it.
CardScreenState::CardScreenState(Services services, int readTextDelayMs, QObject* parent)
    : QObject(parent), m_services(services), m_readTextDelayMs(readTextDelayMs),
      m_readVoice(ReadAloud::defaultVoice(services.appState.languageCode))
{
}

CardScreenState::~CardScreenState() = default;

void CardScreenState::openScreen()
{
    // m_open stays true after closeScreen(), so a later call returns here as well.
    if (m_open) return;
    m_open = true;
    m_services.callbacks.studyGamepadHandler.set(this, [this](const GamepadEvent& e) { gamepad(e); });
}

bool CardScreenState::closeScreen()
{
    if (!m_open || m_closed) return false;
    m_closed = true;
    m_services.callbacks.studyGamepadHandler.clear(this);
    // The mode lives in the shared AppState, so without this reset it would outlast the screen.
    m_services.appState.randomCoverMode = false;
    return true;
}

// True means that the name has a binding, not that the action changed anything, since runAction()
// reports nothing back.
bool CardScreenState::runBinding(const std::optional<AppState::Bindings>& map, const QString& name)
{
    if (!isOpen() || !map || name.isEmpty()) return false;
    const auto it = map->constFind(name);
    if (it == map->constEnd()) return false;
    runBoundAction(StudyBindings::actionOf(map, name));
    return true;
}

void CardScreenState::runBoundAction(int action)
{
    if (!isOpen()) return;
    if (action != static_cast<int>(StudyAction::DeleteCard)) {
        runAction(action);
        return;
    }
    const Row card = viewedCard();
    // Only the id goes out; deleteAskedCard() compares it with the card in view once the question
    // is answered.
    if (!card.isEmpty()) Q_EMIT deleteAsked(card.value(QStringLiteral("id")).toLongLong());
}

void CardScreenState::deleteAskedCard(qint64 cardId)
{
    // Another card may have come into view while the question was open.
    if (!isOpen() || viewedCard().value(QStringLiteral("id")).toLongLong() != cardId) return;
    // Uses the more sheet's own delete, so both ways of deleting do the same. A screen that leaves
    // the callback empty deletes nothing.
    if (const auto remove = moreSheet().deleteCard) remove();
}

bool CardScreenState::keyReleased(int qtKey, const QString& text, bool autoRepeat)
{
    // A typed answer's keys belong to its input.
    if (autoRepeat || m_textInputFocused || !m_services.appState.keyboardControlEnabled) return false;
    return runBinding(m_services.appState.keyboardBindings, StudyInput::keyBindingName(qtKey, text));
}

bool CardScreenState::doubleTapZone(Zone zone)
{
    // A switch that was never set counts as off.
    if (!m_services.appState.gestureControlEnabled.value_or(false)) return false;
    // Indexed by Zone, so the order must stay Left, Right, Bottom: Zone::Bottom is 2 and picks the
    // third name. The names are keys of the binding map and must match it exactly.
    static const QString names[] = {QStringLiteral("卡片左侧双击"), QStringLiteral("卡片右侧双击"),
                                    QStringLiteral("卡片底部双击")};
    return runBinding(m_services.appState.gestureBindings, names[static_cast<int>(zone)]);
}

// Goes straight to flip() without a binding map; only the screen being open and the switch count.
bool CardScreenState::doubleTapCard()
{
    if (!isOpen() || !m_services.appState.doubleTapFlipEnabled.value_or(false)) return false;
    flip();
    return true;
}

bool CardScreenState::joystick(const QString& name)
{
    if (!m_services.appState.virtualStickEnabled.value_or(false)) return false;
    return runBinding(m_services.appState.virtualStickBindings, name);
}

bool CardScreenState::gamepad(const GamepadEvent& event)
{
    AppState& app = m_services.appState;
    if (!isOpen() || !app.gamepadControlEnabled.value_or(false) || !app.gamepadBindings) return false;
    // The calibration is decoded on first use and kept in AppState for later events. As long as it
    // is empty, each event that gets this far reads the preference again.
    if (app.jiaozhunMap.isEmpty() && m_services.preferences)
        app.jiaozhunMap = GamepadMapping::decodeCalibration(
            m_services.preferences->getString(QStringLiteral("jiaozhunMap")).value_or(QString()));
    const auto action = GamepadMapping::actionFor(event.key, event.value, app.jiaozhunMap, *app.gamepadBindings);
    if (!action) return false;
    // Goes through runBoundAction() rather than runAction(), so a delete from the gamepad is asked
    // for first too.
    runBoundAction(*action);
    return true;
}

void CardScreenState::runViewAction(int action)
{
    CardViewController* controller = viewController();
    switch (action) {
    case 10:
        m_services.callbacks.playAudioAction.call();
        break;
    case 12:
        if (controller) controller->scrollUp();
        break;
    case 13:
        if (controller) controller->scrollDown();
        break;
    case 14:
        Q_EMIT aiRequested();
        break;
    case 15:
        // Switched before the card view is told, so randomCover() runs with the new value already
        // in AppState. Without a controller the mode still changes and the screen still redraws.
        m_services.appState.randomCoverMode = !m_services.appState.randomCoverMode;
        if (controller) controller->randomCover();
        Q_EMIT changed();
        break;
    default:
        break;
    }
}

void CardScreenState::loadNoteData()
{
    // Cleared before anything is read, so a missing card or a failed query never leaves the
    // previous card's data in place.
    m_isMarked = false;
    m_remark.reset();
    m_note.reset();
    if (!hasViewedCard()) return;
    const qint64 nid = viewedCard().value(QStringLiteral("nid")).toLongLong();
    // ok() says only that the query ran; the optional inside is empty when no note has this id,
    // and m_note then stays unset, which blocks favourite and own note.
    if (auto note = m_services.db.queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"), {.whereArgs = {nid}});
        note.ok() && *note) {
        m_note = **note;
        m_isMarked = CardOperations::hasTag(m_note->value(QStringLiteral("tags")).toString(), QStringLiteral("marked"));
    }
    if (auto remark = RemarkService(m_services.db, m_services.clock).load(nid); remark.ok()) m_remark = *remark;
}

bool CardScreenState::toggleFavourite()
{
    // Without its note the card has nothing to mark.
    if (!isOpen() || !hasViewedCard() || !m_note) return false;
    const Row card = viewedCard();
    // The last argument is the state wanted, the opposite of the present one. m_isMarked turns
    // only after the write, so a failure leaves the star as it was; m_note keeps the tags it was
    // loaded with.
    const Result result = CardOperations(m_services.db, m_services.clock)
                              .setFavourite(card.value(QStringLiteral("id")).toLongLong(),
                                            card.value(QStringLiteral("nid")).toLongLong(), !m_isMarked);
    if (!result.ok()) {
        Q_EMIT message(result.message());
        return false;
    }
    m_isMarked = !m_isMarked;
    Q_EMIT changed();
    return true;
}

bool CardScreenState::saveRemark(const QString& text)
{
    // An own note belongs to a note: without it nothing is written.
    if (!isOpen() || !hasViewedCard() || !m_note) return false;
    const Row card = viewedCard();
    // The row known so far, or none, goes in, and the row that comes back replaces it, so the next
    // save starts from the current one.
    auto saved = RemarkService(m_services.db, m_services.clock)
                     .save(card.value(QStringLiteral("id")).toLongLong(),
                           card.value(QStringLiteral("nid")).toLongLong(), m_remark, text);
    if (!saved.ok()) {
        // Own-note failures are logged, not shown.
        qCWarning(lcDb).noquote() << "own note:" << saved.error().message;
        return false;
    }
    m_remark = *saved;
    Q_EMIT changed();
    return true;
}

std::optional<Json> CardScreenState::cardDeckEntry() const
{
    if (!hasViewedCard()) return std::nullopt;
    const auto entry = m_services.decks.reDeckMap(viewedCard().value(QStringLiteral("did")).toLongLong());
    // A failed lookup and an unknown deck look the same to callers: no entry.
    if (!entry.ok() || !entry.value()) return std::nullopt;
    return **entry;
}

std::optional<Json> CardScreenState::topLevelDeck() const
{
    if (!hasViewedCard()) return std::nullopt;
    auto decks = m_services.owner.cachedDocument(QStringLiteral("decks"));
    if (!decks) return std::nullopt;
    return ReadAloud::topLevelDeckOf(**decks, viewedCard().value(QStringLiteral("did")).toLongLong());
}

QString CardScreenState::lastSegment(const std::optional<Json>& deck) const
{
    // "A::B::C" gives "C", and a name without "::" comes back whole.
    return deck ? shownDeckName(*deck).section(QStringLiteral("::"), -1) : QString();
}

QString CardScreenState::shownDeckName(const Json& deck) const
{
    return DeckEntries::shownName(m_services.owner, DeckEntries::nameOf(deck));
}

QString CardScreenState::currentVoice()
{
    // Without a controller the side counts as the front.
    const CardViewController* controller = viewController();
    return ReadAloud::voiceFor(m_services.preferences, topLevelDeck(), controller && !controller->isFront(),
                               m_services.appState.languageCode);
}

void CardScreenState::contentRefreshed()
{
    scheduleReadText(m_readTextDelayMs, {});
}

void CardScreenState::scheduleReadText(int delayMs, std::function<void()> then)
{
    // Only the last side shown counts: a quick flip replaces the pending read.
    const int generation = ++m_readTextGeneration;
    // Each call raises the generation, and the timer keeps its own copy. With two quick flips
    // numbered 5 and 6, the first timer finds 6 in the member and stops, so only the second reads
    // the page.
    m_services.timers.singleShot(delayMs, this, [this, generation, then] {
        CardViewController* controller = viewController();
        if (generation != m_readTextGeneration || !isOpen() || !controller) return;
        m_readVoice = ReadAloud::voiceFor(m_services.preferences, topLevelDeck(), !controller->isFront(),
                                          m_services.appState.languageCode);
        controller->getCardHtmlContent(this, [this, generation, then](const std::optional<QString>& text) {
            // Checked again because another side may have been scheduled between the request and
            // the page's answer.
            if (generation != m_readTextGeneration) return;
            // Without text the previous one stays, but changed() and `then` still run.
            if (text) m_readText = StringUtil::removeHtmlTags(*text);
            // The read-aloud controls take the new text up when the screen redraws.
            Q_EMIT changed();
            if (then) then();
        });
    });
}

void CardScreenState::toggleMediaBar()
{
    m_mediaBarShown = !m_mediaBarShown;
    Q_EMIT changed();
}

bool CardScreenState::preferenceOn(const QString& key) const
{
    // No preference store and an unset key both count as off.
    return m_services.preferences && m_services.preferences->getBool(key).value_or(false);
}

void CardScreenState::readAloudFinished()
{
    // With the answer already shown there is no back left to turn to, so the end of reading the
    // back changes nothing.
    if (!isOpen() || !hasViewedCard() || answerShown()) return;
    if (preferenceOn(QStringLiteral("audioReadAutoToBackEnable"))) flip();
}
