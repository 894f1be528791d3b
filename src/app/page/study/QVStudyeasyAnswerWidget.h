#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QPushButton;

// The free study's verdict bar: "忘记了" calls back with 0, "学会了" with 1. Nothing is scheduled.
class QVStudyeasyAnswerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVStudyeasyAnswerWidget(std::function<void(int)> onSelect, QWidget* parent = nullptr);

    const QList<QPushButton*>& buttons() const { return m_buttons; }

private:
    QList<QPushButton*> m_buttons;
};
