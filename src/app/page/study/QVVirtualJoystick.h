#pragma once

#include <QPointF>
#include <QWidget>

#include <functional>

// The on-screen joystick (a stand-in until the control settings arrive): a 120 × 120 pad with a
// 56 × 56 knob. Taps on the knob, and releasing it after moving it up to 32 px along its dominant
// axis, call the callbacks; drags on the pad outside the knob move the whole joystick.
class QVVirtualJoystick : public QWidget
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;
    struct Callbacks
    {
        Callback tap, doubleTap, left, up, right, down;
    };
    static constexpr int kSize = 120;
    static constexpr int kKnob = 56;
    static constexpr int kTravel = 32;

    explicit QVVirtualJoystick(Callbacks callbacks, QWidget* parent = nullptr);

    QPointF knobOffset() const { return m_knob; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool onKnob(QPointF point) const;

    Callbacks m_callbacks;
    QPointF m_knob;
    QPointF m_pressAt;
    QPointF m_globalAt;
    enum class Drag { None, Knob, Pad } m_drag = Drag::None;
    Callback* m_direction = nullptr;
};
