#pragma once

#include "common/Row.h"

#include <QWidget>

#include <functional>

class AppState;
class QAbstractButton;
class QComboBox;
class QLabel;
class QProgressBar;
class TTSPlayer;

// The read-aloud player bar under a card screen's top bar: play and pause, the reading's position,
// its speed, a loop of the card's text and, where the host passes its card list, reading the
// following cards in sequence. It reads the host's current values each time it starts.
class QVPlayAudioSectionWidget : public QWidget
{
    Q_OBJECT
public:
    struct Args
    {
        std::function<QString()> text;
        std::function<QString()> voice;
        std::function<bool()> frontShown;
        // The host's card list and the 1-based number of the card shown (free study, review browser).
        std::function<RowList()> cardRows;
        std::function<int()> number;
        // Kept for the hosts' sake; the bar never finishes on their behalf.
        std::function<void()> onFinished;
    };

    static constexpr int kRoundGapMs = 500;

    QVPlayAudioSectionWidget(AppState& appState, Args args, QWidget* parent = nullptr);

    void play();
    void pause();
    bool isPlaying() const { return m_playing; }
    // Paused in the middle of a reading; play() goes on from there.
    bool isPaused() const { return m_paused; }

    QAbstractButton* playButton() const { return m_play; }
    QAbstractButton* loopSwitch() const { return m_loop; }
    // Only shown when the host passes a card list.
    QAbstractButton* sequenceSwitch() const { return m_sequence; }
    QComboBox* speedBox() const { return m_speed; }
    QProgressBar* positionBar() const { return m_position; }
    QLabel* cardLabel() const { return m_card; }
    TTSPlayer& player() const { return *m_player; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void readCard(int number);
    void roundEnded();
    void setPlaying(bool playing);
    // The text of the card with that number in the host's list, as the side shown reads.
    QString cardText(int number) const;

    AppState& m_appState;
    Args m_args;
    TTSPlayer* m_player;
    QAbstractButton* m_play;
    QAbstractButton* m_loop;
    QAbstractButton* m_sequence;
    QComboBox* m_speed;
    QProgressBar* m_position;
    QLabel* m_card;
    // The card being read: 0 is the host's own text.
    int m_reading = 0;
    bool m_playing = false;
    bool m_paused = false;
    int m_round = 0;
};
