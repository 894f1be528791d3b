/*
 * Holds a media player and its output together with a remembered source and a separate state,
 * which lets the media be released between playbacks.
 */
#pragma once

#include "common/AudioPlayer.h"

#include <QUrl>

class QAudioOutput;
class QMediaPlayer;

// The audio player over Qt Multimedia.
class QtAudioPlayer : public AudioPlayer
{
    Q_OBJECT
public:
    explicit QtAudioPlayer(QObject* parent = nullptr);

    void setSource(const QString& filePath) override;
    void play() override;
    void pause() override;
    void resume() override;
    void stop() override;
    void seek(qint64 ms) override;
    void setPlaybackRate(double rate) override;
    // Just stored; it is consulted at the next stop() or end of media.
    void setReleaseMode(ReleaseMode mode) override { m_releaseMode = mode; }
    State state() const override { return m_state; }

    // Makes every AudioPlayer::create use this implementation.
    static void install();

private:
    void setState(State state);
    void loadIfReleased();
    void release();

    // Both objects are children of this one, which deletes them.
    QMediaPlayer* m_player;
    QAudioOutput* m_output;
    QUrl m_source;
    ReleaseMode m_releaseMode = ReleaseMode::Release;
    // The state as told to listeners, which can differ from the backend's for a moment.
    State m_state = State::Stopped;
};
