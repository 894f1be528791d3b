#include "LocalService.h"

#include "AccountHandlers.h"
#include "CoinHandlers.h"
#include "CreatorHandlers.h"
#include "CreatorRevenue.h"
#include "FileHandlers.h"
#include "GuardedServer.h"
#include "HomeHandlers.h"
#include "Ledger.h"
#include "MediaHandlers.h"
#include "ServiceContext.h"
#include "ServiceFiles.h"
#include "ServicePages.h"
#include "ServiceRootPage.h"
#include "SignInHandlers.h"
#include "SpeechHandlers.h"
#include "StoreCatalogue.h"
#include "StoreFavourites.h"
#include "StoreListings.h"
#include "StoreOrders.h"
#include "StorePackages.h"
#include "StorePreviews.h"
#include "StorePublish.h"
#include "SyncHandlers.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace fs = std::filesystem;

namespace {

const char* kHost = "127.0.0.1";
const char* kLastPortKey = "last_port";

} // namespace

LocalService::LocalService(ServiceConfig config)
{
    fs::create_directories(config.dataDir);
    const std::vector<std::string> stillOpen = ServiceFiles::makePrivate(config.dataDir);
    m_context = std::make_unique<ServiceContext>(std::move(config));
    for (const std::string& path : stillOpen)
        m_context->log.announce("cannot make " + path + " private to this user; other accounts may read it");
    m_dispatcher = std::make_unique<ServiceDispatcher>(*m_context);
    SignInHandlers::addRoutes(*m_dispatcher);
    AccountHandlers::addRoutes(*m_dispatcher);
    FileHandlers::addRoutes(*m_dispatcher);
    HomeHandlers::addRoutes(*m_dispatcher);
    SyncHandlers::addRoutes(*m_dispatcher);
    MediaHandlers::addRoutes(*m_dispatcher);
    StoreCatalogue::addRoutes(*m_dispatcher);
    CreatorHandlers::addRoutes(*m_dispatcher);
    StorePublish::addRoutes(*m_dispatcher);
    StoreListings::addRoutes(*m_dispatcher);
    StoreFavourites::addRoutes(*m_dispatcher);
    StoreOrders::addRoutes(*m_dispatcher);
    CoinHandlers::addRoutes(*m_dispatcher);
    CreatorRevenue::addRoutes(*m_dispatcher);
}

LocalService::~LocalService()
{
    stop();
}

void LocalService::addRoute(ServiceRoute route)
{
    m_dispatcher->add(std::move(route));
}

void LocalService::setReceiptVerifier(std::shared_ptr<ReceiptVerifier> verifier)
{
    m_context->setReceiptVerifier(std::move(verifier));
}

int LocalService::port() const
{
    return m_context->port.load();
}

int LocalService::connectionsWithoutToken() const
{
    return m_server->servedIn({});
}

bool LocalService::bind(std::string* error)
{
    const int wanted = m_context->config.port;
    int bound = -1;
    if (wanted > 0) {
        if (m_server->bind_to_port(kHost, wanted)) bound = wanted;
    } else {
        // The previous port first: addresses of files handed out before a restart stay valid.
        const auto last = m_context->store.meta(kLastPortKey);
        if (last && std::stoi(*last) > 0 && m_server->bind_to_port(kHost, std::stoi(*last))) bound = std::stoi(*last);
        if (bound < 0) bound = m_server->bind_to_any_port(kHost);
    }
    if (bound <= 0) {
        if (error) *error = "cannot listen on " + std::string(kHost) + ":" + std::to_string(wanted) + " (in use?)";
        return false;
    }
    m_server->widenBacklog();
    m_context->port = bound;
    m_context->store.setMeta(kLastPortKey, std::to_string(bound));
    return true;
}

bool LocalService::start(std::string* error)
{
    if (m_started) return true;
    fs::create_directories(m_context->filesDir);
    // Staging left by a killed run is of no use to anyone.
    std::error_code ignored;
    fs::remove_all(m_context->tempDir, ignored);
    fs::create_directories(m_context->tempDir);
    SyncHandlers::dropUncommitted(*m_context);
    // A kill mid-publish leaves a package no row names, or an upload whose row is gone.
    StorePackages::dropUnlisted(*m_context);
    StorePreviews::dropUnlisted(*m_context);
    FileHandlers::dropUnlisted(*m_context);
    Ledger::repairBalances(*m_context);

    GuardedServer::Limits limits;
    limits.connectionShare = m_context->config.connectionShare;
    limits.headDeadline = std::chrono::milliseconds(m_context->config.headDeadlineMs);
    limits.requestDeadline = std::chrono::milliseconds(m_context->config.requestDeadlineMs);
    limits.minBytesPerSecond = size_t(std::max(m_context->config.minBytesPerSecond, 1));
    limits.rateGrace = std::chrono::milliseconds(m_context->config.rateGraceMs);
    m_server = std::make_unique<GuardedServer>(
        limits, [this](const std::string& token) { return m_dispatcher->accountOfToken(token); });
    m_server->set_read_timeout(5, 0);
    m_server->set_write_timeout(5, 0);
    // SO_REUSEADDR, not the library's default SO_REUSEPORT, which would let a second service bind this
    // port and take part of the requests. TCP_NODELAY, which accepted sockets inherit: a streamed reply
    // ends in small pieces, and on a kept-alive connection each would wait for the client's delayed
    // acknowledgement (40 ms a page of a pull).
    m_server->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    });
    // An idle kept-alive connection holds a worker, and stop() waits for it: a short wait keeps a stop
    // (at the end of the application) well within the launcher's 5 s grace.
    m_server->set_keep_alive_timeout(2);
    // The library's default ends a kept-alive connection after its fifth request, and every new one costs
    // an accept and a hand-over to a worker: the store's list, asked at each keystroke of a search, paid a
    // fifth of its time for it. An idle connection still ends after the timeout above.
    m_server->set_keep_alive_max_count(100);
    // The routes refuse larger bodies from their heads; this only bounds what the library itself reads.
    m_server->set_payload_max_length(size_t(m_dispatcher->largestBody()));
    // Before the dispatcher's catch-alls, which refuse any body they do not know.
    SpeechHandlers::addRoute(*m_server, *m_dispatcher);
    m_dispatcher->install(*m_server);
    ServicePages::addRoutes(*m_server, *m_dispatcher);
    FileHandlers::addFileRoute(*m_server, *m_dispatcher);
    MediaHandlers::addArchiveRoute(*m_server, *m_dispatcher);
    StoreCatalogue::addCoverRoute(*m_server, *m_dispatcher);
    StorePackages::addDownloadRoute(*m_server, *m_dispatcher);
    StorePreviews::addRoute(*m_server, *m_dispatcher);
    ServiceRootPage::addRoute(*m_server, *m_dispatcher);

    if (!bind(error)) {
        m_server.reset();
        return false;
    }
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() before the loop runs would be lost; the socket already queues connections meanwhile.
    for (int i = 0; i < 5000 && !m_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_started = true;
    m_context->log.announce("listening on http://" + std::string(kHost) + ":" + std::to_string(port()) + "/");
    return true;
}

void LocalService::stop()
{
    if (!m_started) return;
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
    m_started = false;
    m_context->log.announce("stopped");
}
