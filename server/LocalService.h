#pragma once

#include "ServiceConfig.h"
#include "ServiceDispatcher.h"

#include <memory>
#include <string>
#include <thread>

class GuardedServer;
class ReceiptVerifier;
struct ServiceContext;

// The local service in one object: its database, its routes and an HTTP server on 127.0.0.1. The
// executable wraps it with the process's options, lock and signals; tests run it in-process.
class LocalService
{
public:
    // Opens the data folder's database; throws StoreError when it cannot (or it is newer than us).
    explicit LocalService(ServiceConfig config);
    ~LocalService();
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    // A further route, before start().
    void addRoute(ServiceRoute route);
    // The API routes, as registered.
    const std::vector<ServiceRoute>& routes() const { return m_dispatcher->routes(); }
    // Binds and serves on a thread of its own; false with `error` set when the port cannot be had.
    bool start(std::string* error);
    void stop();

    int port() const;
    // Connections now served without a valid token: a client's closed connection counts until the
    // server has seen it end.
    int connectionsWithoutToken() const;
    // The verifier of top-up receipts (none: every receipt is refused).
    void setReceiptVerifier(std::shared_ptr<ReceiptVerifier> verifier);
    ServiceContext& context() { return *m_context; }

private:
    bool bind(std::string* error);

    std::unique_ptr<ServiceContext> m_context;
    std::unique_ptr<ServiceDispatcher> m_dispatcher;
    std::unique_ptr<GuardedServer> m_server;
    std::thread m_thread;
    bool m_started = false;
};
