#include "ServiceStore.h"
#include "Wait.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sqlite3.h>

#include <filesystem>

namespace {

class ServiceStoreFile : public testing::Test
{
protected:
    std::string path() const { return m_dir.filePath(QStringLiteral("service.db")).toStdString(); }
    QTemporaryDir m_dir;
};

int64_t storeAccount(ServiceStore& store, const char* number)
{
    int64_t id = 0;
    store.write([&](sqlite3* db) {
        Statement(db, "INSERT INTO accounts(user_number, username, created_ms) VALUES(?, ?, 0)")
            .bind(1, number)
            .bind(2, number)
            .run();
        id = sqlite3_last_insert_rowid(db);
    });
    return id;
}

// A large commit is answered before its log reaches the file; it must still get there without a further
// write to prompt it, or the log would only ever grow.
TEST_F(ServiceStoreFile, ALargeCommitReachesTheFileWithoutAnotherWrite)
{
    ServiceStore store(path());
    const int64_t user = storeAccount(store, "1");
    const auto before = std::filesystem::file_size(path());
    store.write([&](sqlite3* db) {
        Statement insert(db, "INSERT INTO sync_notes(user_id, id, flds, seq) VALUES(?, ?, ?, 1)");
        const std::string text(4000, 'x');
        for (int id = 1; id <= 3000; ++id)
            insert.bind(1, user).bind(2, id).bind(3, text).run();
    });
    EXPECT_TRUE(waitFor([&] { return std::filesystem::file_size(path()) > before + (10 << 20); }, 20000))
        << "service.db holds " << std::filesystem::file_size(path()) << " bytes";

    // The rows are whole for another connection to the file.
    ServiceStore again(path());
    int64_t notes = 0;
    again.read([&](sqlite3* db) {
        Statement count(db, "SELECT COUNT(*) FROM sync_notes WHERE user_id=?");
        count.bind(1, user);
        if (count.step()) notes = count.integer(0);
    });
    EXPECT_EQ(notes, 3000);
}

// A write that skips the per-row account lookup must leave the connection checking them again, whether
// it committed or threw: an insert for a missing account is refused, and a deleted account takes its
// copy with it.
TEST_F(ServiceStoreFile, AWriteOfKnownOwnersLeavesForeignKeysEnforced)
{
    struct Outcome
    {
        const char* name;
        bool throws;
    };
    for (const Outcome outcome : {Outcome{"committed", false}, Outcome{"thrown", true}}) {
        SCOPED_TRACE(outcome.name);
        ServiceStore store(path());
        const int64_t user = storeAccount(store, outcome.name);
        auto work = [&](sqlite3* db) {
            Statement(db, "INSERT INTO sync_cards(user_id, id, seq) VALUES(?, 1, 1)").bind(1, user).run();
            if (outcome.throws) throw StoreError("stopped");
        };
        if (outcome.throws) {
            EXPECT_THROW(store.writeAttached({}, ServiceStore::Owners::Known, work), StoreError);
        } else {
            store.writeAttached({}, ServiceStore::Owners::Known, work);
        }

        EXPECT_THROW(store.write([&](sqlite3* db) {
            Statement(db, "INSERT INTO sync_cards(user_id, id, seq) VALUES(?, 2, 1)").bind(1, user + 1000).run();
        }),
                     StoreError);
        int64_t left = -1;
        store.write([&](sqlite3* db) {
            Statement(db, "DELETE FROM accounts WHERE id=?").bind(1, user).run();
            Statement count(db, "SELECT COUNT(*) FROM sync_cards WHERE user_id=?");
            count.bind(1, user);
            if (count.step()) left = count.integer(0);
        });
        EXPECT_EQ(left, 0);
    }
}

} // namespace
