#pragma once

#include <string>

namespace httplib {
class Server;
}
class ServiceDispatcher;

// The page at the service's root address: what this service offers, and that nothing is bought through
// it. In Chinese or English, as the caller's Accept-Language prefers.
namespace ServiceRootPage {

// Whether `acceptLanguage` prefers Chinese to every other language it names (no header: yes, the
// application's own language).
bool prefersChinese(const std::string& acceptLanguage);

void addRoute(httplib::Server& server, ServiceDispatcher& dispatcher);

} // namespace ServiceRootPage
