#pragma once

#include "common/net/ReplyUtil.h"
#include "speech/CloudSpeechClient.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Where the cloud voice service is and how to reach it; all settings.
struct CloudSpeechConfig
{
    QString region = QStringLiteral("southeastasia");
    QString key;
    // Replaces https://<region>.tts.speech.microsoft.com (tests point it at a local server).
    QString host;
    FetchTimeouts timeouts;
};

// The cloud voice service (Microsoft Azure Speech) over its public REST interface: the voice list
// and synthesis to 16 kHz mono MP3.
class AzureSpeechClient : public QObject, public CloudSpeechClient
{
    Q_OBJECT
public:
    static constexpr const char* kVoicesPath = "/cognitiveservices/voices/list";
    static constexpr const char* kSynthesisPath = "/cognitiveservices/v1";
    static constexpr const char* kOutputFormat = "audio-16khz-32kbitrate-mono-mp3";

    explicit AzureSpeechClient(CloudSpeechConfig config, QObject* parent = nullptr);

    Expected<void> initialise() override;
    bool ready() const override { return m_ready; }
    // The service's address once initialised.
    const QUrl& baseUrl() const { return m_base; }
    void listVoices(QObject* context, OnVoices done) override;
    void synthesise(QObject* context, const CloudVoice& voice, const QString& text, OnAudio done) override;

    // The SSML document for `text` spoken by `voice` at 1.5 times its rate; every value escaped.
    static QByteArray ssml(const CloudVoice& voice, const QString& text);
    // The service's voice list; anything that is not a non-empty list of voices is an error.
    static Expected<QList<CloudVoice>> parseVoiceList(const QByteArray& body);

private:
    using OnFinished = std::function<void(QNetworkReply*)>;
    using OnRefused = std::function<void(const Error&)>;

    // Sends a GET, or a POST of the SSML `body`, and hands the finished reply to `onFinished` while
    // `context` lives. Before a successful initialisation nothing is sent and `onRefused` follows.
    void send(QObject* context, const QString& path, const QByteArray* body, OnFinished onFinished,
              OnRefused onRefused);

    CloudSpeechConfig m_config;
    QUrl m_base;
    bool m_ready = false;
    QNetworkAccessManager* m_client;
};
