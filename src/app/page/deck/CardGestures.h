#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

// A card cell's tap and long press as the desktop gives them: a long press is a press held for 500 ms
// within 8 px, or a right click, which acts at once. Presses the cell keeps to itself (its flag and
// star) never arrive here.
class CardGestures : public QObject
{
    Q_OBJECT
public:
    static constexpr int kLongPressMs = 500;
    static constexpr int kSlop = 8;

    struct Handlers
    {
        std::function<void()> onTap;
        // The press point in global coordinates.
        std::function<void(QPoint)> onPressDown;
        std::function<void(QPoint)> onLongPress;
    };

    CardGestures(QWidget* target, Handlers handlers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void longPress(QPoint global);

    QWidget* m_target;
    Handlers m_handlers;
    QPoint m_pressAt;
    bool m_pressed = false;
    bool m_longPressed = false;
    quint64 m_press = 0;
};
