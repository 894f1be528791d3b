/*
 * Runs the life of one route: showing it starts the entrance animation, whose progress drives the
 * content's layout, the fade and the barrier's strength, and closing it hands out the result once.
 * User taps and the back key go through close(), where accepts() may refuse them. The stack is
 * told when the entrance ends and when the route closes, and it shows or hides layers accordingly.
 */
#include "Route.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

Route::Route(Kind kind, QWidget* content) : m_kind(kind)
{
    setContent(content);
    setFocusPolicy(Qt::StrongFocus);
}

void Route::setContent(QWidget* content)
{
    m_content = content;
    if (m_content) m_content->setParent(this);
}

void Route::whenClosed(QObject* context, OnClosed handler)
{
    if (handler) m_handlers.append({QPointer<QObject>(context), context != nullptr, std::move(handler)});
}

bool Route::accepts(CloseCause cause) const
{
    // By default taps on the barrier and the back key are refused; a subclass overrides this to
    // allow them.
    return cause == CloseCause::Pop;
}

bool Route::close(const QVariant& result, CloseCause cause)
{
    if (m_closed || !accepts(cause)) return false;
    // Set before any callback runs, so a second close() from inside one returns false.
    m_closed = true;
    aboutToClose(cause);
    if (m_stack) m_stack->routeRemoved(this);
    hide();
    // Deferred, so the object is still there for the signal and handlers below, which already find
    // the route off the stack.
    deleteLater();
    if (auto* aware = dynamic_cast<RouteAware*>(m_content)) aware->routeClosed(result);
    Q_EMIT closed(result);
    const QList<Handler> handlers = std::exchange(m_handlers, {});
    for (const Handler& h : handlers) {
        // A null context alone is ambiguous: hasContext tells a destroyed one, whose handler is
        // skipped, from one never given.
        if (h.hasContext && h.context.isNull()) continue;
        h.handler(result);
    }
    return true;
}

Route* Route::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* route = qobject_cast<Route*>(const_cast<QWidget*>(w))) return route;
    }
    return nullptr;
}

QRect Route::contentArea() const
{
    return m_content ? m_content->geometry() : QRect();
}

void Route::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The stack hides and shows routes again as pages cover them; the entrance must not replay
    // then.
    if (m_entered || m_entranceMs <= 0) return;
    m_entered = true;
    animateEntrance(m_entranceMs);
}

void Route::animateEntrance(int ms)
{
    if (m_fadeContent && m_content) {
        // Removed when the entrance ends: a web view inside never draws under an effect.
        m_fade = new QGraphicsOpacityEffect(m_content);
        m_content->setGraphicsEffect(m_fade);
    }
    m_entrance = new QVariantAnimation(this);
    m_entrance->setStartValue(0.0);
    m_entrance->setEndValue(1.0);
    m_entrance->setDuration(ms);
    m_entrance->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_entrance, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setProgress(v.toReal()); });
    connect(m_entrance, &QVariantAnimation::finished, this, [this] {
        setProgress(1.0);
        if (m_fade && m_content) m_content->setGraphicsEffect(nullptr);
        // Removing the effect deleted it, so the pointer must not be used again.
        m_fade = nullptr;
        if (m_stack) m_stack->routeEntered(this);
    });
    setProgress(0.0);
    m_entrance->start(QAbstractAnimation::DeleteWhenStopped);
}

void Route::setProgress(qreal progress)
{
    m_progress = progress;
    if (m_fade) m_fade->setOpacity(progress);
    layoutContent(progress);
    update();
}

void Route::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutContent(m_progress);
}

void Route::paintEvent(QPaintEvent*)
{
    if (m_barrier.alpha() == 0) return;
    QColor barrier = m_barrier;
    // A barrier of alpha 0.5 at progress 0.4 is painted with alpha 0.2.
    barrier.setAlphaF(barrier.alphaF() * m_progress);
    QPainter(this).fillRect(rect(), barrier);
}

void Route::mousePressEvent(QMouseEvent* event)
{
    m_pressedOutside = !contentArea().contains(event->position().toPoint());
    event->accept();
}

void Route::mouseReleaseEvent(QMouseEvent* event)
{
    const bool outside = !contentArea().contains(event->position().toPoint());
    // Press and release must both fall outside, so a drag that starts in the content and ends on
    // the barrier closes nothing.
    if (m_pressedOutside && outside && rect().contains(event->position().toPoint())) tapOutside();
    m_pressedOutside = false;
    event->accept();
}
