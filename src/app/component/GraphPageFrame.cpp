/*
 * Builds the frame around a graph: a header with back, pill and rotate buttons, a tips banner, and
 * a stack that shows a busy bar, the canvas or an error. showGraph() compares a signature of the
 * new content with the one on the canvas; if they match it only updates the nodes' looks,
 * otherwise it runs the layout and has the canvas redraw its scene. The buttons' actions leave the
 * frame as signals. The pill's taps pass through eventFilter(), which holds back a single tap
 * until it can no longer be half of a double tap.
 */
#include "GraphPageFrame.h"

#include "App.h"
#include "GraphNodeItem.h"
#include "ImageAssets.h"
#include "common/Timers.h"
#include "notifier/ThemeStateNotifier.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// SourceIn keeps the picture's transparency and replaces its colours with the tint, so one image
// serves light and dark text colours. An invalid tint leaves the picture's own colours.
QIcon graphFrameIcon(const QString& path, const QColor& tint, QSize size)
{
    QPixmap pixmap = ImageAssets::pixmap(path, size);
    if (tint.isValid()) {
        QPainter painter(&pixmap);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), tint);
    }
    return QIcon(pixmap);
}

QToolButton* graphFrameIconButton(const QIcon& icon, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(44, 44);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    return button;
}

// The first point is the start, then each full group of three makes a cubic curve, and leftover
// points become straight lines. Six points give a curve over points 1 to 3 and lines to 4 and 5;
// two points give one line. A tip, where set, is joined by a last line.
QPainterPath graphEdgePath(const EdgeRoute& route)
{
    QPainterPath path;
    if (route.points.isEmpty()) return path;
    path.moveTo(route.points.first());
    qsizetype i = 1;
    for (; i + 2 < route.points.size(); i += 3)
        path.cubicTo(route.points[i], route.points[i + 1], route.points[i + 2]);
    for (; i < route.points.size(); ++i)
        path.lineTo(route.points[i]);
    if (route.tip) path.lineTo(*route.tip);
    return path;
}

// Returns a triangle with its point at `tip`, opening towards `from`. For tip (0, 0) and from (20,
// 0) the other corners are (10, 4.5) and (10, -4.5). Equal points have no direction and would
// divide by zero, so they give an empty polygon.
QPolygonF graphArrowHead(const QPointF& tip, const QPointF& from)
{
    const QLineF back(tip, from);
    if (back.length() <= 0) return {};
    const QPointF unit = (from - tip) / back.length();
    const QPointF normal(-unit.y(), unit.x());
    constexpr double kLength = 10;
    constexpr double kHalfWidth = 4.5;
    return QPolygonF({tip, tip + unit * kLength + normal * kHalfWidth, tip + unit * kLength - normal * kHalfWidth});
}

} // namespace

GraphCanvas::GraphCanvas(QWidget* parent) : QGraphicsView(parent)
{
    // setScene() takes no ownership; the scene is deleted with the view because the view is its
    // parent.
    setScene(new QGraphicsScene(this));
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::ScrollHandDrag);
    // Moved by dragging and zoomed by the wheel, as a pan-and-zoom area is.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setStyleSheet(QStringLiteral("background: transparent;"));
}

// scale() multiplies the present transform, so the clamped target is divided by the present zoom.
// At zoom 2 with factor 1.5, an upper limit of 2.5 would scale by 1.25 and land exactly on the
// limit.
void GraphCanvas::zoomBy(double factor)
{
    const double target = std::clamp(zoom() * factor, kMinZoom, kMaxZoom);
    if (zoom() > 0) scale(target / zoom(), target / zoom());
}

void GraphCanvas::wheelEvent(QWheelEvent* event)
{
    // A common wheel reports 120 per notch: one notch forward zooms by 1.15, two by 1.3225, and
    // one back by 1 / 1.15. Without vertical movement the base class handles the event.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) return QGraphicsView::wheelEvent(event);
    zoomBy(std::pow(1.15, steps));
    event->accept();
}

// Searches the whole scene; the cast passes over edge lines and arrow heads, which share the scene
// with the nodes. An id not on the canvas gives nullptr.
GraphNodeItem* GraphCanvas::item(qint64 id) const
{
    for (QGraphicsItem* item : scene()->items()) {
        if (auto* node = dynamic_cast<GraphNodeItem*>(item); node && node->id() == id) return node;
    }
    return nullptr;
}

// Joins orientation, node ids, edges and texts with a control character that ordinary text does
// not contain. With orientation 1, nodes 1 and 2 and one edge, the parts are 1, 1, 2, ">", "1-2"
// and then the texts. Looks are left out, so that a changed selection still gives the same
// signature.
QString GraphCanvas::signatureOf(const GraphModel& graph, int orientation, const QStringList& texts)
{
    QStringList parts{QString::number(orientation)};
    for (qint64 id : graph.nodes())
        parts.append(QString::number(id));
    parts.append(QStringLiteral(">"));
    for (const GraphEdge& edge : graph.edges())
        parts.append(QStringLiteral("%1-%2").arg(edge.from).arg(edge.to));
    parts.append(texts);
    return parts.join(QChar(0x1f));
}

void GraphCanvas::show(const GraphModel& graph, const GraphLayoutResult& layout, const QList<GraphNodeItem*>& items,
                       bool arrows)
{
    // Deletes the items shown so far, including their nodes, so pointers to earlier nodes are
    // invalid from here on.
    scene()->clear();
    // Routes and edges are matched by index, so a layout must return its routes in the order of
    // graph.edges().
    for (qsizetype i = 0; i < layout.edges.size() && i < graph.edges().size(); ++i) {
        const EdgeRoute& route = layout.edges[i];
        const GraphEdge& edge = graph.edges()[i];
        const QColor color = edge.color.value_or(QColor(Qt::green));
        const double width = edge.color ? 1.5 : 1;
        auto* path = scene()->addPath(graphEdgePath(route), QPen(color, width));
        // Below the nodes, whose z value is the default 0.
        path->setZValue(-1);
        if (arrows && route.points.size() >= 2) {
            // The head sits at the tip and points away from the last route point. Without a tip,
            // it sits at the last point and takes its direction from the one before, hence the
            // need for two points.
            const QPointF tip = route.tip.value_or(route.points.last());
            const QPointF from = route.tip ? route.points.last() : route.points[route.points.size() - 2];
            scene()->addPolygon(graphArrowHead(tip, from), QPen(color, 1), QBrush(color))->setZValue(-1);
        }
    }
    for (GraphNodeItem* node : items) {
        // A node without an entry in the layout gets an empty rectangle and so lands at (0, 0).
        node->setPos(layout.nodes.value(node->id()).topLeft());
        scene()->addItem(node);
    }
    // The margin lets the user drag past the outermost nodes; the view does not scroll beyond the
    // scene rectangle.
    const QRectF bounds = layout.bounds.adjusted(-kOverscroll, -kOverscroll, kOverscroll, kOverscroll);
    scene()->setSceneRect(bounds);
    // Centres on the first graph only; later ones, after a rotation for instance, do not recentre
    // the view.
    if (!m_shown) {
        m_shown = true;
        centerOn(layout.bounds.center());
    }
}

GraphPageFrame::GraphPageFrame(const QColor& background, const QString& pillText, const QString& tips, QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // header() also creates m_pill, so it has to run before the pill's text is set.
    column->addWidget(m_header = header());
    m_pill->setText(App::changeLangeString(this, pillText));
    column->addWidget(m_banner = tipsBanner(tips));

    m_stack = new QStackedWidget(this);
    auto* spinner = new QWidget(m_stack);
    auto* spinnerLayout = new QVBoxLayout(spinner);
    auto* busy = new QProgressBar(spinner);
    // A range from 0 to 0 makes the bar a busy indicator without a percentage.
    busy->setRange(0, 0);
    busy->setFixedWidth(120);
    busy->setTextVisible(false);
    spinnerLayout->addWidget(busy, 0, Qt::AlignCenter);
    // Must be added first: showLoading() selects this page by index 0.
    m_stack->addWidget(spinner);
    m_canvas = new GraphCanvas(m_stack);
    m_stack->addWidget(m_canvas);
    m_error = new QLabel(m_stack);
    m_error->setObjectName(QStringLiteral("graphError"));
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setWordWrap(true);
    m_stack->addWidget(m_error);
    column->addWidget(m_stack, 1);
}

QWidget* GraphPageFrame::header()
{
    const QColor text = ThemeStateNotifier::themeProvider().state().textColor;
    auto* bar = new QWidget(this);
    bar->setFixedHeight(44);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 16, 0);
    m_back = graphFrameIconButton(graphFrameIcon(QStringLiteral("assets/images/qv_nav_back.png"), text, {24, 24}),
                                  QStringLiteral("graphBack"), bar);
    connect(m_back, &QToolButton::clicked, this, &GraphPageFrame::backTapped);
    row->addWidget(m_back);
    row->addStretch(1);

    m_pill = new QPushButton(bar);
    m_pill->setObjectName(QStringLiteral("graphPill"));
    m_pill->setFixedHeight(44);
    m_pill->setCursor(Qt::PointingHandCursor);
    m_pill->setIcon(graphFrameIcon(QStringLiteral("assets/images/graph_add.png"), text, {18, 18}));
    m_pill->setIconSize(QSize(18, 18));
    m_pill->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 22px; padding: 0 18px;"
                                         " background: rgba(0, 0, 0, 13); font-size: 15px; color: %1; }")
                              .arg(text.name()));
    // The pill's clicked signal is not connected; eventFilter() tells its single and double taps
    // apart.
    m_pill->installEventFilter(this);
    row->addWidget(m_pill);
    row->addStretch(1);

    m_rotate =
        graphFrameIconButton(graphFrameIcon(QStringLiteral("assets/images/graph_rotate_left.png"), text, {24, 24}),
                             QStringLiteral("graphRotate"), bar);
    connect(m_rotate, &QToolButton::clicked, this, &GraphPageFrame::rotateTapped);
    row->addWidget(m_rotate);
    return bar;
}

QWidget* GraphPageFrame::tipsBanner(const QString& tips)
{
    auto* banner = new QWidget(this);
    banner->setObjectName(QStringLiteral("graphTips"));
    // At least 66 high; a narrow window or a longer translation wraps to more lines.
    banner->setMinimumHeight(66);
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(16, 6, 10, 6);
    auto* label = new QLabel(App::changeLangeString(this, tips), banner);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #F89706; font-size: 12pt;"));
    row->addWidget(label, 1);
    m_bannerClose = graphFrameIconButton(graphFrameIcon(QStringLiteral("assets/images/tag_delete.png"), {}, {16, 16}),
                                         QStringLiteral("graphTipsClose"), banner);
    // Replaces the sizes of 24 and 44 set by graphFrameIconButton(), to fit the low banner.
    m_bannerClose->setIconSize(QSize(16, 16));
    m_bannerClose->setFixedSize(28, 28);
    connect(m_bannerClose, &QToolButton::clicked, this, &GraphPageFrame::bannerClosed);
    row->addWidget(m_bannerClose, 0, Qt::AlignVCenter);
    return banner;
}

void GraphPageFrame::setBannerShown(bool shown)
{
    m_banner->setVisible(shown);
}

void GraphPageFrame::showLoading()
{
    m_stack->setCurrentIndex(0);
}

// The banner is hidden along with the switch to the error page. showCanvas() does not bring it
// back; setBannerShown(true) does.
void GraphPageFrame::showError(const QString& description)
{
    m_error->setText(QStringLiteral("Error: ") + description);
    m_banner->hide();
    m_stack->setCurrentWidget(m_error);
}

void GraphPageFrame::showCanvas()
{
    m_stack->setCurrentWidget(m_canvas);
}

// Takes over the nodes in `items`: they are deleted when the content is unchanged or the layout
// fails, and otherwise belong to the scene. The caller must not use them afterwards.
void GraphPageFrame::showGraph(const GraphModel& graph, int orientation, const QList<GraphNodeItem*>& items,
                               const GraphLayout& layout, bool arrows)
{
    QHash<qint64, QSizeF> sizes;
    QStringList texts;
    for (const GraphNodeItem* item : items) {
        sizes.insert(item->id(), item->look().size);
        texts.append(item->text());
    }
    const QString signature = GraphCanvas::signatureOf(graph, orientation, texts);
    if (m_canvas->showing(signature)) {
        // Only the selection changed: the nodes keep their items.
        for (GraphNodeItem* fresh : items) {
            if (GraphNodeItem* shown = m_canvas->item(fresh->id())) shown->setLook(fresh->look());
        }
        qDeleteAll(items);
        return;
    }
    // On failure the canvas keeps its former scene and signature, and the error page covers it.
    const auto placed = layout.layout(graph, sizes);
    if (!placed) {
        qDeleteAll(items);
        return showError(placed.error().message);
    }
    m_canvas->setSignature(signature);
    m_canvas->show(graph, *placed, items, arrows);
    showCanvas();
}

// A double click arrives as press, release, double click, release. The first release takes number
// 1 and starts a timer; the double click raises the count to 2, so that timer emits nothing, and
// the last release just clears m_pillDouble. After a lone click the number still matches when the
// timer fires, and pillTapped() follows with that delay.
bool GraphPageFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pill) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonDblClick) {
        m_pillDouble = true;
        ++m_pillClicks; // the pending tap was the first half of this double tap
        Q_EMIT pillDoubleTapped();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // As with an ordinary button, letting go outside the pill or with another mouse button is
        // no tap.
        if (mouse->button() != Qt::LeftButton || !m_pill->rect().contains(mouse->position().toPoint())) return false;
        if (m_pillDouble) {
            m_pillDouble = false;
            return false;
        }
        const quint64 click = ++m_pillClicks;
        App::app().timers().singleShot(kDoubleTapMs, this, [this, click] {
            if (click == m_pillClicks) Q_EMIT pillTapped();
        });
    }
    // Passing the event on lets the button itself handle the press and release, so that it does
    // not stay pressed down.
    return false;
}
