#pragma once

// What the import benchmarks share: a new collection's first rows, made once per run, and for every
// iteration a fresh copy of it beside empty temp and user files folders, made outside the timing.

#include "service/DbService.h"

#include <QString>

#include <QTemporaryDir>
#include <sqlite3.h>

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

// A sample package of `notes` notes and `media` files of 4 KiB, cached in the build folder, beside the
// small collection to import it into.
struct PackageInputs
{
    QString package;
    QString emptyCollection;
    QString error;
};
PackageInputs samplePackage(int version, int notes, int media);

// The floor's rows and files of an unpacked package in `folder`: one `INSERT … SELECT` per table and one
// `UPDATE col` in one transaction, then a plain copy of each media file into `mediaFolder`. "" when done,
// else what failed.
QString copyPackageBare(sqlite3* handle, const QString& folder, const QString& mediaFolder);
