#pragma once

#include "graph/GraphLayout.h"

#include <QColor>
#include <QGraphicsView>
#include <QWidget>

#include <functional>

class GraphNodeItem;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

// The pan-and-zoom area of a graph page: the content may be moved 100 beyond each side and zoomed
// from 0.01 to 5.6 with the wheel.
class GraphCanvas : public QGraphicsView
{
    Q_OBJECT
public:
    static constexpr double kMinZoom = 0.01;
    static constexpr double kMaxZoom = 5.6;
    static constexpr double kOverscroll = 100;

    explicit GraphCanvas(QWidget* parent = nullptr);

    double zoom() const { return transform().m11(); }
    // Multiplies the zoom by `factor`, kept within the limits.
    void zoomBy(double factor);
    // Lays the scene out anew: the node items at their boxes and the edges, each in its colour (green and
    // 1 wide without one), with an arrowhead at the destination when `arrows`.
    void show(const GraphModel& graph, const GraphLayoutResult& layout, const QList<GraphNodeItem*>& items,
              bool arrows);
    GraphNodeItem* item(qint64 id) const;
    // Whether the scene shows this model with these texts in this orientation already.
    bool showing(const QString& signature) const { return m_signature == signature; }
    void setSignature(const QString& signature) { m_signature = signature; }
    static QString signatureOf(const GraphModel& graph, int orientation, const QStringList& texts);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_shown = false;
    QString m_signature;
};

// The frame the knowledge graph and the mind map share: a header with the back icon, a pill button and
// the rotate icon; the tips banner; and the graph area, which shows a spinner while loading and only
// "Error: …" after a failed load.
class GraphPageFrame : public QWidget
{
    Q_OBJECT
public:
    // The pill's tap waits this long for a second click, which makes it a double tap instead.
    static constexpr int kDoubleTapMs = 300;

    GraphPageFrame(const QColor& background, const QString& pillText, const QString& tips, QWidget* parent = nullptr);

    GraphCanvas* canvas() const { return m_canvas; }
    QPushButton* pill() const { return m_pill; }
    QToolButton* backButton() const { return m_back; }
    QToolButton* rotateButton() const { return m_rotate; }
    QWidget* banner() const { return m_banner; }
    QToolButton* bannerClose() const { return m_bannerClose; }
    QLabel* errorLabel() const { return m_error; }

    void setBannerShown(bool shown);
    void showLoading();
    void showError(const QString& description);
    void showCanvas();
    // Shows `graph` with its node items (taken over): when only their looks changed, the shown items
    // take the new looks in place; otherwise `layout` places them anew. A failed layout shows its error.
    void showGraph(const GraphModel& graph, int orientation, const QList<GraphNodeItem*>& items,
                   const GraphLayout& layout, bool arrows);

Q_SIGNALS:
    void backTapped();
    void pillTapped();
    void pillDoubleTapped();
    void rotateTapped();
    void bannerClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* header();
    QWidget* tipsBanner(const QString& tips);

    QWidget* m_header = nullptr;
    QToolButton* m_back = nullptr;
    QPushButton* m_pill = nullptr;
    QToolButton* m_rotate = nullptr;
    QWidget* m_banner = nullptr;
    QToolButton* m_bannerClose = nullptr;
    QStackedWidget* m_stack = nullptr;
    GraphCanvas* m_canvas = nullptr;
    QLabel* m_error = nullptr;
    quint64 m_pillClicks = 0;
    bool m_pillDouble = false;
};
