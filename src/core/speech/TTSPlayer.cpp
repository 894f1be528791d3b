/*
 * Turns text into MP3 recordings and plays them. play() and getVoiceBytes() share one path: work
 * out the cache file, settle the cloud voice if that engine is chosen, use the cached file if
 * present, check the length, and only then fetch. play() stores what it fetched and plays it from
 * the file, whereas getVoiceBytes() hands the bytes over. Results reach the caller through the
 * event loop, never inside the call itself, and m_stopped carries a stop() across to a fetch that
 * finishes later.
 */
#include "TTSPlayer.h"

#include "common/AudioPlayer.h"
#include "common/CryptoUtil.h"
#include "common/Json.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "service/Preferences.h"
#include "speech/SpeechCache.h"
#include "speech/SpeechNotice.h"
#include "speech/VoiceListStore.h"

#include <QFile>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// A Base64 MP3 of a text within the limits is well under a megabyte.
constexpr qint64 kMaxSpeechReplyBytes = 32LL * 1024 * 1024;

Error failure(const char* message)
{
    return Error{1, QString::fromUtf8(message)};
}

std::optional<QUrl> httpEndpoint(QString host)
{
    host = host.trimmed();
    if (!host.contains(QLatin1String("://"))) host.prepend(QLatin1String("https://"));
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    QUrl url(host + QString::fromLatin1(TTSPlayer::kHttpPath), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    return url;
}

// The recording inside the service's answer: `data` as strict Base64, decoding to MP3.
Expected<QByteArray> audioFromReply(const QByteArray& body)
{
    const Json reply = parseJson(body);
    if (!reply.is_object()) return Error{1, QStringLiteral("the answer is not a JSON object")};
    const auto data = reply.find("data");
    if (data == reply.end() || !data->is_string()) return Error{1, QStringLiteral("the answer holds no audio")};
    // The default decoding skips invalid characters and would return damaged audio as if it were
    // good; this option makes it fail instead.
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(data->get<std::string>()),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return Error{1, QStringLiteral("the audio is not Base64")};
    if (decoded.decoded.isEmpty() || !SpeechCache::looksLikeMp3(decoded.decoded))
        return Error{1, QStringLiteral("the audio is not MP3")};
    return decoded.decoded;
}

} // namespace

SpeechServices& SpeechServices::shared()
{
    static SpeechServices services;
    return services;
}

TTSPlayer::TTSPlayer(QObject* parent) : TTSPlayer(SpeechServices::shared(), parent) {}

// The services are copied, so settings changed in the shared instance afterwards do not reach a
// player that already exists. Pointers inside the copy still refer to the same objects, which must
// outlive the player.
TTSPlayer::TTSPlayer(const SpeechServices& services, QObject* parent)
    : QObject(parent), timeouts(services.timeouts), m_services(services),
      m_voices(services.voices ? services.voices : &VoiceListStore::instance()), m_player(AudioPlayer::create(this)),
      m_client(new QNetworkAccessManager(this))
{
    // Without an audio player the object still fetches and caches; only startPlayback() then
    // fails.
    if (!m_player) {
        qCWarning(lcSpeech) << "no audio player is installed";
        return;
    }
    connect(m_player, &AudioPlayer::durationChanged, this, [this](qint64 ms) { m_duration = ms; });
    connect(m_player, &AudioPlayer::positionChanged, this, [this](qint64 ms) {
        m_position = ms;
        // The duration may be unknown or zero at first, and no progress is reported until it is
        // positive. Position 1500 of 6000 ms reports 0.25.
        if (onProgress && m_duration && *m_duration > 0) onProgress(double(ms) / double(*m_duration));
    });
    connect(m_player, &AudioPlayer::completed, this, [this] {
        if (onProgress) onProgress(1.0);
    });
}

TTSPlayer::~TTSPlayer()
{
    for (const QPointer<QNetworkReply>& reply : std::as_const(m_replies)) {
        if (!reply) continue;
        // abort() emits finished at once. Without disconnecting first, the handler would run
        // during destruction and change m_replies while this loop walks it.
        reply->disconnect(this);
        reply->abort();
    }
}

void TTSPlayer::later(std::function<void()> fn)
{
    // Queued on this object, so the function runs from the event loop after the current call has
    // returned, and is dropped if the player is destroyed before then.
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void TTSPlayer::tooLong()
{
    Notices::current().toast(QString::fromUtf8(kTooLongToast));
}

void TTSPlayer::stopForNewRequest()
{
    if (m_player && m_player->state() == AudioPlayer::State::Playing) m_player->stop();
    m_stopped = false;
}

// Keeps two outcomes apart: callers turn `off` into an error, but treat a missing voice as a
// success with nothing to play or return.
TTSPlayer::CloudChoice TTSPlayer::chooseCloudVoice(const QString& voice) const
{
    if (!m_services.cloud || !m_services.cloud->ready()) {
        SpeechNotice::unconfigured();
        return {std::nullopt, true};
    }
    return {m_voices->findByShortName(voice), false};
}

Expected<TTSPlayer::CacheEntry> TTSPlayer::cacheEntry(const QString& text, const QString& voice) const
{
    auto folder = SpeechCache::folder();
    const std::optional<QString> name = SpeechCache::fileName(text, voice);
    if (!folder || !name) {
        qCWarning(lcSpeech).noquote() << "speech cache:"
                                      << (folder ? QStringLiteral("the voice id is not a plain name")
                                                 : folder.error().message);
        // The cause is only logged; callers replace this message with their own text for the user.
        return Error{1, QStringLiteral("no cache file")};
    }
    return CacheEntry{*folder, *name, *folder + QLatin1Char('/') + *name};
}

void TTSPlayer::play(SpeechEngine engine, const QString& voice, OnPlayed done)
{
    auto finish = [this, done](const Expected<void>& result) {
        if (done) later([done, result] { done(result); });
    };
    if (!text) {
        finish(success());
        return;
    }
    stopForNewRequest();
    const QString spoken = *text;
    const Expected<CacheEntry> entry = cacheEntry(spoken, voice);
    if (!entry) {
        finish(failure(kFetchFailed));
        return;
    }
    std::optional<CloudVoice> cloudVoice;
    if (engine == SpeechEngine::Cloud) {
        // Comes before the cache check, so a recording already cached is not played either when
        // the cloud service is off or the voice is not listed.
        const CloudChoice choice = chooseCloudVoice(voice);
        if (choice.off || !choice.voice) {
            finish(choice.off ? Expected<void>(failure(kFetchFailed)) : success());
            return;
        }
        cloudVoice = choice.voice;
    }
    if (QFile::exists(entry->path)) {
        startPlayback(entry->path, finish);
        return;
    }
    // Counts UTF-8 bytes, not characters: 341 Chinese characters of three bytes make 1023 and
    // pass, 342 make 1026 and do not. A cached recording has already returned above, whatever the
    // length of its text.
    if (spoken.toUtf8().size() > kPlayLimitBytes) {
        tooLong();
        finish(failure(kTooLong));
        return;
    }
    const CacheEntry cache = *entry;
    fetch(engine, spoken, voice, cloudVoice, [this, cache, finish](const Expected<QByteArray>& audio) {
        if (!audio) {
            finish(failure(kFetchFailed));
            return;
        }
        if (const Expected<void> stored = SpeechCache::store(cache.folder, cache.name, *audio); !stored) {
            qCWarning(lcSpeech).noquote() << "speech cache:" << stored.error().message;
            finish(failure(kFetchFailed));
            return;
        }
        if (!QFile::exists(cache.path)) {
            finish(failure(kPlayFailed));
            return;
        }
        // Checked after storing, so a stopped request still leaves its recording for the next
        // call.
        if (m_stopped) {
            finish(success());
            return;
        }
        startPlayback(cache.path, finish);
    });
}

void TTSPlayer::getVoiceBytes(const QString& text, SpeechEngine engine, const QString& voice, OnBytes done)
{
    auto finish = [this, done](const Expected<std::optional<QByteArray>>& result) {
        if (done) later([done, result] { done(result); });
    };
    stopForNewRequest();
    const Expected<CacheEntry> entry = cacheEntry(text, voice);
    if (!entry) {
        finish(failure(kFetchFailed));
        return;
    }
    if (QFile::exists(entry->path)) {
        // A cached file that cannot be read ends in an error; it is not fetched again.
        const Expected<QByteArray> cached = SpeechCache::read(entry->path);
        if (!cached) qCWarning(lcSpeech).noquote() << "speech cache:" << cached.error().message;
        finish(cached ? Expected<std::optional<QByteArray>>(std::optional<QByteArray>(*cached))
                      : Expected<std::optional<QByteArray>>(failure(kFetchFailed)));
        return;
    }
    std::optional<CloudVoice> cloudVoice;
    // The limit depends on the engine: 400 three-byte characters are 1200 bytes, which the HTTP
    // service's 2024 allows and the cloud service's 1024 does not.
    qsizetype limit = kHttpBytesLimit;
    if (engine == SpeechEngine::Cloud) {
        const CloudChoice choice = chooseCloudVoice(voice);
        if (choice.off || !choice.voice) {
            finish(choice.off ? Expected<std::optional<QByteArray>>(failure(kFetchFailed))
                              : std::optional<QByteArray>());
            return;
        }
        cloudVoice = choice.voice;
        limit = kCloudBytesLimit;
    }
    if (text.toUtf8().size() > limit) {
        tooLong();
        finish(failure(kTooLong));
        return;
    }
    fetch(engine, text, voice, cloudVoice, [finish](const Expected<QByteArray>& audio) {
        if (audio)
            finish(std::optional<QByteArray>(*audio));
        else
            finish(failure(kFetchFailed));
    });
}

void TTSPlayer::stop()
{
    // Set even when nothing is playing, because a running play() fetch reads it on completion. The
    // next request clears it.
    m_stopped = true;
    if (m_player) m_player->stop();
}

void TTSPlayer::fetch(SpeechEngine engine, const QString& text, const QString& voice,
                      const std::optional<CloudVoice>& cloudVoice, OnFetched done)
{
    if (engine != SpeechEngine::Cloud) {
        fetchHttp(text, voice, std::move(done));
        return;
    }
    // Relies on both callers having gone through chooseCloudVoice() for this engine, which
    // guarantees a client and a voice here.
    m_services.cloud->synthesise(this, *cloudVoice, text, [done](const Expected<QByteArray>& audio) {
        if (!audio) {
            qCWarning(lcSpeech).noquote() << "cloud speech failed:" << audio.error().message;
            // The bytes are checked here as well as in store(), since getVoiceBytes() passes them
            // on without storing them.
            done(audio);
        } else if (!SpeechCache::looksLikeMp3(*audio)) {
            qCWarning(lcSpeech) << "cloud speech answered with bytes that are not MP3";
            done(Error{1, QStringLiteral("the audio is not MP3")});
        } else {
            done(audio);
        }
    });
}

QByteArray TTSPlayer::httpRequestBody(const ServiceSettings& settings, const QString& text, const QString& voice)
{
    Json body = Json::object();
    body["app"]["appid"] = settings.ttsAppId.toStdString();
    // A fixed word; the real token travels only in the Authorization header that fetchHttp() sets.
    body["app"]["token"] = "access_token";
    body["app"]["cluster"] = "volcano_tts";
    body["user"]["uid"] = settings.ttsUserId.toStdString();
    Json& audio = body["audio"];
    audio["voice_type"] = voice.toStdString();
    audio["encoding"] = "mp3";
    audio["compression_rate"] = 1;
    audio["rate"] = 24000;
    audio["speed_ratio"] = 1.0;
    audio["volume_ratio"] = 1.0;
    audio["pitch_ratio"] = 1.0;
    Json& request = body["request"];
    // Built from text and voice alone, so repeating a request repeats its id.
    request["reqid"] = (QStringLiteral("id-") + CryptoUtil::generateMd5(text) + QLatin1Char('-') + voice).toStdString();
    request["text"] = text.toStdString();
    request["text_type"] = "plain";
    request["operation"] = "query";
    request["pure_english_opt"] = "1";
    return QByteArray::fromStdString(body.dump());
}

void TTSPlayer::fetchHttp(const QString& text, const QString& voice, OnFetched done)
{
    const ServiceSettings& settings = m_services.settings;
    // The host is only parsed when the credentials are set; either gap leads to the same notice
    // and error.
    const std::optional<QUrl> url = settings.hasTtsCredentials() ? httpEndpoint(settings.ttsHost) : std::nullopt;
    if (!url) {
        qCWarning(lcSpeech) << "the HTTP speech service is not configured";
        SpeechNotice::unconfigured();
        later([done] { done(Error{1, QStringLiteral("not configured")}); });
        return;
    }
    QNetworkRequest request(*url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // The service expects exactly "Bearer;" before the token.
    request.setRawHeader("Authorization", QByteArray("Bearer;") + settings.ttsToken.toUtf8());
    QNetworkReply* reply = m_client->post(request, httpRequestBody(settings, text, voice));
    ReplyUtil::applyTimeouts(reply, timeouts);
    m_replies.append(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, done] {
        // The reply is still emitting its signal and is read below, so it may only be deleted
        // later, from the event loop.
        reply->deleteLater();
        m_replies.removeAll(reply);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        bool tooLarge = false;
        const QByteArray body = ReplyUtil::readCapped(reply, kMaxSpeechReplyBytes, &tooLarge);
        // Starts as the network error and is replaced only after a clean 2xx answer. The status is
        // 0 when no HTTP response arrived.
        Expected<QByteArray> audio = Error{1, reply->errorString()};
        if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300)
            audio = tooLarge ? Expected<QByteArray>(Error{1, QStringLiteral("the answer is too large")})
                             : audioFromReply(body);
        if (!audio) qCWarning(lcSpeech).noquote() << "speech service failed: status" << status << audio.error().message;
        done(audio);
    });
}

void TTSPlayer::startPlayback(const QString& path, const OnPlayed& done)
{
    if (!m_player) {
        done(failure(kPlayFailed));
        return;
    }
    qCInfo(lcSpeech).noquote() << "play" << path;
    // The old duration must go before the new source loads, or the first positions would be
    // divided by the previous recording's length.
    m_duration.reset();
    m_position.reset();
    m_player->setSource(path);
    // Read at each start, so a changed speed applies from the next playback on.
    const double rate =
        m_services.preferences ? m_services.preferences->getDouble(QStringLiteral("ttsSpeed")).value_or(1.0) : 1.0;
    m_player->setPlaybackRate(rate);
    m_player->play();
    // Reports that playback was started, not that it ended; the end shows only through onProgress.
    done(success());
}
