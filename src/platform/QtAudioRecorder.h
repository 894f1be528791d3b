#pragma once

#include "common/AudioRecorder.h"

class QAudioInput;
class QMediaCaptureSession;
class QMediaRecorder;

// The recorder over Qt Multimedia: the default input into an MPEG-4 file with AAC audio.
class QtAudioRecorder : public AudioRecorder
{
    Q_OBJECT
public:
    explicit QtAudioRecorder(QObject* parent = nullptr);
    ~QtAudioRecorder() override;

    bool hasInput() const override;
    Expected<void> start(const Settings& settings) override;
    bool isRecording() const override;
    void stop() override;

    // The installed media backend can write AAC audio into an MPEG-4 file.
    static bool canEncodeAacInMpeg4();
    // Makes every AudioRecorder::create use this implementation.
    static void install();

private:
    QMediaCaptureSession* m_session;
    QAudioInput* m_input = nullptr;
    QMediaRecorder* m_recorder;
    bool m_started = false;
};
