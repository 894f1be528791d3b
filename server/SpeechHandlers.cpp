/*
 * Serves one POST route that turns text into MP3 speech and is guarded by a bearer token of its
 * own. addRoute settles that token once through speechToken; each request then passes the token
 * check and the limit on requests in flight before its body is read, so a refused caller costs
 * little. readRequest turns the JSON into a SpeechRequest or a refusal, and synthesize makes the
 * audio. The token and the count live in one SpeechState shared by all requests.
 */
#include "SpeechHandlers.h"

#include "GuardedServer.h"

#include "LocalSynthesizer.h"
#include "Mp3Encoder.h"
#include "ServiceContext.h"
#include "ServiceDispatcher.h"
#include "ServiceLanguage.h"
#include "ServiceUtil.h"
#include "speech/LocalVoices.h"

#include <QByteArray>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <variant>

namespace fs = std::filesystem;

namespace {

inline constexpr const char* kBadToken = "语音令牌无效";
inline constexpr const char* kUnknownVoice = "不支持此音色";
inline constexpr const char* kEmptyText = "朗读内容为空";
inline constexpr const char* kTextTooLong = "朗读内容过长";
inline constexpr const char* kBusy = "语音服务繁忙，请稍后再试";
inline constexpr const char* kSynthFailed = "语音合成失败";

constexpr int kDefaultRate = 24000;
constexpr double kMinSpeed = 0.2;
constexpr double kMaxSpeed = 3.0;

// The token is set before the route is registered and only read afterwards; the count changes from
// concurrent requests and is therefore atomic.
struct SpeechState
{
    std::string token;
    std::atomic<int> inFlight{0};
};

// Counts a request for as long as the object lives. A refused one is counted too, and its
// destructor takes it off again, so the count stays balanced on every way out.
struct InFlight
{
    std::atomic<int>& count;
    // Must stay declared after `count`: members are initialized in that order, and this one
    // increments through the reference.
    bool admitted;
    explicit InFlight(std::atomic<int>& c) : count(c), admitted(++count <= SpeechHandlers::kMaxInFlight) {}
    ~InFlight() { --count; }
};

// The form makeToken produces: 31 letters or digits and one '_', which may stand anywhere. Applied
// to the token file only, not to a configured token.
bool validToken(const std::string& token)
{
    if (token.size() != 32 || std::count(token.begin(), token.end(), '_') != 1) return false;
    return std::all_of(token.begin(), token.end(), [](char c) { return c == '_' || std::isalnum((unsigned char)c); });
}

std::string makeToken()
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string token;
    while (token.size() < 31) {
        for (const char byte : ServiceUtil::randomBytes(64)) {
            // 248 = 4 × 62: taking only bytes below it keeps every character equally likely.
            const auto value = (unsigned char)byte;
            if (value < 248 && token.size() < 31) token += kAlphabet[value % 62];
        }
    }
    // Sixteen characters, '_' and the other fifteen make the 32 that validToken asks for.
    token.insert(16, 1, '_');
    return token;
}

// The token's text after "Bearer", with the ";" (or space) the engine puts between.
std::string bearerToken(const std::string& header)
{
    static const std::string kWord = "Bearer";
    if (header.compare(0, kWord.size(), kWord) != 0) return {};
    size_t at = kWord.size();
    // "Bearer;abc" and "Bearer; abc" both give "abc".
    while (at < header.size() && (header[at] == ';' || header[at] == ' '))
        ++at;
    return header.substr(at);
}

// Sets the HTTP status as well, which addRoute's `answer` sends and tests for 503.
Reply refusal(int status, const char* info)
{
    Reply reply = Reply::refused(status, info);
    reply.httpStatus = status;
    return reply;
}

// The request's fields, or the refusal they earn.
struct SpeechRequest
{
    LocalVoice voice{};
    std::string text;
    int rate = kDefaultRate;
    double speed = 1.0;
};

// The first failing check decides the answer. voice_type and text are required; encoding, rate and
// speed_ratio may be missing, and the defaults of SpeechRequest then stand.
std::variant<SpeechRequest, Reply> readRequest(const Json& body)
{
    const Reply bad = refusal(400, ServiceText::kBadRequest);
    if (!body.is_object()) return bad;
    // The conditional yields a temporary, which the reference keeps alive to the end of the
    // function. A missing member becomes an empty value and fails the object test below.
    const Json& audio = body.contains("audio") ? body["audio"] : Json();
    const Json& request = body.contains("request") ? body["request"] : Json();
    if (!audio.is_object() || !request.is_object()) return bad;
    SpeechRequest got;
    const auto voiceId = audio.find("voice_type");
    if (voiceId == audio.end() || !voiceId->is_string()) return bad;
    const auto voice = LocalVoices::find(voiceId->get<std::string>());
    if (!voice) return refusal(400, kUnknownVoice);
    got.voice = *voice;
    if (const auto it = audio.find("encoding"); it != audio.end() && *it != "mp3") return bad;
    if (const auto it = audio.find("rate"); it != audio.end()) {
        // The 64-bit comparison comes before the narrowing to int, so that 4294991296 is not cut
        // down to 24000 and accepted.
        if (!it->is_number_integer() || it->get<int64_t>() > 48000 || !Mp3Encoder::supportsRate(it->get<int>()))
            return bad;
        got.rate = it->get<int>();
    }
    if (const auto it = audio.find("speed_ratio"); it != audio.end()) {
        if (!it->is_number() || it->get<double>() < kMinSpeed || it->get<double>() > kMaxSpeed) return bad;
        got.speed = it->get<double>();
    }
    const auto text = request.find("text");
    if (text == request.end() || !text->is_string()) return bad;
    got.text = text->get<std::string>();
    if (got.text.find_first_not_of(" \t\r\n") == std::string::npos) return refusal(400, kEmptyText);
    // The limit is in bytes, not characters: a common Chinese character takes three in UTF-8.
    if (got.text.size() > SpeechHandlers::kMaxTextBytes) return refusal(413, kTextTooLong);
    return got;
}

Reply synthesize(const SpeechRequest& request)
{
    const auto pcm = LocalSynthesizer::speak(request.text, request.voice.language, request.voice.female, request.speed);
    if (!pcm) return refusal(500, kSynthFailed);
    const auto mp3 = Mp3Encoder::encode(pcm->samples, pcm->sampleRate, request.rate);
    if (!mp3) return refusal(500, kSynthFailed);
    // Base64 needs no escaping: the JSON string is written around it, with no copy through a JSON value.
    const QByteArray base64 = QByteArray::fromRawData(mp3->data(), qsizetype(mp3->size())).toBase64();
    std::string data;
    data.reserve(size_t(base64.size()) + 2);
    data += '"';
    data.append(base64.constData(), size_t(base64.size()));
    data += '"';
    return Reply::okText(std::move(data));
}

} // namespace

namespace SpeechHandlers {

// A configured token wins and is taken as it is; next comes the one kept in the data folder, and
// last a new one. Empty means that a new token could not be saved.
std::string speechToken(const std::string& configured, const std::string& dataDir)
{
    if (!configured.empty()) return configured;
    const fs::path path = fs::path(dataDir) / kTokenFile;
    {
        std::ifstream in(path);
        std::string token;
        // A missing file, or a first line of another form, falls through to a new token that
        // replaces it.
        if (in && std::getline(in, token) && validToken(token)) return token;
    }
    const std::string token = makeToken();
    // Written beside the real file and renamed over it, so that a kill midway does not leave half
    // a token under the real name.
    const fs::path temp = path.string() + ".new";
    std::ofstream out(temp, std::ios::trunc);
    out << token << '\n';
    out.close();
    std::error_code error;
    // Closing flushed the text, so a failed write shows in `out` and the rename is skipped. The
    // comma runs the rename first and then tests its error.
    if (!out || (fs::rename(temp, path, error), error)) return {};
    return token;
}

void addRoute(httplib::Server& server, ServiceDispatcher& dispatcher)
{
    ServiceContext& service = dispatcher.context();
    auto state = std::make_shared<SpeechState>();
    state->token = speechToken(service.config.speechToken, service.config.dataDir);
    if (state->token.empty()) service.log.announce("cannot keep a speech token in the data folder: speech is off");
    // The handler's copy of `state` keeps it alive after addRoute returns. `service` and
    // `dispatcher` are held by reference and must outlive the server's use of the route.
    server.Post(kPath, [&service, &dispatcher, state](const httplib::Request& req, httplib::Response& res,
                                                      const httplib::ContentReader& reader) {
        const int64_t started = service.nowMs();
        const auto answer = [&](Reply reply) {
            res.status = reply.httpStatus;
            if (reply.httpStatus == 503) res.set_header("Retry-After", "1");
            reply.info = ServiceLanguage::shown(req, reply.info);
            res.set_content(reply.envelopeText(), "application/json; charset=utf-8");
            dispatcher.logPlain(req, reply.httpStatus, started);
        };
        // The token before the body: a caller without it gets nothing read but what must be dropped.
        const std::string token = bearerToken(req.get_header_value("Authorization"));
        // The empty test is needed because a request without a token would otherwise compare equal
        // to an empty one.
        if (state->token.empty() || !ServiceUtil::sameSecret(token, state->token)) {
            GuardedServer::endAfterReply(res);
            return answer(refusal(401, kBadToken));
        }
        // Held until the handler returns, so the limit covers reading the body as well as the
        // synthesis.
        InFlight slot(state->inFlight);
        if (!slot.admitted) {
            GuardedServer::endAfterReply(res);
            return answer(refusal(503, kBusy));
        }
        std::string text;
        bool over = false;
        // Past the limit it still returns true, so the rest of the body is read and dropped. The
        // swap releases the memory already taken, which clear() need not do.
        const bool read = reader([&](const char* data, size_t length) {
            if (over || text.size() + length > kMaxBodyBytes) {
                over = true;
                std::string().swap(text);
            } else {
                text.append(data, length);
            }
            return true;
        });
        // Tested before `read`, so that a body refused for its size is answered as too large and
        // not as a bad request.
        if (over || res.status == 413) return answer(tooLargeReply());
        if (!read) return answer(refusal(400, ServiceText::kBadRequest));
        auto request = readRequest(parseJson(text));
        if (const Reply* refused = std::get_if<Reply>(&request)) return answer(*refused);
        answer(synthesize(std::get<SpeechRequest>(request)));
    });
}

} // namespace SpeechHandlers
