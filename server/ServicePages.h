#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib
class ServiceDispatcher;

// The user agreement, the privacy policy and the service manual: short pages of our own, in the caller's
// language (Accept-Language).
namespace ServicePages {

// A whole page in `language`: its language and direction on the document, `title` as its heading, then `body`.
std::string document(std::string_view language, const std::string& title, const std::string& body);

// Answers with `html`, a page in `language`, and logs the request.
void send(ServiceDispatcher& dispatcher, const httplib::Request& request, httplib::Response& response,
          std::string_view language, const std::string& html, int64_t startedMs);

void addRoutes(httplib::Server& server, ServiceDispatcher& dispatcher);

} // namespace ServicePages
