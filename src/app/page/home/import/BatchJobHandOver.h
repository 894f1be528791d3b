#pragma once

#include "service/import/BatchImportJob.h"

#include <QCoreApplication>
#include <QPointer>

#include <functional>
#include <utility>

// A batch importer's page closes while its run goes on: the run is handed to the application and
// finishes there, and `afterRun` is called once it has. False (and nothing kept) when no run goes on.
inline bool handOverBatchJob(QPointer<BatchImportJob>& job, QObject* screen, std::function<void()> afterRun)
{
    if (!job || !job->isRunning()) return false;
    BatchImportJob* running = job;
    running->disconnect(screen);
    running->setParent(QCoreApplication::instance());
    QObject::connect(running, &BatchImportJob::finished, running,
                     [running, afterRun = std::move(afterRun)](const BatchImportOutcome&) {
                         running->deleteLater();
                         if (afterRun) afterRun();
                     });
    job = nullptr;
    return true;
}
