#pragma once

#include "common/Expected.h"

#include <QObject>
#include <QString>

#include <functional>

// One owner's microphone recorder: whether there is an input to record from, recording into one file,
// and the errors on the way. The platform's implementation is installed at start; tests install a
// scripted one.
class AudioRecorder : public QObject
{
    Q_OBJECT
public:
    // What a recording is made with: an MPEG-4 file of AAC-LC audio.
    struct Settings
    {
        QString path;
        int bitRate = 128000;
        int sampleRate = 44100;
        int channels = 2;
        // The voice-call filters stay off: a recording keeps the sound as it was.
        bool autoGain = false;
        bool echoCancel = false;
        bool noiseSuppress = false;
    };

    using Factory = std::function<AudioRecorder*(QObject* parent)>;

    explicit AudioRecorder(QObject* parent = nullptr) : QObject(parent) {}

    // There is an input device to record from.
    virtual bool hasInput() const = 0;
    // Starts recording into `settings.path` (replacing a file there); fails with the cause.
    virtual Expected<void> start(const Settings& settings) = 0;
    virtual bool isRecording() const = 0;
    // Ends the recording and closes its file; nothing when none runs.
    virtual void stop() = 0;

    // A recorder of the installed implementation, or nullptr when none is installed.
    static AudioRecorder* create(QObject* parent);
    static void installFactory(Factory factory);

Q_SIGNALS:
    // The recording failed after it had started.
    void errorOccurred(const QString& message);
};
