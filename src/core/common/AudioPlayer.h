#pragma once

#include <QObject>
#include <QString>

#include <functional>

// One owner's audio player: a local file as its source, play, pause, resume and stop, a playback
// rate, and reports of the length, the position and the end. Each screen or speech player makes its
// own (parented to it); subscribers connect to the signals with a context object of their own.
class AudioPlayer : public QObject
{
    Q_OBJECT
public:
    enum class State { Stopped, Playing, Paused, Completed };
    // Release frees the loaded source when playback stops or ends (the next play loads the file
    // again); Stop keeps it loaded.
    enum class ReleaseMode { Release, Stop };

    using Factory = std::function<AudioPlayer*(QObject* parent)>;

    explicit AudioPlayer(QObject* parent = nullptr) : QObject(parent) {}

    virtual void setSource(const QString& filePath) = 0;
    // Plays the source from its start.
    virtual void play() = 0;
    virtual void pause() = 0;
    // Goes on from where a pause left off; starts the source when it is not playing.
    virtual void resume() = 0;
    virtual void stop() = 0;
    // Moves the loaded source to `ms`; nothing without a loaded source.
    virtual void seek(qint64 ms) = 0;
    virtual void setPlaybackRate(double rate) = 0;
    virtual void setReleaseMode(ReleaseMode mode) = 0;
    virtual State state() const = 0;

    // A player of the installed implementation (the platform's, or a test's), or nullptr when none
    // is installed.
    static AudioPlayer* create(QObject* parent);
    static void installFactory(Factory factory);

Q_SIGNALS:
    void durationChanged(qint64 ms);
    void positionChanged(qint64 ms);
    // The source played to its end; the state is Completed when this arrives.
    void completed();
    void stateChanged(AudioPlayer::State state);
};
