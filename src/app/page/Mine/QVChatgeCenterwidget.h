#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QVChatgeCenterwidgetState;

// The coin wallet ("充值中心"): balance card, six top-up tiles, "确认支付" and the notice.
class QVChatgeCenterwidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVChatgeCenterwidget(QWidget* parent = nullptr);

    QVChatgeCenterwidgetState* state() const { return m_state; }

private:
    void redraw();

    QVChatgeCenterwidgetState* m_state;
    QLabel* m_balance = nullptr;
    QList<QPushButton*> m_tiles;
    QList<QLabel*> m_badges;
};
