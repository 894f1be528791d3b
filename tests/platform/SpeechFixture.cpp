/*
 * Builds the speech services around one fake server and turns callback calls into ones that wait
 * and return a result. Setup fills the HTTP speech settings, then builds the cloud client and
 * voice store; players are made from that services record afterwards. Helpers compute the cache
 * paths the tests expect, and teardown searches the captured log for credentials.
 */
#include "SpeechFixture.h"

#include "common/AppState.h"
#include "common/CryptoUtil.h"
#include "service/FileService.h"

void SpeechFixture::SetUp()
{
    TempHome::SetUp();
    services.settings.ttsHost = fake.baseUrl();
    services.settings.ttsToken = QString::fromLatin1(kToken);
    services.settings.ttsAppId = QString::fromLatin1(kAppId);
    services.settings.ttsUserId = QString::fromLatin1(kUserId);
    services.preferences = &preferences();
    useCloudKey(QString::fromLatin1(kKey));
}

void SpeechFixture::TearDown()
{
    const QStringList secrets = {QString::fromLatin1(kToken), QString::fromLatin1(kAppId), QString::fromLatin1(kUserId),
                                 QString::fromLatin1(kKey)};
    for (const QString& line : log.lines())
        for (const QString& secret : secrets)
            EXPECT_FALSE(line.contains(secret)) << "a log line holds a credential: " << line.toStdString();
    TempHome::TearDown();
}

void SpeechFixture::useCloudKey(const QString& key, FetchTimeouts timeouts)
{
    // The services record only points at the client and store, so its pointers are cleared before
    // either is destroyed. The store goes first because it was given the client.
    services.cloud = nullptr;
    services.voices = nullptr;
    store.reset();
    cloud = std::make_unique<AzureSpeechClient>(
        CloudSpeechConfig{.key = key, .host = fake.baseUrl(), .timeouts = timeouts});
    store = std::make_unique<VoiceListStore>(cloud.get());
    services.cloud = cloud.get();
    services.voices = store.get();
    // The flag lives in a process-wide instance, so without this reset an earlier client's attempt
    // would count for the new one.
    AppState::instance().azureTtsInited = false;
}

std::unique_ptr<TTSPlayer> SpeechFixture::makePlayer()
{
    return std::make_unique<TTSPlayer>(services);
}

void SpeechFixture::loadVoices(const Json& voices)
{
    fake.reply("GET", FakeSpeechPaths::kVoiceList, FakeReply::voiceList(voices));
    bool loaded = false;
    store->reload(nullptr, [&] { loaded = true; });
    // A failed ASSERT leaves this function only; the calling test goes on.
    ASSERT_TRUE(waitFor([&] { return loaded; }));
}

Expected<void> SpeechFixture::playAndWait(TTSPlayer& player, SpeechEngine engine, const QString& voice)
{
    std::optional<Expected<void>> result;
    player.play(engine, voice, [&](const Expected<void>& r) { result = r; });
    EXPECT_TRUE(waitFor([&] { return result.has_value(); }));
    // If the wait runs out, the caller gets this error instead of an empty optional.
    return result.value_or(Error{1, QStringLiteral("no answer")});
}

Expected<std::optional<QByteArray>> SpeechFixture::bytesAndWait(TTSPlayer& player, const QString& text,
                                                                SpeechEngine engine, const QString& voice)
{
    std::optional<Expected<std::optional<QByteArray>>> result;
    player.getVoiceBytes(text, engine, voice, [&](const Expected<std::optional<QByteArray>>& r) { result = r; });
    EXPECT_TRUE(waitFor([&] { return result.has_value(); }));
    return result.value_or(Error{1, QStringLiteral("no answer")});
}

QString SpeechFixture::cacheFolder() const
{
    return FileService::join(homePath(), QStringLiteral("support/content_play_cache"));
}

QStringList SpeechFixture::cacheEntries() const
{
    QStringList all;
    for (const QString& name : QDir(cacheFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot))
        all.append(name);
    // Files under .partial are listed with that prefix, so a leftover there also fails a check for
    // an empty cache.
    const QString partial = FileService::join(cacheFolder(), QStringLiteral(".partial"));
    for (const QString& name : QDir(partial).entryList(QDir::Files | QDir::NoDotAndDotDot))
        all.append(QStringLiteral(".partial/") + name);
    return all;
}

QString SpeechFixture::cachePath(const QString& text, const QString& voice) const
{
    // The voice is part of the name, so one text read by two voices has two files.
    return FileService::join(cacheFolder(),
                             CryptoUtil::generateMd5(text) + QLatin1Char('_') + voice + QStringLiteral(".mp3"));
}

std::vector<LoggedRequest> SpeechFixture::requestsTo(const char* path) const
{
    std::vector<LoggedRequest> out;
    for (const LoggedRequest& r : fake.requests())
        if (r.path == path) out.push_back(r);
    return out;
}

QString SpeechFixture::textOfBytes(int bytes)
{
    // U+8BED takes three bytes in UTF-8 and one-byte letters fill the rest: 1025 gives 341 * 3 +
    // 2.
    return QString(bytes / 3, QChar(0x8BED)) + QString(bytes % 3, QLatin1Char('a'));
}
