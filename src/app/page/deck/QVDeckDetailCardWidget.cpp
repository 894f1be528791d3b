/*
 * Builds a sheet for a single card out of a speaker row, a card view and a turn button, and paints
 * the rounded ground behind them. The side and the speaking flag live in the state object: taps go
 * to it, its changed() signal comes back to redraw(), and the controls are then set from those two
 * values. The card view shares the state's controller and reports the page's options back through
 * a callback. Closing the route stops speech and audio.
 */
#include "QVDeckDetailCardWidget.h"

#include "App.h"
#include "CardScreens.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "component/CardView.h"
#include "component/CardViewServices.h"
#include "component/ImageAssets.h"
#include "component/QVLottieWidget.h"
#include "service/FileService.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Gathers what the state needs when the sheet is made, so later changes to the language code don't
// reach an open sheet. If the user folder can't be had, the path is left empty and the audio walk
// skips file sources.
SingleCardServices singleCardServices()
{
    App& app = App::app();
    return {.colRow = app.colRowOwner(),
            .preferences = app.sp(),
            .languageCode = AppState::instance().languageCode,
            .userFilesFolder = FileService::getUserFilePath().valueOr(QString())};
}

} // namespace

QVDeckDetailCardWidget::QVDeckDetailCardWidget(const Row& cardMap, QWidget* parent)
    : QWidget(parent), m_state(new QVDeckDetailCardWidgetState(cardMap, singleCardServices(), this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 6, 12, 6);
    top->addStretch(1);
    m_speakerIcon = new QToolButton(this);
    m_speakerIcon->setObjectName(QStringLiteral("singleCardSpeaker"));
    m_speakerIcon->setIcon(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/graph_speaker.png"), {24, 24})));
    m_speakerIcon->setIconSize(QSize(24, 24));
    m_speakerIcon->setFixedSize(44, 32);
    m_speakerIcon->setCursor(Qt::PointingHandCursor);
    m_speakerIcon->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    connect(m_speakerIcon, &QToolButton::clicked, m_state, &QVDeckDetailCardWidgetState::playContentVoice);
    top->addWidget(m_speakerIcon);
    m_speaking = new QVLottieWidget(QString::fromLatin1(kSpeakingAnimation), QSize(24, 24), this);
    m_speaking->setCursor(Qt::PointingHandCursor);
    // Presses on the animation are picked up in eventFilter(), which makes it the stop control
    // while the speaker button is hidden.
    m_speaking->installEventFilter(this);
    m_speaking->hide();
    top->addWidget(m_speaking);
    top->addSpacing(10);
    column->addLayout(top);

    App& app = App::app();
    CardViewServices services{
        .colRow = app.colRowOwner(), .preferences = app.sp(), .viewer = app.webBaseService(), .timers = &app.timers()};
    services.screens = appCardScreens();
    // State and card view are both children of this widget, and the view holds the callback. The
    // QPointer turns a late notification into a no-op once the state is destroyed.
    QPointer<QVDeckDetailCardWidgetState> state = m_state;
    m_cardView = new CardView(
        m_state->controller(), services,
        [state](const QString& name, const QVariant& data) {
            if (state) state->onCardOptionNotify(name, data);
        },
        false, this);
    // The sheet walks the page's audio itself.
    m_cardView->setAutoPlayEnabled(false);
    m_cardView->setMinimumHeight(300);
    column->addWidget(m_cardView, 1);
    column->addSpacing(16);

    m_turn = new QPushButton(this);
    m_turn->setObjectName(QStringLiteral("singleCardTurn"));
    m_turn->setFixedHeight(55);
    m_turn->setCursor(Qt::PointingHandCursor);
    m_turn->setFocusPolicy(Qt::NoFocus);
    m_turn->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid #333333; border-radius: 27px; font-size: 18px; color: #333333;"
                       " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #CAFF6C, stop:1 #9DFF4A); }"));
    connect(m_turn, &QPushButton::clicked, m_state, &QVDeckDetailCardWidgetState::onTapShowAnswer);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(36, 0, 36, 0);
    buttonRow->addWidget(m_turn);
    column->addLayout(buttonRow);
    column->addSpacing(20);

    connect(m_state, &QVDeckDetailCardWidgetState::changed, this, &QVDeckDetailCardWidget::redraw);
    // The state has emitted nothing yet, so this first call gives the turn button its text and
    // chooses between speaker and animation.
    redraw();
}

void QVDeckDetailCardWidget::redraw()
{
    // The text names the side the next tap brings, not the one on show: with the back shown it
    // offers the question.
    m_turn->setText(t(this, m_state->backShown() ? "显示问题" : "查看答案"));
    const bool speaking = m_state->speaking();
    m_speakerIcon->setVisible(!speaking);
    m_speaking->setVisible(speaking);
    speaking ? m_speaking->start() : m_speaking->stop();
}

void QVDeckDetailCardWidget::routeClosed(const QVariant&)
{
    m_state->stopAll();
}

// The animation is visible while the state is speaking, so playContentVoice() takes its stopping
// branch here. The release is then passed on to the base class rather than swallowed.
bool QVDeckDetailCardWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The playing animation is the control that stops the reading.
    if (watched == m_speaking && event->type() == QEvent::MouseButtonRelease) m_state->playContentVoice();
    return QWidget::eventFilter(watched, event);
}

void QVDeckDetailCardWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath ground;
    // The path reaches 12 pixels below the widget, so its lower corners are cut off and only the
    // upper ones look round. In a sheet 400 high the path ends at 412, and its lower curves start
    // at 400, just out of view.
    ground.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, 12), 12, 12);
    painter.fillPath(ground, QColor(0xF3, 0xF6, 0xFB));
}
