// The tag sheet's list on a heavy collection: 300,000 notes carrying 20,003 distinct tags, read as the
// sheet reads them (each tag once, in note order), beside the bare statement stepping the same texts.

#include "BenchSupport.h"

#include "service/DbService.h"
#include "service/TagService.h"

#include <QTemporaryDir>

namespace {

constexpr int kNotes = 300000;
constexpr int kTopics = 20000;

// Notes with one topic of 20,000, one of three shared tags and, on every other note, "marked".
const QString& taggedNotes()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("tags.db"));
        sqlite3* db = nullptr;
        sqlite3_open(file.toUtf8().constData(), &db);
        const std::string sql =
            "CREATE TABLE notes (id INTEGER PRIMARY KEY, tags TEXT NOT NULL);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kNotes) + ") INSERT INTO notes (id, tags) SELECT i, 'topic' || (i % " +
            std::to_string(kTopics) +
            ") || '::' || (CASE i % 3 WHEN 0 THEN 'verbs' WHEN 1 THEN 'nouns' ELSE 'review' END) || "
            "(CASE i % 2 WHEN 0 THEN '::marked' ELSE '' END) FROM n;";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return file;
    }();
    return path;
}

void BM_TagSheetTags(benchmark::State& state)
{
    auto db = DbService::openReadOnly(taggedNotes());
    if (!db) return state.SkipWithError(qPrintable(db.error().message));
    qsizetype tags = 0;
    for (auto _ : state) {
        auto read = TagService(**db).collectionTags();
        if (!read) return state.SkipWithError(qPrintable(read.error().message));
        tags = read->size();
        benchmark::DoNotOptimize(tags);
    }
    state.counters["tags"] = double(tags);
}
BENCHMARK(BM_TagSheetTags)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same statement stepped bare, each text read into the toolkit's strings.
void BM_TagSheetTagsFloor(benchmark::State& state)
{
    auto db = DbService::openReadOnly(taggedNotes());
    if (!db) return state.SkipWithError(qPrintable(db.error().message));
    Prepared statement((*db)->database(), "SELECT tags FROM notes WHERE tags != '' AND tags IS NOT NULL");
    if (!statement) return state.SkipWithError("statement not prepared");
    for (auto _ : state) {
        qint64 length = 0;
        while (sqlite3_step(statement.get()) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
            length += QString::fromUtf8(text, sqlite3_column_bytes(statement.get(), 0)).size();
        }
        sqlite3_reset(statement.get());
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_TagSheetTagsFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
