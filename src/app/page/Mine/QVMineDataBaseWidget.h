#pragma once

#include <QList>
#include <QWidget>

class ConfirmRoute;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QVMineDataBaseWidgetState;
class QVMineDataCellWidget;

// The backups page "数据备份": the copies of the collection, newest first, each with its delete and
// restore buttons; "创建备份" in the bar and "清空所有" at the bottom. Pulling the list down (or F5)
// lists the folder again.
class QVMineDataBaseWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVMineDataBaseWidget(QWidget* parent = nullptr);

    QVMineDataBaseWidgetState* state() const { return m_state; }
    QList<QVMineDataCellWidget*> cells() const { return m_cells; }
    QPushButton* createButton() const { return m_create; }
    QPushButton* clearButton() const { return m_clear; }

    ConfirmRoute* confirmDelete(const QString& fileName);
    ConfirmRoute* confirmRestore(const QString& fileName);
    ConfirmRoute* confirmClear();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();

    QVMineDataBaseWidgetState* m_state;
    QScrollArea* m_scroll = nullptr;
    QVBoxLayout* m_rows = nullptr;
    QList<QVMineDataCellWidget*> m_cells;
    QPushButton* m_create = nullptr;
    QPushButton* m_clear = nullptr;
    QWidget* m_empty = nullptr;
};
