#include "QVSyncBtnWidget.h"

#include "App.h"
#include "common/AppState.h"
#include "common/Timers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

QVSyncBtnWidget::QVSyncBtnWidget(QString label, int syncProcessStep, std::function<void()> onStartSync,
                                 std::function<void()> onMediaDone, QWidget* parent)
    : QWidget(parent), m_label(std::move(label)), m_step(syncProcessStep), m_spin(new QVariantAnimation(this)),
      m_onStartSync(std::move(onStartSync)), m_onMediaDone(std::move(onMediaDone))
{
    setObjectName(QStringLiteral("syncButton"));
    setCursor(Qt::PointingHandCursor);
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(360.0);
    m_spin->setDuration(1000);
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_angle = value.toReal();
        update();
    });
    AppState::instance().startSyncCallback.set(this, [this] { tap(); });
    rebuild(m_label, m_step);
}

QVSyncBtnWidget::~QVSyncBtnWidget()
{
    AppState::instance().startSyncCallback.clear(this);
}

void QVSyncBtnWidget::rebuild(const QString& label, int syncProcessStep)
{
    m_label = label;
    m_step = syncProcessStep;
    if (m_step == 2 && !m_mediaRunning) {
        m_mediaRunning = true;
        setBusy(true);
        App::app().timers().singleShot(kMediaDelayMs, this, [this] {
            m_mediaRunning = false;
            if (m_onMediaDone) m_onMediaDone();
        });
    } else if (m_step == 0 && !m_mediaRunning) {
        m_ownLabel.clear();
        setBusy(false);
    }
    updateGeometry();
    update();
}

void QVSyncBtnWidget::tap()
{
    if (m_busy) {
        App::app().toast(App::changeLangeString(this, QStringLiteral("正在同步过程中～")));
        return;
    }
    setBusy(true);
    if (m_onStartSync) m_onStartSync();
}

QString QVSyncBtnWidget::shownLabel() const
{
    return m_ownLabel.isEmpty() ? m_label : m_ownLabel;
}

void QVSyncBtnWidget::setBusy(bool busy)
{
    m_busy = busy;
    if (busy && m_spin->state() != QAbstractAnimation::Running) m_spin->start();
    if (!busy) {
        m_spin->stop();
        m_angle = 0;
    }
    update();
}

QSize QVSyncBtnWidget::sizeHint() const
{
    const int text = shownLabel().isEmpty() ? 0 : fontMetrics().horizontalAdvance(shownLabel()) + 6;
    return QSize(32 + text, 32);
}

void QVSyncBtnWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) tap();
}

void QVSyncBtnWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The cloud, drawn; two arrows turn inside it while a sync runs.
    QPainterPath cloud;
    cloud.addEllipse(QRectF(4, 11, 12, 12));
    cloud.addEllipse(QRectF(9, 6, 15, 15));
    cloud.addEllipse(QRectF(17, 11, 12, 12));
    cloud.addRoundedRect(QRectF(8, 14, 18, 9), 4, 4);
    p.setPen(QPen(QColor(0x333333), 1.6));
    p.setBrush(Qt::white);
    p.drawPath(cloud.simplified());
    p.save();
    p.translate(16.5, 16.5);
    p.rotate(m_angle);
    p.setPen(QPen(QColor(0x76E00E), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-4, -4, 8, 8), 30 * 16, 120 * 16);
    p.drawArc(QRectF(-4, -4, 8, 8), 210 * 16, 120 * 16);
    p.restore();
    const QString label = shownLabel();
    if (!label.isEmpty()) {
        p.setPen(QColor(0xFF514E));
        QFont f = font();
        f.setPixelSize(12);
        p.setFont(f);
        p.drawText(QRectF(34, 0, width() - 34, height()), Qt::AlignLeft | Qt::AlignVCenter, label);
    }
}
