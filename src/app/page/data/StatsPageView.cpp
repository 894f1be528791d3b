/*
 * Slides between six page slots, following either a timed animation or the pointer. Three values
 * describe a move: m_from, m_to and m_progress; place() turns them into page positions and is
 * called after they change. moveTo() and release() run the animation, whose finished handler picks
 * the page to rest on and reports it to the state. Pages are made and deleted on the state's
 * signals, so a slot may be empty. Mouse and wheel input comes through an event filter on the
 * application, since the events go to widgets inside the pages.
 */
#include "StatsPageView.h"

#include "QVDataRelogWidgetState.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVariantAnimation>
#include <QWheelEvent>

StatsPageView::StatsPageView(QVDataRelogWidgetState& state, std::function<QWidget*(int)> makePage, QWidget* parent)
    : QWidget(parent), m_state(state), m_makePage(std::move(makePage))
{
    setObjectName(QStringLiteral("statsPages"));
    m_from = state.currentIndex();
    m_animation = new QVariantAnimation(this);
    m_animation->setEasingCurve(QEasingCurve::InOutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        place();
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        // A move that ran to 1 rests on m_to, and a released drag that ran back to 0 rests on
        // m_from. The fields are reset before settle(), so whatever that call sets off finds the
        // view at rest.
        const int settled = m_progress >= 0.5 && m_to >= 0 ? m_to : m_from;
        m_from = settled;
        m_to = -1;
        m_progress = 0;
        m_state.settle(settled);
        place();
    });
    connect(&state, &QVDataRelogWidgetState::pageCreated, this, &StatsPageView::pageCreated);
    connect(&state, &QVDataRelogWidgetState::pageDiscarding, this, &StatsPageView::pageDiscarding);
    // Pages the state made before the signals were connected are picked up here; pageCreated()
    // skips a slot that is already filled.
    for (int i = 0; i < int(m_pages.size()); ++i)
        if (state.page(i)) pageCreated(i);
    qApp->installEventFilter(this);
}

StatsPageView::~StatsPageView()
{
    qApp->removeEventFilter(this);
}

QWidget* StatsPageView::pageWidget(int index) const
{
    return index >= 0 && index < int(m_pages.size()) ? m_pages[size_t(index)].data() : nullptr;
}

bool StatsPageView::isMoving() const
{
    return m_to >= 0;
}

void StatsPageView::pageCreated(int index)
{
    if (m_pages[size_t(index)]) return;
    QWidget* page = m_makePage(index);
    page->setParent(this);
    m_pages[size_t(index)] = page;
    place();
}

void StatsPageView::pageDiscarding(int index)
{
    delete m_pages[size_t(index)].data();
    m_pages[size_t(index)] = nullptr;
}

void StatsPageView::moveTo(int index, int durationMs)
{
    if (index == m_from && m_to < 0) return;
    // Stopping short of the end does not emit finished, so m_from, m_to and m_progress keep the
    // values of the interrupted move.
    if (m_animation->state() == QAbstractAnimation::Running) m_animation->stop();
    // Going back to the page being left snaps there without a slide. m_progress can stay as it is:
    // place() ignores it while m_to is -1, and the next move starts it from 0.
    if (index == m_from) {
        m_to = -1;
        m_state.settle(index);
        place();
        return;
    }
    // A repeated call for the same target goes on from where the slide is, say from 0.4 to 1; a
    // new target starts from 0.
    if (m_to != index) {
        m_to = index;
        m_progress = 0;
    }
    m_animation->setStartValue(m_progress);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(durationMs);
    m_animation->start();
}

void StatsPageView::place()
{
    const int width = this->width();
    for (int i = 0; i < int(m_pages.size()); ++i) {
        QWidget* page = m_pages[size_t(i)];
        if (!page) continue;
        int x = 0;
        bool shown = true;
        // With a width of 400, a move from page 1 to page 2 at progress 0.25 puts page 1 at x =
        // -100 and page 2 at x = 300. Towards a lower index the signs turn round. Pages in between
        // stay hidden, even when the move skips some.
        if (i == m_from) {
            x = m_to < 0 ? 0 : int(std::lround((m_to > m_from ? -1 : 1) * m_progress * width));
        } else if (i == m_to) {
            x = int(std::lround((m_to > m_from ? 1 : -1) * (1 - m_progress) * width));
        } else {
            shown = false;
        }
        page->setGeometry(x, 0, width, height());
        page->setVisible(shown);
    }
}

void StatsPageView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

bool StatsPageView::inSideScroller(QWidget* widget) const
{
    // Looks from the widget up to this view for a scroll area that has something to scroll
    // sideways; one whose content fits does not hold back the swipe.
    for (QWidget* at = widget; at && at != this; at = at->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(at); area && area->horizontalScrollBar()->maximum() > 0)
            return true;
    return false;
}

void StatsPageView::dragTo(int dx)
{
    const int neighbour = m_from + (dx < 0 ? 1 : -1);
    // Past the first or last page the shown page stays put. m_to may still name the other
    // neighbour if the drag changed direction; release() then animates from 0 to 0 and settles on
    // m_from.
    if (neighbour < 0 || neighbour >= int(m_pages.size())) {
        m_progress = 0;
        place();
        return;
    }
    if (m_to != neighbour) {
        // Set before beginSwipe(), so a page created during that call is placed as the one coming
        // in.
        m_to = neighbour;
        m_state.beginSwipe(neighbour);
    }
    m_progress = std::min(1.0, std::abs(dx) / double(std::max(1, width())));
    place();
}

void StatsPageView::release()
{
    if (m_to < 0) return;
    // At a width of 400, a drag of 100 px gives exactly 0.25 and slides back; 101 px goes on to
    // the neighbour.
    const bool far = m_progress > 0.25;
    m_animation->setStartValue(m_progress);
    m_animation->setEndValue(far ? 1.0 : 0.0);
    m_animation->setDuration(200);
    m_animation->start();
}

bool StatsPageView::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWidgetType() || !isVisible() || !isAncestorOf(widget) ||
        m_animation->state() == QAbstractAnimation::Running)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || inSideScroller(widget)) return false;
        m_pressed = true;
        m_dragging = false;
        m_pressAt = mouse->globalPosition().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        if (!m_pressed) return false;
        // Global coordinates, because the pages move under the pointer during a drag and local
        // positions would shift with them.
        const QPoint delta = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_pressAt;
        // A move of (9, 5) starts a drag, while (9, 12) is left to vertical scrolling. Once
        // started, the drag lasts until the release, and its moves and release no longer reach the
        // widget below.
        if (!m_dragging && std::abs(delta.x()) > 8 && std::abs(delta.x()) > std::abs(delta.y())) m_dragging = true;
        if (!m_dragging) return false;
        dragTo(delta.x());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_pressed) return false;
        m_pressed = false;
        if (!m_dragging) return false;
        m_dragging = false;
        release();
        return true;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        if (std::abs(delta.x()) <= std::abs(delta.y()) || inSideScroller(widget) || m_to >= 0) return false;
        const int neighbour = m_from + (delta.x() < 0 ? 1 : -1);
        if (neighbour < 0 || neighbour >= int(m_pages.size())) return true;
        // The state is told first because moveTo() expects the page to exist when it slides in.
        m_state.showPage(neighbour);
        moveTo(neighbour, 300);
        return true;
    }
    default:
        return false;
    }
}
