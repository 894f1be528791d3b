/*
 * Plays a list of cached files on one AudioPlayer and reports each step through changed.
 * getVoiceData turns a name into a path, startCurrent plays it, and onCompleted either repeats it
 * or hands over to showNextOne, which loads the next file or leaves it waiting. An empty
 * m_currentPath means that nothing is loaded yet for the file at m_index. Speed and sequential
 * play are held here, the loop flag in AppState, and changes to them are written to the
 * preferences. initState has to run first, since there is no player before it.
 */
#include "QVMineAudioPlayWidgetState.h"

#include "App.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "common/AudioPlayer.h"
#include "common/Timers.h"
#include "service/FileService.h"
#include "service/Preferences.h"
#include "study/ReadAloud.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kSpeedKey = QStringLiteral("ttsSpeed");
const QString kSequentialKey = QStringLiteral("audioReadPlayEnable");
const QString kLoopKey = QStringLiteral("audioReadCyclePlayEnable");

// Null when there is no App; the callers check for it, so the panel then runs on its defaults and
// saves nothing.
Preferences* cachedAudioPreferences()
{
    return App::exists() ? App::app().sp() : nullptr;
}

} // namespace

QVMineAudioPlayWidgetState::QVMineAudioPlayWidgetState(QStringList fileList, QObject* parent)
    : QObject(parent), m_fileList(std::move(fileList)), m_status(t(this, "Audio"))
{
}

QVMineAudioPlayWidgetState::~QVMineAudioPlayWidgetState()
{
    if (m_player) m_player->stop();
}

QString QVMineAudioPlayWidgetState::folder()
{
    auto path = FileService::getSpeechCachePath();
    return path ? *path : QString();
}

void QVMineAudioPlayWidgetState::initState()
{
    m_player = AudioPlayer::create(this);
    if (m_player) {
        m_player->setReleaseMode(AudioPlayer::ReleaseMode::Release);
        connect(m_player, &AudioPlayer::durationChanged, this, [this](qint64 ms) {
            m_durationMs = ms;
            setSecondsStatus();
        });
        connect(m_player, &AudioPlayer::positionChanged, this, [this](qint64 ms) {
            m_positionMs = ms;
            setSecondsStatus();
        });
        connect(m_player, &AudioPlayer::completed, this, &QVMineAudioPlayWidgetState::onCompleted);
    }
    // A preference that was never saved falls back to normal speed and sequential play off.
    if (const Preferences* prefs = cachedAudioPreferences()) {
        m_speed = prefs->getDouble(kSpeedKey).value_or(1.0);
        m_sequential = prefs->getBool(kSequentialKey).value_or(false);
    }
    if (m_player) m_player->setPlaybackRate(m_speed);
    // Comes last because a missing first file leads to showNextOne, which already reads
    // m_sequential.
    if (!m_fileList.isEmpty()) getVoiceData(m_fileList.first());
}

// Does not touch m_index, so the caller passes the name that stands at m_index. With sequential
// play on, this method and showNextOne call each other, one index further each time, until a file
// plays or the list ends; with it off, a missing file moves on by one and waits for the button.
void QVMineAudioPlayWidgetState::getVoiceData(const QString& fileName)
{
    if (m_playing) {
        if (m_player) m_player->stop();
        m_playing = false;
    }
    const QString path = QDir(folder()).filePath(fileName);
    m_repeats = 0;
    if (!QFileInfo(path).isFile() || !m_player) {
        showNextOne();
        return;
    }
    m_currentPath = path;
    startCurrent();
}

// Needs a player and a loaded path. getVoiceData sets m_currentPath only after checking the
// player, so a non-empty path implies that there is one. The source is set again on each start,
// repeats included.
void QVMineAudioPlayWidgetState::startCurrent()
{
    m_player->setSource(m_currentPath);
    m_player->resume();
    m_status = t(this, "Playing");
    m_playing = true;
    Q_EMIT changed();
}

void QVMineAudioPlayWidgetState::showNextOne()
{
    // With three files and m_index 2, 2 + 1 reaches the size and the list ends. m_index stays on
    // the last entry and its path is kept, so the play button replays that file.
    if (m_index + 1 >= m_fileList.size()) {
        // The list is done: nothing plays, so the button offers to play again.
        m_playing = false;
        Q_EMIT changed();
        return;
    }
    ++m_index;
    // An empty path makes playPressed load the file at the new index instead of replaying the
    // previous one.
    m_currentPath.clear();
    if (m_sequential) {
        getVoiceData(m_fileList.at(m_index));
        return;
    }
    m_playing = false;
    Q_EMIT changed();
}

void QVMineAudioPlayWidgetState::onCompleted()
{
    // A completed signal counts only while the player still reports that state, so one that
    // arrives after a new start does not move the list on.
    if (!m_player || m_player->state() != AudioPlayer::State::Completed) return;
    const AppState& state = AppState::instance();
    // The count is of repeats after the first play: with a count of 2 the file is heard three
    // times, m_repeats going 0, 1, 2 before the test fails.
    if (loopOn() && m_repeats < state.readCyclePlayCount.value_or(ReadAloud::kDefaultCyclePlayCount)) {
        ++m_repeats;
        App::app().timers().singleShot(kRepeatGapMs, this, [this] {
            // Checked again when the gap is over: a stop pressed meanwhile has cleared m_playing,
            // and the repeat is dropped.
            if (m_playing && !m_currentPath.isEmpty()) startCurrent();
        });
        return;
    }
    showNextOne();
}

void QVMineAudioPlayWidgetState::playPressed()
{
    if (!m_currentPath.isEmpty() && m_playing) {
        if (m_player) m_player->stop();
        m_playing = false;
        Q_EMIT changed();
        return;
    }
    if (!m_currentPath.isEmpty()) {
        if (m_player) m_player->stop();
        // A replay by hand gets its full number of repeats again.
        m_repeats = 0;
        startCurrent();
        return;
    }
    // The bound check covers an empty list, where m_index is 0 and there is nothing to load.
    if (m_index < m_fileList.size()) getVoiceData(m_fileList.at(m_index));
}

void QVMineAudioPlayWidgetState::setSpeed(double speed)
{
    m_speed = speed;
    Q_EMIT changed();
    if (m_player) m_player->setPlaybackRate(speed);
    // The save result is dropped on purpose: if saving fails, the speed still holds for this
    // panel.
    if (Preferences* prefs = cachedAudioPreferences()) (void)prefs->setDouble(kSpeedKey, speed);
}

void QVMineAudioPlayWidgetState::toggleSequential()
{
    m_sequential = !m_sequential;
    Q_EMIT changed();
    if (Preferences* prefs = cachedAudioPreferences()) (void)prefs->setBool(kSequentialKey, m_sequential);
}

// Read from AppState each time rather than copied, so a switch made elsewhere counts at the next
// completion. An unset flag means off.
bool QVMineAudioPlayWidgetState::loopOn() const
{
    return AppState::instance().readCyclePlayEnabled.value_or(false);
}

void QVMineAudioPlayWidgetState::toggleLoop()
{
    const bool on = !loopOn();
    AppState::instance().readCyclePlayEnabled = on;
    Q_EMIT changed();
    if (Preferences* prefs = cachedAudioPreferences()) (void)prefs->setBool(kLoopKey, on);
}

QString QVMineAudioPlayWidgetState::formatDuration(qint64 ms)
{
    // 3,725,000 ms become 3725 seconds, shown as 01:02:05; a negative value is shown as 00:00:00.
    const qint64 seconds = qMax<qint64>(0, ms / 1000);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString QVMineAudioPlayWidgetState::progressText() const
{
    return t(this, "进度 %1/%2 ").arg(m_index + 1).arg(m_fileList.size());
}

int QVMineAudioPlayWidgetState::sliderMaximum() const
{
    // Whole seconds, rounded down: 12,400 ms give 12, while 850 ms give 0 and so the stand-by top
    // of 5.
    return m_durationMs / 1000 == 0 ? 5 : int(m_durationMs / 1000);
}

int QVMineAudioPlayWidgetState::sliderValue() const
{
    const qint64 position = m_positionMs / 1000;
    // A position beyond the known length puts the slider at the start, not the end: 15 seconds
    // against a length of 12 gives 0.
    return position <= m_durationMs / 1000 ? int(position) : 0;
}

// Replaces the "Playing" text as soon as the player reports a time: 3200 of 12,900 ms reads
// "3/12s".
void QVMineAudioPlayWidgetState::setSecondsStatus()
{
    m_status = QStringLiteral("%1/%2s").arg(m_positionMs / 1000).arg(m_durationMs / 1000);
    Q_EMIT changed();
}
