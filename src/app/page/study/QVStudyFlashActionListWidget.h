#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

// "快捷键操作列表": the sixteen study actions in three groups, the bound one ticked. A tap reports the
// action once and closes the sheet; closing it another way reports nothing.
class QVStudyFlashActionListWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSheetHeight = 480;

    QVStudyFlashActionListWidget(int currentAction, std::function<void(int)> onSelected, QWidget* parent = nullptr);

    int currentAction() const { return m_currentAction; }
    QPushButton* row(int action) const;
    bool isTicked(int action) const;

private:
    void choose(int action);

    int m_currentAction;
    std::function<void(int)> m_onSelected;
    QList<QPushButton*> m_rows;
};
