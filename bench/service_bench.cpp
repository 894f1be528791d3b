// The local service's ingest of a whole collection as a first sync, and the download pull of the same
// copy, against bare SQL: ATTACH and INSERT … SELECT of the same rows.

#include "BenchSupport.h"

#include "LocalService.h"
#include "ServiceContext.h"
#include "ServiceStore.h"
#include "SyncTables.h"
#include "common/ZipUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <httplib.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string_view>
#include <thread>

namespace {

// The cache folder may not exist yet on a first run; a temporary folder that fails to appear would put
// the service's files into the working directory.
QString serviceFolderTemplate()
{
    QDir().mkpath(QStringLiteral(MORVANE_BENCH_CACHE_DIR));
    return QStringLiteral(MORVANE_BENCH_CACHE_DIR "/service-XXXXXX");
}

struct ServiceBench
{
    QTemporaryDir folder{serviceFolderTemplate()};
    std::unique_ptr<LocalService> service;
    QString zipPath;
    std::string zip;
    std::mutex mutex;
    std::map<std::string, std::string> codes;
    std::string error;
};

ServiceBench& serviceBench()
{
    static ServiceBench bench;
    static bool made = false;
    if (made) return bench;
    made = true;
    if (!bench.folder.isValid()) {
        bench.error = "no temporary folder: " + bench.folder.errorString().toStdString();
        return bench;
    }
    const QString collection = QDir(bench.folder.path()).filePath(QStringLiteral("collection.anki2"));
    const QString zipPath = QDir(bench.folder.path()).filePath(QStringLiteral("tempMedia.zip"));
    if (!QFile::copy(benchCollection().path, collection) || !ZipUtil::createZipArchive({collection}, zipPath)) {
        bench.error = "cannot zip the collection";
        return bench;
    }
    QFile::remove(collection);
    bench.zipPath = zipPath;
    std::ifstream in(zipPath.toStdString(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    bench.zip = bytes.str();

    ServiceConfig config;
    config.dataDir = QDir(bench.folder.path()).filePath(QStringLiteral("data")).toStdString();
    config.console = false;
    config.maxUploadBytes = 8LL << 30;
    config.quotaBytes = 64LL << 30;
    config.onCode = [](const std::string& target, const std::string& code) {
        std::lock_guard lock(bench.mutex);
        bench.codes[target] = code;
    };
    bench.service = std::make_unique<LocalService>(config);
    if (!bench.service->start(&bench.error)) bench.service.reset();
    return bench;
}

struct Account
{
    std::string token;
    std::string userId;
};

Json post(const std::string& path, const Json& body, const std::string& token = {})
{
    httplib::Client client("127.0.0.1", serviceBench().service->port());
    client.set_read_timeout(600, 0);
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("token", token);
    const auto reply = client.Post(path.c_str(), headers, body.dump(), "application/json");
    return reply ? Json::parse(reply->body, nullptr, false) : Json();
}

int codeOf(const Json& reply)
{
    return reply.is_object() ? reply.value("result_code", -999) : -999;
}

std::optional<Account> signIn(int n)
{
    char phone[16];
    std::snprintf(phone, sizeof phone, "139%08d", n);
    if (codeOf(post("/api/user/sendSms", {{"mobile", phone}})) != 1) return std::nullopt;
    std::string code;
    {
        std::lock_guard lock(serviceBench().mutex);
        code = serviceBench().codes[phone];
    }
    const Json reply = post("/api/user/smsLogin", {{"mobile", phone}, {"captcha", code}});
    if (codeOf(reply) != 1) return std::nullopt;
    return Account{reply["data"]["token"].get<std::string>(), std::to_string(reply["data"]["user_id"].get<int64_t>())};
}

// One first sync of the whole collection: the key, the upload, the pull and the commit.
std::string ingest(benchmark::State& state, const Account& account)
{
    const Json key = post("/api/sync/getKey", {{"user_id", account.userId}, {"last_session_key", "0"}}, account.token);
    if (codeOf(key) != 1) {
        static std::string why;
        why = "getKey refused: " + key.dump();
        state.SkipWithError(why.c_str());
        return {};
    }
    const std::string session = key["data"]["session_key"];
    httplib::Client client("127.0.0.1", serviceBench().service->port());
    client.set_read_timeout(600, 0);
    client.set_write_timeout(600, 0);
    // The body is streamed from the zip as the application streams its file: building it as one string
    // would copy 45 MB several times over in the client, time that is not the service's.
    const std::string boundary = "----MorvaneBenchBoundary7MA4YWxkTrZu0gW";
    auto field = [&](const std::string& name, const std::string& value) {
        return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
    };
    const std::string head = field("user_id", account.userId) + field("session_key", session) + "--" + boundary +
                             "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"tempMedia.zip\"\r\n"
                             "Content-Type: application/octet-stream\r\n\r\n";
    const std::string tail = "\r\n--" + boundary + "--\r\n";
    const std::string& zip = serviceBench().zip;
    const size_t length = head.size() + zip.size() + tail.size();
    const auto upload = client.Post(
        "/api/sync/postData", httplib::Headers{{"token", account.token}}, length,
        [&](size_t offset, size_t size, httplib::DataSink& sink) {
            const std::string* parts[] = {&head, &zip, &tail};
            size_t start = 0;
            for (const std::string* part : parts) {
                if (offset < start + part->size()) {
                    const size_t from = offset - start;
                    return sink.write(part->data() + from, std::min(size, part->size() - from));
                }
                start += part->size();
            }
            return false;
        },
        "multipart/form-data; boundary=" + boundary);
    if (!upload || codeOf(Json::parse(upload->body, nullptr, false)) != 1) {
        static std::string why;
        why = "upload refused: " + (upload ? upload->body.substr(0, 300) : httplib::to_string(upload.error()));
        state.SkipWithError(why.c_str());
        return {};
    }
    const Json body{{"user_id", account.userId}, {"session_key", session}};
    Json pull = body;
    pull["last_id"] = "0";
    if (codeOf(post("/api/sync/pullData", pull, account.token)) != 1 ||
        codeOf(post("/api/sync/commit", body, account.token)) != 1) {
        state.SkipWithError("pull or commit refused");
        return {};
    }
    return session;
}

void BM_ServiceIngestWholeFile(benchmark::State& state)
{
    ServiceBench& bench = serviceBench();
    if (!bench.service) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    static int accounts = 0;
    PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        const auto account = signIn(++accounts);
        if (!account) {
            state.SkipWithError("sign-in failed");
            return;
        }
        memory.startRun();
        state.ResumeTiming();
        if (ingest(state, *account).empty()) return; // the error is on record; timing stays as it is
        state.PauseTiming();
        memory.endRun();
        // Each run's copy goes again, so that the next starts from the same service.db.
        post("/api/user/cancelAccount", {{"user_id", account->userId}}, account->token);
        state.ResumeTiming();
    }
    state.counters["zipMB"] = double(bench.zip.size()) / 1e6;
    memory.report(state);
}
// CPU is the whole process's: the service works on threads of its own.
BENCHMARK(BM_ServiceIngestWholeFile)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);

// The "last_id" of a pull reply, picked out of the reply's text as it streams in, so that neither the
// time nor the peak memory of the client holding and parsing 100 MB of JSON is counted as the service's.
// The key's text, quotes and colon included, cannot occur inside a JSON string, where a quote is escaped.
class BenchLastIdScanner
{
public:
    void feed(const char* data, size_t length)
    {
        static constexpr std::string_view kKey = "\"last_id\":";
        for (size_t i = 0; i < length; ++i) {
            if (!m_inValue && m_matched == 0) {
                // Outside a match only a quote can start one: skip to it.
                const void* quote = std::memchr(data + i, '"', length - i);
                if (!quote) return;
                i = size_t(static_cast<const char*>(quote) - data);
            }
            const char c = data[i];
            if (m_inValue) {
                if (c == ',' || c == '}') {
                    m_inValue = false;
                    m_value = m_text;
                    m_found = true;
                } else {
                    m_text += c;
                }
                continue;
            }
            m_matched = c == kKey[m_matched] ? m_matched + 1 : (c == kKey[0] ? 1 : 0);
            if (m_matched == kKey.size()) {
                m_matched = 0;
                m_inValue = true;
                m_text.clear();
            }
        }
    }
    bool found() const { return m_found; }
    // The value's text: digits, or "null" after the last page.
    const std::string& value() const { return m_value; }

private:
    size_t m_matched = 0;
    bool m_inValue = false;
    bool m_found = false;
    std::string m_text;
    std::string m_value;
};

// The download pull of the same copy by a second device: every page of it.
void BM_ServiceDownloadPull(benchmark::State& state)
{
    ServiceBench& bench = serviceBench();
    if (!bench.service) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    const auto account = signIn(900000);
    if (!account || ingest(state, *account).empty()) return;
    // The ingest's commit is copied from the log into service.db by a thread of the service after its
    // reply; that work is the ingest's, so it is let finish before the pull is timed.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    PeakMemory memory;
    int64_t bytes = 0;
    for (auto _ : state) {
        memory.startRun();
        const Json key =
            post("/api/sync/getKey", {{"user_id", account->userId}, {"last_session_key", "0"}, {"action", "download"}},
                 account->token);
        const std::string session = key["data"]["session_key"];
        Json request{{"user_id", account->userId}, {"session_key", session}, {"last_id", "0"}};
        httplib::Client client("127.0.0.1", bench.service->port());
        client.set_read_timeout(600, 0);
        // One kept-alive connection for every page, as the application's network layer keeps one.
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        while (true) {
            BenchLastIdScanner scanner;
            httplib::Request pull;
            pull.method = "POST";
            pull.path = "/api/sync/pullData";
            pull.headers = {{"token", account->token}, {"Content-Type", "application/json"}};
            pull.body = request.dump();
            pull.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
                bytes += int64_t(length);
                scanner.feed(data, length);
                return true;
            };
            const auto reply = client.send(pull);
            if (!reply || reply->status != 200) {
                state.SkipWithError("pull failed");
                return;
            }
            if (!scanner.found()) {
                state.SkipWithError("a pull reply without last_id");
                return;
            }
            if (scanner.value() == "null") break;
            request["last_id"] = std::stoll(scanner.value());
        }
        post("/api/sync/commit", {{"user_id", account->userId}, {"session_key", session}}, account->token);
        memory.endRun();
    }
    post("/api/user/cancelAccount", {{"user_id", account->userId}}, account->token);
    state.counters["replyMB"] = double(bytes) / 1e6 / double(state.iterations());
    memory.report(state);
}
BENCHMARK(BM_ServiceDownloadPull)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1);

// The bare copy of a collection's rows into an empty database: ATTACH and INSERT … SELECT, one transaction.
bool copyRowsBare(const std::string& target, const std::string& source, std::string* error)
{
    sqlite3* db = nullptr;
    sqlite3_open(target.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    const std::string sql =
        "ATTACH DATABASE '" + source +
        "' AS src; BEGIN;"
        "CREATE TABLE cards AS SELECT * FROM src.cards WHERE 0; INSERT INTO cards SELECT * FROM src.cards;"
        "CREATE TABLE notes AS SELECT * FROM src.notes WHERE 0; INSERT INTO notes SELECT * FROM src.notes;"
        "CREATE TABLE revlog AS SELECT * FROM src.revlog WHERE 0; INSERT INTO revlog SELECT * FROM src.revlog;"
        "CREATE TABLE remarks AS SELECT * FROM src.remarks WHERE 0; "
        "INSERT INTO remarks SELECT * FROM src.remarks; COMMIT; DETACH DATABASE src;";
    const bool copied = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!copied) *error = sqlite3_errmsg(db);
    sqlite3_close(db);
    return copied;
}

// Bare SQL: the same rows copied into an empty database of the client's tables. The floor of the pull,
// which reads every row and writes them out again.
void BM_Baseline_CopyCollectionRows(benchmark::State& state)
{
    const BenchCollection& collection = benchCollection();
    if (!collection.error.isEmpty()) {
        state.SkipWithError("no collection");
        return;
    }
    QTemporaryDir folder(QStringLiteral(MORVANE_BENCH_CACHE_DIR "/copy-XXXXXX"));
    int run = 0;
    static std::string error;
    PeakMemory memory;
    memory.startRun();
    for (auto _ : state) {
        state.PauseTiming();
        const std::string path = QDir(folder.path()).filePath(QStringLiteral("copy%1.db").arg(++run)).toStdString();
        state.ResumeTiming();
        if (!copyRowsBare(path, collection.path.toStdString(), &error)) state.SkipWithError(error.c_str());
    }
    memory.endRun();
    memory.report(state);
}
BENCHMARK(BM_Baseline_CopyCollectionRows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);

// The floor of the whole upload: the collection arrives zipped, so its unpacking is work no upload avoids;
// then the same bare copy of its rows.
void BM_Baseline_UnzipCopyCollectionRows(benchmark::State& state)
{
    ServiceBench& bench = serviceBench();
    if (!bench.service) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    QTemporaryDir folder(QStringLiteral(MORVANE_BENCH_CACHE_DIR "/unzip-XXXXXX"));
    int run = 0;
    static std::string error;
    PeakMemory memory;
    memory.startRun();
    for (auto _ : state) {
        state.PauseTiming();
        const QString unpacked = QDir(folder.path()).filePath(QStringLiteral("unpacked%1").arg(++run));
        const std::string target = QDir(folder.path()).filePath(QStringLiteral("copy%1.db").arg(run)).toStdString();
        state.ResumeTiming();
        if (!ZipUtil::extractZipArchive(bench.zipPath, unpacked)) {
            state.SkipWithError("unpacking failed");
            return;
        }
        if (!copyRowsBare(target, QDir(unpacked).filePath(QStringLiteral("collection.anki2")).toStdString(), &error))
            state.SkipWithError(error.c_str());
    }
    memory.endRun();
    memory.report(state);
}
BENCHMARK(BM_Baseline_UnzipCopyCollectionRows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);

// The same unpacking, then the work no upload may leave out, in bare SQL: the collection's
// `PRAGMA quick_check`, and its rows copied into one account's keyed tables of a service database (made
// by the service's own schema, untimed), one transaction.
void BM_Baseline_UnzipCheckCopyAccountRows(benchmark::State& state)
{
    ServiceBench& bench = serviceBench();
    if (!bench.service) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    QTemporaryDir folder(QStringLiteral(MORVANE_BENCH_CACHE_DIR "/unzip-XXXXXX"));
    int run = 0;
    std::string copies;
    for (const SyncTables::RowTable& table : SyncTables::rowTables())
        copies += std::string("INSERT INTO ") + table.copy + "(user_id, " + SyncTables::columnList(table.columns) +
                  ", seq, gone) SELECT 1, " + SyncTables::columnList(table.columns) + ", 1, 0 FROM src." + table.name +
                  ";";
    static std::string error;
    PeakMemory memory;
    memory.startRun();
    for (auto _ : state) {
        state.PauseTiming();
        const QString unpacked = QDir(folder.path()).filePath(QStringLiteral("unpacked%1").arg(++run));
        const std::string target = QDir(folder.path()).filePath(QStringLiteral("service%1.db").arg(run)).toStdString();
        {
            ServiceStore store(target);
            store.write([](sqlite3* db) {
                sqlite3_exec(db,
                             "INSERT INTO accounts(id, user_number, username, created_ms) VALUES (1, '1', 'bench', 0)",
                             nullptr, nullptr, nullptr);
            });
        }
        state.ResumeTiming();
        if (!ZipUtil::extractZipArchive(bench.zipPath, unpacked)) {
            state.SkipWithError("unpacking failed");
            return;
        }
        const std::string source = QDir(unpacked).filePath(QStringLiteral("collection.anki2")).toStdString();
        sqlite3* db = nullptr;
        sqlite3_open(target.c_str(), &db);
        const auto exec = [db](const std::string& sql, sqlite3_callback row = nullptr, void* out = nullptr) {
            return sqlite3_exec(db, sql.c_str(), row, out, nullptr) == SQLITE_OK;
        };
        std::string checked;
        const auto keep = [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        };
        const bool copied = exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL") &&
                            exec("ATTACH DATABASE '" + source + "' AS src") &&
                            exec("PRAGMA src.quick_check", keep, &checked) && checked == "ok" &&
                            exec("BEGIN;" + copies + "COMMIT; DETACH DATABASE src;");
        error = checked == "ok" ? sqlite3_errmsg(db) : "quick_check: " + checked;
        sqlite3_close(db);
        if (!copied) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(checked);
    }
    memory.endRun();
    memory.report(state);
}
BENCHMARK(BM_Baseline_UnzipCheckCopyAccountRows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);

// ---- Route latency: the calls the application makes most, through the whole request plumbing of the
// service (limits, token, body, transaction, envelope), each on a kept-alive connection as the
// application's network layer keeps one; beside a bare HTTP call's floor.

struct RouteBench
{
    QTemporaryDir folder{serviceFolderTemplate()};
    std::unique_ptr<LocalService> service;
    std::mutex mutex;
    std::map<std::string, std::string> codes;
    Account account;
    std::string error;
};

Json call(httplib::Client& client, const std::string& path, const Json& body, const std::string& token = {})
{
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("token", token);
    const auto reply = client.Post(path.c_str(), headers, body.dump(), "application/json");
    return reply ? Json::parse(reply->body, nullptr, false) : Json();
}

httplib::Client keptAlive(int port)
{
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    return client;
}

// Asks a code for `phone` and signs in with it; nullopt when either is refused.
std::optional<Account> signInOn(RouteBench& bench, httplib::Client& client, const std::string& phone)
{
    if (codeOf(call(client, "/api/user/sendSms", {{"mobile", phone}})) != 1) return std::nullopt;
    std::string code;
    {
        std::lock_guard lock(bench.mutex);
        code = bench.codes[phone];
    }
    const Json reply = call(client, "/api/user/smsLogin", {{"mobile", phone}, {"captcha", code}});
    if (codeOf(reply) != 1) return std::nullopt;
    return Account{reply["data"]["token"].get<std::string>(), std::to_string(reply["data"]["user_id"].get<int64_t>())};
}

RouteBench& routeBench()
{
    static RouteBench bench;
    static bool made = false;
    if (made) return bench;
    made = true;
    ServiceConfig config;
    config.dataDir = QDir(bench.folder.path()).filePath(QStringLiteral("routes")).toStdString();
    config.console = false;
    config.onCode = [](const std::string& target, const std::string& code) {
        std::lock_guard lock(bench.mutex);
        bench.codes[target] = code;
    };
    bench.service = std::make_unique<LocalService>(config);
    if (!bench.service->start(&bench.error)) {
        bench.service.reset();
        return bench;
    }
    httplib::Client client = keptAlive(bench.service->port());
    const auto account = signInOn(bench, client, "13600000000");
    if (!account) {
        bench.error = "sign-in failed";
        bench.service.reset();
        return bench;
    }
    bench.account = *account;
    return bench;
}

// A code asked and a sign-in with it, a new number each time (a number may ask once a minute).
void BM_ServiceSignInRoutes(benchmark::State& state)
{
    RouteBench& bench = routeBench();
    if (!bench.service) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    static int next = 0;
    httplib::Client client = keptAlive(bench.service->port());
    for (auto _ : state) {
        char phone[16];
        std::snprintf(phone, sizeof phone, "135%08d", ++next);
        if (!signInOn(bench, client, phone)) {
            state.SkipWithError("sign-in refused");
            return;
        }
    }
}
BENCHMARK(BM_ServiceSignInRoutes)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();

// A sync's open and its end: the key (a new session and its stage) and the commit that closes it.
void BM_ServiceSyncRoutes(benchmark::State& state)
{
    RouteBench& bench = routeBench();
    if (!bench.service) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    const Account& account = bench.account;
    httplib::Client client = keptAlive(bench.service->port());
    for (auto _ : state) {
        const Json key =
            call(client, "/api/sync/getKey", {{"user_id", account.userId}, {"last_session_key", "0"}}, account.token);
        if (codeOf(key) != 1) {
            state.SkipWithError("getKey refused");
            return;
        }
        // No pull was made: the commit refuses and closes the session.
        const Json closed =
            call(client, "/api/sync/commit", {{"user_id", account.userId}, {"session_key", key["data"]["session_key"]}},
                 account.token);
        if (codeOf(closed) != 400) {
            state.SkipWithError("the commit did not close the session");
            return;
        }
    }
}
BENCHMARK(BM_ServiceSyncRoutes)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();

// The floor of every route: a bare HTTP server of the same library answering a small JSON POST with a
// fixed envelope, on a kept-alive connection.
void BM_Baseline_BareHttpCall(benchmark::State& state)
{
    static struct Bare
    {
        httplib::Server server;
        std::thread thread;
        int port = 0;
        Bare()
        {
            server.Post("/echo", [](const httplib::Request&, httplib::Response& res) {
                res.set_content(R"({"result_code":1,"result_info":"成功","data":{}})", "application/json");
            });
            // As the service's own sockets: a reply in two writes would otherwise wait for a delayed ACK.
            server.set_tcp_nodelay(true);
            port = server.bind_to_any_port("127.0.0.1");
            thread = std::thread([this] { server.listen_after_bind(); });
            while (!server.is_running())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ~Bare()
        {
            server.stop();
            thread.join();
        }
    } bare;
    const int port = bare.port;
    httplib::Client client = keptAlive(port);
    const Json body{{"user_id", "1"}, {"last_session_key", "0"}};
    for (auto _ : state) {
        if (codeOf(call(client, "/echo", body)) != 1) {
            state.SkipWithError("the bare call failed");
            return;
        }
    }
}
BENCHMARK(BM_Baseline_BareHttpCall)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
