/*
 * Runs one search query on a borrowed worker connection and hands its outcome to the caller. run()
 * numbers the query, takes a connection, and lets the worker build a CardSearchService around it;
 * the delivery then compares the number with the latest and sorts the answer into found, refused
 * or failed.
 */
#include "CardSearchRunner.h"

#include "WorkerCall.h"
#include "common/Log.h"

#include <QTimer>

#include <chrono>

void CardSearchRunner::run(QObject* context, Query query, std::function<void(Ids)> onIds,
                           std::function<void(const QString&)> onRefused)
{
    // Counted up before the connection is taken, so even a query that cannot start makes the
    // answers of earlier ones stale.
    const quint64 generation = ++*m_generation;
    auto connection = m_connections->take(m_db);
    if (!connection) {
        qCWarning(lcDb) << "card search failed:" << connection.error().message;
        return;
    }
    // Both functions hold copies and shared or weak pointers, never `this`, so they stay valid
    // after the runner ends.
    runOnConnection<Ids>(
        std::shared_ptr<DbService>(std::move(*connection)), context,
        [scope = m_scope, parts = m_scanParts, connections = m_connections,
         query = std::move(query)](DbService& connection) {
            CardSearchService service(connection, scope);
            service.setScanParts(parts);
            service.setConnections(connections);
            return query(service);
        },
        [latest = m_generation, generation, connections = std::weak_ptr<WorkerConnections>(m_connections), context,
         onIds = std::move(onIds), onRefused = std::move(onRefused)](const Expected<Ids>& found) {
            // Connections nobody asked for since then are let go, so that they hold no file open for long.
            QTimer::singleShot(kIdleCloseMs, Qt::PreciseTimer, context, [connections] {
                // The weak pointer does not keep the pool alive; once it is gone, nothing is left
                // to close. The idle time passed is half the delay, 1500 of 3000 ms.
                if (auto alive = connections.lock()) alive->closeIdle(std::chrono::milliseconds(kIdleCloseMs / 2));
            });
            // Tested only after the timer is set, so an overtaken query also leads to the closing
            // of idle connections.
            if (*latest != generation) return;
            if (found) {
                onIds(*found);
            } else if (CardSearchService::isRefusal(found.error())) {
                // `onRefused` is empty by default, and calling an empty std::function throws.
                if (onRefused) onRefused(found.error().message);
            } else {
                qCWarning(lcDb) << "card search failed:" << found.error().message;
            }
        });
}
