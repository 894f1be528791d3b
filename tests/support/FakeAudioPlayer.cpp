/*
 * Keeps a player's state machine without any sound: each call is recorded and state changes are
 * signalled through setState(), which stays silent when nothing changes. FakeAudioPlayers hands
 * such players to the code under test through the factory.
 */
#include "FakeAudioPlayer.h"

void FakeAudioPlayer::setState(State state)
{
    if (m_state == state) return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

void FakeAudioPlayer::setSource(const QString& filePath)
{
    source = filePath;
    setState(State::Stopped);
}

void FakeAudioPlayer::play()
{
    sourcesPlayed.append(source);
    setState(State::Playing);
}

void FakeAudioPlayer::pause()
{
    if (m_state == State::Playing) setState(State::Paused);
}

void FakeAudioPlayer::resume()
{
    // Resuming anything but a paused player counts as a fresh start and is recorded like play().
    if (m_state != State::Paused) sourcesPlayed.append(source);
    setState(State::Playing);
}

void FakeAudioPlayer::stop()
{
    ++stops;
    // As the media player does, when asked: a stop mid-reading reports the position going back to its start.
    const bool wasPlaying = m_state == State::Playing || m_state == State::Paused;
    setState(State::Stopped);
    if (wasPlaying && reportsPositionOnStop) Q_EMIT positionChanged(0);
    if (releaseMode == ReleaseMode::Release) source.clear();
}

void FakeAudioPlayer::playThrough(qint64 durationMs, const QList<qint64>& positionsMs)
{
    Q_EMIT durationChanged(durationMs);
    for (qint64 position : positionsMs)
        Q_EMIT positionChanged(position);
    // The state changes before the end is signalled, so a listener to completed() already reads
    // Completed.
    setState(State::Completed);
    Q_EMIT completed();
}

FakeAudioPlayers::FakeAudioPlayers()
{
    AudioPlayer::installFactory([this](QObject* parent) -> AudioPlayer* {
        auto* player = new FakeAudioPlayer(parent);
        made.append(player);
        return player;
    });
}

FakeAudioPlayers::~FakeAudioPlayers()
{
    // The factory captures this object, so it must be gone before the object is.
    AudioPlayer::installFactory({});
}
