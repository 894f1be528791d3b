/*
 * Fetches the cloud voice list and turns text into audio over HTTP. A successful initialise must
 * come first, since it builds the base address that requests are joined to. Both requests then go
 * through send, which returns at once and later hands over the finished reply; bodyOf turns that
 * into a body or an error, and the caller's callback receives either one as an Expected. Replies
 * are read whole into memory, hence the size limits.
 */
#include "AzureSpeechClient.h"

#include "common/Json.h"
#include "common/Log.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

constexpr qint64 kMaxVoiceListBytes = 16LL * 1024 * 1024;
constexpr qint64 kMaxAudioBytes = 32LL * 1024 * 1024;

// Text and attribute values of the SSML document: & < > " as HTML escapes them, and the apostrophe.
QString xmlEscaped(const QString& text)
{
    // toHtmlEscaped leaves the apostrophe alone. It is replaced afterwards so that the ampersand
    // of the new entity is not escaped again: it's & co becomes it&apos;s &amp; co.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&apos;"));
}

QString textOf(const Json& object, const char* key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

QStringList textsOf(const Json& object, const char* key)
{
    QStringList out;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return out;
    // Items that are not strings are skipped and do not fail the voice.
    for (const Json& item : *it)
        if (item.is_string()) out.append(QString::fromStdString(item.get<std::string>()));
    return out;
}

// Accepts the rate as a number or as text: 24000 and "24000" both give 24000. A missing or
// unreadable rate gives 0, which does not reject the voice.
int sampleRateOf(const Json& object)
{
    const auto it = object.find("SampleRateHertz");
    if (it == object.end()) return 0;
    if (it->is_number_integer()) return it->get<int>();
    return it->is_string() ? QString::fromStdString(it->get<std::string>()).toInt() : 0;
}

// Reads the reply once it has finished: the body when the exchange succeeded, else the reason.
Expected<QByteArray> bodyOf(QNetworkReply* reply, qint64 maxBytes)
{
    // Without an HTTP response the attribute is empty and reads as 0, so a failed connection is
    // reported as "status 0" with Qt's error text.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300)
        return Error{1, QStringLiteral("status %1: %2").arg(status).arg(reply->errorString())};
    bool tooLarge = false;
    QByteArray body = ReplyUtil::readCapped(reply, maxBytes, &tooLarge);
    if (tooLarge) return Error{1, QStringLiteral("the answer is too large")};
    return body;
}

} // namespace

AzureSpeechClient::AzureSpeechClient(CloudSpeechConfig config, QObject* parent)
    : QObject(parent), m_config(std::move(config)), m_client(new QNetworkAccessManager(this))
{
}

Expected<void> AzureSpeechClient::initialise()
{
    // Cleared first, so that a failed second initialisation leaves the client refusing requests
    // instead of using a half-changed address.
    m_ready = false;
    if (m_config.key.isEmpty()) return Error{1, QStringLiteral("no subscription key is set")};
    QString host = m_config.host.trimmed();
    // The region matters only when no host is given; the key is required in both cases.
    if (host.isEmpty()) {
        if (m_config.region.isEmpty()) return Error{1, QStringLiteral("no region is set")};
        host = QStringLiteral("https://%1.tts.speech.microsoft.com").arg(m_config.region);
    }
    // The request paths begin with a slash and are appended as plain text, so trailing slashes
    // would double up.
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    m_base = QUrl(host, QUrl::StrictMode);
    // An address without a scheme, such as "localhost", parses as a mere path with an empty host
    // and is refused here.
    if (!m_base.isValid() || m_base.host().isEmpty() || m_base.scheme().isEmpty())
        return Error{1, QStringLiteral("the service address is not valid")};
    m_ready = true;
    return success();
}

QByteArray AzureSpeechClient::ssml(const CloudVoice& voice, const QString& text)
{
    // The three values go into one arg call because chained calls would search text already
    // inserted: a spoken text containing "%1" would then be altered.
    return QStringLiteral("<speak version=\"1.0\" xmlns=\"http://www.w3.org/2001/10/synthesis\" xml:lang=\"%1\">"
                          "<voice name=\"%2\"><prosody rate=\"1.5\">%3</prosody></voice></speak>")
        .arg(xmlEscaped(voice.locale), xmlEscaped(voice.shortName), xmlEscaped(text))
        .toUtf8();
}

Expected<QList<CloudVoice>> AzureSpeechClient::parseVoiceList(const QByteArray& body)
{
    const Json list = parseJson(body);
    // An empty array counts as an error too, so a success holds at least one voice.
    if (!list.is_array() || list.empty()) return Error{1, QStringLiteral("the answer is not a list of voices")};
    QList<CloudVoice> voices;
    voices.reserve(qsizetype(list.size()));
    for (const Json& item : list) {
        if (!item.is_object()) return Error{1, QStringLiteral("the answer is not a list of voices")};
        CloudVoice voice;
        voice.name = textOf(item, "Name");
        voice.displayName = textOf(item, "DisplayName");
        voice.localName = textOf(item, "LocalName");
        voice.shortName = textOf(item, "ShortName");
        voice.gender = textOf(item, "Gender");
        voice.locale = textOf(item, "Locale");
        voice.voiceType = textOf(item, "VoiceType");
        voice.styles = textsOf(item, "StyleList");
        voice.roles = textsOf(item, "RolePlayList");
        voice.sampleRateHertz = sampleRateOf(item);
        // The SSML document names the voice by these two values, so a voice lacking either could
        // not be spoken. One such entry fails the whole list.
        if (voice.shortName.isEmpty() || voice.locale.isEmpty())
            return Error{1, QStringLiteral("a voice has no short name or locale")};
        voices.append(std::move(voice));
    }
    return voices;
}

void AzureSpeechClient::send(QObject* context, const QString& path, const QByteArray* body, OnFinished onFinished,
                             OnRefused onRefused)
{
    // Without a context the client itself bounds the callback's life.
    if (!context) context = this;
    if (!m_ready) {
        // Queued so that the refusal arrives after send has returned, as a network answer does,
        // and is dropped if the context is destroyed first.
        QMetaObject::invokeMethod(
            context,
            [onRefused] {
                onRefused(Error{1, QStringLiteral("the cloud voice service is not initialised")});
            },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(QUrl(m_base.toString() + path));
    request.setRawHeader("Ocp-Apim-Subscription-Key", m_config.key.toUtf8());
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Morvane/" MORVANE_VERSION));
    QNetworkReply* reply = nullptr;
    // The pointer is read only during this call, so a caller may pass the address of a local
    // document; its presence is what selects POST over GET.
    if (body) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/ssml+xml"));
        request.setRawHeader("X-Microsoft-OutputFormat", kOutputFormat);
        reply = m_client->post(request, *body);
    } else {
        reply = m_client->get(request);
    }
    ReplyUtil::applyTimeouts(reply, m_config.timeouts);
    ReplyUtil::bindToContext(reply, context);
    connect(reply, &QNetworkReply::finished, context, [reply, onFinished] {
        // The reply is still emitting its signal, so it cannot be deleted outright. deleteLater
        // waits for the event loop, which leaves it valid for onFinished.
        reply->deleteLater();
        onFinished(reply);
    });
}

void AzureSpeechClient::listVoices(QObject* context, OnVoices done)
{
    send(
        context, QString::fromLatin1(kVoicesPath), nullptr,
        [done](QNetworkReply* reply) {
            const Expected<QByteArray> body = bodyOf(reply, kMaxVoiceListBytes);
            done(body ? parseVoiceList(*body) : Expected<QList<CloudVoice>>(body.error()));
        },
        [done](const Error& error) { done(error); });
}

void AzureSpeechClient::synthesise(QObject* context, const CloudVoice& voice, const QString& text, OnAudio done)
{
    const QByteArray document = ssml(voice, text);
    send(
        context, QString::fromLatin1(kSynthesisPath), &document,
        [done](QNetworkReply* reply) {
            const Expected<QByteArray> audio = bodyOf(reply, kMaxAudioBytes);
            // A successful status with an empty body becomes an error, so a success always carries
            // some bytes.
            if (audio && audio->isEmpty())
                done(Error{1, QStringLiteral("the answer holds no audio")});
            else
                done(audio);
        },
        [done](const Error& error) { done(error); });
}
