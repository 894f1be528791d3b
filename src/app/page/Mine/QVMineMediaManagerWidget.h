#pragma once

#include <QList>
#include <QWidget>

class ConfirmRoute;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QVMineMediaCellWidget;
class QVMineMediaManagerWidgetState;

// The media manager "媒体管理": the media files twenty at a time with the count of all, "全选",
// "未使用" and "删除文件" in the bar, and "清理未使用" at the bottom, which lists what it would remove
// and asks before anything moves to the trash.
class QVMineMediaManagerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVMineMediaManagerWidget(QWidget* parent = nullptr);

    QVMineMediaManagerWidgetState* state() const { return m_state; }
    QList<QVMineMediaCellWidget*> cells() const { return m_cells; }
    QLabel* countLine() const { return m_count; }
    QPushButton* selectAllButton() const { return m_selectAll; }
    QPushButton* unusedButton() const { return m_unused; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* cleanButton() const { return m_clean; }

    // The confirmation of "删除文件"; none (a notice instead) without a selection.
    ConfirmRoute* confirmDelete();
    // The clean-up's confirmation with the dry run's list.
    ConfirmRoute* confirmCleanUp();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    QWidget* cleanUpListView();

    QVMineMediaManagerWidgetState* m_state;
    QVBoxLayout* m_rows = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_count = nullptr;
    QList<QVMineMediaCellWidget*> m_cells;
    QPushButton* m_selectAll = nullptr;
    QPushButton* m_unused = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_clean = nullptr;
    bool m_loading = false;
};
