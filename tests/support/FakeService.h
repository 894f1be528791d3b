#pragma once

#include "common/Json.h"

#include <QString>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

// What the fake service answers to one request.
struct FakeReply
{
    enum class Fault { None, Stall, Drop };

    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // Further headers of the reply.
    std::vector<std::pair<std::string, std::string>> headers;
    Fault fault = Fault::None;
    // Wait before answering; a stall waits until the service stops (or a minute, far past any deadline a
    // test gives its client).
    int delayMs = 0;
    // Answered only once a test releases it (FakeService::release), so that a test orders a reply after a
    // step of its own instead of racing a delay.
    bool held = false;
    // Chunked (event-stream) mode: these chunks in order, `chunkGapMs` apart.
    std::vector<std::string> chunks;
    int chunkGapMs = 5;

    static FakeReply json(const Json& body, int status = 200);
    // {"result_code": code, "result_info": info, "data": data}
    static FakeReply envelope(int code, const std::string& info = "ok", const Json& data = Json::object());
    static FakeReply raw(std::string body, int status = 200, std::string contentType = "text/plain");
    // 503 with `Retry-After: seconds`, as a busy service answers a request it did not take.
    static FakeReply busy(int retryAfterSeconds);
    static FakeReply stall();
    static FakeReply drop();
    static FakeReply events(std::vector<std::string> chunks);

    // The speech endpoints: the HTTP speech service's answer with `mp3` as Base64 `data`; the cloud
    // service's raw audio; and its voice list.
    static FakeReply speechAudio(const std::string& mp3);
    static FakeReply audio(std::string bytes);
    static FakeReply voiceList(const Json& voices);
};

// Paths of the speech endpoints that the fake serves in tests.
namespace FakeSpeechPaths {
inline constexpr const char* kHttpSpeech = "/api/v1/tts";
inline constexpr const char* kVoiceList = "/cognitiveservices/voices/list";
inline constexpr const char* kSynthesis = "/cognitiveservices/v1";
} // namespace FakeSpeechPaths

// One voice as the cloud service lists it.
Json fakeCloudVoice(const std::string& shortName, const std::string& locale, const std::string& gender = "Female");

struct LoggedPart
{
    std::string name;
    std::string filename;
    std::string contentType;
    std::string content;
};

struct LoggedRequest
{
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> query;
    std::multimap<std::string, std::string> headers;
    // As sent, also for a GET and for a form (whose parts are also in `parts`).
    std::string body;
    std::vector<LoggedPart> parts;

    // The header's value, or nullopt when it was not sent (names compare without case).
    std::optional<std::string> header(const std::string& name) const;
    std::optional<std::string> queryValue(const std::string& name) const;
    const LoggedPart* part(const std::string& name) const;
};

// A real HTTP server on 127.0.0.1 with a free port, started by the constructor (which returns once it
// listens) and stopped by the destructor. Replies are scripted per method and path; every request is
// logged. A request nothing was scripted for gets 404.
class FakeService
{
public:
    using Handler = std::function<FakeReply(const LoggedRequest&)>;

    FakeService();
    ~FakeService();
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>/"
    QString baseUrl() const;

    void on(const std::string& method, const std::string& path, Handler handler);
    void reply(const std::string& method, const std::string& path, FakeReply reply);

    // A copy taken under the lock, as the server thread appends meanwhile: keep the copy (or a request
    // copied out of it), never a reference into the returned list.
    std::vector<LoggedRequest> requests() const;
    size_t requestCount() const;
    // Streamed replies whose client went away before their last chunk: the step a test waits for
    // to know that a closed stream really stopped.
    size_t cutStreams() const;
    // Lets the `count` longest-held replies go (and as many later ones at once, when none waits now).
    void release(int count = 1);

private:
    void serve(const std::string& method, const void* request, void* response);
    bool waitOrStop(int ms);
    // Waits for this held reply's release (or the stop, or a minute).
    void waitForRelease();

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::map<std::pair<std::string, std::string>, Handler> m_handlers;
    std::vector<LoggedRequest> m_log;
    size_t m_cutStreams = 0;
    size_t m_heldArrived = 0;
    size_t m_heldReleased = 0;
};

// The two deck display settings endpoints as a correct service answers them: POST
// api/resource/ResourceCoverImageSetup keeps the JSON body's `param` text under its `user_id`; GET
// api/resource/ResourceCoverImageContent?user_id=… answers the kept entries as {did, cover, colorIndex}
// keyed by the deck id. `initial` is the first user's copy ("{}" when empty).
void serveCoverSettings(FakeService& fake, const std::string& userId = {}, const Json& initial = Json::object());
