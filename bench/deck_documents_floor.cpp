// deck-documents-floor: the floor of a start's deck reading. Reads the decks and options documents of a
// collection's col row with bare SQLite and parses each once with the project's JSON parser, holding both
// parsed documents to the end, as a list that shows them must. Prints the wall and CPU milliseconds and the
// process's peak memory (MiB) as "WALL CPU PEAK".

#include "common/Json.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace {

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// VmHWM from /proc/self/status, in MiB; 0 where there is none.
double peakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: deck-documents-floor COLLECTION\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = cpuMs();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "deck-documents-floor: cannot open %s\n", argv[1]);
        return 1;
    }
    sqlite3_stmt* statement = nullptr;
    Json decks;
    Json dconf;
    if (sqlite3_prepare_v2(db, "SELECT decks, dconf FROM col WHERE id = 1", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        auto text = [&](int column) {
            return std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                    size_t(sqlite3_column_bytes(statement, column)));
        };
        decks = parseJson(text(0));
        dconf = parseJson(text(1));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    if (!decks.is_object() || !dconf.is_object()) {
        std::fprintf(stderr, "deck-documents-floor: the documents were not read\n");
        return 1;
    }
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.0f %.0f %.0f\n", wall, cpuMs() - cpuStart, peakMiB());
    return decks.size() + dconf.size() > 0 ? 0 : 1;
}
