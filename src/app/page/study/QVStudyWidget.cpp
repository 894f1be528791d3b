#include "QVStudyWidget.h"

#include "QVPlayAudioWidget.h"
#include "QVStudyAIRememberWidget.h"
#include "QVStudyReadSettingWidget.h"
#include "QVStudyShareWidget.h"
#include "QVStudyStyleSettingWidget.h"
#include "service/DeckEntries.h"

#include "App.h"
#include "QVStudyFlagMenuWidget.h"
#include "QVStudyMoreSettingWidget.h"
#include "QVStudyRemarkWidget.h"
#include "QVStudySelectAnswerWidget.h"
#include "QVVirtualJoystick.h"
#include "component/CardView.h"
#include "component/CardViewServices.h"
#include "component/CardViewState.h"
#include "component/SheetRoute.h"
#include "page/edit/QVCreatCardsWidget.h"
#include "service/DecksService.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWebEngineView>

namespace {

const char* const kHint1 =
    "空格键 切换正反面，1 2 3 4 回答忘记 困难 良好 简单，← → 切换上下一张，L 朗读内容 E 编辑 D删除";
const char* const kHint2 = "请确保当前是英文输入法 ";

QString badgeColor(const QString& label)
{
    if (label == QStringLiteral("忘记")) return QStringLiteral("#DF5454");
    if (label == QStringLiteral("困难")) return QStringLiteral("#FF9B40");
    if (label == QStringLiteral("一般")) return QStringLiteral("#51C026");
    return QStringLiteral("#4875E7");
}

QPushButton* toolButton(QWidget* parent, const QString& text)
{
    auto* b = new QPushButton(App::changeLangeString(parent, text), parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral("QPushButton { color: #333333; font-size: 13px; border: none; }"));
    return b;
}

QWidget* whiteBar(QWidget* parent, int height)
{
    auto* bar = new QWidget(parent);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("background: white;"));
    bar->setFixedHeight(height);
    return bar;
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

    // Top bar.
    auto* top = m_topBar = whiteBar(this, 44);
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(8, 0, 8, 0);
    auto* back = toolButton(top, QStringLiteral("‹"));
    back->setStyleSheet(QStringLiteral("QPushButton { font-size: 26px; border: none; color: #333; }"));
    connect(back, &QPushButton::clicked, this, [] { App::app().pop(); });
    topRow->addWidget(back);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    m_counter = new QLabel(top);
    m_counter->setStyleSheet(QStringLiteral("font-size: 14px; color: #333333; font-weight: 600;"));
    m_deckName = new QLabel(top);
    m_deckName->setStyleSheet(QStringLiteral("font-size: 11px; color: #888888;"));
    m_deckName->setMaximumWidth(160);
    titles->addWidget(m_counter);
    titles->addWidget(m_deckName);
    topRow->addLayout(titles);
    topRow->addStretch();
    auto* audio = new QVPlayAudioWidget(AppState::instance(),
                                        {.text = [this] { return m_state->readText(); },
                                         .voice = [this] { return m_state->readVoice(); },
                                         .onFinished = [this] { m_state->readAloudFinished(); }},
                                        top);
    topRow->addWidget(audio);
    auto* ai = toolButton(top, QStringLiteral("AI"));
    ai->setStyleSheet(
        QStringLiteral("QPushButton { font-size: 13px; font-weight: 600; border: none; color: #4A7BF7; }"));
    connect(ai, &QPushButton::clicked, this, &QVStudyWidget::openAi);
    topRow->addWidget(ai);
    auto* more = toolButton(top, QStringLiteral("⋯"));
    more->setStyleSheet(QStringLiteral("QPushButton { font-size: 24px; border: none; color: #333; }"));
    connect(more, &QPushButton::clicked, this, &QVStudyWidget::openMoreSheet);
    topRow->addWidget(more);
    column->addWidget(top);

    // Full-screen study keeps only the counters and the more sheet above the card.
    m_fullScreenBar = new QWidget(this);
    m_fullScreenBar->setFixedHeight(30);
    auto* fullRow = new QHBoxLayout(m_fullScreenBar);
    fullRow->setContentsMargins(12, 0, 8, 0);
    m_fullCounter = new QLabel(m_fullScreenBar);
    m_fullCounter->setStyleSheet(QStringLiteral("font-size: 12px; color: #888888;"));
    fullRow->addWidget(m_fullCounter);
    fullRow->addStretch();
    auto* fullMore = toolButton(m_fullScreenBar, QStringLiteral("⋯"));
    fullMore->setStyleSheet(QStringLiteral("QPushButton { font-size: 20px; border: none; color: #888888; }"));
    connect(fullMore, &QPushButton::clicked, this, &QVStudyWidget::openMoreSheet);
    fullRow->addWidget(fullMore);
    m_fullScreenBar->hide();
    column->addWidget(m_fullScreenBar);

    // The card.
    auto* cardFrame = new QWidget(this);
    auto* cardBox = new QVBoxLayout(cardFrame);
    cardBox->setContentsMargins(16, 12, 16, 12);
    CardViewServices services{
        .colRow = app.colRowOwner(), .preferences = app.sp(), .viewer = app.webBaseService(), .timers = &app.timers()};
    services.settings = [] {
        CardViewSettings s = CardViewSettings::fromAppState(AppState::instance());
        s.randomCoverMode = AppState::instance().randomCoverMode;
        return s;
    };
    m_cardView = new CardView(
        &m_state->cardViewController(), services,
        [this](const QString& name, const QVariant& data) {
            if (name == QLatin1String("refreshContent")) {
                m_state->contentRefreshed();
            } else if (name == QLatin1String("audioSrcList") && m_mediaBar) {
                // The bar is for a page that has media of its own.
                m_mediaBar->setVisible(AppState::instance().mediaPlayControlEnabled && !data.toList().isEmpty());
            }
        },
        false, cardFrame);
    cardBox->addWidget(m_cardView);
    m_mediaBar = new QVPlayAudioSectionWidget(AppState::instance(),
                                              {.text = [this] { return m_state->readText(); },
                                               .voice = [this] { return m_state->readVoice(); },
                                               .frontShown = [this] { return !m_state->session().showAnswer(); }},
                                              cardFrame);
    m_mediaBar->hide();
    cardBox->addWidget(m_mediaBar);
    column->addWidget(cardFrame, 1);
    m_cardView->installEventFilter(this);
    m_cardView->webView()->installEventFilter(this);

    // The key hint, as written.
    auto* hint = new QLabel(QString::fromUtf8(kHint1) + QLatin1Char('\n') + QString::fromUtf8(kHint2), this);
    hint->setAlignment(Qt::AlignCenter);
    hint->setFixedHeight(38);
    hint->setStyleSheet(QStringLiteral("color: #A3A3A3; font-size: 11px;"));
    column->addWidget(hint);
    column->addSpacing(10);

    // Show-answer bar or the answer bar.
    m_bottom = new QWidget(this);
    m_bottom->setFixedHeight(55);
    m_bottomLayout = new QVBoxLayout(m_bottom);
    m_bottomLayout->setContentsMargins(0, 0, 0, 0);
    m_showAnswer = new QPushButton(App::changeLangeString(this, QStringLiteral("查看答案")), m_bottom);
    m_showAnswer->setFixedHeight(55);
    m_showAnswer->setCursor(Qt::PointingHandCursor);
    m_showAnswer->setFocusPolicy(Qt::NoFocus);
    m_showAnswer->setStyleSheet(QStringLiteral(
        "QPushButton { border: 1px solid #333333; border-radius: 27px; font-size: 16px; color: #333333;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #CAFF6C, stop:1 #9DFF4A); margin: 0 36px; }"));
    connect(m_showAnswer, &QPushButton::clicked, this, [this] { m_state->session().onTapShowAnswer(); });
    m_bottomLayout->addWidget(m_showAnswer);
    column->addWidget(m_bottom);
    column->addSpacing(12);

    // Toolbar.
    auto* tools = m_toolbar = whiteBar(this, 64);
    auto* toolRow = new QHBoxLayout(tools);
    toolRow->setContentsMargins(16, 0, 16, 0);
    m_flag = toolButton(tools, QStringLiteral("标记"));
    m_flag->setIconSize(QSize(24, 24));
    connect(m_flag, &QPushButton::clicked, this, &QVStudyWidget::openFlagPopOver);
    auto* note = toolButton(tools, QStringLiteral("笔记"));
    m_favourite = toolButton(tools, QStringLiteral("收藏"));
    auto* edit = toolButton(tools, QStringLiteral("编辑"));
    m_note = note;
    connect(note, &QPushButton::clicked, this, [this] {
        const QString text =
            m_state->remarkMap() ? m_state->remarkMap()->value(QStringLiteral("marks")).toString() : QString();
        App::app().modalPage(
            this, new QVStudyRemarkWidget(text, [this](const QString& typed) { m_state->saveRemark(typed); }),
            SheetOptions{.height = 344});
    });
    connect(m_favourite, &QPushButton::clicked, this, [this] { m_state->toggleFavourite(); });
    for (QPushButton* b : {m_flag, note, m_favourite, edit})
        toolRow->addWidget(b, 1);
    connect(edit, &QPushButton::clicked, this, [this] { m_state->session().flashActionsAction(8); });
    column->addWidget(tools);

    // The joystick floats over the page while it is switched on.
    if (AppState::instance().virtualStickEnabled.value_or(false)) {
        const auto stick = [this](const char* name) {
            return [this, name] { m_state->joystick(QString::fromUtf8(name)); };
        };
        auto* joystick = new QVVirtualJoystick(
            {stick("单击"), stick("双击"), stick("左移动"), stick("上移动"), stick("右移动"), stick("下移动")}, this);
        joystick->move(24, 300);
        joystick->raise();
    }

    // The double-tap zones over the card's edges, while gestures are on.
    if (AppState::instance().gestureControlEnabled.value_or(false)) {
        for (const auto zone :
             {QVStudyWidgetState::Zone::Left, QVStudyWidgetState::Zone::Right, QVStudyWidgetState::Zone::Bottom}) {
            auto* area = new QWidget(this);
            area->setProperty("zone", int(zone));
            area->installEventFilter(this);
            m_zones.append(area);
        }
    }

    // The answer badge floats over the page.
    m_badge = new QLabel(this);
    m_badge->setFixedSize(44, 32);
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->hide();

    m_state->onEdit = [this](qint64, const Json& deckEntry) {
        App::app().routerPush(this, new QVCreatCardsWidget(deckEntry, m_state->session().currentCard(),
                                                           [this] { m_state->cardViewController().refresh(); }, {}));
    };
    connect(m_state.get(), &QVStudyWidgetState::changed, this, &QVStudyWidget::rebuild);
    connect(m_state.get(), &QVStudyWidgetState::answerLabelChanged, this, &QVStudyWidget::placeBadge);
    connect(m_state.get(), &QVStudyWidgetState::aiRequested, this, &QVStudyWidget::openAi);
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
    // The page's focus proxy appears with its first page: keys reach the screen through it.
    if (QWidget* proxy = m_cardView->webView()->focusProxy()) proxy->installEventFilter(this);
    m_counter->setText(App::changeLangeString(this, QStringLiteral("新 ")) +
                       QString::number(m_state->session().model().todayNwCardList.size()) + QStringLiteral(" ") +
                       App::changeLangeString(this, QStringLiteral("学 ")) +
                       QString::number(m_state->session().model().todayLearningList.size()) + QStringLiteral(" ") +
                       App::changeLangeString(this, QStringLiteral("复 ")) +
                       QString::number(m_state->session().model().todayRevCardList.size()));
    m_deckName->setText(
        m_deckName->fontMetrics().elidedText(m_state->cardDeckName(), Qt::ElideRight, m_deckName->maximumWidth()));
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
    m_fullCounter->setText(m_counter->text());
    m_toolbar->setVisible(!fullScreen);
    // Keys must keep reaching the screen when the focused control went away with the last card.
    QWidget* focused = QApplication::focusWidget();
    if (!focused || (focused != this && !isAncestorOf(focused))) setFocus();
    m_flag->setIcon(QVStudyFlagMenuWidget::iconOf(m_state->currentFlags()));
    const bool hasRemark =
        m_state->remarkMap() && !m_state->remarkMap()->value(QStringLiteral("marks")).toString().isEmpty();
    m_note->setText((hasRemark ? QStringLiteral("✎ ") : QString()) +
                    App::changeLangeString(this, QStringLiteral("笔记")));
    m_favourite->setText((m_state->isMarked() ? QStringLiteral("★ ") : QStringLiteral("☆ ")) +
                         App::changeLangeString(this, QStringLiteral("收藏")));
}

void QVStudyWidget::openFlagPopOver()
{
    // The pop-over stays open after a choice; a tap outside it closes it.
    auto* panel = new QWidget;
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setFixedSize(168, 231);
    panel->setStyleSheet(QStringLiteral("background: rgba(249, 249, 249, 191); border-radius: 8px;"));
    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(22, 0, 22, 0);
    m_flagMenu = new QVStudyFlagMenuWidget(
        m_state->currentFlags(), [this](int flag) { m_state->setFlag(flag); }, App::app().timers(), panel);
    box->addWidget(m_flagMenu);
    App::app().dialog(this, panel, true);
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
    QVStudyMoreSettingWidget::Callbacks callbacks{
        .deleteCard = [&session] { session.deleteCards(); },
        .redraw = [this] { rebuild(); },
        .suspend = [&session] { session.pauseCurrentCards(); },
        .readSettings = [this] { openReadSettings(); },
        .reset = [&session] { session.resetCurrentCard(); },
        .styleSettings =
            [this] {
                App::app().modalPage(this,
                                     new QVStudyStyleSettingWidget([this] { m_state->cardViewController().refresh(); }),
                                     SheetOptions{.height = 460});
            },
        .share = [this] { openShare(); },
        .cancelCallBack = [&session] { session.cancelLastAction(); },
        .showMediaCallBack =
            [this](bool on) {
                AppState::instance().mediaPlayControlEnabled = on;
                rebuild();
            },
    };
    m_moreSheet = new QVStudyMoreSettingWidget(session.currentCard(), std::move(callbacks));
    App::app().modalPage(this, m_moreSheet, SheetOptions{.height = 576});
}

void QVStudyWidget::openReadSettings()
{
    const auto top = m_state->topLevelDeck();
    if (!top) return;
    auto model = m_decks->todayDeckInfoMap(*top);
    if (!model) {
        App::app().toast(model.error().message);
        return;
    }
    App::app().modalPage(this, new QVStudyReadSettingWidget(std::move(*model)), SheetOptions{.height = 460});
}

void QVStudyWidget::openShare()
{
    const auto& note = m_state->noteMap();
    if (!note) {
        App::app().toast(QStringLiteral("无笔记内容"));
        return;
    }
    App::app().modalPage(this,
                         new QVStudyShareWidget(note->value(QStringLiteral("sfld")).toString(),
                                                note->value(QStringLiteral("flds")).toString(),
                                                m_state->cardDeckName()),
                         SheetOptions{.backgroundColor = QColor(Qt::transparent), .height = double(height() - 44)});
}

void QVStudyWidget::openAi()
{
    const auto top = m_state->topLevelDeck();
    App::app().modalPage(this,
                         new QVStudyAIRememberWidget(top ? DeckEntries::nameOf(*top) : m_state->cardDeckName(),
                                                     m_state->readText(), m_state->readVoice()),
                         SheetOptions{.height = double(height() - 44)});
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
    // Left and right: 66 px wide from 56 px below the top to 121 px above the bottom; bottom: 66 px
    // high, its lower edge 135 px above the bottom.
    for (QWidget* area : std::as_const(m_zones)) {
        switch (QVStudyWidgetState::Zone(area->property("zone").toInt())) {
        case QVStudyWidgetState::Zone::Left:
            area->setGeometry(0, 56, 66, height() - 56 - 121);
            break;
        case QVStudyWidgetState::Zone::Right:
            area->setGeometry(width() - 66, 56, 66, height() - 56 - 121);
            break;
        case QVStudyWidgetState::Zone::Bottom:
            area->setGeometry(0, height() - 135 - 66, width(), 66);
            break;
        }
        area->raise();
    }
    placeBadge();
}

void QVStudyWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (!m_state->keyReleased(event->key(), event->text(), event->isAutoRepeat())) QWidget::keyReleaseEvent(event);
}

bool QVStudyWidget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        m_state->setTextInputFocused(m_cardView->textInputFocused());
        // Taken here, so the key does not travel on to the page as well.
        if (m_state->keyReleased(key->key(), key->text(), key->isAutoRepeat())) return true;
        break;
    }
    case QEvent::ChildAdded:
        // The page's own widget (the focus proxy) arrives with the first page.
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            child->installEventFilter(this);
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_pressed = true;
        m_dragStart = mouse->globalPosition();
        if (!m_cardAnimation) m_cardHome = m_cardView->pos();
        break;
    }
    case QEvent::MouseMove:
        if (m_pressed) {
            auto* mouse = static_cast<QMouseEvent*>(event);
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
    case QEvent::MouseButtonDblClick:
        if (auto* area = qobject_cast<QWidget*>(watched); area && m_zones.contains(area))
            m_state->doubleTapZone(QVStudyWidgetState::Zone(watched->property("zone").toInt()));
        else
            m_state->doubleTapCard();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
