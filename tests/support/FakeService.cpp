/*
 * Runs a real HTTP server on a free local port and answers from a table of handlers keyed by
 * method and path. Each connection carries one request: its body is peeked from the socket, the
 * library parses it, and serve() logs it, looks up the handler and turns the FakeReply into a
 * response, with delays, holds or faults as scripted. Handlers run on the server's worker threads
 * while the test calls from its own, so the log, the table and the counters are guarded by
 * m_mutex. The condition variable m_stopped wakes waiting replies for a release and for shutdown.
 */
#include "FakeService.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <string_view>

namespace {

std::string lower(std::string s)
{
    // tolower() is undefined for negative values, so the characters go in as unsigned.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The body of the request this worker thread serves as it came on the wire: the library never reads a
// GET's body, and it keeps a form's parts by name, not in their order.
thread_local std::string t_rawBody;

bool waitReadable(int sock, int ms)
{
    pollfd p{sock, POLLIN, 0};
    // Also true when the peer has closed or the socket failed; the recv that follows tells these
    // apart.
    return ::poll(&p, 1, ms) > 0;
}

// Looks at the request without taking it off the socket: for a body with a Content-Length (up to
// 1 MiB), waits (up to two seconds) until all of it has arrived and returns it.
std::string peekBody(int sock)
{
    constexpr size_t kCap = 1 << 20;
    std::string buffer(kCap, '\0');
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    size_t lastSeen = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!waitReadable(sock, 50)) continue;
        // MSG_PEEK leaves the bytes in the socket, so the library later reads the whole request as
        // usual.
        const ssize_t n = ::recv(sock, buffer.data(), buffer.size(), MSG_PEEK);
        if (n <= 0) return {};
        const std::string_view seen(buffer.data(), size_t(n));
        const size_t headerEnd = seen.find("\r\n\r\n");
        if (headerEnd != std::string_view::npos) {
            // Lowercased because header names may come in any case. Only the copy of the head
            // changes, not the body returned.
            std::string head = lower(std::string(seen.substr(0, headerEnd)));
            const size_t at = head.find("\r\ncontent-length:");
            // Without a Content-Length there is nothing to wait for, so a plain GET is not held
            // up.
            if (at == std::string::npos) return {};
            // 17 is the length of the searched text, line break and colon included; strtoul skips
            // the spaces before the number.
            const size_t length = std::strtoul(head.c_str() + at + 17, nullptr, 10);
            if (length == 0 || headerEnd + 4 + length > kCap) return {};
            // With the header end at 100 and a length of 20, this needs 104 + 20 = 124 bytes and
            // returns the last 20 of them.
            if (seen.size() >= headerEnd + 4 + length) return std::string(seen.substr(headerEnd + 4, length));
        }
        // Peeked bytes keep the socket readable, so poll returns at once; the pause prevents a
        // busy loop while no new bytes arrive.
        if (size_t(n) == lastSeen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        lastSeen = size_t(n);
    }
    return {};
}

// A plain socket stream for the one request of each connection.
class PlainSocketStream : public httplib::Stream
{
public:
    explicit PlainSocketStream(int sock) : m_sock(sock) {}
    bool is_readable() const override { return waitReadable(m_sock, 5000); }
    bool is_writable() const override
    {
        pollfd p{m_sock, POLLOUT, 0};
        // A broken connection can be reported as writable too, so the error and hang-up flags are
        // checked as well.
        return ::poll(&p, 1, 5000) > 0 && !(p.revents & (POLLERR | POLLHUP));
    }
    ssize_t read(char* ptr, size_t size) override
    {
        if (!is_readable()) return -1;
        return ::recv(m_sock, ptr, size, 0);
    }
    ssize_t write(const char* ptr, size_t size) override
    {
        if (!is_writable()) return -1;
        // MSG_NOSIGNAL turns a write to a closed connection into an error; the default SIGPIPE
        // would end the test process. The count returned may be less than `size`.
        return ::send(m_sock, ptr, size, MSG_NOSIGNAL);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address(false, ip, port); }
    socket_t socket() const override { return m_sock; }

private:
    void address(bool remote, std::string& ip, int& port) const
    {
        sockaddr_in addr{};
        socklen_t len = sizeof(addr);
        const int rc = remote ? ::getpeername(m_sock, reinterpret_cast<sockaddr*>(&addr), &len)
                              : ::getsockname(m_sock, reinterpret_cast<sockaddr*>(&addr), &len);
        // On failure the caller's ip and port stay as they were.
        if (rc != 0) return;
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &addr.sin_addr, text, sizeof(text));
        ip = text;
        port = ntohs(addr.sin_port);
    }

    int m_sock;
};

// The library's backlog of five resets a burst of parallel requests before they are served. Each
// connection carries one request, served through our own socket stream so that a GET's body can be
// read before the library takes the request.
class WideBacklogServer : public httplib::Server
{
public:
    void widenBacklog()
    {
        // Listening again on a bound socket only changes its backlog, so this has to run after the
        // bind.
        if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, SOMAXCONN);
    }

private:
    bool process_and_close_socket(socket_t sock) override
    {
        // Must happen before process_request(), which takes the bytes off the socket. The handler
        // runs on this same thread, so serve() finds the body in the thread-local.
        t_rawBody = peekBody(sock);
        PlainSocketStream stream(sock);
        bool closed = false;
        const bool ok = process_request(stream, true, closed, [](httplib::Request&) {});
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        t_rawBody.clear();
        return ok;
    }
};

} // namespace

FakeReply FakeReply::json(const Json& body, int status)
{
    FakeReply r;
    r.status = status;
    r.body = body.dump();
    return r;
}

FakeReply FakeReply::envelope(int code, const std::string& info, const Json& data)
{
    // The code goes into the body only; the HTTP status is the one json() uses by default.
    Json body = Json::object();
    body["result_code"] = code;
    body["result_info"] = info;
    body["data"] = data;
    return json(body);
}

FakeReply FakeReply::raw(std::string body, int status, std::string contentType)
{
    FakeReply r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

FakeReply FakeReply::busy(int retryAfterSeconds)
{
    FakeReply r = raw("busy", 503);
    r.headers.emplace_back("Retry-After", std::to_string(retryAfterSeconds));
    return r;
}

FakeReply FakeReply::stall()
{
    // serve() sends this envelope if the stall runs out before the service stops.
    FakeReply r = envelope(1);
    r.fault = Fault::Stall;
    return r;
}

FakeReply FakeReply::drop()
{
    FakeReply r;
    r.fault = Fault::Drop;
    return r;
}

FakeReply FakeReply::events(std::vector<std::string> chunks)
{
    FakeReply r;
    r.contentType = "text/event-stream";
    r.chunks = std::move(chunks);
    return r;
}

FakeReply FakeReply::speechAudio(const std::string& mp3)
{
    Json body = Json::object();
    body["reqid"] = "fake";
    body["code"] = 3000;
    body["message"] = "Success";
    body["data"] = QByteArray::fromStdString(mp3).toBase64().toStdString();
    return json(body);
}

FakeReply FakeReply::audio(std::string bytes)
{
    return raw(std::move(bytes), 200, "audio/mpeg");
}

FakeReply FakeReply::voiceList(const Json& voices)
{
    return json(voices);
}

Json fakeCloudVoice(const std::string& shortName, const std::string& locale, const std::string& gender)
{
    Json voice = Json::object();
    // The long name combines both arguments: locale "en-US" and short name "en-US-X" end it with
    // "(en-US, en-US-X)".
    voice["Name"] = "Microsoft Server Speech Text to Speech Voice (" + locale + ", " + shortName + ")";
    voice["DisplayName"] = shortName;
    voice["LocalName"] = shortName;
    voice["ShortName"] = shortName;
    voice["Gender"] = gender;
    voice["Locale"] = locale;
    voice["SampleRateHertz"] = "24000";
    voice["VoiceType"] = "Neural";
    voice["Status"] = "GA";
    voice["StyleList"] = Json::array({"cheerful"});
    voice["RolePlayList"] = Json::array();
    return voice;
}

std::optional<std::string> LoggedRequest::header(const std::string& name) const
{
    // Header names match in any case, and the first match wins.
    for (const auto& [key, value] : headers)
        if (lower(key) == lower(name)) return value;
    return std::nullopt;
}

std::optional<std::string> LoggedRequest::queryValue(const std::string& name) const
{
    const auto it = query.find(name);
    // A parameter present without a value gives an empty string, an absent one nullopt.
    return it == query.end() ? std::nullopt : std::optional<std::string>(it->second);
}

const LoggedPart* LoggedRequest::part(const std::string& name) const
{
    for (const LoggedPart& p : parts)
        if (p.name == name) return &p;
    return nullptr;
}

FakeService::FakeService()
{
    auto server = std::make_unique<WideBacklogServer>();
    // Kept because m_server holds the server as its base type, through which widenBacklog() cannot
    // be reached.
    WideBacklogServer* wide = server.get();
    m_server = std::move(server);
    for (const char* method : {"GET", "POST", "PUT", "DELETE"}) {
        const std::string m = method;
        // The pattern matches any path, so all routing is left to serve() and handlers can be
        // added while the server runs.
        auto handler = [this, m](const httplib::Request& req, httplib::Response& res) { serve(m, &req, &res); };
        if (m == "GET")
            m_server->Get(".*", handler);
        else if (m == "POST")
            m_server->Post(".*", handler);
        else if (m == "PUT")
            m_server->Put(".*", handler);
        else
            m_server->Delete(".*", handler);
    }
    // One request per connection: a stopping server never waits for idle keep-alive connections.
    m_server->set_keep_alive_max_count(1);
    // Binding before the thread starts means that baseUrl() has its final port as soon as the
    // constructor returns.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    Q_ASSERT(m_port > 0);
    wide->widenBacklog();
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits for the accept loop, so that the destructor's stop() meets a running server even in a
    // very short test.
    while (!m_server->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeService::~FakeService()
{
    {
        // Set under the mutex so that a waiting reply cannot miss it between testing the flag and
        // going to sleep.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stopped.notify_all();
    // Comes after the wake-up: the server thread ends only once its workers have, and a held or
    // stalled reply would keep one busy.
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

QString FakeService::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}

void FakeService::on(const std::string& method, const std::string& path, Handler handler)
{
    std::lock_guard lock(m_mutex);
    // A second registration for the same method and path replaces the first.
    m_handlers[{method, path}] = std::move(handler);
}

void FakeService::reply(const std::string& method, const std::string& path, FakeReply reply)
{
    on(method, path, [reply](const LoggedRequest&) { return reply; });
}

std::vector<LoggedRequest> FakeService::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_log;
}

size_t FakeService::requestCount() const
{
    std::lock_guard lock(m_mutex);
    return m_log.size();
}

size_t FakeService::cutStreams() const
{
    std::lock_guard lock(m_mutex);
    return m_cutStreams;
}

void FakeService::release(int count)
{
    std::lock_guard lock(m_mutex);
    // The total only grows, so a release may come before the request it lets through.
    m_heldReleased += size_t(count);
    m_stopped.notify_all();
}

void FakeService::waitForRelease()
{
    std::unique_lock lock(m_mutex);
    // Requests are let go in order of arrival: with tickets 0, 1 and 2 waiting, release(2) frees 0
    // and 1, and 2 waits for the next. After a minute a held reply goes out anyway.
    const size_t ticket = m_heldArrived++;
    m_stopped.wait_for(lock, std::chrono::minutes(1), [&] { return m_stopping || ticket < m_heldReleased; });
}

bool FakeService::waitOrStop(int ms)
{
    std::unique_lock lock(m_mutex);
    // True means that the service is stopping, false that the full time has passed. A wake-up from
    // release() only tests the flag again.
    return m_stopped.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopping; });
}

void FakeService::serve(const std::string& method, const void* request, void* response)
{
    const auto& req = *static_cast<const httplib::Request*>(request);
    auto& res = *static_cast<httplib::Response*>(response);

    LoggedRequest logged;
    logged.method = method;
    logged.path = req.path;
    for (const auto& [k, v] : req.params)
        logged.query.emplace(k, v);
    for (const auto& [k, v] : req.headers)
        logged.headers.emplace(k, v);
    // The library leaves the body empty for a GET and for a multipart form, and then the peeked
    // bytes stand in.
    logged.body = req.body.empty() ? t_rawBody : req.body;
    for (const auto& [name, file] : req.files)
        logged.parts.push_back({file.name, file.filename, file.content_type, file.content});

    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        // Logged before the handler runs, so requests that are held, stalled or dropped already
        // count.
        m_log.push_back(logged);
        const auto it = m_handlers.find({method, req.path});
        // Copied so that it can run without the lock: a handler may then call on() or requests()
        // without a deadlock, and parallel requests do not wait for each other. State shared
        // between handlers needs its own lock.
        if (it != m_handlers.end()) handler = it->second;
    }
    FakeReply reply = handler ? handler(logged) : FakeReply::envelope(404, "no such endpoint");
    // The envelope puts 404 into the body only, so the HTTP status is set here.
    if (!handler) reply.status = 404;

    if (reply.held) waitForRelease();
    if (reply.fault == FakeReply::Fault::Stall) {
        // The result is ignored: after a minute, or when the service stops, the reply is still
        // written.
        waitOrStop(60000);
    } else if (reply.delayMs > 0 && waitOrStop(reply.delayMs)) {
        return;
    }
    res.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        res.set_header(name, value);
    if (reply.fault == FakeReply::Fault::Drop) {
        // Announces a body and closes the connection in its middle.
        res.set_content_provider(size_t(100), "application/json", [](size_t, size_t, httplib::DataSink& sink) {
            // These are 9 of the 100 bytes announced.
            sink.write("{\"result_", 9);
            return false;
        });
        return;
    }
    if (!reply.chunks.empty()) {
        // The provider runs after serve() has returned, when `reply` is gone, so it needs its own
        // copies.
        const auto chunks = reply.chunks;
        const int gap = reply.chunkGapMs;
        res.set_chunked_content_provider(reply.contentType, [this, chunks, gap](size_t, httplib::DataSink& sink) {
            for (const std::string& chunk : chunks) {
                // A failed write means that the client has left, which cutStreams() counts; a
                // stream ended by the service's own shutdown is not counted.
                if (!sink.write(chunk.data(), chunk.size()) || !sink.is_writable()) {
                    std::lock_guard lock(m_mutex);
                    ++m_cutStreams;
                    return false;
                }
                if (waitOrStop(gap)) return false;
            }
            sink.done();
            return true;
        });
        return;
    }
    res.set_content(reply.body, reply.contentType);
}

void serveCoverSettings(FakeService& fake, const std::string& userId, const Json& initial)
{
    // Both handlers share this map and its mutex and keep them alive, so the settings last as long
    // as the handlers do.
    auto kept = std::make_shared<std::map<std::string, Json>>();
    if (!userId.empty()) (*kept)[userId] = initial;
    auto mutex = std::make_shared<std::mutex>();
    fake.on("POST", "/api/resource/ResourceCoverImageSetup", [kept, mutex](const LoggedRequest& r) {
        const Json body = Json::parse(r.body, nullptr, false);
        // The object test comes first because value() throws on anything else.
        if (!body.is_object() || !body.value("param", Json()).is_string())
            return FakeReply::envelope(0, "bad settings");
        // The settings are JSON inside a JSON string, as in {"user_id": "7", "param": "{\"12\":
        // {\"colorIndex\": 3}}"}, so they are parsed a second time. They replace the user's
        // earlier settings as a whole.
        const Json settings = Json::parse(body["param"].get<std::string>(), nullptr, false);
        if (!settings.is_object()) return FakeReply::envelope(0, "bad settings");
        std::lock_guard lock(*mutex);
        (*kept)[body.value("user_id", std::string())] = settings;
        return FakeReply::envelope(1, "ok", Json());
    });
    fake.on("GET", "/api/resource/ResourceCoverImageContent", [kept, mutex](const LoggedRequest& r) {
        std::lock_guard lock(*mutex);
        const auto found = kept->find(r.queryValue("user_id").value_or(std::string()));
        // A user without stored settings gets an empty object and still a success code.
        Json data = Json::object();
        if (found != kept->end()) {
            // Each key must be a decimal number, as it also becomes the numeric "did": "12" with
            // only a colorIndex of 3 gives did 12, cover null and colorIndex 3.
            for (const auto& [key, entry] : found->second.items())
                data[key] = Json{{"did", std::stoll(key)},
                                 {"cover", entry.value("cover", Json())},
                                 {"colorIndex", entry.value("colorIndex", Json())}};
        }
        return FakeReply::envelope(1, "ok", data);
    });
}
