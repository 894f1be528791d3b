// The store's list with a title search and a stage filter, through the local service's handler (HTTP,
// the checks, the JSON reply), against the same SELECT in bare SQL, over 10,000 listed resources.

#include "LocalService.h"
#include "ServiceContext.h"
#include "StoreListings.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sqlite3.h>

#include <map>
#include <mutex>

namespace {

constexpr int kResources = 10000;
// Matches numbers anywhere in the title. Together with kStage it selects, for example, resource
// 121 (stage 1 + 121 % 6 = 2) but not 120, which is in stage 1.
const char* const kSearch = "12";
constexpr int kStage = 2;

// The cache folder may not exist yet on a first run.
QString storeFolderTemplate()
{
    QDir().mkpath(QStringLiteral(MORVANE_BENCH_CACHE_DIR));
    // QTemporaryDir replaces the X characters with random ones, so runs do not share a folder.
    return QDir(QStringLiteral(MORVANE_BENCH_CACHE_DIR)).filePath(QStringLiteral("store-XXXXXX"));
}

struct StoreBench
{
    // Declared before the service and therefore destroyed after it: the folder is removed once the
    // service that keeps its data there is gone.
    QTemporaryDir folder{storeFolderTemplate()};
    std::unique_ptr<LocalService> service;
    std::string token;
    std::string error;
    // Guards codes, which the service's callback fills and the set-up reads, possibly on different
    // threads.
    std::mutex mutex;
    std::map<std::string, std::string> codes;
};

// No reply gives a null value and a body that is not JSON gives a discarded one, without an
// exception. Both fail is_object(), which is the caller's test.
Json postTo(int port, const std::string& path, const Json& body)
{
    httplib::Client client("127.0.0.1", port);
    const auto reply = client.Post(path.c_str(), body.dump(), "application/json");
    return reply ? Json::parse(reply->body, nullptr, false) : Json();
}

// One author's 10,000 resources over the six stages, their titles numbered, learners spread out.
void fillStore(StoreBench& bench, int64_t authorId)
{
    bench.service->context().store.write([&](sqlite3* db) {
        Statement insert(db,
                         "INSERT INTO store_resources(author_id, title, introduce, cover_img, price, stage_id, "
                         "card_num, file_size, package, package_bytes, catalogue, study_num, created_ms, edited_ms) "
                         "VALUES(?, ?, '', '', ?, ?, 300, '1.00M', NULL, 0, '{}', ?, 0, 0)");
        // The values follow from i alone, so each run searches the same data. Row 121 is free, in
        // stage 2, and has 121 * 7919 % 500 = 199 learners. As 7919 shares no factor with 500,
        // each learner count from 0 to 499 occurs 20 times.
        for (int i = 0; i < kResources; ++i) {
            insert.bind(1, authorId)
                .bind(2, "Deck " + std::to_string(i) + " vocabulary")
                .bind(3, int64_t(i % 4 == 0 ? 990 : 0))
                .bind(4, int64_t(1 + i % 6))
                .bind(5, int64_t((i * 7919) % 500))
                .run();
        }
    });
}

StoreBench& storeBench()
{
    static StoreBench bench;
    static bool made = false;
    if (made) return bench;
    // Set before the work starts, so a failed set-up is not tried again: later callers get the
    // same bench with its error and a null service.
    made = true;
    if (!bench.folder.isValid()) {
        bench.error = "no temporary folder";
        return bench;
    }
    ServiceConfig config;
    config.dataDir = QDir(bench.folder.path()).filePath(QStringLiteral("data")).toStdString();
    config.console = false;
    // The lambda needs no capture because bench is static. It must be set before the service is
    // constructed from config.
    config.onCode = [](const std::string& target, const std::string& code) {
        std::lock_guard lock(bench.mutex);
        bench.codes[target] = code;
    };
    bench.service = std::make_unique<LocalService>(config);
    if (!bench.service->start(&bench.error)) {
        bench.service.reset();
        return bench;
    }
    const int port = bench.service->port();
    // The order matters: the code is requested first, reaches codes through onCode, and is then
    // used to sign in. If none has arrived, the look-up yields an empty string.
    postTo(port, "/api/user/sendSms", {{"mobile", "13800138000"}});
    std::string code;
    {
        std::lock_guard lock(bench.mutex);
        code = bench.codes["13800138000"];
    }
    const Json login = postTo(port, "/api/user/smsLogin", {{"mobile", "13800138000"}, {"captcha", code}});
    if (!login.is_object() || login.value("result_code", 0) != 1) {
        bench.error = "sign-in failed";
        bench.service.reset();
        return bench;
    }
    bench.token = login["data"]["token"];
    fillStore(bench, login["data"]["user_id"].get<int64_t>());
    return bench;
}

void BM_ServiceResourceSearch(benchmark::State& state)
{
    StoreBench& bench = storeBench();
    if (!bench.service) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    httplib::Client client("127.0.0.1", bench.service->port());
    // One connection serves the whole loop, so its set-up is not paid again for each request.
    client.set_keep_alive(true);
    const httplib::Params query{
        {"page", "1"}, {"limit", "20"}, {"title", kSearch}, {"stage_id", std::to_string(kStage)}, {"label_id", "0"}};
    size_t found = 0;
    for (auto _ : state) {
        const auto reply = client.Get("/api/resource/ResourceContent", query, httplib::Headers{{"token", bench.token}});
        if (!reply || reply->status != 200) {
            state.SkipWithError("the list failed");
            return;
        }
        // Parsing the reply is part of the timed loop, so the figure includes the client's share
        // of the work.
        const Json body = Json::parse(reply->body, nullptr, false);
        found = body.is_object() && body["data"].is_array() ? body["data"].size() : 0;
    }
    state.counters["rows"] = double(found);
}
// The handler runs on the service's threads in this same process. Process CPU time therefore
// counts both sides, and real time includes the wait for the reply.
BENCHMARK(BM_ServiceResourceSearch)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_Baseline_ResourceSearch(benchmark::State& state)
{
    StoreBench& bench = storeBench();
    if (!bench.service) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    // A second, read-only connection to the service's own database file, so both benchmarks search
    // the same rows.
    sqlite3* db = nullptr;
    sqlite3_open_v2((bench.service->context().config.dataDir + "/service.db").c_str(), &db, SQLITE_OPEN_READONLY,
                    nullptr);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, StoreListings::searchSql().c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is handed over before the close.
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    const std::string pattern = std::string("%") + kSearch + "%";
    int64_t rows = 0;
    for (auto _ : state) {
        // SQLITE_STATIC makes SQLite keep the pointer instead of a copy. Both texts outlive the
        // statement, which is finalized before pattern goes out of scope.
        sqlite3_bind_text(statement, 1, kSearch, -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, pattern.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int64(statement, 3, kStage);
        sqlite3_bind_int64(statement, 4, 0);
        sqlite3_bind_int64(statement, 5, 20);
        sqlite3_bind_int64(statement, 6, 0);
        rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
            ++rows;
        }
        // Needed before the next round, since SQLite refuses to bind values to a statement that
        // has been stepped and not reset.
        sqlite3_reset(statement);
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_Baseline_ResourceSearch)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
