/*
 * Puts the free study page together around its state object and keeps the two in step. Buttons and
 * verdicts are passed to the state or its session; the state answers with changed(), which runs
 * rebuild(), or with finished(), which closes the page. The services have to exist before the
 * state, and the state's signals have to be connected before it is opened.
 */
#include "QVSelectedStudyWidget.h"
#include "AppCallbacks.h"

#include "App.h"
#include "CardScreenFullScreenBar.h"
#include "CardScreenInput.h"
#include "CardScreenLayout.h"
#include "CardScreenSheets.h"
#include "CardScreenToolbar.h"
#include "CardScreenTopBar.h"
#include "QVPlayAudioWidget.h"
#include "QVStudyeasyAnswerWidget.h"
#include "component/CardView.h"
#include "service/DecksService.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QVSelectedStudyWidget::QVSelectedStudyWidget(RowList cardList, QWidget* parent)
    : CardScreenPage(QStringLiteral("freeStudyPage"), parent)
{
    App& app = App::app();
    m_decks = std::make_unique<DecksService>(*app.colRowOwner());
    m_state = std::make_unique<QVSelectedStudyWidgetState>(std::move(cardList), services());
    build();
}

QVSelectedStudyWidget::QVSelectedStudyWidget(const CardRowList& cards, QWidget* parent)
    : CardScreenPage(QStringLiteral("freeStudyPage"), parent)
{
    m_decks = std::make_unique<DecksService>(*App::app().colRowOwner());
    m_state = std::make_unique<QVSelectedStudyWidgetState>(cards, services());
    build();
}

// Dereferences m_decks, so both constructors create it before calling this.
CardScreenState::Services QVSelectedStudyWidget::services() const
{
    App& app = App::app();
    return {*app.db(),    *app.colRowOwner(), *m_decks,    AppState::instance(), AppCallbacks::instance(),
            app.timers(), app.sp(),           &app.clock()};
}

void QVSelectedStudyWidget::build()
{
    buildHead(*m_state);
    QVBoxLayout* column = this->column();
    topBar()->title()->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 500; color: #333333;"));

    m_cardView = addSingleCard(m_state->cardViewController(), false);

    // The show-answer bar, or the verdict bar while the back is shown.
    column->addSpacing(10);
    addAnswerSlot([this] { m_state->session().onTapShowAnswer(); });
    column->addSpacing(12);

    buildFoot([this](int flag) { m_state->session().setFlag(flag); }, [this] { m_state->runAction(8); });

    m_state->onEdit = [this](const Json& deck) {
        CardScreenSheets::openEditor(this, deck, m_state->session().currentCard(), &m_state->cardViewController());
    };
    connect(m_state.get(), &CardScreenState::changed, this, &QVSelectedStudyWidget::rebuild);
    connect(m_state.get(), &CardScreenState::message, this,
            [this](const QString& m) { CardScreenLayout::showMessage(this, m); });
    connect(m_state.get(), &CardScreenState::finished, this, [this] { CardScreenLayout::closePage(this); });
    // Opened last: an empty list can report a message and finish during this call, and signals
    // connected later would miss that. The rebuild() after it draws the page even if no changed()
    // came.
    m_state->open();
    rebuild();
}

void QVSelectedStudyWidget::routeClosed(const QVariant&)
{
    m_state->close();
}

// Covers a page destroyed without its route closing; after routeClosed() the state has already
// ended.
QVSelectedStudyWidget::~QVSelectedStudyWidget()
{
    m_state->close();
}

void QVSelectedStudyWidget::rebuild()
{
    const FreeStudySession& session = m_state->session();
    const bool answer = session.showAnswer() && session.hasCard();
    // The verdict bar lives only while an answer is shown. The member is a QPointer, so deleting
    // the bar also clears it and the next answer builds a new one.
    if (answer && !m_verdictBar) {
        m_verdictBar =
            new QVStudyeasyAnswerWidget([this](int choice) { m_state->session().verdict(choice); }, answerBox());
        answerLayout()->addWidget(m_verdictBar);
    } else if (!answer && m_verdictBar) {
        delete m_verdictBar;
    }
    // With no card left, neither the button nor the verdict bar is shown.
    showAnswerButton()->setVisible(!answer && session.hasCard());
    redrawFrame(session.topBarText(false, App::changeLangeString(this, QStringLiteral("答对"))),
                session.topBarText(true), m_state->currentFlags(), session.hasCard());
}
