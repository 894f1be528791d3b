/*
 * Talks to a running local service over loopback HTTP on behalf of the server tests. The request
 * helpers make a fresh client per call, so no connection state passes from one request to the
 * next, and answerOf turns the results into ServiceAnswer values. Signing in chains two such
 * requests, with the code taken from the service process in between. A separate reader takes
 * memory figures from /proc, without asking the service.
 */
#include "ServerTestUtil.h"

#include "LocalServiceProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <fstream>

namespace {

// With no reply the default answer goes back: status 0 and a null body, for which code() gives
// -999. A test expecting some result code then fails on the comparison instead of throwing.
ServiceAnswer answerOf(const httplib::Result& result)
{
    ServiceAnswer answer;
    if (!result) return answer;
    answer.httpStatus = result->status;
    answer.body = parseJson(result->body);
    return answer;
}

httplib::Headers headersWith(const std::string& token)
{
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("token", token);
    return headers;
}

} // namespace

ServiceAnswer postRaw(int port, const std::string& path, const std::string& body, const std::string& token,
                      const std::string& contentType)
{
    httplib::Client client("127.0.0.1", port);
    // Bodies of tens of MiB on a busy machine: the service may take longer than the default 5 s to read a
    // piece, and longer than half a minute to answer.
    client.set_read_timeout(120, 0);
    client.set_write_timeout(60, 0);
    return answerOf(client.Post(path.c_str(), headersWith(token), body, contentType.c_str()));
}

ServiceAnswer postJson(int port, const std::string& path, const Json& body, const std::string& token)
{
    return postRaw(port, path, body.dump(), token);
}

ServiceAnswer getJson(int port, const std::string& path, const std::map<std::string, std::string>& query,
                      const std::string& token)
{
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30, 0);
    httplib::Params params(query.begin(), query.end());
    return answerOf(client.Get(path.c_str(), params, headersWith(token)));
}

ServiceAnswer uploadFile(int port, const std::string& token, const std::string& filename, const std::string& bytes,
                         const std::string& uploadedType)
{
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30, 0);
    // A large package on a busy machine: the service may take longer than the default 5 s to read a piece.
    client.set_write_timeout(60, 0);
    // An empty filename makes `uploaded_type` an ordinary form field; `file` carries one and is
    // sent as a file part.
    const httplib::MultipartFormDataItems items = {
        {"file", bytes, filename, "application/octet-stream"},
        {"uploaded_type", uploadedType, "", ""},
    };
    return answerOf(client.Post("/api/element/uploadedFile", headersWith(token), items));
}

ServiceAnswer uploadMedia(int port, const std::string& token, const std::string& userId, const std::string& zipBytes)
{
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30, 0);
    client.set_write_timeout(60, 0);
    const httplib::MultipartFormDataItems items = {
        {"file", zipBytes, "tempMedia.zip", "application/octet-stream"},
        {"user_id", userId, "", ""},
    };
    return answerOf(client.Post("/api/sync/uploadFile", headersWith(token), items));
}

std::pair<int, std::string> fetch(const std::string& address, const std::string& token)
{
    static const std::string prefix = "http://";
    const auto slash = address.find('/', prefix.size());
    const std::string hostPort = address.substr(prefix.size(), slash - prefix.size());
    const auto colon = hostPort.rfind(':');
    httplib::Client client(hostPort.substr(0, colon), std::stoi(hostPort.substr(colon + 1)));
    client.set_read_timeout(60, 0);
    const auto reply = client.Get(address.substr(slash).c_str(), headersWith(token));
    if (!reply) return {0, {}};
    return {reply->status, reply->body};
}

std::string pngBytes(size_t extra)
{
    // The length is given because the literal holds NUL bytes; without it the string would end
    // after the first eight.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\x06\0\0\0\x1f\x15\xc4\x89", 33);
    png.append(extra, '\0');
    return png;
}

ProcessAccount signInTo(LocalServiceProcess& service, const std::string& mobile)
{
    EXPECT_EQ(postJson(service.port(), "/api/user/sendSms", {{"mobile", mobile}}).code(), 1);
    const ServiceAnswer reply =
        postJson(service.port(), "/api/user/smsLogin", {{"mobile", mobile}, {"captcha", service.codeFor(mobile)}});
    EXPECT_EQ(reply.code(), 1) << reply.body.dump();
    // Returns before data(), whose at() throws when the reply has no "data".
    if (reply.code() != 1) return {};
    return {reply.data()["token"].get<std::string>(), reply.data()["user_id"].get<int64_t>()};
}

size_t residentOf(pid_t pid, const char* field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string name(field);
    std::string line;
    while (std::getline(status, line)) {
        // Matches the field at the line's start alone. The kernel counts in kB: "VmRSS: 2048 kB"
        // parses as 2048 and returns 2097152. An unreadable file or an absent field ends in 0.
        if (line.rfind(name, 0) == 0) return std::strtoull(line.c_str() + name.size(), nullptr, 10) * 1024;
    }
    return 0;
}
