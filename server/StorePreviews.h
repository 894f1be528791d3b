#pragma once

#include <cstdint>
#include <string>

namespace httplib {
class Server;
}
class ServiceDispatcher;
struct ServiceContext;

// The preview page of every listed resource, at /store/previews/<id>/ with the pictures it names beside
// it, to anyone (the detail page's web view loads it without a token). A page is made from the package
// the first time it is asked for and kept in `<data>/store/previews/`, named after its package.
namespace StorePreviews {

// The page's address under `baseUrl` (which ends in "/").
std::string addressOf(const std::string& baseUrl, int64_t resourceId);

void addRoute(httplib::Server& server, ServiceDispatcher& dispatcher);
// At start: removes the pages of packages no listed resource names.
void dropUnlisted(ServiceContext& service);

} // namespace StorePreviews
