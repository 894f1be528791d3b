#include "ImportBenchTargets.h"

#include <QDir>
#include <QFile>

const QString& smallCollection(QString& error)
{
    static QString failure;
    static const QString path = [] {
        static QTemporaryDir dir;
        const QString made = dir.filePath(QStringLiteral("small.anki2"));
        auto db = DbService::open(made, {.languageCode = QStringLiteral("en")});
        if (!db) failure = db.error().message;
        return made;
    }();
    error = failure;
    return path;
}

std::unique_ptr<Fresh> freshTarget(const QString& smallCollection)
{
    auto fresh = std::make_unique<Fresh>();
    fresh->collection = fresh->dir.filePath(QStringLiteral("collection.anki2"));
    fresh->temp = fresh->dir.filePath(QStringLiteral("tmp"));
    fresh->media = fresh->dir.filePath(QStringLiteral("media"));
    QFile::copy(smallCollection, fresh->collection);
    QDir().mkpath(fresh->temp);
    QDir().mkpath(fresh->media);
    return fresh;
}

std::unique_ptr<DbService> openTarget(benchmark::State& state, const QString& path)
{
    auto db = DbService::open(path, {.languageCode = QStringLiteral("en")});
    if (!db) {
        state.SkipWithError(qPrintable(db.error().message));
        return nullptr;
    }
    return std::move(*db);
}
