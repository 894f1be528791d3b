/*
 * Runs a slow query on a pool thread and returns its answer through a promise and a watcher. A
 * connection that fails to open takes the same path, so `done` is always called later, from the
 * context's event loop.
 */
#include "CardBackLinks.h"

#include "CardService.h"
#include "DbService.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace CardBackLinks {

void readOnWorker(const DbService& db, QObject* context, qint64 cardId, Done done)
{
    using Reply = std::shared_ptr<Expected<RowList>>;
    // QPromise cannot be copied, so the pool task holds it through a shared pointer.
    auto promise = std::make_shared<QPromise<Reply>>();
    // The watcher lives on the context's thread and dies with it.
    auto* watcher = new QFutureWatcher<Reply>(context);
    // Connected before setFuture, so that the finish cannot be missed.
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        // A future can finish without a result, and result() needs one.
        if (watcher->future().resultCount() > 0) done(*watcher->result());
    });
    watcher->setFuture(promise->future());
    promise->start();
    auto opened = db.openWorkerConnection();
    if (!opened) {
        promise->addResult(std::make_shared<Expected<RowList>>(opened.error()));
        promise->finish();
        return;
    }
    std::shared_ptr<DbService> connection(std::move(*opened));
    QThreadPool::globalInstance()->start([promise, connection, cardId] {
        promise->addResult(std::make_shared<Expected<RowList>>(CardService::backLinkCards(*connection, cardId)));
        promise->finish();
    });
}

} // namespace CardBackLinks
