/*
 * Draws the sync button and passes taps to QVSyncBtnWidgetState, which decides what they do. The
 * home screen hands in label and step through rebuild(); the state's changed() signal then leads
 * to a new size and a repaint. sizeHint() and paintEvent() walk through the same parts from left
 * to right (icon, optional badge, label), so a change to one's spacing or fonts must be made in
 * the other too.
 */
#include "QVSyncBtnWidget.h"

#include "App.h"
#include "QVSyncBtnWidgetState.h"
#include "common/AppState.h"
#include "component/ImageAssets.h"
#include "notifier/ThemeStateNotifier.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kLeadingSpace = 12;
constexpr int kIconSize = 24;
constexpr int kIconGap = 4;
constexpr int kBadgeGap = 3;
constexpr int kSyncButtonHeight = 32;

const char* kIcon = "assets/images/home_top_synch_nw.png";

} // namespace

QVSyncBtnWidget::QVSyncBtnWidget(QString label, int syncProcessStep, std::function<void()> onStartSync,
                                 std::function<void()> onMediaDone, QWidget* parent)
    : QWidget(parent),
      m_state(new QVSyncBtnWidgetState(std::move(onStartSync), std::move(onMediaDone), App::app().timers(), this))
{
    // The header only declares the state class and repeats its delay; this stops the build if the
    // two values drift apart.
    static_assert(kMediaDelayMs == QVSyncBtnWidgetState::kMediaDelayMs);
    setObjectName(QStringLiteral("syncButton"));
    setCursor(Qt::PointingHandCursor);
    connect(m_state, &QVSyncBtnWidgetState::changed, this, [this] {
        // Label and badge decide the width, so the layout has to ask for sizeHint() again; a
        // repaint alone could leave the text cut off.
        updateGeometry();
        update();
    });
    connect(&ThemeStateNotifier::themeProvider(), &ThemeStateNotifier::changed, this, [this] {
        updateGeometry();
        update();
    });
    m_state->initState();
    m_state->build(label, syncProcessStep);
}

QVSyncBtnWidget::~QVSyncBtnWidget() = default;

void QVSyncBtnWidget::rebuild(const QString& label, int syncProcessStep)
{
    m_state->build(label, syncProcessStep);
}

void QVSyncBtnWidget::tap()
{
    m_state->startAction();
}

bool QVSyncBtnWidget::isBusy() const
{
    return m_state->isSyncing();
}

QString QVSyncBtnWidget::shownLabel() const
{
    // Beside the pending mark a past result ("Done") would contradict it: the button's own name shows.
    if (!m_state->pendingBadge().isEmpty()) return MediaSyncer::syncLabel();
    return m_state->syncLabel();
}

QFont QVSyncBtnWidget::textFont() const
{
    QFont f = ThemeStateNotifier::themeProvider().state().font;
    f.setPixelSize(10);
    f.setWeight(QFont::Medium);
    return f;
}

QFont QVSyncBtnWidget::badgeFont() const
{
    QFont f = ThemeStateNotifier::themeProvider().state().font;
    f.setPixelSize(9);
    f.setWeight(QFont::DemiBold);
    return f;
}

QSize QVSyncBtnWidget::sizeHint() const
{
    // For a badge text 20 wide and a label 30 wide: 12 + 24 + 4 = 40, plus 20 + 8 + 3 = 71, plus
    // 30 + 2 = 103.
    int width = kLeadingSpace + kIconSize + kIconGap;
    const QString badge = m_state->pendingBadge();
    if (!badge.isEmpty()) width += QFontMetrics(badgeFont()).horizontalAdvance(badge) + 8 + kBadgeGap;
    width += QFontMetrics(textFont()).horizontalAdvance(shownLabel()) + 2;
    return QSize(width, kSyncButtonHeight);
}

void QVSyncBtnWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the button cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) tap();
}

void QVSyncBtnWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const ThemeState& theme = ThemeStateNotifier::themeProvider().state();

    const QRectF icon(kLeadingSpace, (height() - kIconSize) / 2.0, kIconSize, kIconSize);
    p.save();
    // With the origin at the icon's centre the icon turns on the spot; a turn of 0.25 is 90
    // degrees. restore() undoes this before the badge and text are drawn.
    p.translate(icon.center());
    p.rotate(m_state->turn() * 360.0);
    p.drawPixmap(QRectF(-kIconSize / 2.0, -kIconSize / 2.0, kIconSize, kIconSize).toRect(),
                 ImageAssets::pixmap(QString::fromLatin1(kIcon), QSize(kIconSize, kIconSize)));
    p.restore();

    qreal x = icon.right() + kIconGap;
    const QString badge = m_state->pendingBadge();
    if (!badge.isEmpty()) {
        // The home screen's pending mark, beside the icon while no sync runs.
        const QFont font = badgeFont();
        const QFontMetricsF metrics(font);
        // The 8 leaves 4 on each side of the text and matches sizeHint(). A radius of 7 on a
        // height of 14 makes the ends fully round.
        const QRectF pill(x, height() / 2.0 - 7, metrics.horizontalAdvance(badge) + 8, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF514E));
        p.drawRoundedRect(pill, 7, 7);
        p.setPen(Qt::white);
        p.setFont(font);
        p.drawText(pill, Qt::AlignCenter, badge);
        // The label moves along behind the badge: a pill from 40 to 68 puts it at 71. Without a
        // badge it starts right after the icon's gap.
        x = pill.right() + kBadgeGap;
    }
    p.setPen(theme.textColor);
    p.setFont(textFont());
    p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, shownLabel());
}
