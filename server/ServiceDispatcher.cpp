#include "ServiceDispatcher.h"

#include "GuardedServer.h"
#include "RequestBody.h"
#include "ServiceContext.h"
#include "ServiceLanguage.h"
#include "ServiceUtil.h"

#include <httplib.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

Reply tooLargeReply()
{
    Reply reply = Reply::refused(413, ServiceText::kTooLarge);
    reply.httpStatus = 413;
    return reply;
}

bool receiveMultipart(Call& call, const std::string& filePrefix, const std::map<std::string, size_t>& fieldCaps,
                      MultipartUpload& got)
{
    // The multipart reader of the library calls an empty receiver for any other body and throws; the body
    // is left unread, and its connection ends after the reply.
    if (!call.request.is_multipart_form_data()) return false;
    const int64_t limit = call.service.config.maxUploadBytes;
    std::string part;
    // The body comes in pieces of a few KB; a large buffer writes them in a few calls.
    std::vector<char> buffer(size_t(1) << 20);
    std::ofstream out;
    out.rdbuf()->pubsetbuf(buffer.data(), std::streamsize(buffer.size()));
    const bool read = (*call.reader)(
        [&](const httplib::MultipartFormData& header) {
            part = header.name;
            if (part == "file" && !got.hasFile) {
                got.hasFile = true;
                got.filename = header.filename;
                got.tempPath = call.service.tempDir + "/" + filePrefix + ServiceUtil::hex(ServiceUtil::randomBytes(12));
                out.open(got.tempPath, std::ios::binary | std::ios::trunc);
            } else if (part == "file") {
                part.clear();
            }
            return true;
        },
        [&](const char* data, size_t length) {
            if (part == "file") {
                got.size += int64_t(length);
                if (got.head.size() < 16) got.head.append(data, std::min(length, 16 - got.head.size()));
                // Nothing past the limit is read: the reply refuses it, and the connection ends.
                if (got.size > limit) {
                    got.over = true;
                    return false;
                }
                out.write(data, std::streamsize(length));
                return true;
            }
            const auto cap = fieldCaps.find(part);
            if (cap == fieldCaps.end()) return true;
            std::string& value = got.fields[part];
            if (value.size() < cap->second) value.append(data, std::min(length, cap->second - value.size()));
            return true;
        });
    if (!got.hasFile) return read;
    out.close();
    return read && bool(out);
}

bool streamFile(httplib::Response& response, const std::string& path, int64_t size, const char* contentType,
                std::function<void()> onDone)
{
    auto in = std::make_shared<std::ifstream>(path, std::ios::binary);
    if (!*in) {
        if (onDone) onDone();
        return false;
    }
    response.set_content_provider(
        size_t(size), contentType,
        [in](size_t offset, size_t length, httplib::DataSink& sink) {
            std::vector<char> buffer(std::min<size_t>(length, 1 << 16));
            in->seekg(std::streamoff(offset));
            in->read(buffer.data(), std::streamsize(buffer.size()));
            const auto n = in->gcount();
            if (n <= 0) return false;
            sink.write(buffer.data(), size_t(n));
            return true;
        },
        [in, onDone = std::move(onDone)](bool) {
            in->close();
            if (onDone) onDone();
        });
    return true;
}

namespace {

bool chunked(const httplib::Request& request)
{
    return request.get_header_value("Transfer-Encoding").find("chunked") != std::string::npos;
}

// The body's length as the head declares it; 0 for none (or a chunked one, whose length is not told).
uint64_t declaredLength(const httplib::Request& request)
{
    return std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10);
}

// A request whose body is at least this large gives the memory it took back to the system once answered.
constexpr uint64_t kGiveBackAfterBytes = 1 << 20;

bool announcesBody(const httplib::Request& request)
{
    return chunked(request) || declaredLength(request) > 0;
}

// Where devices reach us: the configured public address, else the host and port the request came in
// on (a proxy or a forwarded port may stand between), else our own loopback address. The scheme is
// never taken from a header.
std::string baseUrlOf(const ServiceContext& service, const httplib::Request& request)
{
    if (!service.config.publicUrl.empty()) {
        if (const auto base = ServiceUtil::publicBaseUrl(service.config.publicUrl)) return *base;
    }
    const std::string host = request.get_header_value("Host");
    if (ServiceUtil::isHostAndPort(host)) return "http://" + host + "/";
    return "http://127.0.0.1:" + std::to_string(service.port.load()) + "/";
}

bool namesUser(const Json& value, int64_t userId)
{
    if (value.is_number_integer()) return value.get<int64_t>() == userId;
    if (value.is_number_unsigned()) return value.get<uint64_t>() == uint64_t(userId);
    if (value.is_string()) return value.get<std::string>() == std::to_string(userId);
    return false;
}

// The token's user, or a refusal. Only the token's hash is ever looked up or stored.
int64_t userOfToken(ServiceStore& store, sqlite3* db, const std::string& tokenHash)
{
    // Kept prepared: every signed-in request asks.
    static const std::string sql = "SELECT user_id FROM tokens WHERE hash=?";
    Statement s(db, store.kept(sql));
    s.bind(1, tokenHash);
    if (!s.step()) refuse(-1, ServiceText::kSignedOut);
    return s.integer(0);
}

} // namespace

std::optional<std::string> Call::param(const std::string& key) const
{
    if (body.is_object()) {
        if (const auto it = body.find(key); it != body.end() && !it->is_null()) {
            if (it->is_string()) return it->get<std::string>();
            return it->dump();
        }
    }
    if (request.has_param(key.c_str())) return request.get_param_value(key.c_str());
    return std::nullopt;
}

void ServiceDispatcher::install(httplib::Server& server)
{
    for (const ServiceRoute& route : m_routes) {
        if (route.method == "GET") {
            server.Get(route.path, [this, &route](const httplib::Request& req, httplib::Response& res) {
                serve(route, req, res, nullptr);
            });
        } else {
            server.Post(route.path, [this, &route](const httplib::Request& req, httplib::Response& res,
                                                   const httplib::ContentReader& reader) {
                bool whole = false;
                const httplib::ContentReader tracked(
                    [&](httplib::ContentReceiver receiver) {
                        whole = reader(std::move(receiver));
                        return whole;
                    },
                    [&](httplib::MultipartContentHeader header, httplib::ContentReceiver receiver) {
                        whole = reader(std::move(header), std::move(receiver));
                        return whole;
                    });
                serve(route, req, res, &tracked);
                if (!whole && announcesBody(req)) GuardedServer::endAfterReply(res);
            });
        }
    }
    static const ServiceRoute kUnknown{"", "", Access::Public, BodyKind::Query,
                                       [](Call&, sqlite3*) -> Reply { refuse(404, ServiceText::kNotServed); }};
    server.Get(R"(/api/.*)",
               [this](const httplib::Request& req, httplib::Response& res) { serve(kUnknown, req, res, nullptr); });
    server.Post(R"(/api/.*)",
                [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader&) {
                    serve(kUnknown, req, res, nullptr);
                    if (announcesBody(req)) GuardedServer::endAfterReply(res);
                });
    // No other address takes a body. Without a route of its own, the library would read it whole into
    // memory before answering; here it is refused unread.
    auto noBody = [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader&) {
        res.status = 404;
        logPlain(req, res.status, m_service.nowMs());
        if (announcesBody(req)) GuardedServer::endAfterReply(res);
    };
    server.Post(R"(.*)", noBody);
    server.Put(R"(.*)", noBody);
    server.Patch(R"(.*)", noBody);
    server.Delete(R"(.*)", noBody);
    // A body over the server's own (upload) limit never reaches a handler.
    server.set_error_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (res.status != 413 || !res.body.empty()) return;
        send(req, res, tooLargeReply(), m_service.nowMs());
    });
}

void ServiceDispatcher::serve(const ServiceRoute& route, const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader* reader)
{
    const int64_t started = m_service.nowMs();
    Reply reply;
    try {
        reply = dispatch(route, request, response, reader);
    } catch (const Refusal& refusal) {
        reply = refusal.reply;
    } catch (const std::exception& error) {
        m_service.log.write("handler failed, its writes rolled back: " + request.path + ": " + error.what());
        reply = Reply::refused(500, ServiceText::kInternal);
    } catch (...) {
        m_service.log.write("handler failed, its writes rolled back: " + request.path);
        reply = Reply::refused(500, ServiceText::kInternal);
    }
    send(request, response, std::move(reply), started);
    // What a large body was parsed into is freed on this worker's arena, which keeps the pages unless asked:
    // each worker a large call reached would go on holding its share.
    if (chunked(request) || declaredLength(request) >= kGiveBackAfterBytes) malloc_trim(0);
}

int64_t ServiceDispatcher::bodyCap(const ServiceRoute& route) const
{
    const ServiceConfig& config = m_service.config;
    switch (route.body) {
    case BodyKind::Query:
        return 0;
    case BodyKind::Upload:
        // The file's limit, and room for the form's other parts; nothing from a caller without a token.
        return route.access == Access::Public ? kFormBodyBytes : config.maxUploadBytes + kDocumentBodyBytes;
    case BodyKind::Json:
    case BodyKind::JsonOwn:
        break;
    }
    int64_t cap = config.maxBodyBytes;
    switch (route.cap) {
    case BodyCap::Form:
        cap = kFormBodyBytes;
        break;
    case BodyCap::Control:
        cap = kControlBodyBytes;
        break;
    case BodyCap::Document:
        cap = kDocumentBodyBytes;
        break;
    case BodyCap::DeckList:
        cap = kDeckListBodyBytes;
        break;
    case BodyCap::Data:
        break;
    }
    if (route.access == Access::Public) cap = std::min(cap, kFormBodyBytes);
    return std::min(cap, config.maxBodyBytes);
}

int64_t ServiceDispatcher::largestBody() const
{
    return std::max(m_service.config.maxUploadBytes + kDocumentBodyBytes, m_service.config.maxBodyBytes);
}

std::string ServiceDispatcher::accountOfToken(const std::string& token)
{
    const std::string hash = ServiceUtil::sha256Hex(token);
    std::string account;
    m_service.store.read([&](sqlite3* db) {
        Statement s(db, m_service.store.kept("SELECT user_id FROM tokens WHERE hash=?"));
        s.bind(1, hash);
        if (s.step()) account = std::to_string(s.integer(0));
    });
    return account;
}

Reply ServiceDispatcher::dispatch(const ServiceRoute& route, const httplib::Request& request,
                                  httplib::Response& response, const httplib::ContentReader* reader)
{
    Call call{request, response, m_service};
    call.baseUrl = baseUrlOf(m_service, request);
    // The body's part of the budget is held until the handler is done with what it was parsed into.
    BodyBudget::Hold hold(m_service.bodies);

    const std::string token = request.get_header_value("token");
    auto checkUserId = [&] {
        if (const auto it = call.body.find("user_id"); it != call.body.end() && !it->is_null()) {
            if (!namesUser(*it, call.userId)) refuse(403, ServiceText::kOtherAccount);
        }
        if (request.has_param("user_id") && request.get_param_value("user_id") != std::to_string(call.userId))
            refuse(403, ServiceText::kOtherAccount);
    };
    auto checkAccess = [&](sqlite3* db) {
        if (route.access == Access::Public) return;
        if (token.empty()) refuse(-1, ServiceText::kSignedOut);
        call.tokenHash = ServiceUtil::sha256Hex(token);
        call.userId = userOfToken(m_service.store, db, call.tokenHash);
        checkUserId();
    };

    const int64_t cap = bodyCap(route);
    const bool json = route.body == BodyKind::Json || route.body == BodyKind::JsonOwn;
    if (reader) {
        // From the head alone, before any byte of the body: its declared size, then the token.
        if (declaredLength(request) > uint64_t(cap)) return tooLargeReply();
        m_service.store.read(checkAccess);
    }
    if (json && reader) {
        std::string text;
        call.reader = reader;
        switch (readBody(call, cap, kJsonBodyWeight, hold, text)) {
        case BodyRead::TooLarge:
            return tooLargeReply();
        case BodyRead::Busy:
            return busyReply(response);
        case BodyRead::Broken:
            refuse(400, ServiceText::kBadRequest);
        case BodyRead::Whole:
            break;
        }
        call.reader = nullptr;
        Json body = parseBounded(text, int64_t(text.size()) * kParsedPerByte + 4096, route.unread);
        std::string().swap(text);
        if (body.is_discarded() || !body.is_object()) refuse(400, ServiceText::kBadRequest);
        call.body = std::move(body);
        if (route.access == Access::SignedIn) checkUserId();
    }

    if (route.body == BodyKind::Upload) {
        call.reader = reader;
        return route.handler(call, nullptr);
    }
    if (route.body == BodyKind::JsonOwn) {
        if (!reader) m_service.store.read(checkAccess);
        Reply reply = route.handler(call, nullptr);
        for (const auto& work : call.afterCommit)
            work();
        return reply;
    }
    Reply reply;
    m_service.store.write([&](sqlite3* db) {
        // Again inside the handler's transaction: a sign-out meanwhile is seen.
        checkAccess(db);
        reply = route.handler(call, db);
    });
    for (const auto& work : call.afterCommit)
        work();
    return reply;
}

void ServiceDispatcher::send(const httplib::Request& request, httplib::Response& response, Reply reply,
                             int64_t startedMs)
{
    // The envelope's text in the caller's language; texts inside the data are chosen by their handlers.
    reply.info = ServiceLanguage::shown(request, reply.info);
    response.status = reply.httpStatus;
    if (reply.dataStream) {
        // Sent in pieces as it is read, so that a large pull is never held whole in memory.
        auto head = std::make_shared<std::string>(reply.envelopeHead());
        auto stream = reply.dataStream;
        auto ended = std::make_shared<bool>(false);
        response.set_chunked_content_provider("application/json; charset=utf-8",
                                              [head, stream, ended](size_t, httplib::DataSink& sink) {
                                                  if (!head->empty()) {
                                                      sink.write(head->data(), head->size());
                                                      head->clear();
                                                      return true;
                                                  }
                                                  if (*ended) return false;
                                                  std::vector<char> buffer(1 << 16);
                                                  stream->read(buffer.data(), std::streamsize(buffer.size()));
                                                  const auto n = stream->gcount();
                                                  if (n > 0) return sink.write(buffer.data(), size_t(n));
                                                  sink.write("}", 1);
                                                  *ended = true;
                                                  sink.done();
                                                  return true;
                                              });
    } else {
        response.set_content(reply.envelopeText(), "application/json; charset=utf-8");
    }
    m_service.log.write(request.method + " " + request.path + " " + std::to_string(reply.code) + " " +
                        std::to_string(m_service.nowMs() - startedMs) + "ms");
}

int64_t ServiceDispatcher::nowMs() const
{
    return m_service.nowMs();
}

void ServiceDispatcher::logPlain(const httplib::Request& request, int status, int64_t startedMs)
{
    m_service.log.write(request.method + " " + request.path + " http " + std::to_string(status) + " " +
                        std::to_string(m_service.nowMs() - startedMs) + "ms");
}
