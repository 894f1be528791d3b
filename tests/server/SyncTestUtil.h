#pragma once

#include "ServerTestUtil.h"
#include "common/Json.h"

#include <cstdint>
#include <string>
#include <vector>

// Small hand-built collections and a plain client of the sync requests, for the service's sync tests.
namespace SyncTest {

Json deck(int64_t id, int64_t mod, const std::string& name);
Json card(int64_t id, int64_t nid, int64_t did, int64_t mod);
Json note(int64_t id, int64_t mod,
          const std::string& flds = "front\x1f"
                                    "back");
Json remark(int64_t id, int64_t cid, int64_t nid, int64_t mod);
Json revlog(int64_t id, int64_t cid);

struct Collection
{
    int64_t crt = 1600000000;
    int64_t colMod = 1700000000000;
    Json decks = Json::object(); // id text -> deck
    std::vector<Json> cards, notes, remarks, revlog;

    void addDeck(const Json& d) { decks[std::to_string(d["id"].get<int64_t>())] = d; }
};

// Writes the collection as an SQLite file with the client's five tables.
void writeCollection(const std::string& path, const Collection& collection);
// The zip bytes of a collection file named "collection.anki2".
std::string zipCollection(const std::string& folder, const Collection& collection);
// A collection of `count` notes and cards (one deck), built in SQL, zipped.
std::string zipLargeCollection(const std::string& folder, int count);
// Zip bytes of arbitrary entries.
std::string zipEntries(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& entries);

// A change set with all eight members, col.replace holding `colMod`.
Json changeSet(int64_t colMod = 1700000000000);

class Client
{
public:
    Client(int port, std::string token, int64_t userId) : m_port(port), m_token(std::move(token)), m_userId(userId) {}

    ServiceAnswer getKey(const std::string& lastKey, const std::string& action = {}) const;
    ServiceAnswer postWhole(const std::string& sessionKey, const std::string& zipBytes) const;
    ServiceAnswer postData(const std::string& sessionKey, const Json& data) const; // data dumped to text
    ServiceAnswer pull(const std::string& sessionKey, const Json& lastId) const;
    // The first reply's data with every further note page appended to notes.replace; the last_ids seen go
    // to `lastIds`. Fails the test on a code other than 1.
    Json pullAll(const std::string& sessionKey, std::vector<int64_t>* lastIds = nullptr) const;
    ServiceAnswer commit(const std::string& sessionKey) const;
    ServiceAnswer verify(int64_t notes, int64_t remarks, const Json& decks) const;

    // getKey, upload, pull, commit; returns the session key (empty when a step failed the test).
    std::string wholeFileSync(const std::string& folder, const Collection& collection, const std::string& lastKey = "0",
                              const std::string& action = {}, Json* pulled = nullptr) const;
    // getKey on `lastKey`, the change set, pull, commit.
    std::string changeSetSync(const std::string& lastKey, const Json& set, Json* pulled = nullptr) const;

    int port() const { return m_port; }
    const std::string& token() const { return m_token; }
    int64_t userId() const { return m_userId; }

private:
    int m_port;
    std::string m_token;
    int64_t m_userId;
};

// The id of the deck "Words" that the sync tests' collections hold.
inline constexpr int64_t kDeck = 1700000000001;

// A deck "Words" holding one note and its card, all at mod 100: the smallest copy a sync test starts from.
Collection oneCardCollection(int64_t deckId, int64_t noteId = 1, int64_t cardId = 1);

// Ids of the rows in a pulled member's "replace" (null: none).
std::vector<int64_t> idsOf(const Json& rows);

} // namespace SyncTest
