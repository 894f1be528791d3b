#pragma once

// What the import benchmarks share: a new collection's first rows, made once per run, and for every
// iteration a fresh copy of it beside empty temp and user files folders, made outside the timing.

#include "service/DbService.h"

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

struct Fresh
{
    QTemporaryDir dir;
    QString collection;
    QString temp;
    QString media;
};

// The path of the small collection; "" with `error` set when it could not be made.
const QString& smallCollection(QString& error);
std::unique_ptr<Fresh> freshTarget(const QString& smallCollection);
// Opens a fresh copy, or marks the benchmark skipped.
std::unique_ptr<DbService> openTarget(benchmark::State& state, const QString& path);
