/*
 * Hosts a child widget in a panel at the bottom of the route and works out where that panel sits.
 * Panel turns mouse movement into dragTo() and dragEnded(), which change m_dragOffset;
 * layoutContent() adds that offset to the slide given by the route's progress. Closing goes
 * through accepts(), which checks the cause against the options.
 */
#include "SheetRoute.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kMaxWidth = 720;
constexpr int kRadius = 12;

} // namespace

// Paints the sheet and turns a press-and-pull on it (where the child takes no input) into a drag.
class SheetRoute::Panel : public QWidget
{
public:
    Panel(SheetRoute* sheet, QColor color) : QWidget(sheet), m_sheet(sheet), m_color(color) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // The shape reaches 12 pixels below the panel, so its lower rounded corners are clipped
        // and only the top ones show.
        path.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, kRadius), kRadius, kRadius);
        painter.fillPath(path, m_color);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        m_pressY = pointerY(event);
        m_dragging = true;
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (m_dragging) m_sheet->dragTo(int(pointerY(event) - m_pressY));
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (m_dragging) {
            // The last position is applied before the decision, so dragEnded() judges where the
            // pointer was let go.
            m_sheet->dragTo(int(pointerY(event) - m_pressY));
            m_sheet->dragEnded();
        }
        m_dragging = false;
        event->accept();
    }

private:
    // In the sheet's coordinates, which stay put while the panel follows the pointer.
    qreal pointerY(const QMouseEvent* event) const { return mapToParent(event->position()).y(); }

    SheetRoute* m_sheet;
    QColor m_color;
    qreal m_pressY = 0;
    bool m_dragging = false;
};

SheetRoute::SheetRoute(QWidget* child, SheetOptions options)
    : Route(Kind::Sheet, nullptr), m_options(std::move(options)), m_child(child),
      m_panel(new Panel(this, m_options.backgroundColor.value_or(QColor(Qt::white))))
{
    setBarrierColor(QColor(0, 0, 0, 0x8A));
    m_entranceMs = 200;
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    const bool asItIs = m_options.defaultKeyBoard.value_or(false);
    // Only a sheet with height 0 that is not shown as it is gets a scroll area; otherwise the
    // child goes straight into the layout.
    if (m_options.height == 0 && !asItIs) {
        m_scroll = new QScrollArea(m_panel);
        m_scroll->setFrameShape(QFrame::NoFrame);
        // The child follows the viewport's width, and scrolls once its minimum height no longer
        // fits.
        m_scroll->setWidgetResizable(true);
        m_scroll->setAttribute(Qt::WA_TranslucentBackground);
        m_scroll->viewport()->setAutoFillBackground(false);
        m_scroll->setWidget(child);
        layout->addWidget(m_scroll);
    } else {
        layout->addWidget(child);
    }
    setContent(m_panel);
}

bool SheetRoute::accepts(CloseCause cause) const
{
    switch (cause) {
    case CloseCause::Barrier:
        return m_options.dissmissAble.value_or(true);
    case CloseCause::Drag:
        return m_options.drawAble.value_or(true);
    case CloseCause::Pop:
    case CloseCause::Back:
        return true;
    }
    return false;
}

void SheetRoute::aboutToClose(CloseCause)
{
    if (m_options.onTapCloseBefore) m_options.onTapCloseBefore();
}

int SheetRoute::panelHeight() const
{
    // A child with a fixed (or least) height keeps it even when its layout would ask for less.
    const int childHeight = std::max(m_child->sizeHint().height(), m_child->minimumHeight());
    const bool ownHeight = m_options.height == 0 || m_options.defaultKeyBoard.value_or(false);
    const int wanted = ownHeight ? childHeight : int(m_options.height);
    // Never taller than the route: a child asking for 900 pixels in a 600-pixel window gets 600.
    return qBound(0, wanted, height());
}

void SheetRoute::layoutContent(qreal progress)
{
    const int w = qMin(width(), kMaxWidth);
    const int h = panelHeight();
    // With h at 300 and progress at 0.25, 225 pixels lie below the edge; a drag of 20 makes it
    // 245.
    const int hiddenBy = int((1.0 - progress) * h) + m_dragOffset;
    m_panel->setGeometry((width() - w) / 2, height() - h + hiddenBy, w, h);
}

void SheetRoute::dragTo(int offset)
{
    if (!m_options.drawAble.value_or(true)) return;
    // Pulling up counts as 0, so the sheet never rises above its resting place.
    m_dragOffset = qMax(0, offset);
    layoutContent(progress());
}

// For a 330-pixel sheet the limit is 110: a pull of 111 asks to close, 110 does not. When close()
// returns true the offset stays, so further layouts go on from the pulled position; when it
// returns false the sheet returns to rest.
void SheetRoute::dragEnded()
{
    // A pull past a third of the sheet closes it; a shorter one lets it spring back.
    if (m_dragOffset > panelHeight() / 3 && close(QVariant(), CloseCause::Drag)) return;
    m_dragOffset = 0;
    layoutContent(progress());
}
