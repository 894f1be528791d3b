#pragma once

#include <QObject>
#include <QStringList>

class AudioPlayer;

// The cached audio player's data and operations: it plays the named files of the speech cache one
// after another, repeats each while the read-aloud loop is on, moves on by itself when sequential play
// is on and otherwise waits for the play button. Speed, sequential play and the loop are the read-aloud
// preferences the study screens share.
class QVMineAudioPlayWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRepeatGapMs = 500;

    explicit QVMineAudioPlayWidgetState(QStringList fileList, QObject* parent = nullptr);
    ~QVMineAudioPlayWidgetState() override;

    // Makes the player, reads the preferences and starts the first file.
    void initState();
    // Loads and plays one file of the list; a missing one is skipped.
    void getVoiceData(const QString& fileName);
    // Moves to the next file (plays it with sequential play on).
    void showNextOne();
    // The play button: stop, play the current file again from its start, or start the waiting one.
    void playPressed();

    void setSpeed(double speed);
    void toggleSequential();
    void toggleLoop();

    // "01:02:05": whole hours, minutes and seconds.
    static QString formatDuration(qint64 ms);

    const QStringList& fileList() const { return m_fileList; }
    int currentIndex() const { return m_index; }
    // "进度 2/3 ".
    QString progressText() const;
    const QString& statusText() const { return m_status; }
    const QString& currentPath() const { return m_currentPath; }
    bool isPlaying() const { return m_playing; }
    bool sequentialPlay() const { return m_sequential; }
    bool loopOn() const;
    double speed() const { return m_speed; }
    qint64 durationMs() const { return m_durationMs; }
    qint64 positionMs() const { return m_positionMs; }
    // The slider: its top in whole seconds (5 before a length is known) and its value.
    int sliderMaximum() const;
    int sliderValue() const;
    AudioPlayer* player() const { return m_player; }

Q_SIGNALS:
    void changed();

private:
    void onCompleted();
    void startCurrent();
    void setSecondsStatus();
    static QString folder();

    QStringList m_fileList;
    AudioPlayer* m_player = nullptr;
    int m_index = 0;
    int m_repeats = 0;
    QString m_currentPath;
    bool m_playing = false;
    bool m_sequential = false;
    double m_speed = 1.0;
    qint64 m_durationMs = 0;
    qint64 m_positionMs = 0;
    QString m_status;
};
