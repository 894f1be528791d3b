#pragma once

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

// Runs `work` on a thread of its own and hands its value to `done` on the context's thread, unless
// the context is gone by then.
template <class T> void runOffThread(QObject* context, std::function<T()> work, std::function<void(T)> done)
{
    auto result = std::make_shared<std::optional<T>>();
    QThread* thread = QThread::create([result, work] { result->emplace(work()); });
    QObject::connect(thread, &QThread::finished, context, [result, done] { done(std::move(**result)); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}
