/*
 * Decides who may download a resource's package and keeps the package folder in step with the
 * database. The rows of store_resources are the authority: a file counts only while a row that is
 * not withdrawn names it. A download goes from the route through the grant, which asks mayHave, to
 * the streamed file. Files leave the folder in two ways: after the commit of a withdrawal, or in
 * the sweep of dropUnlisted, which also catches what the first way left behind.
 */
#include "StorePackages.h"

#include "ServiceContext.h"
#include "ServiceUtil.h"

#include <httplib.h>
#include <sqlite3.h>

#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

namespace StorePackages {
namespace {

// The form newName gives: 16 random bytes make 32 hex digits, which must be lower case to match.
const std::regex kPackageName("^[0-9a-f]{32}\\.apkg$");

void removeFiles(ServiceContext& service, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        // The name is joined to the folder's path, so one with a "/" or ".." could reach outside
        // it; a name of any other form is skipped.
        if (!std::regex_match(name, kPackageName)) continue;
        std::error_code ignored;
        fs::remove(folderOf(service) + "/" + name, ignored);
    }
}

struct Grant
{
    // Starts at 404 and is raised step by step; package is filled only together with 200.
    int status = 404;
    std::string package;
};

// Unknown or withdrawn: 404. Otherwise the package is the caller's to have when the resource is free or
// the caller's own; anyone else, with a token or without, gets 403.
Grant grantOf(ServiceContext& service, int64_t resourceId, const std::string& token)
{
    Grant grant;
    service.store.read([&](sqlite3* db) {
        Statement s(db, "SELECT package FROM store_resources WHERE id=? AND withdrawn=0 AND package IS NOT NULL");
        s.bind(1, resourceId);
        if (!s.step()) return;
        grant.status = 403;
        int64_t userId = 0;
        if (!token.empty()) {
            Statement t(db, "SELECT user_id FROM tokens WHERE hash=?");
            // The tokens table is keyed by the token's SHA-256 in hex, so the header's value is
            // hashed before the lookup.
            t.bind(1, ServiceUtil::sha256Hex(token));
            if (t.step()) userId = t.integer(0);
        }
        // A userId of 0 means that no account was found. It is tested first because mayHave says
        // yes to a free resource whatever the account, so a free package still needs a known
        // token.
        if (userId && mayHave(db, resourceId, userId)) {
            grant.status = 200;
            grant.package = s.text(0);
        }
    });
    return grant;
}

} // namespace

// Unlike the download's query, this does not ask whether the row has a package.
bool isListed(sqlite3* db, int64_t resourceId)
{
    Statement s(db, "SELECT 1 FROM store_resources WHERE id=? AND withdrawn=0");
    s.bind(1, resourceId);
    return s.step();
}

// The withdrawn test stands outside the OR, so withdrawal ends the right of buyers and of the
// author too. ?2 appears twice but is bound once.
bool mayHave(sqlite3* db, int64_t resourceId, int64_t userId)
{
    Statement s(db, "SELECT 1 FROM store_resources r WHERE r.id=?1 AND r.withdrawn=0 AND (r.price=0 OR r.author_id=?2 "
                    "OR EXISTS (SELECT 1 FROM store_orders o WHERE o.user_id=?2 AND o.resource_id=r.id))");
    s.bind(1, resourceId).bind(2, userId);
    return s.step();
}

std::string folderOf(const ServiceContext& service)
{
    return service.config.dataDir + "/store/packages";
}

std::string newName()
{
    return ServiceUtil::hex(ServiceUtil::randomBytes(16)) + ".apkg";
}

void addDownloadRoute(httplib::Server& server, ServiceDispatcher& dispatcher)
{
    ServiceContext& service = dispatcher.context();
    // At most 18 digits are matched, so the largest id is below 2^63 and std::stoll cannot
    // overflow.
    server.Get(R"(/store/packages/([0-9]{1,18})\.apkg)",
               [&service, &dispatcher](const httplib::Request& req, httplib::Response& res) {
                   const int64_t started = service.nowMs();
                   const Grant grant = grantOf(service, std::stoll(req.matches[1]), req.get_header_value("token"));
                   const std::string path = folderOf(service) + "/" + grant.package;
                   std::error_code ec;
                   // The size is asked only for a granted package; otherwise the path is just the
                   // folder. A granted file that is missing on disk sets ec and is answered with
                   // 404.
                   const auto size = grant.status == 200 ? fs::file_size(path, ec) : 0;
                   if (grant.status != 200 || ec) {
                       res.status = grant.status == 200 ? 404 : grant.status;
                       dispatcher.logPlain(req, res.status, started);
                       return;
                   }
                   streamFile(res, path, int64_t(size), "application/zip");
                   dispatcher.logPlain(req, 200, started);
               });
}

// A file whose row is not yet committed counts as unlisted, so this must not run while a package
// is being published.
void dropUnlisted(ServiceContext& service)
{
    const std::string folder = folderOf(service);
    std::error_code ec;
    // On a first start the folder does not exist yet; it is made here so that it can be read.
    fs::create_directories(folder, ec);
    std::vector<std::string> present;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        present.push_back(it->path().filename().string());
    std::vector<std::string> unlisted;
    service.store.read([&](sqlite3* db) {
        for (const std::string& name : present) {
            Statement s(db, "SELECT 1 FROM store_resources WHERE package=? AND withdrawn=0");
            s.bind(1, name);
            if (!s.step()) unlisted.push_back(name);
        }
    });
    // Files are removed only after the database read has ended.
    for (const std::string& name : unlisted) {
        service.log.write("store package " + name + " is named by no resource: removed");
        fs::remove_all(folder + "/" + name, ec);
    }
}

void withdrawAll(Call& call, sqlite3* db)
{
    std::vector<std::string> packages;
    // The names must be collected before the UPDATE below, which sets them to NULL.
    Statement s(db, "SELECT package FROM store_resources WHERE author_id=? AND package IS NOT NULL");
    s.bind(1, call.userId);
    while (s.step())
        packages.push_back(s.text(0));
    Statement(db, "UPDATE store_resources SET withdrawn=1, package=NULL WHERE author_id=?").bind(1, call.userId).run();
    ServiceContext& service = call.service;
    // The files wait for the commit, because after a rollback the rows would still name them. The
    // list is captured by copy, as the local one is gone by then.
    call.afterCommit.push_back([&service, packages] { removeFiles(service, packages); });
}

int64_t bytesOf(sqlite3* db, int64_t userId)
{
    // SUM over no rows is NULL; COALESCE makes it 0 for an account without listed packages.
    Statement s(db, "SELECT COALESCE(SUM(package_bytes), 0) FROM store_resources WHERE author_id=? AND withdrawn=0");
    s.bind(1, userId);
    return s.step() ? s.integer(0) : 0;
}

} // namespace StorePackages
