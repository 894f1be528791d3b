/*
 * Plays one source at a time through QMediaPlayer and keeps a playback state of its own, set by
 * the calls themselves, not by the backend's state reports. In Release mode stop() and the end of
 * the media clear the player's source, while m_source remembers it so that play() or resume() can
 * load it again.
 */
#include "QtAudioPlayer.h"

#include "common/Log.h"

#include <QAudioOutput>
#include <QMediaPlayer>

QtAudioPlayer::QtAudioPlayer(QObject* parent)
    : AudioPlayer(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::durationChanged, this, &AudioPlayer::durationChanged);
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
        // The backend reports a last position after the end; the end itself says where playback is.
        if (m_state == State::Playing || m_state == State::Paused) Q_EMIT positionChanged(ms);
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        // The end counts only during playback, so a late report after stop() or pause() completes
        // nothing.
        if (status != QMediaPlayer::EndOfMedia || m_state != State::Playing) return;
        // Sent before the state changes, so listeners see the full length first; position reports
        // after that are dropped by the filter above.
        if (m_player->duration() > 0) Q_EMIT positionChanged(m_player->duration());
        setState(State::Completed);
        Q_EMIT completed();
        if (m_releaseMode == ReleaseMode::Release) release();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& message) {
        qCWarning(lcSpeech).noquote() << "audio player:" << message;
        setState(State::Stopped);
    });
}

void QtAudioPlayer::install()
{
    AudioPlayer::installFactory([](QObject* parent) -> AudioPlayer* { return new QtAudioPlayer(parent); });
}

void QtAudioPlayer::setState(State state)
{
    // Setting the same state again sends no signal.
    if (m_state == state) return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

void QtAudioPlayer::release()
{
    m_player->setSource(QUrl());
}

void QtAudioPlayer::loadIfReleased()
{
    if (m_player->source().isEmpty() && !m_source.isEmpty()) m_player->setSource(m_source);
}

void QtAudioPlayer::setSource(const QString& filePath)
{
    m_player->stop();
    // Card audio may name a web address, which the backend streams itself.
    const bool web = filePath.startsWith(QLatin1String("http://")) || filePath.startsWith(QLatin1String("https://"));
    m_source = web ? QUrl(filePath) : QUrl::fromLocalFile(filePath);
    m_player->setSource(m_source);
    setState(State::Stopped);
}

void QtAudioPlayer::play()
{
    loadIfReleased();
    // Starts from the beginning, which is what sets play() apart from resume().
    m_player->setPosition(0);
    // Set before the backend starts, since position reports are passed on only while playing or
    // paused.
    setState(State::Playing);
    m_player->play();
}

void QtAudioPlayer::pause()
{
    if (m_state != State::Playing) return;
    m_player->pause();
    setState(State::Paused);
}

void QtAudioPlayer::seek(qint64 ms)
{
    if (m_player->source().isEmpty()) return;
    // Negative positions are raised to the start: -500 becomes 0.
    m_player->setPosition(qMax<qint64>(0, ms));
}

void QtAudioPlayer::resume()
{
    loadIfReleased();
    setState(State::Playing);
    m_player->play();
}

void QtAudioPlayer::stop()
{
    m_player->stop();
    setState(State::Stopped);
    if (m_releaseMode == ReleaseMode::Release) release();
}

void QtAudioPlayer::setPlaybackRate(double rate)
{
    m_player->setPlaybackRate(rate);
}
