#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QVPopOverMoreWidget;
class QVPopOvertextWidget;

// The bar a card list shows while cards are selected: the count, the select-all switch, the flag
// pop-over, "移动" and the batch actions' pop-over. It only reports taps; its host owns the selection
// and runs the operations.
class QVCardBatchBarWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 56;

    struct Actions
    {
        std::function<void()> onToggleAll;
        std::function<void(int)> onFlag;
        std::function<void()> onMove;
        std::function<void()> onDelete;
        std::function<void()> onSuspend;
        std::function<void()> onResume;
        std::function<void()> onSetNew;
        std::function<void()> onCopy;
        std::function<void()> onChangeTemplate;
    };

    explicit QVCardBatchBarWidget(Actions actions, QWidget* parent = nullptr);

    // What the bar shows: the number selected and the switch's label ("反选" once all are selected).
    void setSelection(int count, bool allSelected);

    QLabel* countLabel() const { return m_count; }
    QPushButton* toggleAllButton() const { return m_toggleAll; }
    QVPopOvertextWidget* flagControl() const { return m_flag; }
    QPushButton* moveButton() const { return m_move; }
    QVPopOverMoreWidget* moreControl() const { return m_more; }

private:
    Actions m_actions;
    QLabel* m_count = nullptr;
    QPushButton* m_toggleAll = nullptr;
    QVPopOvertextWidget* m_flag = nullptr;
    QPushButton* m_move = nullptr;
    QVPopOverMoreWidget* m_more = nullptr;
};
