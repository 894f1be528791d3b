#pragma once

#include <QWidget>

#include <functional>

class QLabel;

// One command of the text selection toolbar: its label with a thin divider after it; a click anywhere
// on the box runs the command.
class SelectionToolBarButton : public QWidget
{
    Q_OBJECT
public:
    SelectionToolBarButton(int width, int height, const QString& label, std::function<void()> onPressed,
                           QWidget* parent = nullptr);

    QString label() const;
    void press();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_label;
    std::function<void()> m_onPressed;
};
