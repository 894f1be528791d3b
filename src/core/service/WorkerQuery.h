#pragma once

#include "DbService.h"
#include "common/Expected.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

#include <functional>
#include <memory>

// Runs `work` on a connection of its own to `db`'s collection, on the global thread pool, and hands
// the result to `onDone` on the thread of `context`. The delivery dies with `context`: a result that
// arrives after it is gone reaches no one. A connection that cannot be opened is the result.
template <class T>
void runOnWorkerConnection(const DbService& db, QObject* context, std::function<Expected<T>(DbService&)> work,
                           std::function<void(const Expected<T>&)> onDone)
{
    using Reply = std::shared_ptr<Expected<T>>;
    auto promise = std::make_shared<QPromise<Reply>>();
    auto* watcher = new QFutureWatcher<Reply>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, onDone = std::move(onDone)] {
        watcher->deleteLater();
        if (watcher->future().resultCount() == 0) return;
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
    QThreadPool::globalInstance()->start(
        [promise, connection = std::shared_ptr<DbService>(std::move(*opened)), work = std::move(work)] {
            promise->addResult(std::make_shared<Expected<T>>(work(*connection)));
            promise->finish();
        });
}
