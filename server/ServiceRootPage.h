#pragma once

namespace httplib {
class Server;
}
class ServiceDispatcher;

// The page at the service's root address: what this service offers, and that nothing is bought through
// it, in the caller's language (Accept-Language).
namespace ServiceRootPage {

void addRoute(httplib::Server& server, ServiceDispatcher& dispatcher);

} // namespace ServiceRootPage
