#include "BenchSupport.h"

#include "service/FileService.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

GeneratorOptions benchOptions()
{
    GeneratorOptions options;
    bool ok = false;
    const int cards = qEnvironmentVariableIntValue("MORVANE_BENCH_CARDS", &ok);
    if (ok && cards > 0 && cards != options.cards) {
        // Smaller or larger, the collection keeps the full size's proportions.
        options.decks = std::max<int>(1, int(qint64(options.decks) * cards / options.cards));
        options.revlog = options.revlog * cards / options.cards;
        options.cards = cards;
    }
    return options;
}

QString cachedPath(const GeneratorOptions& options)
{
    return QDir(QStringLiteral(MORVANE_BENCH_CACHE_DIR))
        .filePath(QStringLiteral("collection-v%1-c%2-d%3-r%4.anki2")
                      .arg(kGeneratorVersion)
                      .arg(options.cards)
                      .arg(options.decks)
                      .arg(options.revlog));
}

} // namespace

std::unique_ptr<DbService> openBenchCollection(const QString& path, QString& error)
{
    auto db = DbService::open(path, {.preferences = nullptr, .languageCode = QStringLiteral("en"), .clock = nullptr});
    if (!db) {
        error = db.error().message;
        return nullptr;
    }
    return std::move(*db);
}

namespace {

BenchCollection prepare()
{
    BenchCollection made;
    const GeneratorOptions options = benchOptions();
    made.path = cachedPath(options);
    if (!QFileInfo::exists(made.path)) {
        QDir().mkpath(QFileInfo(made.path).absolutePath());
        std::fprintf(stderr, "Generating %s once (%d cards, %d decks, %lld review-log rows)...\n",
                     qPrintable(made.path), options.cards, options.decks, qlonglong(options.revlog));
        QElapsedTimer timer;
        timer.start();
        auto report = generateCollection(made.path, options);
        // Another run may have made it meanwhile; its file is as good as ours.
        if (!report && !QFileInfo::exists(made.path)) {
            made.error = report.error().message;
            return made;
        }
        std::fprintf(stderr, "Generated in %.1f s\n", double(timer.elapsed()) / 1000.0);
    }

    auto db = openBenchCollection(made.path, made.error);
    if (!db) return made;
    auto row = db->queryOne(QStringLiteral("col"), QStringLiteral("id = 1"));
    if (!row || !*row) {
        made.error = row ? QStringLiteral("no col row") : row.error().message;
        return made;
    }
    made.crt = (*row)->value(QStringLiteral("crt")).toLongLong();
    const Json decks = Json::parse((*row)->value(QStringLiteral("decks")).toString().toStdString());
    // A top-level deck is the first entry, in document order, named as the deck's first level.
    QHash<QString, int> topByName;
    for (const auto& [key, deck] : decks.items()) {
        const QString name = QString::fromStdString(deck["name"].get<std::string>());
        if (!name.contains(QStringLiteral("::")) && !topByName.contains(name)) topByName.insert(name, made.topDecks++);
    }
    for (const auto& [key, deck] : decks.items()) {
        const QString name = QString::fromStdString(deck["name"].get<std::string>());
        const qint64 id = deck["id"].get<qint64>();
        if (name == QLatin1String(kBigDeckName)) made.bigDeckId = id;
        const auto top = topByName.constFind(name.section(QStringLiteral("::"), 0, 0));
        if (top != topByName.cend()) made.topIndexOfDeck.insert(id, *top);
    }
    return made;
}

} // namespace

const BenchCollection& benchCollection()
{
    static const BenchCollection collection = prepare();
    return collection;
}

int today()
{
    return collectionDay(benchCollection().crt, QDateTime::currentMSecsSinceEpoch());
}

// Opens the cached collection for one benchmark, or marks the benchmark skipped.
std::unique_ptr<DbService> openOrSkip(benchmark::State& state, const QString& path)
{
    QString error = benchCollection().error;
    std::unique_ptr<DbService> db = error.isEmpty() ? openBenchCollection(path, error) : nullptr;
    if (!db) state.SkipWithError(qPrintable(error));
    return db;
}

// Written to by the answer baseline; one copy per run, so the cache stays as generated.
const QString& writableCopy()
{
    static const QString path = []() -> QString {
        const BenchCollection& collection = benchCollection(); // makes the cache folder
        if (!collection.error.isEmpty()) return {};
        static QTemporaryDir folder(QStringLiteral(MORVANE_BENCH_CACHE_DIR "/run-XXXXXX"));
        const QString target = folder.filePath(QStringLiteral("collection.anki2"));
        QString error;
        auto source = openBenchCollection(collection.path, error);
        if (!folder.isValid() || !source || !source->backupTo(target)) return {};
        return target;
    }();
    return path;
}

DeckBench openDeckBench(benchmark::State& state)
{
    DeckBench bench;
    const QString& copy = writableCopy();
    if (copy.isEmpty()) {
        state.SkipWithError("cannot copy the collection");
        return bench;
    }
    bench.db = openOrSkip(state, copy);
    if (!bench.db) return bench;
    bench.owner = std::make_unique<ColRowOwner>(*bench.db);
    bench.decks = std::make_unique<DecksService>(*bench.owner);
    auto top = bench.decks->getAllTopDecks();
    if (!top) {
        state.SkipWithError(qPrintable(top.error().message));
        bench.db.reset();
    }
    return bench;
}

std::optional<Json> bigDeck(DeckBench& bench, benchmark::State& state)
{
    auto big = bench.decks->reDeckMap(benchCollection().bigDeckId);
    if (!big || !big->has_value()) {
        state.SkipWithError("no Bench::Big deck");
        return std::nullopt;
    }
    return **big;
}

bool makeBigDeckDue(DbService& db, benchmark::State& state)
{
    auto due = db.update(QStringLiteral("cards"), {{QStringLiteral("due"), today()}},
                         QStringLiteral("did = ? AND queue = 2"), {benchCollection().bigDeckId});
    if (!due) state.SkipWithError(qPrintable(due.error().message));
    return bool(due);
}

bool prepareBigDeckForAnswers(DeckBench& bench, const Json& big, benchmark::State& state)
{
    if (!makeBigDeckDue(*bench.db, state)) return false;
    const std::string group = big["conf"].dump();
    const std::string prefix = big["name"].get<std::string>() + "::";
    auto reset = bench.owner->modify({QStringLiteral("dconf"), QStringLiteral("decks")},
                                     [&](ColDocuments& docs) -> Expected<void> {
                                         docs.doc(QStringLiteral("dconf"))[group]["rev"]["perDay"] = 1000000;
                                         for (auto& [id, deck] : docs.doc(QStringLiteral("decks")).items()) {
                                             const std::string name = deck["name"].get<std::string>();
                                             if (name != big["name"] && name.rfind(prefix, 0) != 0) continue;
                                             deck["newToday"] = Json::array({0, 0});
                                             deck["revToday"] = Json::array({0, 0});
                                         }
                                         return success();
                                     },
                                     {});
    if (!reset) state.SkipWithError(qPrintable(reset.error().message));
    return bool(reset);
}

qint64 collectionNow(DbService& db)
{
    auto newest = db.rawQuery(QStringLiteral("SELECT MAX(id) AS id FROM revlog"));
    return newest && !newest->isEmpty() ? newest->first().value(QStringLiteral("id")).toLongLong() + 60000 : 0;
}

qint64 drain(sqlite3_stmt* statement)
{
    qint64 rows = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(statement, c) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
            else
                benchmark::DoNotOptimize(sqlite3_column_int64(statement, c));
        }
        ++rows;
    }
    sqlite3_reset(statement);
    return rows;
}
