/*
 * Connects the study session to what the screen shows: its signals drive the card controller, the
 * answer badge and the outgoing changed, finished and message signals. Input runs the other way,
 * with drags and the answer bar ending in the session's answer functions. A drag, an answer and a
 * flag change do nothing unless the screen is open, so open() comes first and close() ends it.
 * Drags and timed badges share one label, and while a drag runs the session's answers leave it
 * alone.
 */
#include "QVStudyWidgetState.h"
#include "App.h"
#include "AppCallbacks.h"

#include "common/Timers.h"
#include "component/CardViewState.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "service/DecksService.h"
#include "service/Preferences.h"
#include "study/StudyInput.h"

namespace {

// Gives the label's place in the list counted from 1, so "困难" at index 1 becomes 2. An unknown
// label has index -1 and becomes 0.
int answerNumber(const QString& label)
{
    static const QStringList labels = {QStringLiteral("忘记"), QStringLiteral("困难"), QStringLiteral("一般"),
                                       QStringLiteral("简单")};
    return labels.indexOf(label) + 1;
}

} // namespace

QVStudyWidgetState::QVStudyWidgetState(DecksModel model, Dependencies deps, std::function<void()> onPop,
                                       QObject* parent)
    : CardScreenState(deps, kReadTextDelayMs, parent), m_deps(std::move(deps)), m_onPop(std::move(onPop)),
      m_session(std::make_unique<StudySession>(
          std::move(model), StudySession::Dependencies{m_deps.db, m_deps.owner, m_deps.preferences, m_deps.clock,
                                                       m_deps.random, m_deps.todayDateString})),
      m_controller(this)
{
    connect(m_session.get(), &StudySession::cardShown, this, [this](const Row& card) {
        m_controller.changeToCard(card.value(QStringLiteral("id")).toLongLong());
        loadNoteData();
        // Has an effect here only if the session already shows the answer as the card appears;
        // otherwise the showAnswerChanged handler publishes it later.
        publishAnswerBar();
        Q_EMIT changed();
    });
    connect(m_session.get(), &StudySession::showAnswerChanged, this, [this](bool shown) {
        if (shown)
            m_controller.flipBack();
        else
            m_controller.flipFront();
        // When the answer is hidden this returns early, so the last button count and callback stay
        // set until the next answer is shown.
        publishAnswerBar();
        Q_EMIT changed();
    });
    connect(m_session.get(), &StudySession::currentCardChanged, this, [this] {
        m_controller.refresh();
        Q_EMIT changed();
    });
    connect(m_session.get(), &StudySession::answered, this, [this](const QString& label) {
        // A drag shows its own badge until the card has flown out.
        if (m_dragging) return;
        setAnswerLabel(label);
        // Only the newest timer may clear the badge. With answers at 0 and 1000 ms, the first
        // timer fires at 1300 ms, finds generation 2 instead of 1 and leaves the second badge
        // until 2300 ms.
        const int generation = ++m_badgeGeneration;
        m_deps.timers.singleShot(kBadgeMs, this, [this, generation] {
            if (generation == m_badgeGeneration) setAnswerLabel(std::nullopt);
        });
    });
    connect(m_session.get(), &StudySession::message, this, &QVStudyWidgetState::message);
    connect(m_session.get(), &StudySession::finished, this, [this] {
        Q_EMIT changed();
        Q_EMIT finished();
    });
    connect(m_session.get(), &StudySession::viewActionRequested, this, &QVStudyWidgetState::onViewAction);
}

QVStudyWidgetState::~QVStudyWidgetState()
{
    // The session and controller are still alive here, as members are destroyed after this body.
    // If the screen was closed before, closeScreen() returns false and nothing runs twice.
    close();
}

void QVStudyWidgetState::open()
{
    if (isOpen()) return;
    // Opened before the session starts, since a card shown by start() reaches publishAnswerBar(),
    // which does nothing while isOpen() is false.
    openScreen();
    m_session->start();
}

void QVStudyWidgetState::close()
{
    if (!closeScreen()) return;
    // The stored callback captures this object, so it has to be gone before the object is.
    m_deps.callbacks.selectAnswerCallback.clear(this);
    if (m_onPop) m_onPop();
}

void QVStudyWidgetState::publishAnswerBar()
{
    if (!isOpen() || !m_session->showAnswer() || !m_session->hasCard()) return;
    m_deps.callbacks.answerButtonCount = m_session->answerBar().buttonCount();
    m_deps.callbacks.selectAnswerCallback.set(this, [this](int number) {
        // Checked again at the time of the call, because the callback outlives the moment it was
        // set.
        if (isOpen()) m_session->answerByNumber(number);
    });
}

QString QVStudyWidgetState::counterLine() const
{
    const DecksModel& m = m_session->model();
    return App::changeLangeString(this, QStringLiteral("新 %1 学 %2 复 %3"))
        .arg(m.todayNwCardList.size())
        .arg(m.todayLearningList.size())
        .arg(m.todayRevCardList.size());
}

QString QVStudyWidgetState::cardDeckName() const
{
    return lastSegment(cardDeckEntry());
}

QString QVStudyWidgetState::studiedDeckName() const
{
    return lastSegment(m_session->model().deckMap);
}

bool QVStudyWidgetState::panUpdate(QPointF delta)
{
    // An unset gesture preference counts as off.
    if (!isOpen() || !m_session->showAnswer() || !m_deps.appState.gestureControlEnabled.value_or(false)) return false;
    m_dragging = true;
    m_dragOffset += delta;
    setAnswerLabel(StudyInput::dragLabel(m_dragOffset.x(), m_deps.callbacks.answerButtonCount, m_answerLabel));
    Q_EMIT changed();
    return true;
}

QPointF QVStudyWidgetState::panEnd(double screenWidth)
{
    // m_dragging stays true after this, so the answer sent below does not start a timed badge;
    // dragSettled() ends the drag.
    if (!m_dragging) return {};
    const double dx = m_dragOffset.x();
    // A drag of exactly the threshold still springs back.
    if (std::abs(dx) <= StudyInput::kDragAnswerDistance) return {};
    if (m_answerLabel) m_deps.callbacks.selectAnswerCallback.call(answerNumber(*m_answerLabel));
    // Sideways the card leaves by a full screen width, while its height offset is kept: (-150, 20)
    // on a screen 400 wide gives (-400, 20), if 150 is past the threshold.
    return {dx > 0 ? screenWidth : -screenWidth, m_dragOffset.y()};
}

void QVStudyWidgetState::dragSettled()
{
    m_dragging = false;
    m_dragOffset = {};
    setAnswerLabel(std::nullopt);
    Q_EMIT changed();
}

void QVStudyWidgetState::answer(qint64 seconds, const QString& label, qint64 rightmostInterval)
{
    if (isOpen()) m_session->updateCardInfo(seconds, label, rightmostInterval);
}

void QVStudyWidgetState::setAnswerLabel(const std::optional<QString>& label)
{
    // Drag steps that keep the same label emit nothing.
    if (label == m_answerLabel) return;
    m_answerLabel = label;
    Q_EMIT answerLabelChanged();
}

void QVStudyWidgetState::onViewAction(int action)
{
    if (action != 8) {
        runViewAction(action);
        return;
    }
    const qint64 cardId = m_session->currentCard().value(QStringLiteral("id")).toLongLong();
    const qint64 did = m_session->currentCard().value(QStringLiteral("did")).toLongLong();
    // The card's own deck, read from the row as it is now: the tree may have changed meanwhile.
    Json entry = Json::object();
    // A failed read or a deck not found leaves the entry an empty object, and onEdit is still
    // called with it.
    if (auto decks = m_deps.decks.getAllDecks(); decks.ok())
        for (const Json& d : *decks)
            if (DeckEntries::idOf(d) == did) entry = d;
    if (onEdit) onEdit(cardId, entry);
}

int QVStudyWidgetState::currentFlags() const
{
    return m_session->currentCard().value(QStringLiteral("flags")).toInt();
}

bool QVStudyWidgetState::setFlag(int flag)
{
    if (!isOpen() || !m_session->hasCard()) return false;
    const qint64 id = m_session->currentCard().value(QStringLiteral("id")).toLongLong();
    CardOperations cards(m_deps.db, m_deps.clock);
    const Result result = cards.setFlag({id}, flag);
    if (!result.ok()) {
        Q_EMIT message(result.message());
        return false;
    }
    // The session's copy changes only after the stored card did, so a failed write leaves it as it
    // was.
    m_session->setCurrentFlags(flag);
    Q_EMIT changed();
    return true;
}

CardScreenState::MoreSheet QVStudyWidgetState::moreSheet()
{
    // The actions capture the bare session pointer, so the returned sheet must not be used after
    // this state is destroyed.
    StudySession* session = m_session.get();
    return {.deleteCard = [session] { session->deleteCards(); },
            .suspend = [session] { session->pauseCurrentCards(); },
            .reset = [session] { session->resetCurrentCard(); },
            .undo = [session] { session->cancelLastAction(); },
            .playerBarSwitch = true,
            .shareDeckName = studiedDeckName()};
}
