#pragma once

#include "common/AudioPlayer.h"

#include <QList>
#include <QPointer>
#include <QStringList>

// A scripted audio player: it records what its owner asks and reports only what the test makes it
// report (a length, positions, the end).
class FakeAudioPlayer : public AudioPlayer
{
    Q_OBJECT
public:
    using AudioPlayer::AudioPlayer;

    void setSource(const QString& filePath) override;
    void play() override;
    void pause() override;
    void resume() override;
    void stop() override;
    void seek(qint64 ms) override { seeks.append(ms); }
    void setPlaybackRate(double rate) override { rates.append(rate); }
    void setReleaseMode(ReleaseMode mode) override { releaseMode = mode; }
    State state() const override { return m_state; }

    // Plays the current source to its end: the length, each position in turn, then the end.
    void playThrough(qint64 durationMs, const QList<qint64>& positionsMs);

    QString source;
    QStringList sourcesPlayed;
    QList<double> rates;
    int stops = 0;
    // Whether stop() reports the position back at 0, as the media player does.
    bool reportsPositionOnStop = false;
    QList<qint64> seeks;
    ReleaseMode releaseMode = ReleaseMode::Release;

private:
    void setState(State state);

    State m_state = State::Stopped;
};

// Installs a factory of fake players for its lifetime and keeps every player it made.
class FakeAudioPlayers
{
public:
    FakeAudioPlayers();
    ~FakeAudioPlayers();

    FakeAudioPlayer* last() const { return made.isEmpty() ? nullptr : made.last().data(); }

    QList<QPointer<FakeAudioPlayer>> made;
};
