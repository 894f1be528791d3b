#pragma once

#include "AzureSpeechClient.h"
#include "FakeAudioPlayer.h"
#include "FakeService.h"
#include "LogCapture.h"
#include "RecordingNotices.h"
#include "SilentMp3.h"
#include "TempHome.h"
#include "Wait.h"
#include "speech/TTSPlayer.h"
#include "speech/VoiceListStore.h"

#include <QDir>

#include <memory>
#include <optional>

// A home, the fake service as both speech services, fake audio players and a capture of every log
// line, which must never hold a credential.
class SpeechFixture : public TempHome
{
protected:
    static constexpr const char* kToken = "Tk7Qp2Lm9Xv4Rb8Nc1Wd6Hs3Jf5Gy_0a";
    static constexpr const char* kAppId = "8093715264";
    static constexpr const char* kUserId = "morvane-uid-5521";
    static constexpr const char* kKey = "4f0c9e2b7a6d18355e9bc02f7d4a61e8";

    void SetUp() override;
    void TearDown() override;

    // A cloud client (and its store) with `key`, pointed at the fake.
    void useCloudKey(const QString& key, FetchTimeouts timeouts = {});
    std::unique_ptr<TTSPlayer> makePlayer();
    // Serves `voices` as the cloud voice list and loads it into the store.
    void loadVoices(const Json& voices);

    Expected<void> playAndWait(TTSPlayer& player, SpeechEngine engine, const QString& voice);
    Expected<std::optional<QByteArray>> bytesAndWait(TTSPlayer& player, const QString& text, SpeechEngine engine,
                                                     const QString& voice);

    QString cacheFolder() const;
    QStringList cacheEntries() const;
    QString cachePath(const QString& text, const QString& voice) const;
    std::vector<LoggedRequest> requestsTo(const char* path) const;

    // A text of exactly `bytes` UTF-8 bytes, mostly three-byte characters.
    static QString textOfBytes(int bytes);

    FakeService fake;
    FakeAudioPlayers players;
    RecordingNotices notices;
    LogCapture log;
    std::unique_ptr<AzureSpeechClient> cloud;
    std::unique_ptr<VoiceListStore> store;
    SpeechServices services;
};
