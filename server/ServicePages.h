#pragma once

namespace httplib {
class Server;
}
class ServiceDispatcher;

// The user agreement, the privacy policy and the service manual: short pages of our own.
namespace ServicePages {
void addRoutes(httplib::Server& server, ServiceDispatcher& dispatcher);
}
