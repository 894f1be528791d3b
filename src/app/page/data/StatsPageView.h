#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QVariantAnimation;
class QVDataRelogWidgetState;

// The paged view of the statistics tab. It shows the current page's view; a move to another page slides
// the two side by side. A horizontal drag beyond a quarter of the width, or a horizontal wheel turn,
// swipes to the neighbour. Drags inside something that scrolls sideways (the heat map, a wide chart) are
// left to it.
class StatsPageView : public QWidget
{
    Q_OBJECT
public:
    StatsPageView(QVDataRelogWidgetState& state, std::function<QWidget*(int)> makePage, QWidget* parent = nullptr);
    ~StatsPageView() override;

    QWidget* pageWidget(int index) const;
    bool isMoving() const;
    // Slides from the shown page to `index` (made beforehand), then settles there.
    void moveTo(int index, int durationMs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    void pageCreated(int index);
    void pageDiscarding(int index);
    bool inSideScroller(QWidget* widget) const;
    void dragTo(int dx);
    void release();

    QVDataRelogWidgetState& m_state;
    std::function<QWidget*(int)> m_makePage;
    std::array<QPointer<QWidget>, 6> m_pages;
    // The shown page, the one moved to (-1 when still), and how far the move has come (0 to 1).
    int m_from = 0;
    int m_to = -1;
    double m_progress = 0;
    QVariantAnimation* m_animation = nullptr;
    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_pressAt;
};
