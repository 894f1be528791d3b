#pragma once

#include "common/Expected.h"
#include "common/StoredValues.h"
#include "common/net/ReplyUtil.h"
#include "service/ServiceSettings.h"
#include "speech/CloudSpeechClient.h"
#include "speech/LanguageExamples.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class AudioPlayer;
class Preferences;
class QNetworkAccessManager;
class QNetworkReply;
class VoiceListStore;

// What every speech player uses. The start-up fills the shared instance; tests hand their own.
struct SpeechServices
{
    ServiceSettings settings;
    // For "ttsSpeed"; 1.0 without one.
    const Preferences* preferences = nullptr;
    CloudSpeechClient* cloud = nullptr;
    // The run's list when null.
    VoiceListStore* voices = nullptr;
    FetchTimeouts timeouts;

    static SpeechServices& shared();
};

// Speaks a text with one of two engines: 1 (any engine but 2), the HTTP speech service that answers
// with Base64 MP3, and 2, the cloud voice service. Every recording is kept in the speech cache, so a
// text is fetched once per voice. Each screen that reads aloud owns one player; a player that goes
// away during a fetch is never called back.
class TTSPlayer : public QObject
{
    Q_OBJECT
public:
    using OnProgress = std::function<void(double)>;
    using OnPlayed = std::function<void(const Expected<void>&)>;
    // nullopt: engine 2 has no voice of that name.
    using OnBytes = std::function<void(const Expected<std::optional<QByteArray>>&)>;

    static constexpr qsizetype kPlayLimitBytes = 1024;
    static constexpr qsizetype kHttpBytesLimit = 2024;
    static constexpr qsizetype kCloudBytesLimit = 1024;
    static constexpr const char* kHttpPath = "/api/v1/tts";
    static constexpr const char* kTooLongToast = "内容过长，暂不支持";
    static constexpr const char* kTooLong = "500字以上内容暂不支持朗读";
    static constexpr const char* kFetchFailed = "音频获取失败";
    static constexpr const char* kPlayFailed = "音频播放失败";

    explicit TTSPlayer(QObject* parent = nullptr);
    explicit TTSPlayer(const SpeechServices& services, QObject* parent = nullptr);
    ~TTSPlayer() override;

    // Receives position ÷ duration while playing and exactly 1.0 at the end.
    OnProgress onProgress;
    // What play speaks; nothing happens without it.
    std::optional<QString> text;
    FetchTimeouts timeouts;

    // Speaks `text` with `voice` of `engine`. `done` follows once playback has started (or was
    // skipped: stopped meanwhile, or an engine-2 voice not in the list), or with an error whose
    // message is one of the texts above.
    void play(SpeechEngine engine, const QString& voice, OnPlayed done = {});
    // The MP3 bytes of `text`, from the cache or fetched; never plays and never writes the cache.
    void getVoiceBytes(const QString& text, SpeechEngine engine, const QString& voice, OnBytes done);
    // Stops playback; a fetch still running stores its recording but does not play it.
    void stop();

    AudioPlayer* audioPlayer() const { return m_player; }

    static const QList<LanguageExample>& languageExamples() { return LanguageExamples::rows(); }
    // The JSON body of the HTTP speech service for `text` and `voice`.
    static QByteArray httpRequestBody(const ServiceSettings& settings, const QString& text, const QString& voice);

private:
    using OnFetched = std::function<void(const Expected<QByteArray>&)>;

    struct CacheEntry
    {
        QString folder;
        QString name;
        QString path;
    };

    // Engine 2's voice for a call: `off` when the cloud service is not usable (the notice is shown),
    // no voice when the list has none of that name.
    struct CloudChoice
    {
        std::optional<CloudVoice> voice;
        bool off;
    };

    // The cache file of a text and voice (logs why there is none).
    Expected<CacheEntry> cacheEntry(const QString& text, const QString& voice) const;
    CloudChoice chooseCloudVoice(const QString& voice) const;
    void stopForNewRequest();
    void fetch(SpeechEngine engine, const QString& text, const QString& voice,
               const std::optional<CloudVoice>& cloudVoice, OnFetched done);
    void fetchHttp(const QString& text, const QString& voice, OnFetched done);
    void startPlayback(const QString& path, const OnPlayed& done);
    void later(std::function<void()> fn);
    void tooLong();

    SpeechServices m_services;
    VoiceListStore* m_voices;
    AudioPlayer* m_player;
    QNetworkAccessManager* m_client;
    QList<QPointer<QNetworkReply>> m_replies;
    std::optional<qint64> m_duration;
    std::optional<qint64> m_position;
    bool m_stopped = false;
};
