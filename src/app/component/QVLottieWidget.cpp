/*
 * Loads the animation once in the constructor; a timer then steps a frame number round in a loop
 * and each paint draws that frame. When loading fails the widget stays blank and start() does
 * nothing.
 */
#include "QVLottieWidget.h"

#include "LottieAnimation.h"
#include "common/Log.h"

#include <QFile>
#include <QPainter>
#include <QTimer>

QVLottieWidget::QVLottieWidget(const QString& resource, const QSize& size, QWidget* parent)
    : QWidget(parent), m_timer(new QTimer(this))
{
    setFixedSize(size);
    setAttribute(Qt::WA_TranslucentBackground);
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly))
        m_animation = LottieAnimation::fromData(file.read(1024 * 1024), resource.toUtf8());
    if (!m_animation) qCWarning(lcApp).noquote() << "animation not loaded:" << resource;
    // Whole milliseconds per frame: 60 frames a second gives int(16.67) = 16. Rates below 1 count
    // as 1, and the interval never drops under 10.
    if (m_animation) m_timer->setInterval(qMax(10, int(1000.0 / qMax(1.0, m_animation->frameRate()))));
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_frame = (m_frame + 1) % m_animation->frameCount();
        update();
    });
}

QVLottieWidget::~QVLottieWidget() = default;

bool QVLottieWidget::running() const
{
    return m_timer->isActive();
}

void QVLottieWidget::start()
{
    // The timeout handler uses m_animation unchecked, so the timer must not start without one.
    if (m_animation && !m_timer->isActive()) m_timer->start();
}

void QVLottieWidget::stop()
{
    m_timer->stop();
    m_frame = 0;
    update();
}

void QVLottieWidget::paintEvent(QPaintEvent*)
{
    if (!m_animation) return;
    const qreal ratio = devicePixelRatioF();
    QImage image = m_animation->frame(m_frame, size() * ratio);
    image.setDevicePixelRatio(ratio);
    QPainter(this).drawImage(QPoint(0, 0), image);
}
