/*
 * Records the default audio input to a file through a capture session that joins input and
 * recorder. start() checks the device and the codec, configures the recorder and starts it;
 * m_started then bridges the time until the backend reports that it is recording. An error or
 * stop() clears that flag.
 */
#include "QtAudioRecorder.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QUrl>

QtAudioRecorder::QtAudioRecorder(QObject* parent)
    : AudioRecorder(parent), m_session(new QMediaCaptureSession(this)), m_recorder(new QMediaRecorder(this))
{
    m_session->setRecorder(m_recorder);
    connect(m_recorder, &QMediaRecorder::errorOccurred, this, [this](QMediaRecorder::Error, const QString& message) {
        m_started = false;
        Q_EMIT errorOccurred(message);
    });
}

QtAudioRecorder::~QtAudioRecorder()
{
    // Runs while m_recorder still exists; as a child object it is deleted only later, by the
    // QObject base.
    stop();
}

bool QtAudioRecorder::hasInput() const
{
    return !QMediaDevices::audioInputs().isEmpty();
}

bool QtAudioRecorder::canEncodeAacInMpeg4()
{
    QMediaFormat mpeg4(QMediaFormat::MPEG4);
    return mpeg4.supportedAudioCodecs(QMediaFormat::Encode).contains(QMediaFormat::AudioCodec::AAC);
}

Expected<void> QtAudioRecorder::start(const Settings& settings)
{
    if (!hasInput()) return Error{1, QStringLiteral("There is no audio input device")};
    if (!canEncodeAacInMpeg4())
        return Error{1, QStringLiteral("The media backend cannot write AAC audio into MPEG-4 files")};
    // Made at the first start and kept, so later recordings use the same input object.
    if (!m_input) {
        m_input = new QAudioInput(QMediaDevices::defaultAudioInput(), this);
        m_session->setAudioInput(m_input);
    }
    QMediaFormat format(QMediaFormat::MPEG4);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    m_recorder->setMediaFormat(format);
    m_recorder->setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
    m_recorder->setAudioBitRate(settings.bitRate);
    m_recorder->setAudioSampleRate(settings.sampleRate);
    m_recorder->setAudioChannelCount(settings.channels);
    m_recorder->setOutputLocation(QUrl::fromLocalFile(settings.path));
    m_recorder->record();
    // Catches a failure that record() reports at once, before m_started is set; later ones arrive
    // through errorOccurred.
    if (m_recorder->error() != QMediaRecorder::NoError) return Error{1, m_recorder->errorString()};
    m_started = true;
    return {};
}

bool QtAudioRecorder::isRecording() const
{
    // The backend reports its recording state a moment after record(); until an error says else, a
    // started recording records.
    return m_started || m_recorder->recorderState() == QMediaRecorder::RecordingState;
}

void QtAudioRecorder::stop()
{
    m_started = false;
    // The flag is cleared in any case, but the recorder is told to stop only if it isn't stopped
    // already.
    if (m_recorder->recorderState() != QMediaRecorder::StoppedState) m_recorder->stop();
}

void QtAudioRecorder::install()
{
    AudioRecorder::installFactory([](QObject* parent) { return new QtAudioRecorder(parent); });
}
