#include "QVStudyWidget.h"

#include "App.h"
#include "CardScreenFullScreenBar.h"
#include "CardScreenInput.h"
#include "CardScreenLayout.h"
#include "CardScreenSheets.h"
#include "CardScreenToolbar.h"
#include "CardScreenTopBar.h"
#include "QVPlayAudioWidget.h"
#include "component/CardView.h"
#include "component/CardViewState.h"
#include "service/DecksService.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

const char* const kHint1 =
    "空格键 切换正反面，1 2 3 4 回答忘记 困难 良好 简单，← → 切换上下一张，L 朗读内容 E 编辑 D删除";

QString badgeColor(const QString& label)
{
    if (label == QStringLiteral("忘记")) return QStringLiteral("#DF5454");
    if (label == QStringLiteral("困难")) return QStringLiteral("#FF9B40");
    if (label == QStringLiteral("一般")) return QStringLiteral("#51C026");
    return QStringLiteral("#4875E7");
}

} // namespace

QVStudyWidget::QVStudyWidget(DecksModel model, std::function<void()> onPop, QWidget* parent) : QWidget(parent)
{
    App& app = App::app();
    m_decks = std::make_unique<DecksService>(*app.colRowOwner());
    m_state = std::make_unique<QVStudyWidgetState>(
        std::move(model),
        QVStudyWidgetState::Dependencies{*app.db(), *app.colRowOwner(), *m_decks, AppState::instance(), app.timers(),
                                         app.sp(), &app.clock(),
                                         [](int bound) { return int(QRandomGenerator::global()->bounded(bound)); },
                                         AppState::instance().todayDateString},
        std::move(onPop));

    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("studyPage"));
    setStyleSheet(QStringLiteral("#studyPage { background: #F3F6FB; }"));
    setFocusPolicy(Qt::StrongFocus);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_topBar = new CardScreenTopBar({.back = [] { App::app().pop(); },
                                     .ai = [this] { CardScreenSheets::openAi(this, *m_state); },
                                     .randomCover = [this] { m_state->session().flashActionsAction(15); },
                                     .more = [this] { openMoreSheet(); }},
                                    {.text = [this] { return m_state->readText(); },
                                     .voice = [this] { return m_state->readVoice(); },
                                     .onFinished = [this] { m_state->readAloudFinished(); },
                                     .onPlayerBar = [this] { m_state->toggleMediaBar(); }},
                                    this);
    column->addWidget(m_topBar);
    m_fullScreenBar = new CardScreenFullScreenBar([this] { openMoreSheet(); }, this);
    m_fullScreenBar->hide();
    column->addWidget(m_fullScreenBar);

    // The card.
    auto* cardFrame = new QWidget(this);
    auto* cardBox = new QVBoxLayout(cardFrame);
    cardBox->setContentsMargins(16, 12, 16, 12);
    m_cardView = CardScreenLayout::cardView(
        &m_state->cardViewController(),
        [this](const QString& name, const QVariant&) {
            if (name == QLatin1String("refreshContent")) m_state->contentRefreshed();
        },
        false, cardFrame);
    m_mediaBar = new QVPlayAudioSectionWidget(this);
    m_mediaBar->setPlayer(m_cardView->state() ? m_cardView->state()->audioPlayer() : nullptr);
    m_mediaBar->hide();
    column->addWidget(m_mediaBar);
    cardBox->addWidget(m_cardView);
    column->addWidget(cardFrame, 1);

    // The key hint, as written.
    column->addWidget(CardScreenLayout::keyHint(kHint1, this));
    column->addSpacing(10);

    // Show-answer bar or the answer bar.
    m_bottom = new QWidget(this);
    m_bottom->setFixedHeight(55);
    m_bottomLayout = new QVBoxLayout(m_bottom);
    m_bottomLayout->setContentsMargins(0, 0, 0, 0);
    m_showAnswer =
        CardScreenLayout::showAnswerButton(App::changeLangeString(this, QStringLiteral("查看答案")), m_bottom);
    connect(m_showAnswer, &QPushButton::clicked, this, [this] { m_state->session().onTapShowAnswer(); });
    m_bottomLayout->addWidget(m_showAnswer);
    column->addWidget(m_bottom);
    column->addSpacing(12);

    m_toolbar = new CardScreenToolbar({.flagChosen = [this](int flag) { m_state->setFlag(flag); },
                                       .note = [this] { CardScreenSheets::openRemark(this, *m_state); },
                                       .favourite = [this] { m_state->toggleFavourite(); },
                                       .edit = [this] { m_state->session().flashActionsAction(8); }},
                                      this);
    column->addWidget(m_toolbar);

    m_input = new CardScreenInput(this, *m_state);
    m_input->watch(m_cardView);
    m_input->setMouseHook([this](QObject* watched, QEvent* event) { onCardMouse(watched, event); });

    // The answer badge floats over the page.
    m_badge = new QLabel(this);
    m_badge->setFixedSize(44, 32);
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->hide();

    m_state->onEdit = [this](qint64, const Json& deckEntry) {
        CardScreenSheets::openEditor(this, deckEntry, m_state->session().currentCard(), &m_state->cardViewController());
    };
    connect(m_state.get(), &QVStudyWidgetState::changed, this, &QVStudyWidget::rebuild);
    connect(m_state.get(), &QVStudyWidgetState::answerLabelChanged, this, &QVStudyWidget::placeBadge);
    connect(m_state.get(), &QVStudyWidgetState::aiRequested, this,
            [this] { CardScreenSheets::openAi(this, *m_state); });
    connect(m_state.get(), &QVStudyWidgetState::message, this, [](const QString& m) { App::app().toast(m); });
    connect(m_state.get(), &QVStudyWidgetState::finished, this, [] { App::app().pop(); });
    m_state->open();
    rebuild();
}

QVStudyWidget::~QVStudyWidget()
{
    m_state->close();
}

QWidget* QVStudyWidget::showAnswerButton() const
{
    return m_showAnswer;
}

void QVStudyWidget::rebuild()
{
    const DecksModel& model = m_state->session().model();
    const QString counter =
        App::changeLangeString(this, QStringLiteral("新 ")) + QString::number(model.todayNwCardList.size()) +
        QStringLiteral(" ") + App::changeLangeString(this, QStringLiteral("学 ")) +
        QString::number(model.todayLearningList.size()) + QStringLiteral(" ") +
        App::changeLangeString(this, QStringLiteral("复 ")) + QString::number(model.todayRevCardList.size());
    m_topBar->setTitle(counter);
    m_topBar->setSubtitle(m_state->cardDeckName());
    m_topBar->setRandomCoverOn(m_state->randomCoverMode());
    const bool answer = m_state->session().showAnswer() && m_state->session().hasCard();
    if (answer && !m_answerBar) {
        m_answerBar = new QVStudySelectAnswerWidget(
            m_state->session().answerBar(),
            [this](qint64 seconds, const QString& label, qint64 rightmost) {
                m_state->answer(seconds, label, rightmost);
            },
            m_bottom);
        m_bottomLayout->addWidget(m_answerBar);
    } else if (!answer && m_answerBar) {
        delete m_answerBar;
    }
    m_showAnswer->setVisible(!answer);
    // Full-screen study keeps the card and its answers only (the more sheet's switch redraws).
    const bool fullScreen = AppState::instance().fullScreenStudy;
    m_topBar->setVisible(!fullScreen);
    m_fullScreenBar->setVisible(fullScreen);
    m_fullScreenBar->setText(counter);
    m_toolbar->setVisible(!fullScreen);
    m_mediaBar->setVisible(AppState::instance().mediaPlayControlEnabled && m_state->mediaBarShown());
    m_input->refocus();
    m_toolbar->update(m_state->currentFlags(),
                      m_state->remarkMap() &&
                          !m_state->remarkMap()->value(QStringLiteral("marks")).toString().isEmpty(),
                      m_state->isMarked());
}

void QVStudyWidget::animateCardTo(QPointF target)
{
    auto* animation = new QVariantAnimation(this);
    m_cardAnimation = animation;
    animation->setDuration(300);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(m_state->dragOffset());
    animation->setEndValue(target);
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { m_cardView->move(m_cardHome + v.toPointF().toPoint()); });
    connect(animation, &QVariantAnimation::finished, this, [this] {
        m_cardView->move(m_cardHome);
        m_state->dragSettled();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void QVStudyWidget::openMoreSheet()
{
    StudySession& session = m_state->session();
    CardScreenSheets::openMore(
        this, session.currentCard(),
        {
            .deleteCard = [&session] { session.deleteCards(); },
            .redraw = [this] { rebuild(); },
            .suspend = [&session] { session.pauseCurrentCards(); },
            .readSettings = [this] { CardScreenSheets::openReadSettings(this, *m_decks, m_state->topLevelDeck()); },
            .reset = [&session] { session.resetCurrentCard(); },
            .styleSettings = [this] { CardScreenSheets::openStyleSettings(this, &m_state->cardViewController()); },
            .share = [this] { CardScreenSheets::openShare(this, m_state->noteMap(), m_state->cardDeckName()); },
            .cancelCallBack = [&session] { session.cancelLastAction(); },
            .showMediaCallBack =
                [this](bool on) {
                    AppState::instance().mediaPlayControlEnabled = on;
                    rebuild();
                },
        },
        576);
}

void QVStudyWidget::placeBadge()
{
    const auto& label = m_state->answerLabel();
    if (!label) {
        m_badge->hide();
        return;
    }
    m_badge->setText(App::changeLangeString(this, *label));
    m_badge->setStyleSheet(
        QStringLiteral("background: %1; color: white; border-radius: 8px; font-size: 13px;").arg(badgeColor(*label)));
    m_badge->move((width() - m_badge->width()) / 2, 56);
    m_badge->raise();
    m_badge->show();
}

void QVStudyWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_input->layout();
    placeBadge();
}

void QVStudyWidget::onCardMouse(QObject*, QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_pressed = true;
        m_dragStart = mouse->globalPosition();
        if (!m_cardAnimation) m_cardHome = m_cardView->pos();
        break;
    case QEvent::MouseMove:
        if (m_pressed) {
            const QPointF delta = mouse->globalPosition() - m_dragStart;
            m_dragStart = mouse->globalPosition();
            if (m_state->panUpdate(delta)) m_cardView->move(m_cardView->pos() + delta.toPoint());
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_pressed) {
            m_pressed = false;
            if (!m_state->dragOffset().isNull()) animateCardTo(m_state->panEnd(width()));
        }
        break;
    default:
        break;
    }
}
