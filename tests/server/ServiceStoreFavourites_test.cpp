/*
 * Exercises favourites and import records, the two marks an account can leave on a store resource,
 * and the learner count drawn from the records. The helpers wrap one request each, and the tests
 * combine them: publish as a creator, mark as readers, then compare the lists, the counts and the
 * database rows. A favourite flips with every call, while a record can be repeated without adding
 * a learner. Cancelling an account affects both sides, as an author's resources leave the lists
 * and a learner leaves the count. The last test runs the same calls from sixteen threads.
 */
#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"
#include "StoreTestUtil.h"

#include <gtest/gtest.h>

#include <thread>

using namespace StoreTest;

namespace {

using SignedIn = LocalServiceFixture::SignedIn;

// Flips the favourite and answers with the new state in is_collect, so a repeated call undoes the
// first instead of confirming it. The id travels as a JSON number here and as text in record().
ServiceAnswer toggle(LocalServiceFixture& service, const std::string& token, int64_t id)
{
    return postJson(service.port(), "/api/resource/operateCollect", {{"resource_id", id}}, token);
}

// Marks the account as a learner of the resource. A repeat by the same account answers 1 again but
// is not counted again, and a priced resource the account does not have gives 403.
ServiceAnswer record(LocalServiceFixture& service, const std::string& token, int64_t id)
{
    return postJson(service.port(), "/api/resource/ResourceDownloadImportRecord", {{"resource_id", std::to_string(id)}},
                    token);
}

// Returns the ids in the order the service lists them, with pages counted from 1. The check is an
// EXPECT because an ASSERT can't be used in a function that returns a value.
std::vector<int64_t> favouriteIds(LocalServiceFixture& service, const std::string& token, int page, int limit)
{
    const ServiceAnswer answer = getJson(service.port(), "/api/resource/CollectContent",
                                         {{"page", std::to_string(page)}, {"limit", std::to_string(limit)}}, token);
    EXPECT_EQ(answer.code(), 1) << answer.body.dump();
    std::vector<int64_t> ids;
    for (const Json& entry : answer.data())
        ids.push_back(entry["resource_id"]);
    return ids;
}

// Reads the count from the detail page, so it tests the figure users see and not just the rows in
// the table.
int64_t studyNum(LocalServiceFixture& service, const std::string& token, int64_t id)
{
    return getJson(service.port(), "/api/resource/ResourceDetails", {{"resource_id", std::to_string(id)}}, token)
        .data()["study_num"];
}

TEST(ServiceStoreFavourites, ATapAddsASecondTakesAwayAndTheListIsNewestFirst)
{
    LocalServiceFixture service;
    const SignedIn author = creator(service);
    const SignedIn reader = service.signIn(kEmail);
    const int64_t a = publishLang(service, author.token, "A");
    const int64_t b = publishLang(service, author.token, "B");
    const int64_t c = publishLang(service, author.token, "C");

    EXPECT_EQ(toggle(service, reader.token, b).data()["is_collect"], 1);
    EXPECT_EQ(toggle(service, reader.token, b).data()["is_collect"], 0);
    EXPECT_TRUE(favouriteIds(service, reader.token, 1, 20).empty());

    // The order of tapping, a, c, b, differs from the order of publishing, so the list must follow
    // the time of the tap. With two to a page, page 1 holds b and c and page 2 holds a; sorting by
    // resource would have put c first.
    for (const int64_t id : {a, c, b})
        ASSERT_EQ(toggle(service, reader.token, id).code(), 1);
    EXPECT_EQ(favouriteIds(service, reader.token, 1, 2), (std::vector<int64_t>{b, c}));
    EXPECT_EQ(favouriteIds(service, reader.token, 2, 2), (std::vector<int64_t>{a}));
    EXPECT_EQ(favouriteIds(service, author.token, 1, 20), std::vector<int64_t>{}) << "favourites are each account's";
    const ServiceAnswer details =
        getJson(service.port(), "/api/resource/ResourceDetails", {{"resource_id", std::to_string(c)}}, reader.token);
    EXPECT_EQ(details.data()["is_collect"], 1);
    EXPECT_EQ(toggle(service, reader.token, 999).code(), 404);
    EXPECT_EQ(
        getJson(service.port(), "/api/resource/CollectContent", {{"page", "1"}, {"limit", "0"}}, reader.token).code(),
        400);
}

TEST(ServiceStoreRecords, LearnersAreDistinctAccountsThatMayHaveThePackage)
{
    LocalServiceFixture service;
    const SignedIn author = creator(service);
    const SignedIn reader = service.signIn(kEmail);
    const SignedIn second = service.signIn("13700137000");
    const int64_t free = publishLang(service, author.token, "Free");
    const int64_t priced = publishLang(service, author.token, "Priced", {{"price", "9.90"}});

    // Three records by one account make one learner, and the second account makes it 2.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(record(service, reader.token, free).code(), 1);
    EXPECT_EQ(record(service, second.token, free).code(), 1);
    EXPECT_EQ(studyNum(service, reader.token, free), 2);

    const ServiceAnswer notBought = record(service, reader.token, priced);
    EXPECT_EQ(notBought.code(), 403);
    EXPECT_EQ(notBought.info(), "请先购买此资源");
    EXPECT_EQ(record(service, author.token, priced).code(), 1) << "the author has it";
    EXPECT_EQ(studyNum(service, reader.token, priced), 1);
    EXPECT_EQ(record(service, reader.token, 999).code(), 404);

    // A learner who leaves is no longer counted.
    ASSERT_EQ(postJson(service.port(), "/api/user/cancelAccount", Json::object(), second.token).code(), 1);
    EXPECT_EQ(studyNum(service, reader.token, free), 1);
    // Three rows had been stored: reader and second for the free resource, and the author for the
    // priced one. The refused calls left none, and second's row went with its account, so 2
    // remain.
    EXPECT_EQ(service.inspect().count("store_import_records"), 2);
}

TEST(ServiceStoreFavourites, AWithdrawnResourceLeavesEveryList)
{
    LocalServiceFixture service;
    const SignedIn author = creator(service);
    const SignedIn other = creator(service, "13900139000");
    const SignedIn reader = service.signIn(kEmail);
    const int64_t gone = publishLang(service, author.token, "Gone");
    // A resource by another creator goes through the same steps, so the checks below show that one
    // entry leaves the lists, not that the lists are empty.
    const int64_t kept = publishLang(service, other.token, "Kept");
    for (const int64_t id : {gone, kept}) {
        ASSERT_EQ(toggle(service, reader.token, id).code(), 1);
        ASSERT_EQ(record(service, reader.token, id).code(), 1);
    }
    // The number is read while the account still exists, because the author page is asked for by
    // it after the cancellation.
    const std::string number = service.inspect().account(author.userId)["user_number"];
    ASSERT_EQ(postJson(service.port(), "/api/user/cancelAccount", Json::object(), author.token).code(), 1);

    EXPECT_EQ(favouriteIds(service, reader.token, 1, 20), std::vector<int64_t>{kept});
    const ServiceAnswer all =
        getJson(service.port(), "/api/resource/ResourceContent", {{"page", "1"}, {"limit", "20"}}, reader.token);
    ASSERT_EQ(all.data().size(), 1u);
    EXPECT_EQ(all.data()[0]["resource_id"], kept);
    EXPECT_EQ(
        getJson(service.port(), "/api/resource/authorResourceContent", {{"author_id", number}}, reader.token).code(),
        404);
    // The reader had this one as a favourite, yet a tap can't even take it away: a withdrawn
    // resource answers like an unknown one.
    EXPECT_EQ(toggle(service, reader.token, gone).code(), 404);
    EXPECT_EQ(record(service, reader.token, gone).code(), 404);
}

TEST(ServiceStoreConcurrent, SixteenThreadsTogglingAndRecordingKeepExactCounts)
{
    // A closed connection keeps its place until the service sees it end: sixteen clients at once (of one
    // account, or without a token) would meet the usual share of sixteen.
    LocalServiceFixture::Limits limits;
    limits.connectionShare = 40;
    LocalServiceFixture service(limits);
    const SignedIn author = creator(service);
    const int64_t id = publishLang(service, author.token, "Busy");
    std::vector<SignedIn> readers;
    for (int i = 0; i < 16; ++i) {
        char phone[16];
        // Gives eleven digits, from 13600000000 to 13600000015, which fit the buffer with the
        // closing zero. Everyone is signed in before the threads start, so readers no longer grows
        // while they use it.
        std::snprintf(phone, sizeof phone, "136%08d", i);
        readers.push_back(service.signIn(phone));
    }
    std::vector<std::thread> threads;
    for (int i = 0; i < 16; ++i) {
        // The index is copied because the loop goes on changing it, while the rest is shared by
        // reference and outlives the threads, which are joined below.
        threads.emplace_back([&, i] {
            // Odd readers toggle three times (a favourite at the end), even ones twice (none).
            for (int t = 0; t < 2 + i % 2; ++t)
                EXPECT_EQ(toggle(service, readers[size_t(i)].token, id).code(), 1);
            for (int r = 0; r < 3; ++r)
                EXPECT_EQ(record(service, readers[size_t(i)].token, id).code(), 1);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // The eight odd readers end on their third tap with a favourite and the eight even ones end
    // without. The 48 record calls must leave 16 rows, one per account, so a lost or doubled
    // update shows in these totals.
    EXPECT_EQ(service.inspect().count("store_favourites"), 8);
    EXPECT_EQ(service.inspect().count("store_import_records"), 16);
    EXPECT_EQ(studyNum(service, author.token, id), 16);
}

} // namespace
