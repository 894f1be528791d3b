#pragma once

#include "Route.h"

#include <QColor>

#include <functional>
#include <optional>

class QScrollArea;

// How a bottom sheet opens and what closes it.
struct SheetOptions
{
    // The sheet's colour; white when not given.
    std::optional<QColor> backgroundColor;
    // The child as it is, at its own height (no box, no keyboard lift).
    std::optional<bool> defaultKeyBoard;
    // A tap above the sheet closes it unless this is false.
    std::optional<bool> dissmissAble;
    // Dragging the sheet down closes it unless this is false.
    std::optional<bool> drawAble;
    // The box the child fills; 0 takes the child's own height and scrolls when it is taller.
    double height = 330;
    // Runs every time the sheet closes, by any cause.
    std::function<void()> onTapCloseBefore;
};

// A bottom sheet: the child at the bottom of the window, over a dimmed barrier.
class SheetRoute : public Route
{
    Q_OBJECT
public:
    SheetRoute(QWidget* child, SheetOptions options);

    // The panel that slides and is dragged (holds the child).
    QWidget* panel() const { return m_panel; }
    const SheetOptions& options() const { return m_options; }

protected:
    bool accepts(CloseCause cause) const override;
    void aboutToClose(CloseCause cause) override;
    void layoutContent(qreal progress) override;

private:
    class Panel;
    int panelHeight() const;
    void dragTo(int offset);
    void dragEnded();

    SheetOptions m_options;
    QWidget* m_child;
    QWidget* m_panel;
    QScrollArea* m_scroll = nullptr;
    int m_dragOffset = 0;
};
