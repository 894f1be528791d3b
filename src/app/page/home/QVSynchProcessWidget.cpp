/*
 * Shows a running sync and passes the user's actions to m_state, which makes the decisions. Each
 * state change comes back through follow(), which adjusts whether the dialog can be dismissed, its
 * height and its picture. A direction request opens a sheet whose answers return to the state, and
 * a close request takes down the dialog's route with those above it. Every close of the route ends
 * in routeClosed(), which tells the state, so closing and reporting stay separate steps.
 */
#include "QVSynchProcessWidget.h"

#include "App.h"
#include "component/DialogRoute.h"
#include "component/ImageAssets.h"
#include "component/QVChoiceMenuWidget.h"
#include "component/RouteStack.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVariantAnimation>
#include <QtMath>

namespace {

constexpr int kRowGap = 16;

} // namespace

QVSynchProcessWidget::QVSynchProcessWidget(std::function<void()> onSuccess, std::function<void()> onFail,
                                           QWidget* parent, QVSynchProcessWidgetState::Options options)
    : QWidget(parent),
      m_state(new QVSynchProcessWidgetState(std::move(onSuccess), std::move(onFail), std::move(options), this)),
      m_turn(new QVariantAnimation(this)), m_close(new QPushButton(this)),
      m_cloud(ImageAssets::pixmap(QStringLiteral("assets/images/nocenter_cloud.png"), kCloudSize)),
      m_centre(ImageAssets::pixmap(QStringLiteral("assets/images/cloud_center_icon.png"), kCentreSize))
{
    setObjectName(QStringLiteral("syncDialog"));
    // Only the rounded box is painted, so the corners and the close row let the background show
    // through.
    setAttribute(Qt::WA_TranslucentBackground);

    // The angle runs in radians from 0 to 2π; painting turns it into degrees. Each tick repaints
    // only the box, since nothing below it moves.
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(2.0 * M_PI);
    m_turn->setDuration(kTurnMs);
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_angle = value.toReal();
        update(0, 0, kBoxWidth, kBoxHeight);
    });

    m_close->setObjectName(QStringLiteral("syncDialogClose"));
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    m_close->setIcon(ImageAssets::pixmap(QStringLiteral("assets/images/close_dialog.png"), QSize(32, 32)));
    m_close->setIconSize(QSize(32, 32));
    // Placed directly under the box, from y 160 to 204. While the close icon is hidden the widget
    // is just 160 high and this row lies outside it.
    m_close->setGeometry(0, kBoxHeight, kBoxWidth, kCloseRowHeight);
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        // Offered only in the idle states; the route's close reports the failure (routeClosed).
        if (!m_state->closeShown()) return;
        if (Route* route = Route::of(this)) route->close();
    });

    connect(m_state, &QVSynchProcessWidgetState::changed, this, &QVSynchProcessWidget::follow);
    connect(m_state, &QVSynchProcessWidgetState::directionRequested, this, &QVSynchProcessWidget::openDirectionSheet);
    connect(m_state, &QVSynchProcessWidgetState::closeRequested, this, &QVSynchProcessWidget::closeWithRoutesAbove);
    // Sets the first size and visibility. If the widget is not in a route yet, the dismissible
    // flag is skipped here and set when showEvent() calls follow() again.
    follow();

    m_turn->start();
    // Started once the opener has put the dialog on screen, so that its outcome can close the route.
    QMetaObject::invokeMethod(
        this, [this] { m_state->initState(); }, Qt::QueuedConnection);
}

void QVSynchProcessWidget::follow()
{
    // The opener may have made the dialog dismissible; while a step is in flight it is not.
    if (auto* route = qobject_cast<DialogRoute*>(Route::of(this)))
        route->setBarrierDismissible(m_state->userMayClose());
    const bool closeShown = m_state->closeShown();
    m_close->setVisible(closeShown);
    // The height is 160 without the close row and 160 + 44 = 204 with it.
    setFixedSize(kBoxWidth, kBoxHeight + (closeShown ? kCloseRowHeight : 0));
    update();
}

void QVSynchProcessWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    follow();
}

void QVSynchProcessWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath box;
    box.addRoundedRect(QRectF(0, 0, kBoxWidth, kBoxHeight), 12, 12);
    p.fillPath(box, Qt::white);

    QFont font = this->font();
    font.setPixelSize(16);
    font.setWeight(QFont::Normal);
    const QFontMetrics metrics(font);
    // Cloud, gap and one text line are centred as one column. With a text height of 20 the column
    // is 64 + 16 + 20 = 100, so the cloud starts at y (160 - 100) / 2 = 30 and x (246 - 96) / 2 =
    // 75.
    const int columnHeight = kCloudSize.height() + kRowGap + metrics.height();
    const QRect cloud((kBoxWidth - kCloudSize.width()) / 2, (kBoxHeight - columnHeight) / 2, kCloudSize.width(),
                      kCloudSize.height());
    p.drawPixmap(cloud, m_cloud);
    p.save();
    // The origin moves to the cloud's centre before rotating, so the icon, drawn from -14 to 14 on
    // both axes, turns about its own middle. Without the restore the status text would be rotated
    // as well.
    p.translate(QRectF(cloud).center());
    p.rotate(qRadiansToDegrees(m_angle));
    p.drawPixmap(
        QRectF(-kCentreSize.width() / 2.0, -kCentreSize.height() / 2.0, kCentreSize.width(), kCentreSize.height()),
        m_centre, QRectF(m_centre.rect()));
    p.restore();

    p.setFont(font);
    p.setPen(Qt::black);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a cloud at y 30 has its
    // bottom at 93, and the text starts at 94 + 16 = 110. Text wider than 222 pixels is cut with
    // an ellipsis.
    const QRect text(12, cloud.bottom() + 1 + kRowGap, kBoxWidth - 24, metrics.height());
    p.drawText(text, Qt::AlignCenter, metrics.elidedText(m_state->statusText(), Qt::ElideRight, text.width()));
}

void QVSynchProcessWidget::openDirectionSheet(const QString& info, const QStringList& titles,
                                              const QStringList& subtitles)
{
    // The sheet's callbacks can fire after this dialog and its state are destroyed; the guarded
    // pointer turns them into no-ops.
    QPointer<QVSynchProcessWidgetState> state(m_state);
    std::optional<QString> notice;
    // The service words its question in Chinese; the table has the other languages.
    if (!info.isEmpty()) notice = App::changeLangeString(this, info);
    auto* menu = new QVChoiceMenuWidget(titles, subtitles, notice, kNoneMarked, [state](int index) {
        if (state) state->directionPicked(index);
    });
    SheetOptions options;
    options.height = kSheetHeight;
    options.dissmissAble = false;
    options.drawAble = true;
    options.onTapCloseBefore = [state] {
        if (state) state->directionSheetClosed();
    };
    m_sheet = App::app().modalPage(this, menu, std::move(options));
}

void QVSynchProcessWidget::closeWithRoutesAbove()
{
    Route* own = Route::of(this);
    if (!own) return;
    if (RouteStack* stack = App::app().navigator()) {
        // Works down from the top until this dialog's route is on top. A route that refuses to
        // close would stay on top for ever, so the loop breaks there; the own route is asked to
        // close in either case.
        while (own->isOpen() && stack->top() && stack->top() != own) {
            if (!stack->top()->close()) break;
        }
    }
    own->close();
}

void QVSynchProcessWidget::routeClosed(const QVariant&)
{
    m_turn->stop();
    // After the sync's own outcome the state has already ended and ignores this call. Any other
    // close abandons the session and reports a failure.
    m_state->dialogClosed();
}
