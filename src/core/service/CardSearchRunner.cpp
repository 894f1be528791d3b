#include "CardSearchRunner.h"

#include "WorkerCall.h"
#include "common/Log.h"

void CardSearchRunner::run(QObject* context, Query query, std::function<void(Ids)> onIds,
                           std::function<void(const QString&)> onRefused)
{
    const quint64 generation = ++*m_generation;
    runOnWorkerConnection<Ids>(
        m_db, context,
        [scope = m_scope, parts = m_scanParts, query = std::move(query)](DbService& connection) {
            CardSearchService service(connection, scope);
            service.setScanParts(parts);
            return query(service);
        },
        [latest = m_generation, generation, onIds = std::move(onIds),
         onRefused = std::move(onRefused)](const Expected<Ids>& found) {
            if (*latest != generation) return;
            if (found) {
                onIds(*found);
            } else if (CardSearchService::isRefusal(found.error())) {
                if (onRefused) onRefused(found.error().message);
            } else {
                qCWarning(lcDb) << "card search failed:" << found.error().message;
            }
        });
}
