/*
 * Carries one clip from recording through playback to hand-over, as a status plus flags that tell
 * which device is active and whether the file is this object's to delete. Recorder and player
 * signals, a one-second tick and the public calls all change that shared state and announce it
 * through changed(). A new clip runs startRecord, stopRecord(true), optionally playAudio, then
 * takeForSave, which gives up ownership so that dispose leaves the file on disk. Once the receiver
 * has its copy, removeScratch can delete the scratch file.
 */
#include "QVStudyRecordWidgetState.h"

#include "common/AudioPlayer.h"
#include "common/AudioRecorder.h"
#include "common/Clock.h"
#include "common/Log.h"
#include "common/Timers.h"
#include "service/FileService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

// The clock and timers are held by reference and must outlive this object. Either create call may
// yield null, so the recorder and player are tested before use.
QVStudyRecordWidgetState::QVStudyRecordWidgetState(const std::optional<QString>& existing, const Clock& clock,
                                                   Timers& timers, QObject* parent)
    : QObject(parent), m_clock(clock), m_timers(timers), m_existing(existing.value_or(QString())),
      m_recorder(AudioRecorder::create(this)), m_player(AudioPlayer::create(this))
{
    if (m_recorder)
        connect(m_recorder, &AudioRecorder::errorOccurred, this,
                [this](const QString& message) { failRecording(message); });
    if (m_player) {
        // Stopping by hand drops m_playingFlag first, so a completion that arrives afterwards
        // changes nothing.
        connect(m_player, &AudioPlayer::completed, this, [this] {
            if (!m_playingFlag) return;
            m_playingFlag = false;
            setStatus(Recorded);
        });
        connect(m_player, &AudioPlayer::durationChanged, this, [this] { Q_EMIT changed(); });
        connect(m_player, &AudioPlayer::positionChanged, this, [this](qint64 ms) {
            if (!m_playingFlag) return;
            // Whole seconds, rounded down: 2999 ms shows as 2. Playback thus reuses the counter
            // that the tick drives while recording.
            m_seconds = int(ms / 1000);
            Q_EMIT changed();
        });
    }
    loadFilePath();
}

QVStudyRecordWidgetState::~QVStudyRecordWidgetState()
{
    dispose();
}

QString QVStudyRecordWidgetState::recordingsFolder()
{
    const auto temp = FileService::getTempPath();
    return temp ? FileService::join(*temp, QStringLiteral("Morvane/recordings")) : QString();
}

void QVStudyRecordWidgetState::loadFilePath()
{
    if (m_existing.isEmpty()) return;
    const auto folder = FileService::getUserFilePath();
    if (!folder) {
        qCWarning(lcApp) << "No user files folder for the recording:" << folder.error().message;
        return;
    }
    m_filePath = FileService::join(*folder, m_existing);
    // dispose and failRecording delete owned files only, so an earlier recording survives both.
    m_ownsFile = false;
    setStatus(Recorded);
}

void QVStudyRecordWidgetState::startRecord()
{
    if (!m_recorder || !m_recorder->hasInput()) {
        failRecording(m_recorder ? QStringLiteral("There is no audio input device")
                                 : QStringLiteral("No audio recorder is installed"));
        return;
    }
    // A running recording ends before its file is deleted below.
    if (m_recorder->isRecording()) m_recorder->stop();
    const QString folder = recordingsFolder();
    const auto made = folder.isEmpty() ? Expected<QString>(Error{1, QStringLiteral("No temporary folder")})
                                       : FileService::ensureFolder(folder);
    if (!made) {
        failRecording(made.error().message);
        return;
    }
    // A recording made before and not handed over is replaced by this one.
    if (m_ownsFile) deleteOwnFile();
    AudioRecorder::Settings settings;
    // The clock's milliseconds name the file, for example 1700000000000.m4a, so clips started at
    // different moments don't overwrite each other.
    settings.path = FileService::join(*made, QString::number(m_clock.nowMilliseconds()) + QStringLiteral(".m4a"));
    // Path and ownership are set before the start, so a failed start also removes whatever the
    // recorder had already written.
    m_filePath = settings.path;
    m_ownsFile = true;
    if (auto started = m_recorder->start(settings); !started) {
        failRecording(started.error().message);
        return;
    }
    m_recordingFlag = true;
    if (!m_recorder->isRecording()) {
        failRecording(QStringLiteral("The recorder did not start"));
        return;
    }
    m_seconds = 0;
    setStatus(Recording);
    // A chain already running is kept; a second one would count each second twice.
    if (!m_ticking) {
        m_ticking = true;
        const int generation = ++m_tickGeneration;
        m_timers.singleShot(1000, this, [this, generation] { tick(generation); });
    }
}

// Each tick schedules the next. Stopping raises the generation, so a timer still pending from an
// earlier recording ends its chain: started as 1, stopped to 2, restarted as 3, the old timer
// finds 1 against 3 and returns.
void QVStudyRecordWidgetState::tick(int generation)
{
    if (!m_ticking || generation != m_tickGeneration) return;
    ++m_seconds;
    Q_EMIT changed();
    m_timers.singleShot(1000, this, [this, generation] { tick(generation); });
}

void QVStudyRecordWidgetState::stopTicking()
{
    m_ticking = false;
    ++m_tickGeneration;
}

// Saving while nothing records only announces changed(). Discarding goes on to the cleanup below
// whether or not a recording was running.
void QVStudyRecordWidgetState::stopRecord(bool save)
{
    if (m_recordingFlag) {
        stopTicking();
        if (m_recorder) m_recorder->stop();
        m_recordingFlag = false;
        if (save) {
            setStatus(Recorded);
            return;
        }
    }
    if (save) {
        Q_EMIT changed();
        return;
    }
    // The flag first: a player reports its position as it stops, and that report is no playing second.
    if (std::exchange(m_playingFlag, false) && m_player) m_player->stop();
    m_seconds = 0;
    if (!m_filePath.isEmpty() && QFile::exists(m_filePath)) QFile::remove(m_filePath);
    m_filePath.clear();
    m_ownsFile = false;
    setStatus(Idle);
}

void QVStudyRecordWidgetState::playAudio()
{
    // While recording the file is still being written: the right-hand control stops it first.
    if (m_status != Recorded && m_status != Playing) return;
    if (!m_player) return;
    if (m_playingFlag) {
        m_playingFlag = false;
        m_player->stop();
        setStatus(Recorded);
        return;
    }
    // Flag and status are set before play(), so a position or completion reported during that call
    // is already accepted.
    m_playingFlag = true;
    setStatus(Playing);
    m_player->setSource(m_filePath);
    m_player->play();
}

// Deletes whatever m_ownsFile says, because removing the earlier recording is the purpose here.
void QVStudyRecordWidgetState::clearExisting()
{
    m_existing.clear();
    // The flag first: a player reports its position as it stops, and that report is no playing second.
    if (std::exchange(m_playingFlag, false) && m_player) m_player->stop();
    if (!m_filePath.isEmpty() && QFile::exists(m_filePath)) QFile::remove(m_filePath);
    m_filePath.clear();
    m_ownsFile = false;
    m_seconds = 0;
    setStatus(Idle);
}

QString QVStudyRecordWidgetState::takeForSave()
{
    QString path = m_filePath;
    if (path.startsWith(QStringLiteral("file://"))) path.remove(0, 7);
    m_ownsFile = false;
    return path;
}

// Compares the file's parent folder with the scratch folder as cleaned absolute paths, so a file
// in a subfolder doesn't match and stays.
void QVStudyRecordWidgetState::removeScratch(const QString& path)
{
    const QString folder = recordingsFolder();
    if (path.isEmpty() || folder.isEmpty()) return;
    // Only our own scratch recordings: an earlier recording in the user files folder stays.
    if (QDir::cleanPath(QFileInfo(path).absolutePath()) != QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
        return;
    QFile::remove(path);
}

// The destructor calls this too; m_disposed turns a second call into a no-op. The devices stop
// before the file is deleted.
void QVStudyRecordWidgetState::dispose()
{
    if (m_disposed) return;
    m_disposed = true;
    stopTicking();
    if (m_recorder && m_recorder->isRecording()) m_recorder->stop();
    m_recordingFlag = false;
    if (std::exchange(m_playingFlag, false) && m_player) m_player->stop();
    if (m_ownsFile) deleteOwnFile();
}

void QVStudyRecordWidgetState::deleteOwnFile()
{
    if (!m_filePath.isEmpty()) QFile::remove(m_filePath);
    m_ownsFile = false;
}

// Shared exit for each failed start and for recorder errors. The signal comes last, so its
// listeners already find the idle status and zero seconds.
void QVStudyRecordWidgetState::failRecording(const QString& cause)
{
    qCWarning(lcApp) << "Recording failed:" << cause;
    stopTicking();
    if (m_recorder && m_recorder->isRecording()) m_recorder->stop();
    m_recordingFlag = false;
    if (m_ownsFile) {
        deleteOwnFile();
        m_filePath.clear();
    }
    m_seconds = 0;
    setStatus(Idle);
    Q_EMIT recordFailed(cause);
}

void QVStudyRecordWidgetState::setStatus(int status)
{
    m_status = status;
    Q_EMIT changed();
}
