/*
 * Runs the registered benchmarks with the service's home set to a temporary folder.
 */
#include "service/FileService.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // The benchmarks never read or write the user's own folders.
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv(FileService::kHomeVariable, home.path().toUtf8());
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("morvane.*.info=false"));

    // Initialize strips the flags it knows from argc and argv, so anything left after the program
    // name is unknown.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
