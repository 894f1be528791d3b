#pragma once

#include "common/Json.h"

#include <QWidget>

#include <functional>

class ConfirmRoute;
class QScrollArea;
class QVBoxLayout;
class QVSelectModelWidgetState;
class SwipeRow;

// The note type picker page "选择模板": the packaged note types as a grid, the collection's other
// note types as rows with edit and delete behind them. A choice is handed to onModelSelected and the
// page closes.
class QVSelectModelWidget : public QWidget
{
    Q_OBJECT
public:
    QVSelectModelWidget(qint64 selectedModelId, std::function<void(const Json&)> onModelSelected,
                        QWidget* parent = nullptr);

    QVSelectModelWidgetState* state() const { return m_state; }
    // The grid's cells and the other rows, as shown.
    QList<QWidget*> gridCells() const;
    QList<SwipeRow*> otherRows() const;
    QScrollArea* list() const { return m_scroll; }

    void choose(const Json& model);
    ConfirmRoute* confirmDelete(const Json& model);
    ConfirmRoute* confirmClear();
    // The pull at the top (a drag down, a wheel up, F5): a reload after 500 ms, the indicator until
    // 1300 ms later.
    void refresh();
    bool isRefreshing() const { return m_refreshing; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void layoutGrid();

    QVSelectModelWidgetState* m_state;
    std::function<void(const Json&)> m_onModelSelected;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_grid = nullptr;
    QVBoxLayout* m_rows = nullptr;
    QWidget* m_refreshBar = nullptr;
    QList<QWidget*> m_cells;
    bool m_refreshing = false;
};
