#include "QVSelectedStudyWidget.h"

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

QVSelectedStudyWidget::QVSelectedStudyWidget(RowList cardList, QWidget* parent) : QWidget(parent)
{
    App& app = App::app();
    m_decks = std::make_unique<DecksService>(*app.colRowOwner());
    m_state = std::make_unique<QVSelectedStudyWidgetState>(
        std::move(cardList), CardScreenState::Services{*app.db(), *app.colRowOwner(), *m_decks, AppState::instance(),
                                                       app.timers(), app.sp(), &app.clock()});

    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("freeStudyPage"));
    setStyleSheet(QStringLiteral("#freeStudyPage { background: #F3F6FB; }"));
    setFocusPolicy(Qt::StrongFocus);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_topBar = new CardScreenTopBar({.back = [this] { CardScreenLayout::closePage(this); },
                                     .ai = [this] { CardScreenSheets::openAi(this, *m_state); },
                                     .randomCover = [this] { m_state->runAction(15); },
                                     .more = [this] { openMoreSheet(); }},
                                    {.text = [this] { return m_state->readText(); },
                                     .voice = [this] { return m_state->readVoice(); },
                                     .onFinished = [this] { m_state->readAloudFinished(); },
                                     .onPlayerBar = [this] { m_state->toggleMediaBar(); }},
                                    this);
    m_topBar->title()->setStyleSheet(QStringLiteral("font-size: 10px; color: #686868;"));
    column->addWidget(m_topBar);
    m_fullScreenBar = new CardScreenFullScreenBar([this] { openMoreSheet(); }, this);
    m_fullScreenBar->hide();
    column->addWidget(m_fullScreenBar);
    m_mediaBar = new QVPlayAudioSectionWidget(this);
    m_mediaBar->hide();
    column->addWidget(m_mediaBar);

    auto* cardFrame = new QWidget(this);
    auto* cardBox = new QVBoxLayout(cardFrame);
    cardBox->setContentsMargins(16, 12, 16, 12);
    m_cardView = CardScreenLayout::cardView(
        &m_state->cardViewController(),
        [this](const QString& name, const QVariant&) {
            if (name == QLatin1String("refreshContent")) m_state->contentRefreshed();
        },
        false, cardFrame);
    m_mediaBar->setPlayer(m_cardView->state() ? m_cardView->state()->audioPlayer() : nullptr);
    cardBox->addWidget(m_cardView);
    column->addWidget(cardFrame, 1);

    // The show-answer bar, or the verdict bar while the back is shown.
    m_bottom = new QWidget(this);
    m_bottom->setFixedHeight(55);
    m_bottomLayout = new QVBoxLayout(m_bottom);
    m_bottomLayout->setContentsMargins(0, 0, 0, 0);
    m_showAnswer =
        CardScreenLayout::showAnswerButton(App::changeLangeString(this, QStringLiteral("查看答案")), m_bottom);
    connect(m_showAnswer, &QPushButton::clicked, this, [this] { m_state->session().onTapShowAnswer(); });
    m_bottomLayout->addWidget(m_showAnswer);
    column->addSpacing(10);
    column->addWidget(m_bottom);
    column->addSpacing(12);

    m_toolbar = new CardScreenToolbar({.flagChosen = [this](int flag) { m_state->session().setFlag(flag); },
                                       .note = [this] { CardScreenSheets::openRemark(this, *m_state); },
                                       .favourite = [this] { m_state->toggleFavourite(); },
                                       .edit = [this] { m_state->runAction(8); }},
                                      this);
    column->addWidget(m_toolbar);

    // No gestures on the card itself: the edge zones, joystick, keys and gamepad only.
    m_input = new CardScreenInput(this, *m_state);
    m_input->watch(m_cardView, false);

    m_state->onEdit = [this](const Json& deck) {
        CardScreenSheets::openEditor(this, deck, m_state->session().currentCard(), &m_state->cardViewController());
    };
    connect(m_state.get(), &CardScreenState::changed, this, &QVSelectedStudyWidget::rebuild);
    connect(m_state.get(), &CardScreenState::aiRequested, this, [this] { CardScreenSheets::openAi(this, *m_state); });
    connect(m_state.get(), &CardScreenState::message, this, [this](const QString& m) {
        // The undo message is the only one that goes through the translation table.
        App::app().toast(m == QStringLiteral("没有可执行的操作") ? App::changeLangeString(this, m) : m);
    });
    connect(m_state.get(), &CardScreenState::finished, this, [this] { CardScreenLayout::closePage(this); });
    m_state->open();
    rebuild();
}

void QVSelectedStudyWidget::routeClosed(const QVariant&)
{
    m_state->close();
}

QVSelectedStudyWidget::~QVSelectedStudyWidget()
{
    m_state->close();
}

void QVSelectedStudyWidget::rebuild()
{
    const FreeStudySession& session = m_state->session();
    const bool fullScreen = AppState::instance().fullScreenStudy;
    m_topBar->setTitle(session.topBarText(false, App::changeLangeString(this, QStringLiteral("答对"))));
    m_topBar->setRandomCoverOn(m_state->randomCoverMode());
    m_fullScreenBar->setText(session.topBarText(true));
    m_topBar->setVisible(!fullScreen);
    m_fullScreenBar->setVisible(fullScreen);
    m_toolbar->setVisible(!fullScreen && session.hasCard());
    m_mediaBar->setVisible(AppState::instance().mediaPlayControlEnabled && m_state->mediaBarShown());

    const bool answer = session.showAnswer() && session.hasCard();
    if (answer && !m_verdictBar) {
        m_verdictBar =
            new QVStudyeasyAnswerWidget([this](int choice) { m_state->session().verdict(choice); }, m_bottom);
        m_bottomLayout->addWidget(m_verdictBar);
    } else if (!answer && m_verdictBar) {
        delete m_verdictBar;
    }
    m_showAnswer->setVisible(!answer && session.hasCard());
    m_input->refocus();
    m_toolbar->update(m_state->currentFlags(),
                      m_state->remarkMap() &&
                          !m_state->remarkMap()->value(QStringLiteral("marks")).toString().isEmpty(),
                      m_state->isMarked());
}

void QVSelectedStudyWidget::openMoreSheet()
{
    if (!m_state->session().hasCard()) return;
    FreeStudySession& session = m_state->session();
    CardScreenSheets::openMore(
        this, session.currentCard(),
        {
            .deleteCard = [&session] { session.deleteCards(); },
            .redraw = [this] { rebuild(); },
            .suspend = [this] { m_state->suspendOrResume(); },
            .readSettings = [this] { CardScreenSheets::openReadSettings(this, *m_decks, m_state->topLevelDeck()); },
            .reset = [&session] { session.resetCurrentCard(); },
            .styleSettings = [this] { CardScreenSheets::openStyleSettings(this, &m_state->cardViewController()); },
            .share =
                [this] {
                    CardScreenSheets::openShare(this, m_state->noteMap(),
                                                CardScreenState::lastSegment(m_state->topLevelDeck()));
                },
            .cancelCallBack = [&session] { session.cancelLastAction(); },
        },
        576);
}

void QVSelectedStudyWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_input->layout();
}
