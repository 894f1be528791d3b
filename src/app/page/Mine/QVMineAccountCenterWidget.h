#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QVMineAccountCenterWidgetState;

// The account centre: the WeChat, Apple ID and phone rows with their binding status.
class QVMineAccountCenterWidget : public QWidget
{
    Q_OBJECT
public:
    enum RowIndex { WechatRow, AppleRow, PhoneRow, RowCount };

    explicit QVMineAccountCenterWidget(QWidget* parent = nullptr);

    QVMineAccountCenterWidgetState& state() const { return *m_state; }
    QPushButton* row(RowIndex index) const { return m_rows[index]; }
    // The row's label as shown: its name and status.
    QString rowText(RowIndex index) const;

private:
    void redraw();

    QVMineAccountCenterWidgetState* m_state;
    QPushButton* m_rows[RowCount];
    QLabel* m_labels[RowCount];
};
