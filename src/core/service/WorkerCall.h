#pragma once

#include "DbService.h"
#include "common/Expected.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

#include <functional>
#include <memory>

// Runs `query` on a new worker connection of `db` in the global thread pool and hands its result to
// `onDone` on the thread of `context`. The result is dropped when `context` is destroyed first, and when
// `stillWanted` (checked on delivery) says a newer request has taken its place.
template <class T>
void runOnWorkerConnection(const DbService& db, QObject* context, std::function<Expected<T>(DbService&)> query,
                           std::function<void(const Expected<T>&)> onDone, std::function<bool()> stillWanted = nullptr)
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
    auto opened = db.openWorkerConnection();
    if (!opened) {
        promise->addResult(std::make_shared<Expected<T>>(opened.error()));
        promise->finish();
        return;
    }
    std::shared_ptr<DbService> connection(std::move(*opened));
    QThreadPool::globalInstance()->start([promise, connection, query = std::move(query)] {
        promise->addResult(std::make_shared<Expected<T>>(query(*connection)));
        promise->finish();
    });
}
