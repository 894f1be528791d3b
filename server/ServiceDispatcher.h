#pragma once

#include "ServiceReply.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
class ContentReader;
} // namespace httplib

struct ServiceContext;
struct sqlite3;

// One API request as a handler sees it, after the common checks passed.
struct Call
{
    const httplib::Request& request;
    httplib::Response& response;
    ServiceContext& service;
    // The JSON body of a POST (an object), or {} for a GET or an upload.
    Json body = Json::object();
    // The token's user on a signed-in route; 0 on a public one.
    int64_t userId = 0;
    std::string tokenHash;
    // The address the client reached us at, ending in "/": the configured public address, else
    // "http://" and the request's Host when that is a host and port only, else our loopback address.
    std::string baseUrl;
    // An upload route's body, unread.
    const httplib::ContentReader* reader = nullptr;
    // Work that must wait until the handler's transaction has committed (removing files).
    std::vector<std::function<void()>> afterCommit;

    // A body member or, failing that, a query parameter; numbers as their decimal text.
    std::optional<std::string> param(const std::string& key) const;
};

// A multipart form as it streamed in. Its first part named "file" went to `tempPath`, a new file under
// the service's temporary folder, so that a body is never held whole in memory; a second file part is
// dropped. The other parts named by the reader's caps are kept up to their cap.
struct MultipartUpload
{
    std::string tempPath;
    std::string filename;
    std::string head; // the file's first 16 bytes
    std::map<std::string, std::string> fields;
    int64_t size = 0;
    bool hasFile = false;
    bool over = false; // the file passed the upload limit; nothing past it was read
};

// Reads an upload route's body; false when the body is not a multipart form or the file could not be read
// or written.
bool receiveMultipart(Call& call, const std::string& filePrefix, const std::map<std::string, size_t>& fieldCaps,
                      MultipartUpload& got);

// Sends the file at `path` (`size` bytes) as the body with its Content-Length, read in pieces as the client
// takes them, never whole; `onDone` runs once the response is done with the file. False when it cannot be
// opened.
bool streamFile(httplib::Response& response, const std::string& path, int64_t size, const char* contentType,
                std::function<void()> onDone = {});

// HTTP 413 with the envelope: a body over a limit.
Reply tooLargeReply();

// Handlers of JSON and GET routes run inside one write transaction (`db`); an upload handler gets
// `db` null, reads its body first and opens its own transaction.
using Handler = std::function<Reply(Call& call, sqlite3* db)>;

enum class Access { Public, SignedIn };
// JsonOwn: a JSON body whose handler gets `db` null and runs its own transactions (to attach files).
enum class BodyKind { Query, Json, Upload, JsonOwn };
// The largest JSON body a route takes, refused with 413 before it is read. Form: a call that carries a
// form (accounts, sign-in, the store, creators), 16 KiB, far above any real one; every route reachable
// without a token takes no more. Control: a sync call that carries no rows and no file list (its pull,
// its end), 64 KiB. Document: a form that carries a document of the user's (a publication's text, a
// receipt, the decks' cover settings), 1 MiB. DeckList: the sync's key and check, which carry every deck
// of the collection as text in a string, 32 MiB (within the service's body limit): a deck the application
// makes takes about 260 bytes sent so, and 20,000 of them with a 1 MiB HTML description 7 MB, which leaves
// room for some 100,000 decks, or for a description of characters escaped at their longest (seven bytes
// each). Data: the sync's and the media's lists and pages, up to the service's body limit.
// An upload takes the upload limit.
enum class BodyCap { Form, Control, Document, DeckList, Data };
inline constexpr int64_t kFormBodyBytes = 16 << 10;
inline constexpr int64_t kControlBodyBytes = 64 << 10;
inline constexpr int64_t kDocumentBodyBytes = 1 << 20;
inline constexpr int64_t kDeckListBodyBytes = 32 << 20;
// What a JSON body holds of the body budget per byte: the text, and its parsed form, which may take
// kParsedPerByte times the text before the body is refused.
inline constexpr int kParsedPerByte = 6;
inline constexpr int kJsonBodyWeight = 1 + kParsedPerByte + 1;

struct ServiceRoute
{
    std::string method; // "GET" or "POST"
    std::string path;   // "/api/..."
    Access access = Access::SignedIn;
    BodyKind body = BodyKind::Json;
    Handler handler;
    BodyCap cap = BodyCap::Form;
    // A JSON body's top-level member that the handler never reads: checked with the body, never built.
    const char* unread = nullptr;
};

// The one place every API request passes through: body size and form, token, `user_id`, the handler's
// transaction, the reply envelope and the request's log line. The token and the declared size are checked
// from the request's head, before any byte of its body is read; a body left unread ends its connection.
class ServiceDispatcher
{
public:
    explicit ServiceDispatcher(ServiceContext& service) : m_service(service) {}

    void add(ServiceRoute route) { m_routes.push_back(std::move(route)); }
    const std::vector<ServiceRoute>& routes() const { return m_routes; }
    // Registers the routes, the pages' and files' fallbacks for unknown API paths, and the handling of
    // bodies over the server's own limit.
    void install(httplib::Server& server);

    // The largest body `route` takes, in bytes; and the largest any route takes.
    int64_t bodyCap(const ServiceRoute& route) const;
    int64_t largestBody() const;

    // The user a request's token belongs to, as text; "" for an unknown or revoked one.
    std::string accountOfToken(const std::string& token);

    int64_t nowMs() const;
    ServiceContext& context() { return m_service; }
    // A plain (non-API) reply's log line.
    void logPlain(const httplib::Request& request, int status, int64_t startedMs);

private:
    void serve(const ServiceRoute& route, const httplib::Request& request, httplib::Response& response,
               const httplib::ContentReader* reader);
    Reply dispatch(const ServiceRoute& route, const httplib::Request& request, httplib::Response& response,
                   const httplib::ContentReader* reader);

    void send(const httplib::Request& request, httplib::Response& response, Reply reply, int64_t startedMs);

    ServiceContext& m_service;
    std::vector<ServiceRoute> m_routes;
};
