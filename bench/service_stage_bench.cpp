// The local service's staging of a change set as postData does it once the body is whole: the body's
// members read (its change set taken out), then the change set parsed and written to a new stage. The rows
// are the bench collection's own cards, notes and review log, up to 56 MiB of body.

#include "BenchSupport.h"

#include "ChangeSetReader.h"
#include "ServiceLog.h"

#include <QDir>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <string>

namespace {

constexpr size_t kBodyBytes = size_t(56) << 20;

// `{"table":{"replace":[rows...],"delete":[]}, ...}` of the collection's rows, cards first, until `bytes`.
std::string changeSetOf(const QString& collection, size_t bytes, std::string& error)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(collection.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = "cannot open the bench collection";
        sqlite3_close(db);
        return {};
    }
    std::string set = "{";
    for (const char* table : {"cards", "notes", "revlog"}) {
        if (set.size() > 1) set += ",";
        set += std::string("\"") + table + "\":{\"replace\":[";
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, (std::string("SELECT * FROM ") + table).c_str(), -1, &rows, nullptr);
        bool first = true;
        while (set.size() < bytes && sqlite3_step(rows) == SQLITE_ROW) {
            Json row = Json::array();
            for (int i = 0; i < sqlite3_column_count(rows); ++i) {
                switch (sqlite3_column_type(rows, i)) {
                case SQLITE_INTEGER:
                    row.push_back(int64_t(sqlite3_column_int64(rows, i)));
                    break;
                case SQLITE_FLOAT:
                    row.push_back(sqlite3_column_double(rows, i));
                    break;
                case SQLITE_NULL:
                    row.push_back(nullptr);
                    break;
                default:
                    row.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, i)),
                                              size_t(sqlite3_column_bytes(rows, i))));
                }
            }
            set += (first ? "" : ",") + row.dump(-1, ' ', false, Json::error_handler_t::replace);
            first = false;
        }
        sqlite3_finalize(rows);
        set += "],\"delete\":[]}";
    }
    sqlite3_close(db);
    return set + "}";
}

void BM_ServiceStageChangeSet(benchmark::State& state)
{
    const BenchCollection& collection = benchCollection();
    if (!collection.error.isEmpty()) {
        state.SkipWithError(collection.error.toStdString().c_str());
        return;
    }
    std::string error;
    // The body as the application sends it: the change set as text, some 56 MiB in all once its quotes are
    // escaped (about a thirtieth more).
    const std::string set = changeSetOf(collection.path, kBodyBytes - kBodyBytes / 30, error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::string body = Json{{"user_id", "1"}, {"session_key", "0123456789abcdef"}, {"data", set}}.dump();
    QTemporaryDir folder;
    ServiceLog log(
        std::string(), false, [] { return int64_t(0); }, 1 << 20);
    int run = 0;
    PeakMemory memory;
    for (auto _ : state) {
        const std::string stage = QDir(folder.path()).filePath(QStringLiteral("stage-%1").arg(++run)).toStdString();
        memory.startRun();
        auto upload = ChangeSetReader::readUpload(body);
        if (!upload || !upload->data) {
            state.SkipWithError("the body was refused");
            return;
        }
        ChangeSetReader::stage(*upload->data, stage, false, "refused", log);
        memory.endRun();
    }
    memory.report(state);
    state.counters["bodyMB"] = double(body.size()) / (1024.0 * 1024.0);
}
// CPU is the process's; the staging runs on the calling thread only.
BENCHMARK(BM_ServiceStageChangeSet)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);

} // namespace
