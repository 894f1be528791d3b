#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QVPlaySpeedWidgetState;
class Route;

// The speed button of the audio players: a small framed "1.0x" that opens a pop-over of the speeds
// 0.5, 1.0, 2.0 and 3.0 above it. It only reports the choice; the host applies and stores it, and
// shows the new speed with setPlaySpeed().
class QVPlaySpeedWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPanelWidth = 124;
    static constexpr int kPanelHeight = 176;
    static constexpr int kRowHeight = 44;

    QVPlaySpeedWidget(double playSpeed, std::function<void(double)> onChanged, QWidget* parent = nullptr);

    void setPlaySpeed(double speed);
    double playSpeed() const { return m_playSpeed; }
    QString text() const;
    QVPlaySpeedWidgetState* state() const { return m_state; }

    // Opens the pop-over of the speeds; a tap outside closes it without a choice.
    Route* open();
    // The pop-over's rows while it is open, in the order of the speeds.
    QList<QPushButton*> rows() const;
    // The check image of a row, or null on an unmarked row.
    static QLabel* checkOf(const QPushButton* row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* buildPanel();
    void choose(double speed);

    QVPlaySpeedWidgetState* m_state;
    std::function<void(double)> m_onChanged;
    double m_playSpeed;
    QPointer<Route> m_route;
    QPointer<QWidget> m_panel;
};
