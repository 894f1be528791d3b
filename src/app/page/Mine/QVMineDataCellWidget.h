#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

// One row of the backups page: the copy's date and size, and its "删除备份" and "恢复备份" buttons.
class QVMineDataCellWidget : public QWidget
{
    Q_OBJECT
public:
    QVMineDataCellWidget(const QString& timeStr, const QString& fileSize, std::function<void()> onDelete,
                         std::function<void()> onRestore, QWidget* parent = nullptr);

    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* restoreButton() const { return m_restore; }

private:
    QPushButton* m_delete;
    QPushButton* m_restore;
};
