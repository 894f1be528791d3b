// The speech route of the local service: the application's own request body, each voice the service
// speaks, speeds and sample rates, and the requests it refuses. The MP3 replies are read back frame by
// frame and their length held against the synthesizer's own output for the same text.

#include "LocalServiceFixture.h"
#include "LocalSynthesizer.h"
#include "Mp3Frames.h"
#include "ServerTestUtil.h"
#include "SpeechHandlers.h"
#include "TempHome.h"
#include "service/ServiceSettings.h"
#include "speech/LanguageExamples.h"
#include "speech/LocalVoices.h"
#include "speech/TTSPlayer.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <httplib.h>

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <regex>

// Outside the unnamed namespace, so that the printer finds it beside the voice's own type.
void PrintTo(const LocalVoice& voice, std::ostream* os)
{
    *os << voice.id;
}

namespace {

// 70 bytes of plain ASCII, so it can be cut at any byte without splitting a character.
const std::string kSentence = "The quick brown fox jumps over the lazy dog near the quiet river bank.";

struct SpeechAnswer
{
    // Stays 0 when no HTTP reply came at all, which no expected status matches.
    int httpStatus = 0;
    Json body;
    std::string retryAfter;
    // The decoded `data` when it is Base64 text.
    std::optional<std::string> mp3;
};

// Reads the first line of the token file in the service's data directory; a missing file gives an
// empty token, and the authorized calls then fail.
std::string tokenOf(const LocalServiceFixture& service)
{
    std::ifstream in(service.dataDir() + "/" + SpeechHandlers::kTokenFile);
    std::string token;
    std::getline(in, token);
    return token;
}

SpeechAnswer speak(int port, const std::string& body, const std::string& authorization)
{
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30, 0);
    httplib::Headers headers;
    // An empty string sends no header at all, which differs from a header holding `Bearer;` with
    // nothing after it. The refusal table covers both.
    if (!authorization.empty()) headers.emplace("Authorization", authorization);
    SpeechAnswer got;
    const auto res = client.Post(SpeechHandlers::kPath, headers, body, "application/json");
    if (!res) return got;
    got.httpStatus = res->status;
    got.body = parseJson(res->body);
    got.retryAfter = res->get_header_value("Retry-After");
    if (got.body.is_object() && got.body.contains("data") && got.body["data"].is_string()) {
        // Strict decoding leaves `mp3` unset on a stray character; lenient decoding would skip it
        // and hand on altered audio.
        const auto decoded = QByteArray::fromBase64Encoding(
            QByteArray::fromStdString(got.body["data"].get<std::string>()), QByteArray::AbortOnBase64DecodingErrors);
        if (decoded) got.mp3 = decoded.decoded.toStdString();
    }
    return got;
}

// The body the application sends, as its speech player builds it.
Json appBody(const std::string& text, const std::string& voice)
{
    return parseJson(
        TTSPlayer::httpRequestBody(ServiceSettings{}, QString::fromStdString(text), QString::fromStdString(voice)));
}

// Gives a voice text in its own language where the examples have its locale, and the English
// sentence otherwise.
std::string greetingOf(const char* locale)
{
    for (const LanguageExample& row : LanguageExamples::rows())
        if (row.code == QLatin1String(locale)) return row.example.toStdString();
    return kSentence;
}

// The members' order matters: `token` is read from the data directory of `service`, so the service
// must be constructed first.
class LocalSpeechService : public testing::Test
{
protected:
    SpeechAnswer post(const Json& body) { return speak(service.port(), body.dump(), "Bearer;" + token); }
    LocalServiceFixture service;
    std::string token = tokenOf(service);
};

// The MP3 decodes to frames alone at `rate`, and lasts as long as the synthesizer's own samples plus the
// encoder's delay and last frame (at most three frames of 1152 samples).
void expectSpokenAs(const SpeechAnswer& answer, int rate, const LocalSynthesizer::Pcm& pcm)
{
    // A failed ASSERT leaves this function only; the calling test carries on after it.
    ASSERT_EQ(answer.httpStatus, 200) << answer.body.dump();
    EXPECT_EQ(answer.body.value("result_code", 0), 1);
    ASSERT_TRUE(answer.mp3);
    const Mp3Frames frames = Mp3Frames::read(*answer.mp3);
    ASSERT_TRUE(frames.valid);
    EXPECT_EQ(frames.sampleRate, rate);
    // Lengths are compared in seconds because the synthesizer's rate and the MP3's may differ. For
    // example, 48000 samples at 24000 Hz last 2 s, and the MP3 may then last from 2 s to 2 + 3456
    // / 24000 = 2.144 s. At 8000 Hz the same three frames allow 0.432 s.
    const double spoken = double(pcm.samples.size()) / pcm.sampleRate;
    EXPECT_GE(frames.seconds(), spoken);
    EXPECT_LE(frames.seconds(), spoken + 3 * 1152.0 / rate);
}

class LocalSpeechVoices : public LocalSpeechService, public testing::WithParamInterface<LocalVoice>
{
};

TEST_P(LocalSpeechVoices, SpeaksTheVoicesLanguageAsMp3OfTheDefaultRate)
{
    const LocalVoice& voice = GetParam();
    const std::string text = greetingOf(voice.locale);
    // The reference is synthesized directly with the voice's language and sex, so a service that
    // picked another voice of clearly different length would fall outside the bounds.
    const auto pcm = LocalSynthesizer::speak(text, voice.language, voice.female, 1.0);
    ASSERT_TRUE(pcm);
    expectSpokenAs(post(appBody(text, voice.id)), 24000, *pcm);
}

INSTANTIATE_TEST_SUITE_P(Table, LocalSpeechVoices,
                         testing::ValuesIn(LocalVoices::all().begin(), LocalVoices::all().end()),
                         [](const testing::TestParamInfo<LocalVoice>& info) {
                             // GoogleTest wants unique names without punctuation:
                             // `BV001_streaming` becomes `BV001streaming`. Two ids differing only
                             // in the removed characters would collide.
                             return std::regex_replace(info.param.id, std::regex("[^A-Za-z0-9]"), "");
                         });

TEST_F(LocalSpeechService, TheDefaultVoicesSpeakMandarinAndEnglish)
{
    const auto mandarin = LocalVoices::find("BV001_streaming");
    const auto english = LocalVoices::find("BV503_streaming");
    ASSERT_TRUE(mandarin && english);
    EXPECT_STREQ(mandarin->language, "cmn");
    EXPECT_STREQ(english->language, "en-us");
    // Another voice is another recording of the same text.
    const auto female = post(appBody(kSentence, "BV503_streaming"));
    const auto male = post(appBody(kSentence, "BV504_streaming"));
    ASSERT_TRUE(female.mp3 && male.mp3);
    // Length alone could not show that the second voice was used, so the recordings' bytes are
    // compared.
    EXPECT_NE(*female.mp3, *male.mp3);
}

struct OptionCase
{
    const char* name;
    double speed;
    int rate;
    size_t textBytes; // 0: the sentence
};

void PrintTo(const OptionCase& c, std::ostream* os)
{
    *os << c.name;
}

class LocalSpeechOptions : public LocalSpeechService, public testing::WithParamInterface<OptionCase>
{
};

TEST_P(LocalSpeechOptions, HonoursSpeedAndSampleRate)
{
    const OptionCase& c = GetParam();
    std::string text = kSentence;
    // Whole sentences are joined by spaces until the wanted size is reached, then cut to it. For
    // 2024 bytes that takes 29 sentences, 29 * 70 + 28 = 2058 bytes, of which the last 34 are
    // dropped.
    while (c.textBytes > 0 && text.size() < c.textBytes)
        text += " " + kSentence;
    if (c.textBytes > 0) text.resize(c.textBytes);
    Json body = appBody(text, "BV503_streaming");
    body["audio"]["speed_ratio"] = c.speed;
    body["audio"]["rate"] = c.rate;
    // The reference takes the case's speed but not its rate: speed changes the spoken length,
    // whereas the sample rate must leave it unchanged.
    const auto pcm = LocalSynthesizer::speak(text, "en-us", true, c.speed);
    ASSERT_TRUE(pcm);
    expectSpokenAs(post(body), c.rate, *pcm);
}

// The rows reach the accepted ends: speeds 0.2 and 3.0, and a text of exactly `kMaxTextBytes`. The
// refusals below hold their counterparts, such as speed 3.5 and a text one byte longer.
INSTANTIATE_TEST_SUITE_P(Table, LocalSpeechOptions,
                         testing::Values(OptionCase{"normal", 1.0, 24000, 0}, OptionCase{"half", 0.5, 24000, 0},
                                         OptionCase{"double", 2.0, 24000, 0}, OptionCase{"slowest", 0.2, 24000, 0},
                                         OptionCase{"fastest", 3.0, 24000, 0}, OptionCase{"rate8k", 1.0, 8000, 0},
                                         OptionCase{"rate16k", 1.0, 16000, 0}, OptionCase{"rate22k", 1.0, 22050, 0},
                                         OptionCase{"rate44k", 1.0, 44100, 0}, OptionCase{"rate48k", 1.3, 48000, 0},
                                         OptionCase{"longestAppRequest", 1.0, 24000, 2024},
                                         OptionCase{"atTheCap", 1.0, 16000, SpeechHandlers::kMaxTextBytes}),
                         [](const testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

TEST_F(LocalSpeechService, AHigherSpeedRatioIsAShorterRecording)
{
    // Larger than any real recording, so the first speed passes and sets the mark for the next.
    double last = 1e9;
    for (const double speed : {0.5, 1.0, 1.5, 2.5}) {
        SCOPED_TRACE(speed);
        Json body = appBody(kSentence, "BV503_streaming");
        body["audio"]["speed_ratio"] = speed;
        const auto answer = post(body);
        ASSERT_TRUE(answer.mp3);
        const double seconds = Mp3Frames::read(*answer.mp3).seconds();
        // Length should fall roughly as 1 / speed, so the steps shrink it to about 0.5, 0.67 and
        // 0.6 of the previous one. Demanding less than 0.85 leaves room for the encoder's fixed
        // padding, yet fails if the ratio is ignored.
        EXPECT_LT(seconds, last * 0.85);
        last = seconds;
    }
}

enum class Auth { Right, Wrong, None, NoBearer, Empty };

// A row alters the application's valid body in one place, so the refusal can be put down to that
// change. An empty `change` leaves the body as it is, and `raw` replaces it altogether, for text
// that a Json value could not produce.
struct RefusalCase
{
    const char* name;
    Auth auth;
    // Changes the application's body; the text is the body's whole text when `raw` is set.
    std::function<void(Json&)> change;
    const char* raw;
    int httpStatus;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class LocalSpeechRefusals : public LocalSpeechService, public testing::WithParamInterface<RefusalCase>
{
};

TEST_P(LocalSpeechRefusals, AnswerWithoutAudio)
{
    const RefusalCase& c = GetParam();
    Json body = appBody(kSentence, "BV001_streaming");
    if (c.change) c.change(body);
    std::string authorization;
    switch (c.auth) {
    case Auth::Right:
        authorization = "Bearer;" + token;
        break;
    case Auth::Wrong:
        // The reversed token keeps the length and characters of the real one but can never equal
        // it: in the 16_15 shape the underscore sits at index 16 of 32 characters, and after
        // reversal at index 15.
        authorization = "Bearer;" + std::string(token.rbegin(), token.rend());
        break;
    case Auth::None:
        break;
    case Auth::NoBearer:
        authorization = token;
        break;
    case Auth::Empty:
        authorization = "Bearer;";
        break;
    }
    const auto answer = speak(service.port(), c.raw ? std::string(c.raw) : body.dump(), authorization);
    EXPECT_EQ(answer.httpStatus, c.httpStatus);
    ASSERT_TRUE(answer.body.is_object());
    // The envelope repeats the HTTP status as its code, so a reader of either sees the same
    // refusal.
    EXPECT_EQ(answer.body.value("result_code", 0), c.httpStatus);
    EXPECT_FALSE(answer.body.value("result_info", std::string()).empty());
    // What the speech player reads as a failed fetch.
    EXPECT_TRUE(answer.body.contains("data") && answer.body["data"].is_null());
}

// One byte over the text cap.
const std::string kTooLongText(SpeechHandlers::kMaxTextBytes + 1, 'a');
// Goes into an extra member, `pad`, while the text stays valid, so the refusal comes from the
// body's size and not from the text.
const std::string kOverBody(SpeechHandlers::kMaxBodyBytes + 10, ' ');

// The row with a wrong token and a malformed body expects 401, which fixes the order:
// authorization is judged before the body. Sizes over a cap give 413, other bad content 400. The
// rate in `hugeRate` is 2^32 + 24000, which would turn into the accepted 24000 if it were narrowed
// to 32 bits before the check.
INSTANTIATE_TEST_SUITE_P(
    Table, LocalSpeechRefusals,
    testing::Values(
        RefusalCase{"wrongToken", Auth::Wrong, {}, nullptr, 401},
        RefusalCase{"noAuthorization", Auth::None, {}, nullptr, 401},
        RefusalCase{"tokenWithoutBearer", Auth::NoBearer, {}, nullptr, 401},
        RefusalCase{"emptyToken", Auth::Empty, {}, nullptr, 401},
        RefusalCase{"wrongTokenAndMalformedBody", Auth::Wrong, {}, "{", 401},
        RefusalCase{"emptyText", Auth::Right, [](Json& b) { b["request"]["text"] = ""; }, nullptr, 400},
        RefusalCase{"blankText", Auth::Right, [](Json& b) { b["request"]["text"] = " \n\t "; }, nullptr, 400},
        RefusalCase{"overLongText", Auth::Right, [](Json& b) { b["request"]["text"] = kTooLongText; }, nullptr, 413},
        RefusalCase{"bodyOverItsCap", Auth::Right, [](Json& b) { b["pad"] = kOverBody; }, nullptr, 413},
        RefusalCase{"notJson", Auth::Right, {}, "voice=BV001&text=hi", 400},
        RefusalCase{"truncatedJson", Auth::Right, {}, R"({"audio":{"voice_type":"BV001_streaming")", 400},
        RefusalCase{"jsonArray", Auth::Right, {}, "[1,2]", 400},
        RefusalCase{"noAudio", Auth::Right, [](Json& b) { b.erase("audio"); }, nullptr, 400},
        RefusalCase{"textNotAString", Auth::Right, [](Json& b) { b["request"]["text"] = 42; }, nullptr, 400},
        RefusalCase{"unknownVoice", Auth::Right, [](Json& b) { b["audio"]["voice_type"] = "BV999_streaming"; }, nullptr,
                    400},
        RefusalCase{"cloudVoiceName", Auth::Right, [](Json& b) { b["audio"]["voice_type"] = "zh-CN-XiaoxiaoNeural"; },
                    nullptr, 400},
        RefusalCase{"notMp3", Auth::Right, [](Json& b) { b["audio"]["encoding"] = "wav"; }, nullptr, 400},
        RefusalCase{"oddRate", Auth::Right, [](Json& b) { b["audio"]["rate"] = 12345; }, nullptr, 400},
        RefusalCase{"rateAsText", Auth::Right, [](Json& b) { b["audio"]["rate"] = "24000"; }, nullptr, 400},
        RefusalCase{"hugeRate", Auth::Right, [](Json& b) { b["audio"]["rate"] = 4294991296LL; }, nullptr, 400},
        RefusalCase{"speedTooHigh", Auth::Right, [](Json& b) { b["audio"]["speed_ratio"] = 3.5; }, nullptr, 400},
        RefusalCase{"speedZero", Auth::Right, [](Json& b) { b["audio"]["speed_ratio"] = 0; }, nullptr, 400}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(LocalSpeechToken, IsMadeOnceAndKeptAcrossStarts)
{
    QTemporaryDir dir;
    // The data directory is passed to both fixtures and lies in `dir`, which outlives them, so the
    // second start finds what the first one wrote.
    const std::string data = dir.filePath(QStringLiteral("service")).toStdString();
    std::string first;
    {
        LocalServiceFixture service({}, {}, data);
        first = tokenOf(service);
        // A mismatch prints the token's length, not the token.
        EXPECT_TRUE(std::regex_match(first, std::regex("[A-Za-z0-9]{16}_[A-Za-z0-9]{15}"))) << first.size();
        EXPECT_EQ(speak(service.port(), appBody("hi", "BV503_streaming").dump(), "Bearer;" + first).httpStatus, 200);
    }
    // The first service has left its scope by now, so this is a restart on the same data and not
    // two services sharing it.
    LocalServiceFixture again({}, {}, data);
    EXPECT_EQ(tokenOf(again), first);
    // Matching files alone would not show that the restarted service accepts the token, so it is
    // used for a call as well.
    EXPECT_EQ(speak(again.port(), appBody("hi", "BV503_streaming").dump(), "Bearer;" + first).httpStatus, 200);
}

TEST_F(LocalSpeechService, ManyCallsAtOnceNeverHoldUpSignIn)
{
    // Each long enough to keep the synthesizer busy while the others queue behind it.
    const std::string text = std::string(2000, 'a').replace(0, kSentence.size(), kSentence);
    // Futures from `std::async` wait in their destructors, so even an ASSERT that leaves the test
    // early joins the calls before the fixture they use is destroyed.
    std::vector<std::future<SpeechAnswer>> calls;
    for (int i = 0; i < 8; ++i) {
        // The added digit makes the eight texts differ; each has 2001 bytes, because the sentence
        // overwrote the first 70 of the 2000 letters instead of adding to them.
        Json body = appBody(text + std::to_string(i), "BV503_streaming");
        calls.push_back(std::async(std::launch::async, [this, body] { return post(body); }));
    }
    // Signs in before any speech reply is collected, while the calls may still be running or
    // queued.
    service.signIn(kPhone);
    int spoken = 0;
    for (auto& call : calls) {
        const SpeechAnswer answer = call.get();
        // Being turned away is a valid answer under load, provided that it says when to try again.
        if (answer.httpStatus == 503) {
            EXPECT_EQ(answer.retryAfter, "1");
            continue;
        }
        ASSERT_EQ(answer.httpStatus, 200);
        ASSERT_TRUE(answer.mp3 && Mp3Frames::read(*answer.mp3).valid);
        ++spoken;
    }
    // Up to seven of the eight calls may be turned away; without this check a service refusing
    // them all would pass.
    EXPECT_GE(spoken, 1);
}

class LocalSpeechSettings : public TempHome
{
protected:
    void TearDown() override
    {
        // These variables are process-wide, and a speech host left behind would steer the settings
        // in later tests.
        for (const char* name : kVariables)
            qunsetenv(name);
        TempHome::TearDown();
    }
    static constexpr const char* kVariables[] = {"MORVANE_TTS_HOST", "MORVANE_TTS_TOKEN", "MORVANE_LOCAL_SERVICE_URL",
                                                 "MORVANE_LOCAL_TTS_TOKEN"};
};

TEST_F(LocalSpeechSettings, AChosenSpeechHostWinsOverTheLocalService)
{
    // Host and token are chosen as a pair. In `chosenHost` the local token is passed over for
    // `chosen_t`, while in `localTokenOverAStrayToken` a token without its host loses to the local
    // pair. A local address without a token, or a token without an address, leaves host and token
    // empty and `ttsLocal` false.
    const struct
    {
        const char* name;
        const char* chosenHost;
        const char* preferenceHost;
        const char* chosenToken;
        const char* localUrl;
        const char* localToken;
        const char* host;
        const char* token;
        bool local;
    } cases[] = {
        {"localAlone", "", "", "", "http://127.0.0.1:5000/", "local_t", "http://127.0.0.1:5000/", "local_t", true},
        {"localTokenOverAStrayToken", "", "", "stray", "http://127.0.0.1:5000/", "local_t", "http://127.0.0.1:5000/",
         "local_t", true},
        {"chosenHost", "https://speech.example", "", "chosen_t", "http://127.0.0.1:5000/", "local_t",
         "https://speech.example", "chosen_t", false},
        {"preferenceHost", "", "https://pref.example", "chosen_t", "http://127.0.0.1:5000/", "local_t",
         "https://pref.example", "chosen_t", false},
        {"serviceWithoutSpeechToken", "", "", "", "http://127.0.0.1:5000/", "", "", "", false},
        {"noService", "", "", "", "", "local_t", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qputenv("MORVANE_TTS_HOST", c.chosenHost);
        qputenv("MORVANE_TTS_TOKEN", c.chosenToken);
        qputenv("MORVANE_LOCAL_SERVICE_URL", c.localUrl);
        qputenv("MORVANE_LOCAL_TTS_TOKEN", c.localToken);
        // Written in every row, so that a host stored by `preferenceHost` does not carry over into
        // the rows after it.
        ASSERT_TRUE(preferences().setString(QStringLiteral("ttsServiceHost"), QString::fromUtf8(c.preferenceHost)));
        const ServiceSettings settings = ServiceSettings::load(&preferences());
        EXPECT_EQ(settings.ttsHost.toStdString(), c.host);
        EXPECT_EQ(settings.ttsToken.toStdString(), c.token);
        EXPECT_EQ(settings.ttsLocal, c.local);
    }
}

} // namespace
