#include "QVStudyWidgetState.h"

#include "common/StringUtil.h"
#include "common/Timers.h"
#include "component/CardViewState.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "service/DecksService.h"
#include "service/Preferences.h"
#include "study/GamepadMapping.h"
#include "study/ReadAloud.h"
#include "study/RemarkService.h"
#include "study/StudyInput.h"

namespace {

int answerNumber(const QString& label)
{
    static const QStringList labels = {QStringLiteral("忘记"), QStringLiteral("困难"), QStringLiteral("一般"),
                                       QStringLiteral("简单")};
    return labels.indexOf(label) + 1;
}

} // namespace

QVStudyWidgetState::QVStudyWidgetState(DecksModel model, Dependencies deps, std::function<void()> onPop,
                                       QObject* parent)
    : QObject(parent), m_deps(std::move(deps)), m_onPop(std::move(onPop)),
      m_session(std::make_unique<StudySession>(
          std::move(model), StudySession::Dependencies{m_deps.db, m_deps.owner, m_deps.preferences, m_deps.clock,
                                                       m_deps.random, m_deps.todayDateString})),
      m_controller(this)
{
    connect(m_session.get(), &StudySession::cardShown, this, [this](const Row& card) {
        m_controller.changeToCard(card.value(QStringLiteral("id")).toLongLong());
        loadNoteData();
        publishAnswerBar();
        Q_EMIT changed();
    });
    connect(m_session.get(), &StudySession::showAnswerChanged, this, [this](bool shown) {
        if (shown)
            m_controller.flipBack();
        else
            m_controller.flipFront();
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
    close();
}

void QVStudyWidgetState::open()
{
    if (m_open) return;
    m_open = true;
    m_deps.appState.studyGamepadHandler.set(this, [this](const GamepadEvent& e) { gamepad(e); });
    m_session->start();
}

void QVStudyWidgetState::close()
{
    if (!m_open || m_closed) return;
    m_closed = true;
    m_deps.appState.studyGamepadHandler.clear(this);
    m_deps.appState.selectAnswerCallback.clear(this);
    m_deps.appState.randomCoverMode = false;
    if (m_onPop) m_onPop();
}

void QVStudyWidgetState::contentRefreshed()
{
    // Only the last side shown counts: a quick flip replaces the pending read.
    const int generation = ++m_readTextGeneration;
    m_deps.timers.singleShot(kReadTextDelayMs, this, [this, generation] {
        if (generation != m_readTextGeneration || !isOpen() || !m_session->hasCard()) return;
        m_readVoice = ReadAloud::voiceFor(m_deps.preferences, topLevelDeck(), !m_controller.isFront(),
                                          m_deps.appState.languageCode);
        m_controller.getCardHtmlContent(this, [this, generation](const std::optional<QString>& text) {
            if (generation == m_readTextGeneration && text) m_readText = StringUtil::removeHtmlTags(*text);
        });
    });
}

std::optional<Json> QVStudyWidgetState::topLevelDeck() const
{
    if (!m_session->hasCard()) return std::nullopt;
    auto decks = m_deps.owner.cachedDocument(QStringLiteral("decks"));
    if (!decks) return std::nullopt;
    return ReadAloud::topLevelDeckOf(**decks, m_session->currentCard().value(QStringLiteral("did")).toLongLong());
}

void QVStudyWidgetState::readAloudFinished()
{
    if (!isOpen() || !m_session->hasCard() || m_session->showAnswer()) return;
    if (!m_deps.preferences ||
        !m_deps.preferences->getBool(QStringLiteral("audioReadAutoToBackEnable")).value_or(false))
        return;
    m_session->onTapShowAnswer();
}

void QVStudyWidgetState::publishAnswerBar()
{
    if (!isOpen() || !m_session->showAnswer() || !m_session->hasCard()) return;
    m_deps.appState.answerButtonCount = m_session->answerBar().buttonCount();
    m_deps.appState.selectAnswerCallback.set(this, [this](int number) {
        if (isOpen()) m_session->answerByNumber(number);
    });
}

QString QVStudyWidgetState::counterLine() const
{
    const DecksModel& m = m_session->model();
    return QStringLiteral("新 %1 学 %2 复 %3")
        .arg(m.todayNwCardList.size())
        .arg(m.todayLearningList.size())
        .arg(m.todayRevCardList.size());
}

QString QVStudyWidgetState::cardDeckName() const
{
    if (!m_session->hasCard()) return {};
    const auto entry = m_deps.decks.reDeckMap(m_session->currentCard().value(QStringLiteral("did")).toLongLong());
    if (!entry.ok() || !entry.value()) return {};
    return DeckEntries::nameOf(**entry).split(QStringLiteral("::")).last();
}

bool QVStudyWidgetState::runBinding(const std::optional<AppState::Bindings>& map, const QString& name)
{
    if (!isOpen() || !map || name.isEmpty()) return false;
    const auto it = map->constFind(name);
    if (it == map->constEnd()) return false;
    m_session->flashActionsAction(*it);
    return true;
}

bool QVStudyWidgetState::keyReleased(int qtKey, const QString& text, bool autoRepeat)
{
    // A typed answer's keys belong to its input.
    if (autoRepeat || m_textInputFocused || !m_deps.appState.keyboardControlEnabled) return false;
    return runBinding(m_deps.appState.keyboardBindings, StudyInput::keyBindingName(qtKey, text));
}

bool QVStudyWidgetState::doubleTapZone(Zone zone)
{
    if (!m_deps.appState.gestureControlEnabled.value_or(false)) return false;
    static const QString names[] = {QStringLiteral("卡片左侧双击"), QStringLiteral("卡片右侧双击"),
                                    QStringLiteral("卡片底部双击")};
    return runBinding(m_deps.appState.gestureBindings, names[static_cast<int>(zone)]);
}

bool QVStudyWidgetState::doubleTapCard()
{
    if (!isOpen() || !m_deps.appState.doubleTapFlipEnabled.value_or(false)) return false;
    m_session->onTapShowAnswer();
    return true;
}

bool QVStudyWidgetState::joystick(const QString& name)
{
    if (!m_deps.appState.virtualStickEnabled.value_or(false)) return false;
    return runBinding(m_deps.appState.virtualStickBindings, name);
}

bool QVStudyWidgetState::gamepad(const GamepadEvent& event)
{
    if (!isOpen() || !m_deps.appState.gamepadControlEnabled.value_or(false) || !m_deps.appState.gamepadBindings)
        return false;
    const auto action = GamepadMapping::actionFor(event.key, event.value, m_deps.appState.jiaozhunMap,
                                                  *m_deps.appState.gamepadBindings);
    if (!action) return false;
    m_session->flashActionsAction(*action);
    return true;
}

bool QVStudyWidgetState::panUpdate(QPointF delta)
{
    if (!isOpen() || !m_session->showAnswer() || !m_deps.appState.gestureControlEnabled.value_or(false)) return false;
    m_dragging = true;
    m_dragOffset += delta;
    setAnswerLabel(StudyInput::dragLabel(m_dragOffset.x(), m_deps.appState.answerButtonCount, m_answerLabel));
    Q_EMIT changed();
    return true;
}

QPointF QVStudyWidgetState::panEnd(double screenWidth)
{
    if (!m_dragging) return {};
    const double dx = m_dragOffset.x();
    if (std::abs(dx) <= StudyInput::kDragAnswerDistance) return {};
    if (m_answerLabel) m_deps.appState.selectAnswerCallback.call(answerNumber(*m_answerLabel));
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
    if (label == m_answerLabel) return;
    m_answerLabel = label;
    Q_EMIT answerLabelChanged();
}

void QVStudyWidgetState::onViewAction(int action)
{
    switch (action) {
    case 8: {
        const qint64 cardId = m_session->currentCard().value(QStringLiteral("id")).toLongLong();
        const qint64 did = m_session->currentCard().value(QStringLiteral("did")).toLongLong();
        // The card's own deck, read from the row as it is now: the tree may have changed meanwhile.
        Json entry = Json::object();
        if (auto decks = m_deps.decks.getAllDecks(); decks.ok())
            for (const Json& d : *decks)
                if (DeckEntries::idOf(d) == did) entry = d;
        if (onEdit) onEdit(cardId, entry);
        break;
    }
    case 10:
        m_deps.appState.playAudioAction.call();
        break;
    case 12:
        m_controller.scrollUp();
        break;
    case 13:
        m_controller.scrollDown();
        break;
    case 14:
        Q_EMIT aiRequested();
        break;
    case 15:
        m_deps.appState.randomCoverMode = !m_deps.appState.randomCoverMode;
        m_controller.randomCover();
        Q_EMIT changed();
        break;
    default:
        break;
    }
}

int QVStudyWidgetState::currentFlags() const
{
    const Row& card = m_session->currentCard();
    const qint64 id = card.value(QStringLiteral("id")).toLongLong();
    if (m_storedFlag && m_storedFlag->first == id) return m_storedFlag->second;
    return card.value(QStringLiteral("flags")).toInt();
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
    m_storedFlag = std::make_pair(id, flag);
    Q_EMIT changed();
    return true;
}

qint64 QVStudyWidgetState::currentNoteId() const
{
    return m_session->currentCard().value(QStringLiteral("nid")).toLongLong();
}

void QVStudyWidgetState::loadNoteData()
{
    m_isMarked = false;
    m_remark.reset();
    m_note.reset();
    const qint64 nid = currentNoteId();
    if (auto note = m_deps.db.queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"), {.whereArgs = {nid}});
        note.ok() && *note) {
        m_note = **note;
        m_isMarked = CardOperations::hasTag(m_note->value(QStringLiteral("tags")).toString(), QStringLiteral("marked"));
    }
    if (auto remark = RemarkService(m_deps.db, m_deps.clock).load(nid); remark.ok()) m_remark = *remark;
}

bool QVStudyWidgetState::toggleFavourite()
{
    if (!isOpen() || !m_session->hasCard()) return false;
    const qint64 id = m_session->currentCard().value(QStringLiteral("id")).toLongLong();
    const Result result = CardOperations(m_deps.db, m_deps.clock).setFavourite(id, currentNoteId(), !m_isMarked);
    if (!result.ok()) {
        Q_EMIT message(result.message());
        return false;
    }
    m_isMarked = !m_isMarked;
    Q_EMIT changed();
    return true;
}

bool QVStudyWidgetState::saveRemark(const QString& text)
{
    if (!isOpen() || !m_session->hasCard()) return false;
    const qint64 id = m_session->currentCard().value(QStringLiteral("id")).toLongLong();
    auto saved = RemarkService(m_deps.db, m_deps.clock).save(id, currentNoteId(), m_remark, text);
    if (!saved.ok()) {
        Q_EMIT message(saved.error().message);
        return false;
    }
    m_remark = *saved;
    Q_EMIT changed();
    return true;
}
