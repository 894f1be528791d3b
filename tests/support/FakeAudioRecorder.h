#pragma once

#include "common/AudioRecorder.h"

#include <QList>
#include <QPointer>
#include <QString>

// A scripted recorder: it writes a small file where a recording starts and reports what the test
// sets (an input or none, a refusal at start, an error while recording).
class FakeAudioRecorder : public AudioRecorder
{
    Q_OBJECT
public:
    using AudioRecorder::AudioRecorder;

    bool hasInput() const override { return input; }
    Expected<void> start(const Settings& settings) override;
    bool isRecording() const override { return m_recording; }
    void stop() override;

    // Fails the running recording with `message`, as a device that goes away does.
    void fail(const QString& message);

    bool input = true;
    // A start fails with this message when set.
    QString refuseWith;
    QList<Settings> starts;
    int stops = 0;

private:
    bool m_recording = false;
};

// Installs a factory of fake recorders for its lifetime; `configure` prepares each one made.
class FakeAudioRecorders
{
public:
    FakeAudioRecorders();
    ~FakeAudioRecorders();

    FakeAudioRecorder* last() const { return made.isEmpty() ? nullptr : made.last().data(); }

    bool input = true;
    QString refuseWith;
    QList<QPointer<FakeAudioRecorder>> made;
};
