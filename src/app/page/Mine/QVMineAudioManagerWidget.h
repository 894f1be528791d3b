#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class ConfirmRoute;
class QPushButton;
class QVBoxLayout;
class QVMineAudioCellWidget;
class QVMineAudioManagerWidgetState;
class QVMineAudioPlayWidget;

// The speech cache page "音频缓存": the cached readings twenty at a time with "清空", "全选", "导出" and
// "删除文件" in the bar, and the play button at the bottom, above which the player panel stands while
// it plays.
class QVMineAudioManagerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVMineAudioManagerWidget(QWidget* parent = nullptr);

    QVMineAudioManagerWidgetState* state() const { return m_state; }
    QList<QVMineAudioCellWidget*> cells() const { return m_cells; }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* selectAllButton() const { return m_selectAll; }
    QPushButton* exportButton() const { return m_export; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* bottomButton() const { return m_bottom; }
    // The player panel while the playing flag is set.
    QVMineAudioPlayWidget* playerPanel() const;

    // The confirmation of "删除文件"; none (a notice instead) without a selection.
    ConfirmRoute* confirmDelete();
    ConfirmRoute* confirmClear();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void showPanel(bool playing);

    QVMineAudioManagerWidgetState* m_state;
    QVBoxLayout* m_rows = nullptr;
    QVBoxLayout* m_page = nullptr;
    QList<QVMineAudioCellWidget*> m_cells;
    QPushButton* m_clear = nullptr;
    QPushButton* m_selectAll = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_bottom = nullptr;
    QPointer<QVMineAudioPlayWidget> m_panel;
    bool m_loading = false;
};
