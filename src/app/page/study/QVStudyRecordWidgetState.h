#pragma once

#include <QObject>
#include <QString>

#include <optional>

class AudioPlayer;
class AudioRecorder;
class Clock;
class Timers;

// The recorder's data: one clip recorded into a scratch file, played back, then handed over or
// deleted. Status 0 idle, 1 recording, 2 recorded, 3 playing back. A recording it made lives under
// "<temp>/Morvane/recordings" and goes when the sheet closes without handing it over.
class QVStudyRecordWidgetState : public QObject
{
    Q_OBJECT
public:
    enum Status { Idle = 0, Recording = 1, Recorded = 2, Playing = 3 };
    static constexpr const char* kCannotRecord = "无法开始录音";

    // `existing`: the file name of an earlier recording in the user files folder, if any.
    QVStudyRecordWidgetState(const std::optional<QString>& existing, const Clock& clock, Timers& timers,
                             QObject* parent = nullptr);
    ~QVStudyRecordWidgetState() override;

    int status() const { return m_status; }
    int seconds() const { return m_seconds; }
    const QString& filePath() const { return m_filePath; }
    bool hasExisting() const { return !m_existing.isEmpty(); }
    AudioRecorder* recorder() const { return m_recorder; }
    AudioPlayer* player() const { return m_player; }

    void loadFilePath();
    // Starts a new recording; a failure shows the notice and leaves the status idle.
    void startRecord();
    // Stops a recording and keeps it (`save`), or discards the current recording and its file.
    void stopRecord(bool save);
    // Starts or stops the playback of the recording.
    void playAudio();
    // Forgets an existing recording after the user confirmed clearing it: deletes its file.
    void clearExisting();
    // The path to hand over on save (without a "file://" prefix); the state no longer deletes it.
    QString takeForSave();
    // Deletes `path` when it is a recording this sheet made (a scratch file), after its receiver copied it.
    static void removeScratch(const QString& path);
    // The sheet has closed: stops everything and deletes a recording that was not handed over.
    void dispose();

    static QString recordingsFolder();

Q_SIGNALS:
    void changed();
    // A recording could not start or broke off; the message says why (for the log).
    void recordFailed(const QString& cause);

private:
    void setStatus(int status);
    void tick(int generation);
    void stopTicking();
    void deleteOwnFile();
    void failRecording(const QString& cause);

    const Clock& m_clock;
    Timers& m_timers;
    QString m_existing;
    QString m_filePath;
    AudioRecorder* m_recorder;
    AudioPlayer* m_player;
    int m_status = Idle;
    int m_seconds = 0;
    int m_tickGeneration = 0;
    bool m_ticking = false;
    bool m_recordingFlag = false;
    bool m_playingFlag = false;
    bool m_ownsFile = false;
    bool m_disposed = false;
};
