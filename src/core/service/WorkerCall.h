#pragma once

#include "DbService.h"
#include "common/Expected.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace WorkerCallDetail {

// The promise whose result reaches `onDone` on the thread of `context`: dropped when `context` is destroyed
// first, and when `stillWanted` (checked on delivery) says a newer request has taken its place.
template <class T>
std::shared_ptr<QPromise<std::shared_ptr<Expected<T>>>>
deliveredTo(QObject* context, std::function<void(const Expected<T>&)> onDone, std::function<bool()> stillWanted)
{
    using Reply = std::shared_ptr<Expected<T>>;
    auto promise = std::make_shared<QPromise<Reply>>();
    // The watcher lives on the context's thread and dies with it: a late result then reaches no one.
    auto* watcher = new QFutureWatcher<Reply>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, onDone = std::move(onDone), stillWanted = std::move(stillWanted)] {
                         watcher->deleteLater();
                         if (watcher->future().resultCount() == 0 || (stillWanted && !stillWanted())) return;
                         onDone(*watcher->result());
                     });
    watcher->setFuture(promise->future());
    promise->start();
    return promise;
}

} // namespace WorkerCallDetail

// Runs `query` on `connection` in the global thread pool and hands its result to `onDone` on the thread of
// `context`, as below; the connection is let go on the worker as soon as the query ends.
template <class T>
void runOnConnection(std::shared_ptr<DbService> connection, QObject* context,
                     std::function<Expected<T>(DbService&)> query, std::function<void(const Expected<T>&)> onDone,
                     std::function<bool()> stillWanted = nullptr)
{
    auto promise = WorkerCallDetail::deliveredTo<T>(context, std::move(onDone), std::move(stillWanted));
    QThreadPool::globalInstance()->start(
        [promise, connection = std::move(connection), query = std::move(query)]() mutable {
            auto result = std::make_shared<Expected<T>>(query(*connection));
            connection.reset();
            promise->addResult(std::move(result));
            promise->finish();
        });
}

// Runs `query` on a new worker connection of `db` in the global thread pool and hands its result to
// `onDone` on the thread of `context`. The result is dropped when `context` is destroyed first, and when
// `stillWanted` (checked on delivery) says a newer request has taken its place.
template <class T>
void runOnWorkerConnection(const DbService& db, QObject* context, std::function<Expected<T>(DbService&)> query,
                           std::function<void(const Expected<T>&)> onDone, std::function<bool()> stillWanted = nullptr)
{
    auto opened = db.openWorkerConnection();
    if (!opened) {
        auto promise = WorkerCallDetail::deliveredTo<T>(context, std::move(onDone), std::move(stillWanted));
        promise->addResult(std::make_shared<Expected<T>>(opened.error()));
        promise->finish();
        return;
    }
    runOnConnection<T>(std::shared_ptr<DbService>(std::move(*opened)), context, std::move(query), std::move(onDone),
                       std::move(stillWanted));
}
