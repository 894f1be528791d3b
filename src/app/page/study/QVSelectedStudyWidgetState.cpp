/*
 * Runs a free study session and one card view controller that is reused from card to card. Inputs
 * go to the session, whose signals move the controller to another card or turn it, refresh the
 * note data and are passed on as changed(), message() and finished(). Both constructors end in
 * connectSession(), so the wiring is done before open() starts the session.
 */
#include "QVSelectedStudyWidgetState.h"

#include "component/CardViewState.h"
#include "service/Preferences.h"

QVSelectedStudyWidgetState::QVSelectedStudyWidgetState(RowList cardList, Services services, QObject* parent)
    : CardScreenState(services, kReadTextDelayMs, parent),
      m_session(std::make_unique<FreeStudySession>(std::move(cardList), services.db, services.owner, services.clock)),
      m_controller(this)
{
    connectSession();
}

QVSelectedStudyWidgetState::QVSelectedStudyWidgetState(const CardRowList& cards, Services services, QObject* parent)
    : CardScreenState(services, kReadTextDelayMs, parent),
      m_session(std::make_unique<FreeStudySession>(cards, services.db, services.owner, services.clock)),
      m_controller(this)
{
    connectSession();
}

void QVSelectedStudyWidgetState::connectSession()
{
    connect(m_session.get(), &FreeStudySession::cardShown, this, [this](const Row& card) {
        m_controller.changeToCard(card.value(QStringLiteral("id")).toLongLong());
        loadNoteData();
        Q_EMIT changed();
    });
    connect(m_session.get(), &FreeStudySession::showAnswerChanged, this, [this](bool shown) {
        if (shown)
            m_controller.flipBack();
        else
            m_controller.flipFront();
        Q_EMIT changed();
    });
    // Changes to the card in view leave the controller alone, so the side shown is kept.
    connect(m_session.get(), &FreeStudySession::currentCardChanged, this, [this] {
        loadNoteData();
        Q_EMIT changed();
    });
    connect(m_session.get(), &FreeStudySession::message, this, &CardScreenState::message);
    connect(m_session.get(), &FreeStudySession::finished, this, [this] {
        Q_EMIT changed();
        Q_EMIT finished();
    });
    connect(m_session.get(), &FreeStudySession::viewActionRequested, this, [this](int action) {
        if (action != 8) {
            runViewAction(action);
            return;
        }
        // Without a deck entry the edit action ends here silently.
        if (const auto deck = m_session->cardDeck(); deck && onEdit) onEdit(*deck);
    });
}

QVSelectedStudyWidgetState::~QVSelectedStudyWidgetState()
{
    close();
}

void QVSelectedStudyWidgetState::open()
{
    if (isOpen()) return;
    openScreen();
    // The first card is put in view by the cardShown handler, not here; calling open() on an open
    // screen does not restart the walk.
    m_session->start();
}

void QVSelectedStudyWidgetState::close()
{
    closeScreen();
}

// A queue of -1 marks a suspended card, which is resumed; with another value the card is
// suspended.
void QVSelectedStudyWidgetState::suspendOrResume()
{
    if (!isOpen() || !m_session->hasCard()) return;
    if (m_session->currentCard().value(QStringLiteral("queue")).toInt() == -1)
        m_session->resumeCurrentCard();
    else
        m_session->pauseCurrentCards();
}

// The callbacks hold bare pointers to the state and its session, so they must not run after either
// is destroyed.
CardScreenState::MoreSheet QVSelectedStudyWidgetState::moreSheet()
{
    FreeStudySession* session = m_session.get();
    // The sheet's suspend toggles here, while the key action only suspends.
    return {.deleteCard = [session] { session->deleteCards(); },
            .suspend = [this] { suspendOrResume(); },
            .reset = [session] { session->resetCurrentCard(); },
            .undo = [session] { session->cancelLastAction(); },
            .shareDeckName = lastSegment(topLevelDeck())};
}
