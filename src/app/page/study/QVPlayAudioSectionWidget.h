#pragma once

#include "common/Row.h"

#include <QWidget>

#include <functional>
#include <optional>

class AppState;
class CardRowList;
class QAbstractButton;
class QLabel;
class QSlider;
class QVPlaySpeedWidget;
class ReadAloudPlayback;

// The read-aloud player bar under a card screen's top bar: its speed, reading each new card side by
// itself ("audioReadPlayEnable"), the read-aloud loop, the reading's time and position, play and
// pause. The screen calls rebuild() at every redraw; the bar is made fresh whenever it is shown
// (restart()), so the text on screen then counts as new.
class QVPlayAudioSectionWidget : public QWidget
{
    Q_OBJECT
public:
    struct Args
    {
        std::function<QString()> contentString;
        std::function<QString()> voiceType;
        std::function<bool()> isFront;
        // The free study and the review browser pass their list (rows read through at(), so a long id
        // list is never read whole) and the 0-based index of the card shown.
        std::function<const CardRowList*()> cardList;
        std::function<std::optional<int>()> cardIndex;
        // A reading has ended, its repetitions included.
        std::function<void()> onPlayComplete;
    };

    // Between writing a fetched reading and playing it.
    static constexpr int kSettleMs = 100;

    QVPlayAudioSectionWidget(AppState& appState, Args args, QWidget* parent = nullptr);

    // A fresh bar: nothing loaded, no text seen, the label "Audio".
    void restart();
    // Takes up the screen's current text, unless the application is in the background.
    void rebuild();
    // The play button: fetches when nothing is loaded, else plays or pauses.
    void playPause();

    bool isPlaying() const;
    bool sequentialPlay() const { return m_sequentialPlay; }
    int cardIndex() const { return m_cardIndex; }
    const QString& statusText() const { return m_statusText; }
    ReadAloudPlayback& playback() const { return *m_playback; }

    QAbstractButton* playButton() const { return m_play; }
    QAbstractButton* loopSwitch() const { return m_loop; }
    QAbstractButton* sequenceSwitch() const { return m_sequence; }
    QVPlaySpeedWidget* speedPicker() const { return m_speed; }
    double playbackRate() const { return m_playbackRate; }
    QSlider* positionSlider() const { return m_slider; }
    QLabel* timeLabel() const { return m_time; }

    // "00:01:05/00:02:00": position and length as hours, minutes and seconds.
    static QString timeText(qint64 positionMs, qint64 durationMs);
    // The slider's top in whole seconds: 5 for audio shorter than a second.
    static int sliderMaximum(qint64 durationMs);
    // The position in whole seconds; 0 once it is past the length.
    static int sliderValue(qint64 positionMs, qint64 durationMs);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void getVoiceData();
    void redraw();
    void setStatus(const QString& text);
    void changeSpeed(double speed);

    AppState& m_appState;
    Args m_args;
    ReadAloudPlayback* m_playback;
    QString m_lastContent;
    QString m_statusText;
    bool m_sequentialPlay = false;
    int m_cardIndex = 0;
    double m_playbackRate = 1.0;
    QLabel* m_status;
    QVPlaySpeedWidget* m_speed;
    QAbstractButton* m_sequence;
    QAbstractButton* m_loop;
    QLabel* m_time;
    QSlider* m_slider;
    QAbstractButton* m_play;
};
