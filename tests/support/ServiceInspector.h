#pragma once

#include "common/Json.h"

#include <cstdint>
#include <optional>
#include <string>

// Read-only looks into a local service's database, through a connection of its own (the service
// keeps running): what an account holds, and a dump of everything to show that nothing changed.
class ServiceInspector
{
public:
    explicit ServiceInspector(std::string dataDir) : m_dbPath(std::move(dataDir) + "/service.db") {}

    // The account signed in with this phone number or e-mail address.
    std::optional<int64_t> accountId(const std::string& target) const;
    bool accountExists(int64_t userId) const;
    // {username, avatar, mobile, email, user_number, study_days} or null.
    Json account(int64_t userId) const;
    int tokenCount(int64_t userId) const;
    int fileCount(int64_t userId) const;
    int count(const std::string& table) const;
    // The rows of a query of our own, each an object by column name.
    Json select(const std::string& sql) const { return rows(sql); }
    // Every row of every table, in a stable order.
    std::string dump() const;
    // The account's sync copy and counters (not its sessions), in a stable order.
    std::string copyDump(int64_t userId) const;
    // {"cards": {id: [mod, seq, gone]}, … , "decks": {id: [mod, seq, gone]}, …, "col": {…}}
    Json syncCopy(int64_t userId) const;
    int sessionCount(int64_t userId) const;
    // The size of the account's copy as its last commit counted it against the quota (0 without a copy).
    int64_t copyBytes(int64_t userId) const;
    // The copy's live rows of "cards", "notes", "remarks" or "revlog", each an array in the
    // collection's column order, by id: what a device that has synced should hold.
    Json liveRows(int64_t userId, const std::string& table) const;
    // The copy's live entries of "decks", "models" or "dconf": id → entry.
    Json liveDocuments(int64_t userId, const std::string& kind) const;

private:
    Json rows(const std::string& sql, const std::optional<int64_t>& bound = std::nullopt,
              const std::string& text = std::string()) const;

    std::string m_dbPath;
};
