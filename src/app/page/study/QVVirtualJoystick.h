#pragma once

#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <functional>

// The on-screen joystick over the card: a 120 × 120 pad with a 56 × 56 knob. A tap and a double tap
// on the knob, and releasing the knob after a drag, call the callbacks; a drag that starts on the pad
// outside the knob moves the whole joystick.
class QVVirtualJoystick : public QWidget
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;
    struct Callbacks
    {
        Callback tap, doubleTap, left, up, right, down;
    };
    enum Direction { None = 0, Left = 1, Up = 2, Right = 3, Down = 4 };
    static constexpr int kSize = 120;
    static constexpr int kKnob = 56;
    static constexpr int kTravel = 32;

    struct Step
    {
        QPointF offset;
        Direction direction;
    };
    // One drag step at `point` (in the joystick's own box): the knob moves along the axis on which the
    // pointer is strictly farther from the centre (ties go vertically, 0 counting as down), at most
    // kTravel.
    static Step updateBallOffset(QPointF point);

    explicit QVVirtualJoystick(Callbacks callbacks, QWidget* parent = nullptr);

    QPointF knobOffset() const { return m_knob; }
    // The latest drag step's direction; it stays from one drag to the next.
    Direction lastDirection() const { return m_lastDirection; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool onKnob(QPointF point) const;
    void resetBall();
    static void call(const Callback& callback);

    Callbacks m_callbacks;
    QPointF m_knob;
    Direction m_lastDirection = None;
    QPointF m_pressAt;
    QPointF m_globalAt;
    enum class Drag { None, KnobPressed, Knob, Pad, DoubleTap } m_drag = Drag::None;
    // A tap waits for the double-click interval, so that a double tap is not also a tap.
    QTimer m_tapTimer;
};
