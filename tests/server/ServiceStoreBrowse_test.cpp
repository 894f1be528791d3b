/*
 * Publishes resources through a local service and checks what the store's list route returns for
 * them: paging, order, search, filters and the escaping of text. The suite's tests share one
 * service, filled once before the first of them, so an import recorded in one test is seen by
 * those that run after it. They query through one helper that fills in the page and limit a test
 * leaves out, and compare the replies with ids and counts worked out from the publishing loop. The
 * last test starts its own service, because it rewrites rows directly in the database file.
 */
#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"
#include "StoreTestUtil.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

using namespace StoreTest;

namespace {

using SignedIn = LocalServiceFixture::SignedIn;

// 45 resources of one creator: "Deck 00" to "Deck 41" and three titles around "50%_off". Every third is
// of stage 2 with label 201, the others of stage 1, the odd ones with label 101. "Deck 07" costs 12.50.
class ServiceStoreBrowse : public testing::Test
{
protected:
    // Runs once for the suite, not before each test, so the 45 resources are published a single
    // time and a test must not rely on a fresh store.
    static void SetUpTestSuite()
    {
        s_service = std::make_unique<LocalServiceFixture>();
        s_author = creator(*s_service);
        s_reader = s_service->signIn(kEmail);
        // The vector is static and outlives a run of the suite; when the suite is repeated in one
        // process, old ids would otherwise stay in front of the new ones.
        s_ids.clear();
        for (int i = 0; i < 45; ++i) {
            char title[16];
            std::snprintf(title, sizeof title, "Deck %02d", i);
            // The last three titles differ just where SQL's LIKE has wildcards: 42 is "50%_off",
            // 43 has a space for the underscore, and 44 has "xyz" for the percent sign.
            const std::string name = i < 42 ? title : i == 42 ? "50%_off" : i == 43 ? "50% off" : "50xyz_off";
            Json changes = Json::object();
            // The first branch wins for odd multiples of three: 9 gets stage 2 and label 201, not
            // label 101. Even numbers that three does not divide, such as 44, keep the defaults
            // and carry no label.
            if (i % 3 == 0) {
                changes["stage_id"] = 2;
                changes["label_id"] = Json::array({201});
            } else if (i % 2 == 1) {
                changes["label_id"] = Json::array({101});
            }
            if (i == 7) changes["price"] = "12.50";
            s_ids.push_back(publishLang(*s_service, s_author.token, name, changes));
        }
    }
    // Destroys the service at the end of the suite rather than leaving it to static destruction at
    // exit.
    static void TearDownTestSuite() { s_service.reset(); }

    // Asks for the list as the reader. The query is taken by value so that the defaults can be
    // added to it.
    static ServiceAnswer list(std::map<std::string, std::string> query)
    {
        // emplace leaves a key that is already there alone, so a test's own page or limit wins,
        // even an invalid one such as "0".
        query.emplace("page", "1");
        query.emplace("limit", "20");
        return getJson(s_service->port(), "/api/resource/ResourceContent", query, s_reader.token);
    }
    // The titles in the order of the reply, so that comparing them checks the order too.
    static std::vector<std::string> titles(const ServiceAnswer& answer)
    {
        std::vector<std::string> out;
        for (const Json& entry : answer.data())
            out.push_back(entry["title"]);
        return out;
    }

    static inline std::unique_ptr<LocalServiceFixture> s_service;
    static inline SignedIn s_author;
    static inline SignedIn s_reader;
    // In publishing order: s_ids[i] belongs to resource i of the loop, and back() is the newest.
    static inline std::vector<int64_t> s_ids;
};

TEST_F(ServiceStoreBrowse, PagesOfTwentyHoldEveryResourceOnceNewestFirst)
{
    std::vector<int64_t> seen;
    std::vector<size_t> sizes;
    // 45 resources at the default limit of 20 fill two pages and leave 5 for the third. The fourth
    // lies past the end and must be an empty success, not an error.
    for (int page = 1; page <= 4; ++page) {
        const ServiceAnswer answer = list({{"page", std::to_string(page)}});
        ASSERT_EQ(answer.code(), 1) << answer.body.dump();
        sizes.push_back(answer.data().size());
        for (const Json& entry : answer.data())
            seen.push_back(entry["resource_id"]);
    }
    EXPECT_EQ(sizes, (std::vector<size_t>{20, 20, 5, 0}));
    // Comparing the joined pages with the reversed ids catches a resource repeated or lost at a
    // page boundary as well as a wrong order.
    EXPECT_EQ(seen, std::vector<int64_t>(s_ids.rbegin(), s_ids.rend()));

    const Json first = list({}).data()[0];
    // The whole object is compared, so an extra or missing field fails too. The price is text with
    // two decimals, and a missing cover is null.
    EXPECT_EQ(first, (Json{{"resource_id", s_ids.back()},
                           {"cover_img", nullptr},
                           {"title", "50xyz_off"},
                           {"study_num", 0},
                           {"price", "0.00"}}));
    // Keying by title works because the 45 titles are all different.
    std::map<std::string, std::string> prices;
    const ServiceAnswer all = list({{"limit", "100"}});
    ASSERT_EQ(all.data().size(), 45u) << all.body.dump();
    for (const Json& entry : all.data())
        prices[entry["title"].get<std::string>()] = entry["price"].get<std::string>();
    EXPECT_EQ(prices["Deck 07"], "12.50");
    EXPECT_EQ(prices["Deck 08"], "0.00");
}

TEST_F(ServiceStoreBrowse, ATitleIsMatchedLiterallyWhateverItsCase)
{
    // Taken as a LIKE pattern, this term would match all three special titles: the percent sign
    // would cover "xyz" and the underscore the space.
    EXPECT_EQ(titles(list({{"title", "50%_off"}})), std::vector<std::string>{"50%_off"});
    EXPECT_EQ(titles(list({{"title", "50%_OFF"}})), std::vector<std::string>{"50%_off"});
    // Matches "Deck 10" to "Deck 19". "Deck 01" is left out because the term has its 1 right after
    // the space.
    EXPECT_EQ(titles(list({{"title", "deck 1"}})).size(), 10u);
    // Over the search box's 50 characters: refused, not cut.
    EXPECT_EQ(list({{"title", std::string(51, 'x')}}).code(), 400);
}

TEST_F(ServiceStoreBrowse, StageAndLabelNarrowTheListAndZeroMeansAll)
{
    // Counted with the conditions of the publishing loop, so they must change together with it.
    // Both come to 15 of the 45.
    int stageTwo = 0, labelled = 0;
    for (int i = 0; i < 45; ++i) {
        stageTwo += i % 3 == 0;
        labelled += i % 3 != 0 && i % 2 == 1;
    }
    // The limit is raised to 100 so that one page holds every match; at the default of 20 the 30
    // resources of stage 1 would be cut short.
    auto count = [](std::map<std::string, std::string> query) {
        query["limit"] = "100";
        return list(query).data().size();
    };
    EXPECT_EQ(count({{"stage_id", "2"}}), size_t(stageTwo));
    EXPECT_EQ(count({{"stage_id", "2"}, {"label_id", "201"}}), size_t(stageTwo));
    EXPECT_EQ(count({{"stage_id", "1"}}), size_t(45 - stageTwo));
    EXPECT_EQ(count({{"stage_id", "1"}, {"label_id", "101"}}), size_t(labelled));
    EXPECT_EQ(count({{"label_id", "101"}}), size_t(labelled));
    EXPECT_EQ(count({{"stage_id", "0"}, {"label_id", "0"}}), 45u);
    // No resource was published under stage 5, so the filter leaves an empty list.
    EXPECT_EQ(count({{"stage_id", "5"}}), 0u);
}

TEST_F(ServiceStoreBrowse, PagesOutsideTheirBoundsAreRefused)
{
    // Just outside the accepted range on both sides for the limit, which runs from 1 to 100; the
    // last line of the test shows that 100 itself passes.
    for (const auto& [key, value] : {std::pair{"limit", "0"}, std::pair{"limit", "101"}, std::pair{"page", "0"},
                                     std::pair{"page", "x"}, std::pair{"stage_id", "-1"}}) {
        SCOPED_TRACE(std::string(key) + "=" + value);
        EXPECT_EQ(list({{key, value}}).code(), 400);
    }
    EXPECT_EQ(list({{"limit", "100"}}).data().size(), 45u);
}

TEST_F(ServiceStoreBrowse, MoreLearnersComeFirst)
{
    // Runs last among the suite's tests that read the order: it records imports.
    const SignedIn third = s_service->signIn("13700137000");
    // The resource with two learners is the older one, so newest first alone would put it behind
    // the other.
    const int64_t two = s_ids[3], one = s_ids[10];
    // The reader imports the second resource twice, yet its study_num is expected to be 1:
    // learners are counted, not imports.
    for (const auto& [who, id] : {std::pair{s_reader.token, two}, std::pair{third.token, two},
                                  std::pair{s_reader.token, one}, std::pair{s_reader.token, one}}) {
        EXPECT_EQ(postJson(s_service->port(), "/api/resource/ResourceDownloadImportRecord",
                           {{"resource_id", std::to_string(id)}}, who)
                      .code(),
                  1);
    }
    const Json page = list({}).data();
    EXPECT_EQ(page[0]["resource_id"], two);
    EXPECT_EQ(page[0]["study_num"], 2);
    EXPECT_EQ(page[1]["resource_id"], one);
    EXPECT_EQ(page[1]["study_num"], 1);
    // Among resources with no learners the newest still comes first.
    EXPECT_EQ(page[2]["resource_id"], s_ids.back());
}

// Titles and covers that the list's JSON must escape. The publish route takes any UTF-8; bytes that are
// not UTF-8 and covers with quotes can only be in the database already (an older service, a hand edit), so
// those rows are written there directly.
struct ListTextCase
{
    // Serves as the title at publishing, before the row is overwritten, and as the trace label
    // when a check fails.
    const char* name;
    std::string title;
    std::string cover; // "" for none
    // Differs from the stored title just where that is not valid UTF-8.
    std::string shownTitle;
};

TEST(ServiceStoreListText, EveryTitleAndCoverComesBackAsStored)
{
    // U+FFFD, the Unicode replacement character, in UTF-8.
    const std::string replaced = "\xEF\xBF\xBD";
    // In "notUtf8" neither byte can begin a character, so each is replaced by itself. In
    // "cutShort" the two bytes are the start of one three-byte character and together give a
    // single replacement.
    const std::vector<ListTextCase> cases{
        {"quotes", "Say \"hi\" twice", "", "Say \"hi\" twice"},
        {"backslashes", "C:\\decks\\verbs\\", "", "C:\\decks\\verbs\\"},
        {"controls", "tab\there\nline\r\x01\x1f\b\f\x7f end", "", "tab\there\nline\r\x01\x1f\b\f\x7f end"},
        {"nonAscii", "日本語 · Ünïcödé 🎌", "", "日本語 · Ünïcödé 🎌"},
        {"jsonInside", "{\"a\":[1,\"]\"]}", "", "{\"a\":[1,\"]\"]}"},
        {"notUtf8", "bad \xff\xfe end", "", "bad " + replaced + replaced + " end"},
        {"cutShort", "cut \xe6\x97", "", "cut " + replaced},
        {"cover", "With a cover", "http://127.0.0.1/a\"b\\c.png", "With a cover"},
    };
    LocalServiceFixture service;
    const auto author = creator(service);
    const auto reader = service.signIn(kEmail);
    std::map<int64_t, const ListTextCase*> byId;
    // The map points into the vector, which therefore must not change or go away while the map is
    // used.
    for (const ListTextCase& row : cases)
        byId[publishLang(service, author.token, row.name)] = &row;

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((service.dataDir() + "/service.db").c_str(), &db), SQLITE_OK);
    // The service has the same database open, so a write may meet its lock; SQLite then retries
    // for up to 5 s instead of failing at once.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* update = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "UPDATE store_resources SET title=?, cover_img=? WHERE id=?", -1, &update, nullptr),
        SQLITE_OK);
    for (const auto& [id, row] : byId) {
        // The length is passed in bytes, so the text is stored exactly as given, invalid UTF-8
        // included.
        sqlite3_bind_text(update, 1, row->title.data(), int(row->title.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(update, 2, row->cover.data(), int(row->cover.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(update, 3, id);
        EXPECT_EQ(sqlite3_step(update), SQLITE_DONE) << sqlite3_errmsg(db);
        // A statement that has been stepped must be reset before new values can be bound to it.
        sqlite3_reset(update);
    }
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(update);
    sqlite3_close(db);

    const ServiceAnswer answer =
        getJson(service.port(), "/api/resource/ResourceContent", {{"page", "1"}, {"limit", "100"}}, reader.token);
    ASSERT_EQ(answer.code(), 1) << answer.httpStatus;
    ASSERT_EQ(answer.data().size(), cases.size());
    for (const Json& entry : answer.data()) {
        // Rows are matched by id, so the test does not depend on the list's order. An entry
        // without an id is looked up as 0 and reported as unknown.
        const auto found = byId.find(entry.value("resource_id", int64_t(0)));
        ASSERT_NE(found, byId.end()) << entry.dump();
        const ListTextCase& row = *found->second;
        SCOPED_TRACE(row.name);
        EXPECT_EQ(entry["title"], row.shownTitle);
        // A case with no cover must come back as null, not as an empty string.
        EXPECT_EQ(entry["cover_img"], row.cover.empty() ? Json(nullptr) : Json(row.cover));
        EXPECT_EQ(entry["price"], "0.00");
    }
    // A title search reads the same text.
    const ServiceAnswer quoted = getJson(service.port(), "/api/resource/ResourceContent",
                                         {{"page", "1"}, {"limit", "20"}, {"title", "\"hi\""}}, reader.token);
    // The quotation marks are part of the search term, and one stored title contains them around
    // "hi".
    ASSERT_EQ(quoted.data().size(), 1u) << quoted.body.dump();
    EXPECT_EQ(quoted.data()[0]["title"], "Say \"hi\" twice");
}

} // namespace
