#pragma once

#include "common/Json.h"

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

class LocalServiceProcess;

// A plain HTTP client's view of one reply of the local service.
struct ServiceAnswer
{
    int httpStatus = 0; // 0: no reply at all
    Json body;          // the parsed body; discarded when it was not JSON

    int code() const { return body.is_object() ? body.value("result_code", -999) : -999; }
    std::string info() const { return body.is_object() ? body.value("result_info", std::string()) : std::string(); }
    const Json& data() const { return body.at("data"); }
};

// The account the tests sign in with unless they need a second one.
inline const std::string kPhone = "13800138000";
inline const std::string kEmail = "ada@example.org";

// Takes a service.db of the current schema back to the previous one (4), keeping the rows that schema has
// (pending codes as they were: keyed by target alone), for tests of the upgrade.
inline constexpr const char* kBackToSchema4 = R"sql(
    DROP TABLE withdrawals; DROP TABLE withdraw_accounts; DROP TABLE store_orders; DROP TABLE ledger_balances;
    DROP TABLE ledger_entries; DROP TABLE coin_orders; DROP TABLE coin_products;
    DROP TABLE store_import_records; DROP TABLE store_favourites; DROP INDEX store_resources_listing;
    CREATE TABLE old_codes(target TEXT PRIMARY KEY, hash TEXT NOT NULL, sent_ms INTEGER NOT NULL,
        wrong_tries INTEGER NOT NULL DEFAULT 0, spent INTEGER NOT NULL DEFAULT 0);
    INSERT INTO old_codes SELECT target, hash, sent_ms, wrong_tries, spent FROM codes;
    DROP TABLE codes;
    ALTER TABLE old_codes RENAME TO codes;
    ALTER TABLE files DROP COLUMN uploaded_type;
    DROP TABLE store_resource_labels; DROP TABLE store_resources; DROP TABLE store_creators;
    DROP TABLE store_covers; DROP TABLE store_labels; DROP TABLE store_stages;
    PRAGMA user_version=4;)sql";

// Requests over loopback to 127.0.0.1:port; `token` empty sends no token header.
ServiceAnswer postJson(int port, const std::string& path, const Json& body, const std::string& token = {});
ServiceAnswer postRaw(int port, const std::string& path, const std::string& body, const std::string& token = {},
                      const std::string& contentType = "application/json");
ServiceAnswer getJson(int port, const std::string& path, const std::map<std::string, std::string>& query = {},
                      const std::string& token = {});
// A multipart upload as the application's upload sends it: `file` and `uploaded_type`.
ServiceAnswer uploadFile(int port, const std::string& token, const std::string& filename, const std::string& bytes,
                         const std::string& uploadedType);
// A media batch as the media sync sends it: the zip as `file`, and `user_id`.
ServiceAnswer uploadMedia(int port, const std::string& token, const std::string& userId, const std::string& zipBytes);
// The bytes at an address the service handed out, with the HTTP status (0 when no reply); with a `token`
// header when one is given.
std::pair<int, std::string> fetch(const std::string& address, const std::string& token = {});
// A minimal valid PNG of `extra` padding bytes after its header (size tests need big ones).
std::string pngBytes(size_t extra = 0);

// The account a test signs in with on the program (a phone code read from its log); empty when refused, which
// fails the test.
struct ProcessAccount
{
    std::string token;
    int64_t userId = 0;
};
ProcessAccount signInTo(LocalServiceProcess& service, const std::string& mobile = kPhone);
// A process's resident memory, in bytes, as /proc/<pid>/status tells it: "VmRSS:" now, "VmHWM:" at its peak.
size_t residentOf(pid_t pid, const char* field = "VmRSS:");
