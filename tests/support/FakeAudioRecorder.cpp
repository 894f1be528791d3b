/*
 * Imitates a recorder by writing a few fixed bytes to the requested path and tracking whether a
 * recording runs. FakeAudioRecorders installs the factory and copies its settings into each
 * recorder when made, so later changes reach only later ones.
 */
#include "FakeAudioRecorder.h"

#include <QFile>

Expected<void> FakeAudioRecorder::start(const Settings& settings)
{
    // Recorded before the refusal check, so refused starts are listed too.
    starts.append(settings);
    if (!refuseWith.isEmpty()) return Error{1, refuseWith};
    QFile file(settings.path);
    if (!file.open(QIODevice::WriteOnly)) return Error{1, file.errorString()};
    file.write("fake m4a");
    m_recording = true;
    return {};
}

void FakeAudioRecorder::stop()
{
    if (!m_recording) return;
    m_recording = false;
    ++stops;
}

void FakeAudioRecorder::fail(const QString& message)
{
    // Cleared before the signal, so a listener sees no running recording and its stop() is not
    // counted.
    m_recording = false;
    Q_EMIT errorOccurred(message);
}

FakeAudioRecorders::FakeAudioRecorders()
{
    AudioRecorder::installFactory([this](QObject* parent) -> AudioRecorder* {
        auto* recorder = new FakeAudioRecorder(parent);
        recorder->input = input;
        recorder->refuseWith = refuseWith;
        made.append(recorder);
        return recorder;
    });
}

FakeAudioRecorders::~FakeAudioRecorders()
{
    AudioRecorder::installFactory({});
}
