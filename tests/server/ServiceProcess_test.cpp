/*
 * Runs the service as a child process and judges it from outside, by its exit status, port file,
 * folder lock, listening socket and HTTP answers. start() gives no value when the service is up
 * and the exit status when it ended instead. Here 0 is a clean stop, 1 a database too new, 3 a
 * folder already in use and 4 a stop that cut off a request. A test that starts one object twice
 * keeps its data folder, so the second run meets what the first left.
 */
#include "LocalServiceProcess.h"
#include "RawConnection.h"
#include "ServerTestUtil.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// The listening socket's local address as the kernel lists it ("0100007F:1F90" is 127.0.0.1:8080).
std::vector<std::string> listeningAddresses(int port)
{
    // The kernel prints ports as four upper-case hex digits, so 8080 is looked for as "1F90".
    char portHex[8];
    std::snprintf(portHex, sizeof portHex, "%04X", port);
    std::vector<std::string> found;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            // State 0A is LISTEN; without this check, open connections on the port would count as
            // well. The length check keeps substr from starting outside a short or empty field.
            if (state == "0A" && local.size() > 5 && local.substr(local.size() - 4) == portHex) found.push_back(local);
        }
    }
    return found;
}

// Without a token userCenter replies with code -1, so this needs no account and still tells that
// the service itself answered.
bool answers(int port)
{
    return getJson(port, "/api/user/userCenter").code() == -1;
}

TEST(ServiceProcess, ListensOnLoopbackOnlyAndWritesItsPortFile)
{
    LocalServiceProcess service;
    ASSERT_EQ(service.start(), std::nullopt) << service.console();
    EXPECT_TRUE(std::filesystem::exists(service.portFile()));
    EXPECT_EQ(ProcessProbe::readFile(service.portFile()), std::to_string(service.port()) + "\n");
    // The whole list is compared: a second listener, or one on all addresses ("00000000:..."),
    // fails the test just as a missing one does.
    EXPECT_EQ(listeningAddresses(service.port()), std::vector<std::string>{"0100007F:" + [&] {
                  char hex[8];
                  std::snprintf(hex, sizeof hex, "%04X", service.port());
                  return std::string(hex);
              }()});
    EXPECT_TRUE(answers(service.port()));
    EXPECT_TRUE(ProcessProbe::lockHeld(service.dataDir()));
}

TEST(ServiceProcess, OneInstancePerFolderAndNoSharedPort)
{
    LocalServiceProcess first;
    ASSERT_EQ(first.start(), std::nullopt) << first.console();

    LocalServiceProcess second(first.dataDir());
    EXPECT_EQ(second.start(), 3);
    EXPECT_NE(second.console().find(std::to_string(first.port())), std::string::npos) << second.console();
    EXPECT_TRUE(answers(first.port()));

    // Another folder given the first one's port: SO_REUSEPORT would let it in beside the first.
    LocalServiceProcess thief(std::string(), {"--port", std::to_string(first.port())});
    // The extra --port follows the default "--port 0" and wins.
    const auto status = thief.start();
    ASSERT_TRUE(status.has_value());
    // Any failure will do except 3, which would mean that the folder was taken and not the port.
    EXPECT_NE(*status, 0);
    EXPECT_NE(*status, 3);
    // If two processes shared the port, the kernel would spread connections over both, and a
    // single call could reach the first by luck.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(answers(first.port()));
    EXPECT_EQ(listeningAddresses(first.port()).size(), 1u);
}

TEST(ServiceProcess, EachStopSignalStopsItCleanly)
{
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        LocalServiceProcess service;
        ASSERT_EQ(service.start(), std::nullopt) << service.console();
        EXPECT_EQ(service.stop(sig), 0);
        EXPECT_FALSE(std::filesystem::exists(service.portFile()));
        EXPECT_FALSE(ProcessProbe::lockHeld(service.dataDir()));
        EXPECT_FALSE(ProcessProbe::portOpen(service.port()));
    }
}

// A stop that has to cut off a request still arriving after its grace ends the process with a status of its
// own, so that a supervisor tells it from a clean stop; the port file and the lock go all the same.
TEST(ServiceProcess, AStopThatCutsOffARequestExitsWithItsOwnStatus)
{
    LocalServiceProcess service;
    ASSERT_EQ(service.start(), std::nullopt) << service.console();
    const ProcessAccount me = signInTo(service);
    ASSERT_FALSE(me.token.empty());
    const int sock = RawConnection::connectFrom("127.0.0.1", service.port());
    ASSERT_GE(sock, 0);
    // A deck list far longer than the grace lets it arrive, sent steadily above the minimum rate.
    const std::string head = "POST /api/sync/getKey HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                             "token: " +
                             me.token + "\r\nContent-Length: " + std::to_string(30 << 20) + "\r\n\r\n";
    std::atomic<bool> done{false};
    std::atomic<size_t> sent{0};
    std::thread sender([&] {
        const std::string piece(16 << 10, ' ');
        if (::send(sock, head.data(), head.size(), MSG_NOSIGNAL) < 0) return;
        // At 16 KiB every 10 ms the 30 MiB would need over 19 s, longer than the 15 s given to the
        // stop. The bound also ends the loop one piece short, so the request is never complete.
        while (!done && sent < size_t(30 << 20) - piece.size()) {
            // MSG_NOSIGNAL turns a closed connection into an error return; a SIGPIPE would end the
            // test program.
            if (::send(sock, piece.data(), piece.size(), MSG_NOSIGNAL) <= 0) return;
            sent += piece.size();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    // Waits up to 10 s for sixteen pieces, so that the signal meets a request in progress and not
    // an idle service.
    for (int i = 0; i < 1000 && sent < (256u << 10); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(sent, 256u << 10) << "the body is on its way";

    const auto status = service.stop(SIGTERM, 15000);
    done = true;
    // The sender is joined before the socket is closed, so it cannot write to a descriptor that
    // has been closed or reused.
    sender.join();
    ::close(sock);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 4);
    EXPECT_FALSE(std::filesystem::exists(service.portFile()));
    EXPECT_FALSE(ProcessProbe::lockHeld(service.dataDir()));
}

TEST(ServiceProcess, KilledDuringSignInsRestartsWithEveryTokenItHandedOut)
{
    LocalServiceProcess service;
    ASSERT_EQ(service.start(), std::nullopt) << service.console();
    const int port = service.port();

    std::mutex mutex;
    std::vector<std::string> tokens;
    std::atomic<bool> stop{false};
    std::thread signer([&] {
        for (int i = 0; !stop; ++i) {
            char phone[24];
            std::snprintf(phone, sizeof phone, "138%08d", i % 100000000);
            if (postJson(port, "/api/user/sendSms", {{"mobile", phone}}).code() != 1) break;
            const ServiceAnswer reply =
                postJson(port, "/api/user/smsLogin", {{"mobile", phone}, {"captcha", service.codeFor(phone)}});
            if (reply.code() != 1) break;
            // A token is recorded only once its reply has arrived, so the list holds exactly those
            // a caller could already be using.
            std::lock_guard lock(mutex);
            tokens.push_back(reply.data()["token"].get<std::string>());
        }
    });
    ASSERT_TRUE(ProcessProbe::waitUntil(
        [&] {
            std::lock_guard lock(mutex);
            return tokens.size() >= 15;
        },
        20000));
    // `stop` is set after the kill, so sign-ins are not told to end before it strikes. After the
    // join no other thread touches `tokens`, and the loop below reads it without the lock.
    service.kill();
    stop = true;
    signer.join();
    ASSERT_TRUE(std::filesystem::exists(service.portFile())); // left behind by the kill

    ASSERT_EQ(service.start(), std::nullopt) << service.console();
    EXPECT_EQ(service.port(), port); // the previous port, free again
    for (const std::string& token : tokens)
        EXPECT_EQ(getJson(service.port(), "/api/user/userCenter", {}, token).code(), 1);
}

TEST(ServiceProcess, StopsWhenTheProcessItWatchesEnds)
{
    QTemporaryDir dir;
    ChildProcess watched({"/bin/sleep", "30"}, dir.filePath(QStringLiteral("sleep.txt")).toStdString());
    LocalServiceProcess service(std::string(), {"--exit-with", std::to_string(watched.pid())});
    ASSERT_EQ(service.start(), std::nullopt) << service.console();
    EXPECT_FALSE(service.waitExit(1500).has_value());

    watched.signal(SIGTERM);
    ASSERT_TRUE(watched.waitExit(30000).has_value());
    // The end of the watched process leads to a clean stop, with the same status 0 as a stop
    // signal.
    EXPECT_EQ(service.waitExit(30000), 0);
    EXPECT_FALSE(std::filesystem::exists(service.portFile()));
    EXPECT_FALSE(ProcessProbe::lockHeld(service.dataDir()));
}

TEST(ServiceProcess, RefusesADatabaseOfANewerVersionAndLeavesItAlone)
{
    LocalServiceProcess service;
    ASSERT_EQ(service.start(), std::nullopt) << service.console();
    ASSERT_EQ(service.stop(), 0);
    const std::string dbPath = service.dataDir() + "/service.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath.c_str(), &db), SQLITE_OK);
    // SQLite stores user_version but gives it no meaning of its own, so the file stays readable
    // and the refusal has to come from the service.
    sqlite3_exec(db, "PRAGMA user_version=99", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    EXPECT_EQ(service.start(), 1);
    EXPECT_NE(service.console().find("newer"), std::string::npos) << service.console();
    // Read from the file itself: the refused start must not have written another version over the
    // 99.
    ASSERT_EQ(sqlite3_open(dbPath.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr);
    sqlite3_step(stmt);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 99);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

} // namespace
