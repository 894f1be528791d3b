#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;
class QVMineAudioPlayWidgetState;
class QVPlaySpeedWidget;

// The player panel of the speech cache page: status, progress through the list, speed, sequential and
// loop switches, the time, a slider that shows the position, and play/stop. It starts the first file
// when it is made and stops when it goes.
class QVMineAudioPlayWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVMineAudioPlayWidget(QStringList fileList, QWidget* parent = nullptr);

    QVMineAudioPlayWidgetState* state() const { return m_state; }
    QLabel* statusLabel() const { return m_status; }
    QLabel* progressLabel() const { return m_progress; }
    QLabel* timeLabel() const { return m_time; }
    QSlider* slider() const { return m_slider; }
    QVPlaySpeedWidget* speedPicker() const { return m_speed; }
    QPushButton* sequenceSwitch() const { return m_sequence; }
    QPushButton* loopSwitch() const { return m_loop; }
    QPushButton* playButton() const { return m_play; }
    // The image the play button shows.
    QString playImage() const;

private:
    void redraw();

    QVMineAudioPlayWidgetState* m_state;
    QLabel* m_status;
    QLabel* m_progress;
    QVPlaySpeedWidget* m_speed;
    QPushButton* m_sequence;
    QPushButton* m_loop;
    QLabel* m_time;
    QSlider* m_slider;
    QPushButton* m_play;
};
