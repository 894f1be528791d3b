#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

class QPushButton;

// A list row with actions behind it. Dragging the row towards its start reveals them over half the
// row's width, at its end (the right, or the left on a screen read from the right), a right click reveals
// them at once, and a tap runs `onTap` (or closes the open actions).
class SwipeRow : public QWidget
{
    Q_OBJECT
public:
    struct Action
    {
        QString text;
        QString icon; // a packaged image, or empty
        QColor background;
        QColor foreground;
        std::function<void()> run;
    };

    SwipeRow(QWidget* content, QList<Action> actions, std::function<void()> onTap, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    // Made on first need: a long list has thousands of rows and opens few of them.
    QPushButton* actionButton(int index);
    bool isOpen() const { return m_offset != 0; }
    void setOpen(bool open);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int revealWidth() const { return width() / 2; }
    // The way the row moves to open: -1 to the left, +1 to the right on a screen read from the right.
    int openingSign() const;
    void place();
    void makeButtons();

    QWidget* m_content;
    QList<Action> m_actions;
    QList<QPushButton*> m_buttons;
    std::function<void()> m_onTap;
    int m_offset = 0;
    int m_pressOffset = 0;
    QPoint m_pressAt;
    bool m_pressed = false;
    bool m_dragging = false;
};
