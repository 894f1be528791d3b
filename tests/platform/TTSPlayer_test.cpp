/*
 * Tests the speech player against the fake server and fake audio players: what it sends, caches
 * and plays, and which error it reports. A test sets the server's replies, makes a player, starts
 * a play or bytes call and waits, then reads the logged requests, the cache folder and the last
 * audio player. The fixture gives both engines a good reply, which the failure table replaces.
 * Cloud tests that expect a request load a voice list first, since a voice missing from it ends
 * the call quietly. Length limits and failures run as tables over both engines.
 */
#include "QtPrinters.h"
#include "SpeechFixture.h"
#include "TestFiles.h"
#include "common/AppState.h"
#include "common/CryptoUtil.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

// Table rows live outside the unnamed namespace so that their printer is found.
struct SpeechLimitCase
{
    const char* name;
    bool bytesCall; // getVoiceBytes instead of play
    SpeechEngine engine;
    // Length in UTF-8 bytes, not in characters.
    int textBytes;
    // True when a cache file for this text and voice is written before the call.
    bool cached;
    bool accepted;
};

// GoogleTest finds this overload through the argument's type; without it a failing row would be
// shown as the raw bytes of the struct.
void PrintTo(const SpeechLimitCase& c, std::ostream* os)
{
    *os << c.name;
}

struct SpeechFailureCase
{
    const char* name;
    SpeechEngine engine;
    FakeReply reply;
};

void PrintTo(const SpeechFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

namespace {

constexpr SpeechEngine kHttp = SpeechEngine::Http;
constexpr SpeechEngine kCloud = SpeechEngine::Cloud;
const QString kHttpVoice = QStringLiteral("BV001_streaming");
const QString kCloudVoice = QStringLiteral("en-US-JennyNeural");

// Success becomes an empty string, so a test can compare one value for either outcome.
QString errorOf(const Expected<void>& r)
{
    return r ? QString() : r.error().message;
}

// Gives both speech endpoints a good reply before each test. The HTTP reply carries silentMp3()
// and the cloud reply silentMp3(2), and later checks on files and bytes expect the content that
// belongs to the engine used.
class TTSPlayerTest : public SpeechFixture
{
protected:
    void SetUp() override
    {
        SpeechFixture::SetUp();
        fake.reply("POST", FakeSpeechPaths::kHttpSpeech, FakeReply::speechAudio(silentMp3().toStdString()));
        fake.reply("POST", FakeSpeechPaths::kSynthesis, FakeReply::audio(silentMp3(2).toStdString()));
    }
};

TEST_F(TTSPlayerTest, HttpEngineSendsTheExactBodyAndPlaysTheDecodedAudio)
{
    auto player = makePlayer();
    player->text = QStringLiteral("你好 \"world\"");
    ASSERT_TRUE(playAndWait(*player, kHttp, kHttpVoice).ok());

    const auto sent = requestsTo(FakeSpeechPaths::kHttpSpeech);
    ASSERT_EQ(sent.size(), 1u);
    // A semicolon, with no space, separates Bearer from the token, and the comparison is exact.
    EXPECT_EQ(sent[0].header("Authorization"), std::string("Bearer;") + kToken);
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
    const std::string md5 = CryptoUtil::generateMd5(*player->text).toStdString();
    // The body is compared as one string, so the order of the keys and the spacing count as well
    // as the values. The reqid joins the MD5 of the text and the voice, while the text itself goes
    // out as UTF-8 with its quotes escaped.
    EXPECT_EQ(sent[0].body,
              std::string(R"({"app":{"appid":")") + kAppId +
                  R"(","token":"access_token","cluster":"volcano_tts"},"user":{"uid":")" + kUserId +
                  R"("},"audio":{"voice_type":"BV001_streaming","encoding":"mp3","compression_rate":1,"rate":24000,)"
                  R"("speed_ratio":1.0,"volume_ratio":1.0,"pitch_ratio":1.0},"request":{"reqid":"id-)" +
                  md5 +
                  R"(-BV001_streaming","text":"你好 \"world\"","text_type":"plain","operation":"query",)"
                  R"("pure_english_opt":"1"}})");

    // The audio player is handed the path of the cache file, so the fetched audio must be stored
    // before playback starts.
    const QString file = cachePath(*player->text, kHttpVoice);
    EXPECT_EQ(readFile(file), silentMp3());
    FakeAudioPlayer* audio = players.last();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->sourcesPlayed, QStringList{file});
    EXPECT_EQ(audio->rates, QList<double>{1.0});
    EXPECT_EQ(audio->state(), AudioPlayer::State::Playing);
}

TEST_F(TTSPlayerTest, SecondPlayComesFromTheCacheAtTheStoredSpeedAndAnotherVoiceMakesAnotherFile)
{
    auto player = makePlayer();
    player->text = QStringLiteral("same text");
    ASSERT_TRUE(playAndWait(*player, kHttp, kHttpVoice).ok());
    // The speed changes between two plays of the same text. The second rate of 1.5 shows that the
    // preference is read again, and the single request shows that speed is no part of the cache
    // key.
    ASSERT_TRUE(preferences().setDouble(QStringLiteral("ttsSpeed"), 1.5).ok());
    ASSERT_TRUE(playAndWait(*player, kHttp, kHttpVoice).ok());
    EXPECT_EQ(requestsTo(FakeSpeechPaths::kHttpSpeech).size(), 1u);
    FakeAudioPlayer* audio = players.last();
    EXPECT_EQ(audio->rates, (QList<double>{1.0, 1.5}));
    // The second play stopped the first one's playback before it began.
    EXPECT_EQ(audio->stops, 1);

    ASSERT_TRUE(playAndWait(*player, kHttp, QStringLiteral("BV503_streaming")).ok());
    EXPECT_EQ(requestsTo(FakeSpeechPaths::kHttpSpeech).size(), 2u);
    // The count covers .partial too, so exactly two entries also means that no unfinished file was
    // left behind.
    EXPECT_EQ(cacheEntries().size(), 2);
    EXPECT_TRUE(QFile::exists(cachePath(QStringLiteral("same text"), QStringLiteral("BV503_streaming"))));
}

TEST_F(TTSPlayerTest, CloudEngineSendsEscapedSsmlWithTheLastMatchingVoice)
{
    // Two entries share the voice name but differ in locale, with en-GB before en-US. The en-US
    // expected in xml:lang below therefore shows that the last match wins; the first would give
    // en-GB.
    Json voices = Json::array();
    voices.push_back(fakeCloudVoice("zh-CN-XiaoxiaoNeural", "zh-CN"));
    voices.push_back(fakeCloudVoice(kCloudVoice.toStdString(), "en-GB"));
    voices.push_back(fakeCloudVoice(kCloudVoice.toStdString(), "en-US"));
    loadVoices(voices);
    auto player = makePlayer();
    player->text = QStringLiteral(R"(a < b & "c")");
    ASSERT_TRUE(playAndWait(*player, kCloud, kCloudVoice).ok());

    const auto sent = requestsTo(FakeSpeechPaths::kSynthesis);
    ASSERT_EQ(sent.size(), 1u);
    // The characters <, & and the double quotes must arrive as entities, since a bare < or & would
    // break the XML. The prosody rate is 1.5 although this test stores no speed.
    EXPECT_EQ(sent[0].body, R"(<speak version="1.0" xmlns="http://www.w3.org/2001/10/synthesis" xml:lang="en-US">)"
                            R"(<voice name="en-US-JennyNeural"><prosody rate="1.5">a &lt; b &amp; &quot;c&quot;)"
                            R"(</prosody></voice></speak>)");
    EXPECT_EQ(sent[0].header("Ocp-Apim-Subscription-Key"), kKey);
    EXPECT_EQ(sent[0].header("Content-Type"), "application/ssml+xml");
    EXPECT_EQ(sent[0].header("X-Microsoft-OutputFormat"), "audio-16khz-32kbitrate-mono-mp3");
    EXPECT_FALSE(sent[0].header("User-Agent").value_or("").empty());
    EXPECT_EQ(readFile(cachePath(*player->text, kCloudVoice)), silentMp3(2));
    EXPECT_EQ(players.last()->sourcesPlayed.size(), 1);
}

TEST_F(TTSPlayerTest, CloudVoiceMissingFromTheListEndsQuietly)
{
    loadVoices(Json::array({fakeCloudVoice("zh-CN-XiaoxiaoNeural", "zh-CN")}));
    auto player = makePlayer();
    player->text = QStringLiteral("hello");
    // A voice that is not in the list counts as success, not as an error: the play ends without
    // audio, and the bytes call returns an empty optional. Callers must therefore check the
    // optional even when the result is ok.
    EXPECT_TRUE(playAndWait(*player, kCloud, kCloudVoice).ok());
    const auto bytes = bytesAndWait(*player, QStringLiteral("hello"), kCloud, kCloudVoice);
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(*bytes, std::nullopt);
    EXPECT_TRUE(requestsTo(FakeSpeechPaths::kSynthesis).empty());
    EXPECT_TRUE(players.last()->sourcesPlayed.isEmpty());
    EXPECT_TRUE(notices.toasts.isEmpty());
}

TEST_F(TTSPlayerTest, NoTextDoesNothing)
{
    // The text is left unset here. The play must still call back, with success, or the wait would
    // run out.
    auto player = makePlayer();
    EXPECT_TRUE(playAndWait(*player, kHttp, kHttpVoice).ok());
    EXPECT_EQ(fake.requestCount(), 0u);
    EXPECT_TRUE(players.last()->sourcesPlayed.isEmpty());
}

class TTSPlayerLimits : public TTSPlayerTest, public testing::WithParamInterface<SpeechLimitCase>
{
};

TEST_P(TTSPlayerLimits, LongTextsAreRefusedOnlyWithoutACacheFile)
{
    const SpeechLimitCase& c = GetParam();
    // Without this list a cloud row would end quietly with success and no request, which would
    // hide whether the length was accepted.
    loadVoices(Json::array({fakeCloudVoice(kCloudVoice.toStdString(), "en-US")}));
    const QString voice = c.engine == kCloud ? kCloudVoice : kHttpVoice;
    const QString text = textOfBytes(c.textBytes);
    // Confirms that the helper hits the exact byte length, on which the rows depend. A text of
    // 1025 bytes has only 343 characters, so a limit counted in characters would not refuse it.
    ASSERT_EQ(text.toUtf8().size(), c.textBytes);
    if (c.cached) {
        ASSERT_TRUE(QDir().mkpath(cacheFolder()));
        QFile file(cachePath(text, voice));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed when it goes out of scope at the end of this block,
        // before the player looks for it.
        file.write(silentMp3(3));
    }
    auto player = makePlayer();
    QString error;
    if (c.bytesCall) {
        const auto bytes = bytesAndWait(*player, text, c.engine, voice);
        if (bytes) {
            const QByteArray expected = c.cached ? silentMp3(3) : (c.engine == kCloud ? silentMp3(2) : silentMp3());
            // An empty optional turns into an empty array here, so a quiet end without audio fails
            // the comparison too.
            EXPECT_EQ(bytes->value_or(QByteArray()), expected);
        }
        error = bytes ? QString() : bytes.error().message;
    } else {
        player->text = text;
        error = errorOf(playAndWait(*player, c.engine, voice));
        EXPECT_EQ(players.last()->sourcesPlayed.size(), c.accepted ? 1 : 0);
    }
    // Both endpoints are added up, so a request sent to the wrong one is counted as well.
    const size_t fetched =
        requestsTo(FakeSpeechPaths::kHttpSpeech).size() + requestsTo(FakeSpeechPaths::kSynthesis).size();
    if (c.accepted) {
        EXPECT_EQ(error, QString());
        EXPECT_EQ(fetched, c.cached ? 0u : 1u);
        EXPECT_TRUE(notices.toasts.isEmpty());
    } else {
        // A refusal has two different messages: one in the error returned to the caller and one in
        // the toast.
        EXPECT_EQ(error, QStringLiteral("500字以上内容暂不支持朗读"));
        EXPECT_EQ(fetched, 0u);
        EXPECT_EQ(notices.toasts, QStringList{QStringLiteral("内容过长，暂不支持")});
    }
    // getVoiceBytes never writes the cache.
    if (c.bytesCall && !c.cached) {
        EXPECT_TRUE(cacheEntries().isEmpty());
    }
}

// The rows sit on both sides of each limit. For play with either engine, and for cloud bytes, 1024
// passes and 1025 is refused; for HTTP bytes, 2024 passes and 2025 is refused. Each refused length
// appears once more with a cache file and is then accepted, because nothing has to be fetched.
INSTANTIATE_TEST_SUITE_P(Table, TTSPlayerLimits,
                         testing::Values(SpeechLimitCase{"playHttp1024", false, kHttp, 1024, false, true},
                                         SpeechLimitCase{"playHttp1025", false, kHttp, 1025, false, false},
                                         SpeechLimitCase{"playHttp1025Cached", false, kHttp, 1025, true, true},
                                         SpeechLimitCase{"playCloud1024", false, kCloud, 1024, false, true},
                                         SpeechLimitCase{"playCloud1025", false, kCloud, 1025, false, false},
                                         SpeechLimitCase{"playCloud1025Cached", false, kCloud, 1025, true, true},
                                         SpeechLimitCase{"bytesHttp2024", true, kHttp, 2024, false, true},
                                         SpeechLimitCase{"bytesHttp2025", true, kHttp, 2025, false, false},
                                         SpeechLimitCase{"bytesHttp2025Cached", true, kHttp, 2025, true, true},
                                         SpeechLimitCase{"bytesCloud1024", true, kCloud, 1024, false, true},
                                         SpeechLimitCase{"bytesCloud1025", true, kCloud, 1025, false, false},
                                         SpeechLimitCase{"bytesCloud1025Cached", true, kCloud, 1025, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class TTSPlayerFailures : public TTSPlayerTest, public testing::WithParamInterface<SpeechFailureCase>
{
};

TEST_P(TTSPlayerFailures, FailedFetchLeavesNothingInTheCache)
{
    const SpeechFailureCase& c = GetParam();
    // Long enough for the voice list on a busy machine, short enough for two stalls far within the bound below.
    useCloudKey(QString::fromLatin1(kKey), {3000, 3000});
    loadVoices(Json::array({fakeCloudVoice(kCloudVoice.toStdString(), "en-US")}));
    // Replaces the good reply from SetUp for this row's engine only.
    fake.reply("POST", c.engine == kCloud ? FakeSpeechPaths::kSynthesis : FakeSpeechPaths::kHttpSpeech, c.reply);
    auto player = makePlayer();
    // The cloud client was given its own timeouts above. For the HTTP engine, the table's 1500 ms
    // reply comes far later than these 200 ms, so that row fails on time alone although its audio
    // is good.
    player->timeouts = {200, 200};
    player->text = QStringLiteral("hello");
    const QString voice = c.engine == kCloud ? kCloudVoice : kHttpVoice;

    // One clock covers both calls, so in a stalling row the bound has to hold two deadlines.
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(errorOf(playAndWait(*player, c.engine, voice)), QStringLiteral("音频获取失败"));
    // The failed play stored nothing, so this call has to fetch again and meets the same failure.
    const auto bytes = bytesAndWait(*player, QStringLiteral("hello"), c.engine, voice);
    ASSERT_FALSE(bytes.ok());
    EXPECT_EQ(bytes.error().message, QStringLiteral("音频获取失败"));
    EXPECT_LT(elapsed.elapsed(), 20000) << "a stall ends at the fetch's deadline";
    EXPECT_EQ(cacheEntries(), QStringList());
    EXPECT_TRUE(players.last()->sourcesPlayed.isEmpty());
    // A failed fetch reaches the caller as an error only, unlike a text that is too long, which
    // also shows a toast.
    EXPECT_TRUE(notices.toasts.isEmpty());
}

// This helper and the next two take the reply by value and return the changed copy, so a table row
// can wrap a ready-made reply in place.
FakeReply delayed(FakeReply reply, int ms)
{
    reply.delayMs = ms;
    return reply;
}

// A held reply waits for fake.release(), which lets a test stop or destroy a player while its
// request is still open.
FakeReply held(FakeReply reply)
{
    reply.held = true;
    return reply;
}

// The body stays as it was, so a good reply wrapped with 500 can be refused for its status alone.
FakeReply withStatus(FakeReply reply, int status)
{
    reply.status = status;
    return reply;
}

FakeReply speechJson(const Json& body)
{
    return FakeReply::json(body);
}

// The HTTP rows break one layer after another: the connection, the status, the JSON, the data
// field, its base64 and finally the decoded content. In httpDataNotMp3 the base64 is well formed,
// so only a look at the decoded bytes can refuse it. Cloud audio arrives as the plain body, so
// those rows need no JSON or base64 cases.
INSTANTIATE_TEST_SUITE_P(
    Table, TTSPlayerFailures,
    testing::Values(
        SpeechFailureCase{"httpStalls", kHttp, FakeReply::stall()},
        SpeechFailureCase{"httpSlowerThanTheDeadline", kHttp,
                          delayed(FakeReply::speechAudio(silentMp3().toStdString()), 1500)},
        SpeechFailureCase{"httpDropsTheConnection", kHttp, FakeReply::drop()},
        SpeechFailureCase{"httpServerError", kHttp, withStatus(FakeReply::speechAudio(silentMp3().toStdString()), 500)},
        SpeechFailureCase{"httpNoData", kHttp, speechJson(Json{{"code", 3001}, {"message", "invalid"}})},
        SpeechFailureCase{"httpDataNotText", kHttp, speechJson(Json{{"data", 12}})},
        SpeechFailureCase{"httpDataEmpty", kHttp, speechJson(Json{{"data", ""}})},
        SpeechFailureCase{"httpDataNotBase64", kHttp, speechJson(Json{{"data", "SUQz!!not*base64"}})},
        SpeechFailureCase{"httpDataNotMp3", kHttp, speechJson(Json{{"data", "aGVsbG8gd29ybGQ="}})},
        SpeechFailureCase{"httpNotJson", kHttp, FakeReply::raw("<html>bad gateway</html>", 200, "text/html")},
        SpeechFailureCase{"cloudStalls", kCloud, FakeReply::stall()},
        SpeechFailureCase{"cloudDropsTheConnection", kCloud, FakeReply::drop()},
        SpeechFailureCase{"cloudUnauthorised", kCloud, FakeReply::raw("", 401)},
        SpeechFailureCase{"cloudEmptyBody", kCloud, FakeReply::audio("")},
        SpeechFailureCase{"cloudNotMp3", kCloud, FakeReply::audio("<html>quota</html>")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

TEST_F(TTSPlayerTest, UnconfiguredEnginesSendNothingAndSayItOnce)
{
    // Runs both calls on a new player and expects the same error from each. The ASSERT inside
    // returns from the lambda only, so the test itself goes on.
    auto expectOff = [&](SpeechEngine engine, const QString& voice) {
        auto player = makePlayer();
        player->text = QStringLiteral("hello");
        EXPECT_EQ(errorOf(playAndWait(*player, engine, voice)), QStringLiteral("音频获取失败"));
        const auto bytes = bytesAndWait(*player, QStringLiteral("hello"), engine, voice);
        ASSERT_FALSE(bytes.ok());
        EXPECT_EQ(bytes.error().message, QStringLiteral("音频获取失败"));
    };
    // The copy restores the host before the token is cleared, so each HTTP case lacks exactly one
    // setting.
    const SpeechServices configured = services;
    services.settings.ttsHost.clear();
    expectOff(kHttp, kHttpVoice);
    EXPECT_EQ(notices.toasts, QStringList{QStringLiteral("语音服务未配置")});
    services = configured;
    services.settings.ttsToken.clear();
    expectOff(kHttp, kHttpVoice);

    // Without a key the cloud service is initialised once, fails, and is not tried again.
    useCloudKey(QString());
    store->reload();
    store->reload();
    // These reloads are given no callback to wait for, so the test allows a fixed time for both
    // attempts.
    spin(50);
    EXPECT_TRUE(AppState::instance().azureTtsInited);
    // Two reloads leave one log line: the flag set by the first attempt keeps the second from
    // trying.
    EXPECT_EQ(log.lines().filter(QStringLiteral("inti_AzureEerror:")).size(), 1);
    expectOff(kCloud, kCloudVoice);

    EXPECT_EQ(fake.requestCount(), 0u);
    // Three cases with two calls each still leave only the first toast, although each case had its
    // own player, so a new player does not repeat the message.
    EXPECT_EQ(notices.toasts, QStringList{QStringLiteral("语音服务未配置")});
}

TEST_F(TTSPlayerTest, StopDuringAFetchStoresTheFileButPlaysNothingUntilTheNextPlay)
{
    fake.reply("POST", FakeSpeechPaths::kHttpSpeech, held(FakeReply::speechAudio(silentMp3().toStdString())));
    auto player = makePlayer();
    player->text = QStringLiteral("slow");
    std::optional<Expected<void>> result;
    player->play(kHttp, kHttpVoice, [&](const Expected<void>& r) { result = r; });
    // Once the server has the request, the stop is sure to fall during the fetch and not before
    // it.
    ASSERT_TRUE(waitFor([&] { return fake.requestCount() == 1; }));
    player->stop();
    fake.release();
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    // A stopped play still ends as a success and keeps its file; the stop holds back only the
    // playback.
    EXPECT_TRUE(result->ok());
    EXPECT_TRUE(QFile::exists(cachePath(QStringLiteral("slow"), kHttpVoice)));
    FakeAudioPlayer* audio = players.last();
    EXPECT_TRUE(audio->sourcesPlayed.isEmpty());

    // The next play clears the mark and plays from the cache.
    ASSERT_TRUE(playAndWait(*player, kHttp, kHttpVoice).ok());
    EXPECT_EQ(audio->sourcesPlayed.size(), 1);
    EXPECT_EQ(fake.requestCount(), 1u);

    // getVoiceBytes clears the mark too: a play still fetching then plays.
    player->text = QStringLiteral("slow again");
    // Without the reset, the last wait below would end at once on the result of the earlier play.
    result.reset();
    player->play(kHttp, kHttpVoice, [&](const Expected<void>& r) { result = r; });
    ASSERT_TRUE(waitFor([&] { return fake.requestCount() == 2; }));
    player->stop();
    // Asks for the text cached earlier, so it needs no request and can finish while the other
    // fetch is still held. It comes after the stop, so it is this call that lifts the stop for the
    // open play.
    EXPECT_TRUE(bytesAndWait(*player, QStringLiteral("slow"), kHttp, kHttpVoice).ok());
    fake.release();
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    // One playback came from the cached play above and the second from the fetch that was stopped
    // and then allowed again.
    EXPECT_EQ(audio->sourcesPlayed.size(), 2);
}

TEST_F(TTSPlayerTest, OfTwoOverlappingPlaysTheOneThatFinishesLastPlays)
{
    // The reply depends on the text in the request: the first is held and the second is answered
    // at once, so the two plays finish in the reverse of their starting order.
    fake.on("POST", FakeSpeechPaths::kHttpSpeech, [](const LoggedRequest& r) {
        const bool first = Json::parse(r.body)["request"]["text"] == "first";
        FakeReply audio = FakeReply::speechAudio(silentMp3(first ? 1 : 2).toStdString());
        return first ? held(audio) : audio;
    });
    auto player = makePlayer();
    int done = 0;
    player->text = QStringLiteral("first");
    player->play(kHttp, kHttpVoice, [&](const Expected<void>&) { ++done; });
    // The text changes while the first play is still fetching. The two paths compared at the end
    // show that each play keeps the text it started with.
    player->text = QStringLiteral("second");
    player->play(kHttp, kHttpVoice, [&](const Expected<void>&) { ++done; });
    ASSERT_TRUE(waitFor([&] { return done == 1; }));
    fake.release();
    ASSERT_TRUE(waitFor([&] { return done == 2; }));
    FakeAudioPlayer* audio = players.last();
    // The late finisher is not dropped as outdated: it plays after the second and its file remains
    // the current source.
    EXPECT_EQ(audio->sourcesPlayed, (QStringList{cachePath(QStringLiteral("second"), kHttpVoice),
                                                 cachePath(QStringLiteral("first"), kHttpVoice)}));
    EXPECT_EQ(audio->source, cachePath(QStringLiteral("first"), kHttpVoice));
}

TEST_F(TTSPlayerTest, ProgressRisesAndEndsAtExactlyOne)
{
    auto player = makePlayer();
    QList<double> progress;
    player->onProgress = [&](double p) { progress.append(p); };
    player->text = QStringLiteral("progress");
    ASSERT_TRUE(playAndWait(*player, kHttp, kHttpVoice).ok());
    // A position before any length is known reports nothing.
    Q_EMIT players.last()->positionChanged(10);
    // Positions 0, 250, 500 and 999 out of 1000 give 0.0, 0.25, 0.5 and 0.999. None of them gives
    // 1.0, so that last value has to come from the end of playback.
    players.last()->playThrough(1000, {0, 250, 500, 999});
    EXPECT_EQ(progress, (QList<double>{0.0, 0.25, 0.5, 0.999, 1.0}));
    EXPECT_EQ(progress.last(), 1.0);
}

TEST_F(TTSPlayerTest, APlayerDestroyedDuringAFetchIsNeverCalledBack)
{
    loadVoices(Json::array({fakeCloudVoice(kCloudVoice.toStdString(), "en-US")}));
    fake.reply("POST", FakeSpeechPaths::kHttpSpeech, held(FakeReply::speechAudio(silentMp3().toStdString())));
    fake.reply("POST", FakeSpeechPaths::kSynthesis, held(FakeReply::audio(silentMp3().toStdString())));
    int calls = 0;
    for (SpeechEngine engine : {kHttp, kCloud}) {
        SCOPED_TRACE(int(engine));
        // The fake counts requests over the whole test, so each round measures from its own start;
        // otherwise the first round's two would already satisfy the second.
        const size_t before = fake.requestCount();
        auto player = makePlayer();
        player->text = QStringLiteral("gone");
        player->play(engine, engine == kCloud ? kCloudVoice : kHttpVoice, [&](const Expected<void>&) { ++calls; });
        auto bytesPlayer = makePlayer();
        bytesPlayer->getVoiceBytes(QStringLiteral("gone too"), engine, engine == kCloud ? kCloudVoice : kHttpVoice,
                                   [&](const auto&) { ++calls; });
        ASSERT_TRUE(waitFor([&] { return fake.requestCount() == before + 2; }));
        // Both players go while their replies are still held, so the release completes fetches
        // whose owners no longer exist. The pause afterwards gives a stray callback time to raise
        // the count.
        player.reset();
        bytesPlayer.reset();
        fake.release(2);
        spin(250);
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(TTSPlayerTest, GetVoiceBytesStopsPlaybackAndReadsTheCache)
{
    auto player = makePlayer();
    player->text = QStringLiteral("cached");
    ASSERT_TRUE(playAndWait(*player, kHttp, kHttpVoice).ok());
    FakeAudioPlayer* audio = players.last();
    ASSERT_EQ(audio->state(), AudioPlayer::State::Playing);
    // The cached file is replaced with different audio after the play. Getting silentMp3(5) back
    // shows that the call reads the file itself and not bytes remembered from the fetch.
    QFile::remove(cachePath(QStringLiteral("cached"), kHttpVoice));
    QFile rewritten(cachePath(QStringLiteral("cached"), kHttpVoice));
    ASSERT_TRUE(rewritten.open(QIODevice::WriteOnly));
    rewritten.write(silentMp3(5));
    rewritten.close();

    const auto bytes = bytesAndWait(*player, QStringLiteral("cached"), kHttp, kHttpVoice);
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(*bytes, std::optional<QByteArray>(silentMp3(5)));
    // Asking for bytes stops the playback under way, even though the call itself plays nothing.
    EXPECT_EQ(audio->state(), AudioPlayer::State::Stopped);
    EXPECT_EQ(requestsTo(FakeSpeechPaths::kHttpSpeech).size(), 1u);
}

} // namespace
