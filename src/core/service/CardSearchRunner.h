#pragma once

#include "CardSearchService.h"
#include "WorkerConnections.h"

#include <QObject>

#include <functional>
#include <memory>

class DbService;

// Runs the card search's queries off the UI thread and delivers on the thread of the caller's context. Only
// the query started last reaches the caller: an earlier one that ends later, or any answer after the
// context is gone, changes nothing. The worker connections stay open between the queries of one runner
// (a screen's searches), warm, until they have been idle for kIdleCloseMs or the runner ends.
class CardSearchRunner
{
public:
    using Ids = QList<qint64>;
    using Query = std::function<Expected<Ids>(CardSearchService&)>;
    static constexpr int kIdleCloseMs = 3000;

    explicit CardSearchRunner(DbService& db, CardSearchScope scope = {}) : m_db(db), m_scope(std::move(scope)) {}

    const CardSearchScope& scope() const { return m_scope; }
    void setScanParts(int parts) { m_scanParts = parts; }

    // `onIds` receives what the query found. A refusal goes to `onRefused` with its message; a failure
    // is logged and delivers nothing, so the caller keeps what it shows.
    void run(QObject* context, Query query, std::function<void(Ids)> onIds,
             std::function<void(const QString&)> onRefused = {});

    // The number of the query started last.
    quint64 generation() const { return *m_generation; }
    const std::shared_ptr<WorkerConnections>& connections() const { return m_connections; }

private:
    DbService& m_db;
    CardSearchScope m_scope;
    int m_scanParts = 0;
    std::shared_ptr<WorkerConnections> m_connections = WorkerConnections::create();
    // Shared with the deliveries, which may outlive the runner.
    std::shared_ptr<quint64> m_generation = std::make_shared<quint64>(0);
};
