/*
 * Keeps card view controllers, keyed by row index, in step with a shared row list and a browsing
 * session over it. Input goes into the session; its signals come back to the handlers connected in
 * the constructor, which turn the current page's controller, reload the note data and emit
 * changed(). A removed row renumbers the controller map and m_shownIndex together. Key, joystick
 * and reading events are ignored unless the screen is open.
 */
#include "QVReviewCardsWidgetState.h"

#include "component/CardViewController.h"
#include "component/CardViewState.h"
#include "study/CardRowList.h"
#include "study/StudyInput.h"

#include <cstdlib>

QVReviewCardsWidgetState::QVReviewCardsWidgetState(CardRowList& cards, int startIndex, Services services,
                                                   std::function<void()> onBack, QObject* parent)
    : CardScreenState(services, kReadTextDelayMs, parent), m_cards(&cards),
      m_session(std::make_unique<ReviewBrowserSession>(cards, startIndex, services.db, services.owner, services.clock)),
      m_onBack(std::move(onBack))
{
    // pageRemoved goes out while the controllers are still in place. Then the keys above the
    // removed one move down: with controllers at 3, 4 and 5 and row 4 removed, 3 stays, 4 is
    // deleted and 5 becomes 4.
    connect(&cards, &CardRowList::rowRemoved, this, [this](int index) {
        if (index < 0) return;
        Q_EMIT pageRemoved(index);
        std::map<int, CardViewController*> shifted;
        for (const auto& [at, controller] : m_controllers) {
            if (at == index)
                // Later: the view that drove it may still be on its way out.
                controller->deleteLater();
            else
                shifted.emplace(at > index ? at - 1 : at, controller);
        }
        m_controllers = std::move(shifted);
        // Removing row 2 while row 5 is shown makes it 4, still the same card, so its side is
        // kept. Removing the shown row gives -1, which matches no row, so the card that takes over
        // the index starts on the front.
        if (index < m_shownIndex)
            --m_shownIndex;
        else if (index == m_shownIndex)
            m_shownIndex = -1;
    });
    connect(&cards, &CardRowList::reset, this, [this] {
        dropControllers();
        m_shownIndex = -1;
    });
    connect(&cards, &CardRowList::rowChanged, this, [this] { Q_EMIT changed(); });

    connect(m_session.get(), &ReviewBrowserSession::pageRequested, this, &QVReviewCardsWidgetState::pageRequested);
    connect(m_session.get(), &ReviewBrowserSession::currentCardChanged, this, [this] {
        // A new page starts on the front; a change on the same page (flag, suspend, reset) keeps its side.
        if (m_shownIndex != currentIndex()) {
            m_shownIndex = currentIndex();
            dropFarControllers();
            if (CardViewController* c = viewController()) c->showFront();
        }
        loadNoteData();
        Q_EMIT changed();
    });
    connect(m_session.get(), &ReviewBrowserSession::showAnswerChanged, this, [this](bool shown) {
        if (CardViewController* c = viewController()) shown ? c->flipBack() : c->flipFront();
        Q_EMIT changed();
    });
    connect(m_session.get(), &ReviewBrowserSession::message, this, &CardScreenState::message);
    // Action 8 opens the editor and needs the card's deck entry; without one, or without onEdit,
    // it does nothing. Other actions go to runViewAction().
    connect(m_session.get(), &ReviewBrowserSession::viewActionRequested, this, [this](int action) {
        if (action != 8) {
            runViewAction(action);
            return;
        }
        if (const auto deck = m_session->editDeck(); deck && onEdit) onEdit(*deck);
    });
    connect(m_session.get(), &ReviewBrowserSession::readRequested, this, &QVReviewCardsWidgetState::readAgainAfter);
    connect(m_session.get(), &ReviewBrowserSession::closeRequested, this, [this] {
        Q_EMIT changed();
        Q_EMIT finished();
    });
}

QVReviewCardsWidgetState::~QVReviewCardsWidgetState()
{
    close();
}

// The map is emptied at once although deletion is deferred, so a later lookup cannot return a
// dying controller.
void QVReviewCardsWidgetState::dropControllers()
{
    for (const auto& [at, controller] : m_controllers)
        controller->deleteLater();
    m_controllers.clear();
}

// With kNearPages at 1 and page 5 current, the controllers of 4, 5 and 6 stay. A dropped page gets
// a fresh one when controllerAt() is next asked for it.
void QVReviewCardsWidgetState::dropFarControllers()
{
    for (auto it = m_controllers.begin(); it != m_controllers.end();) {
        if (std::abs(it->first - currentIndex()) <= kNearPages) {
            ++it;
            continue;
        }
        it->second->deleteLater();
        it = m_controllers.erase(it);
    }
}

void QVReviewCardsWidgetState::open()
{
    if (isOpen()) return;
    openScreen();
    if (!m_session->hasCard()) return;
    // Recorded here so that a later change on the same page, such as a flag, is not taken for a
    // new page and turned to the front.
    m_shownIndex = currentIndex();
    loadNoteData();
    Q_EMIT changed();
}

void QVReviewCardsWidgetState::close()
{
    if (!closeScreen()) return;
    if (m_onBack) m_onBack();
}

int QVReviewCardsWidgetState::count() const
{
    return m_cards ? m_cards->size() : 0;
}

CardViewController* QVReviewCardsWidgetState::controllerAt(int index)
{
    if (!m_cards || index < 0 || index >= m_cards->size()) return nullptr;
    if (const auto found = m_controllers.find(index); found != m_controllers.end()) return found->second;
    // Reading the row may find cards deleted since the listing: the rows, and the controllers, move up.
    const qint64 id = m_cards->at(index).value(QStringLiteral("id")).toLongLong();
    // The read may have shortened the list, so the bound is tested a second time; an id of 0 means
    // the row gave no usable id.
    if (index >= m_cards->size() || id == 0) return nullptr;
    // Taken only after the read, since the rowRemoved handler replaces the map and would
    // invalidate an earlier reference. A controller found here with another card's id is replaced.
    CardViewController*& slot = m_controllers[index];
    if (slot && slot->id() != id) {
        slot->deleteLater();
        slot = nullptr;
    }
    if (!slot) slot = new CardViewController(id, this);
    return slot;
}

CardViewController* QVReviewCardsWidgetState::viewController()
{
    return m_session->hasCard() ? controllerAt(currentIndex()) : nullptr;
}

void QVReviewCardsWidgetState::runAction(int action)
{
    if (isOpen()) m_session->flashActionsAction(action);
}

// Arrow names reach the session even when unbound and count as handled whatever it does with them;
// other keys need a binding. Auto-repeat is dropped, so holding a key acts once.
bool QVReviewCardsWidgetState::keyReleased(int qtKey, const QString& text, bool autoRepeat)
{
    const AppState& app = m_services.appState;
    if (!isOpen() || autoRepeat || textInputFocused() || !app.keyboardControlEnabled) return false;
    const QString name = StudyInput::keyBindingName(qtKey, text);
    static const QStringList arrows = {QStringLiteral("左箭头"), QStringLiteral("右箭头"), QStringLiteral("上箭头"),
                                       QStringLiteral("下箭头")};
    if (arrows.contains(name))
        m_session->keyReleased(name, app.keyboardBindings);
    else if (app.keyboardBindings.contains(name))
        runBoundAction(app.keyboardBindings.value(name));
    else
        return false;
    return true;
}

bool QVReviewCardsWidgetState::joystick(const QString& name)
{
    const AppState& app = m_services.appState;
    if (!isOpen() || !app.virtualStickEnabled.value_or(false)) return false;
    const AppState::Bindings bindings = app.virtualStickBindings.value_or(AppState::Bindings());
    if (name == QStringLiteral("左移动") || name == QStringLiteral("右移动"))
        m_session->joystick(name, bindings);
    else if (bindings.contains(name))
        runBoundAction(bindings.value(name));
    else
        return false;
    return true;
}

void QVReviewCardsWidgetState::readAloudFinished()
{
    if (!isOpen()) return;
    m_session->readingFinished(preferenceOn(QStringLiteral("audioReadAutoToBackEnable")),
                               preferenceOn(QStringLiteral("audioReadPlayEnable")));
}

void QVReviewCardsWidgetState::playerBarFinished()
{
    if (!isOpen()) return;
    if (m_session->showAnswer())
        m_session->next();
    else
        readAloudFinished();
}

void QVReviewCardsWidgetState::readAgainAfter(int delayMs)
{
    // The read-aloud controls read the new text by themselves ("audioReadPlayEnable" is on here).
    scheduleReadText(delayMs, {});
}

// The callbacks hold the bare session pointer, so the sheet must not call them after this state is
// gone.
CardScreenState::MoreSheet QVReviewCardsWidgetState::moreSheet()
{
    ReviewBrowserSession* session = m_session.get();
    // No undo: the browser keeps nothing to undo.
    return {.deleteCard = [session] { session->deleteCards(); },
            .suspend = [session] { session->pauseStudyCards(); },
            .reset = [session] { session->resetCurrentCard(); },
            .shareDeckName = lastSegment(cardDeckEntry()),
            .height = 620};
}
