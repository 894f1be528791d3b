/*
 * Drives a ResourcePager through scripted sequences of loads and replies, then checks the entries,
 * page number and footer left at the end. The result of each begin() is kept in order, refused
 * ones included, so a later step can answer an older load and show that a superseded reply is
 * turned away. The tests play the service themselves: they hand made-up rows to apply() or report
 * fail(). A separate test follows row order across two pages and what a failed refresh leaves
 * behind.
 */
#include "store/ResourcePager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// One step of a sequence: start a load (refresh or load-more), or end the load started `of` steps
// back with `rows` entries (-1 for a failure).
struct Step
{
    enum Kind { Refresh, More, Reply } kind;
    // Zero is a successful reply with an empty page, not a failure. Starts do not read this field.
    int rows = 0;
    // Counts back through the starts alone, skipping replies but including refused starts. After
    // Refresh, More and a refused More, the value 2 picks the first More.
    int of = 1;
    // For a start: whether it starts and the page it asks for. For a reply: whether it is applied.
    bool expectTaken = true;
    // Compared when a load really starts, so a refused start can leave it at 0.
    int expectPage = 0;
};

struct PagerCase
{
    const char* name;
    std::vector<Step> steps;
    size_t entries;
    int page;
    ResourcePager::Footer footer;
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of PagerCase. A failing case is then printed by name instead of as raw bytes.
void PrintTo(const PagerCase& c, std::ostream* os)
{
    *os << c.name;
}

Json rowsStarting(int first, int count)
{
    // Starting from an explicit array makes a count of 0 yield an empty array; a
    // default-constructed Json would be null.
    Json rows = Json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back({{"resource_id", first + i}});
    return rows;
}

class ResourcePagerSequence : public testing::TestWithParam<PagerCase>
{
};

TEST_P(ResourcePagerSequence, AppliesOnlyTheNewestLoad)
{
    ResourcePager pager;
    std::vector<std::optional<ResourcePager::Load>> started;
    // First id of the next reply. It also moves past the rows of a refused reply, so no two
    // replies in a sequence share an id.
    int nextId = 0;
    for (size_t i = 0; i < GetParam().steps.size(); ++i) {
        const Step& step = GetParam().steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i);
        if (step.kind != Step::Reply) {
            // A refused start is stored as an empty optional, which keeps the `of` offsets in step
            // with the table.
            started.push_back(pager.begin(step.kind == Step::More));
            ASSERT_EQ(started.back().has_value(), step.expectTaken);
            if (started.back()) {
                EXPECT_EQ(started.back()->page, step.expectPage);
            }
            continue;
        }
        // `of` must lie between 1, the newest start, and the number of starts so far; a larger
        // value would wrap the unsigned subtraction.
        const std::optional<ResourcePager::Load>& load = started[started.size() - size_t(step.of)];
        // Ends the test if a table entry answers a refused start, before the empty optional is
        // dereferenced.
        ASSERT_TRUE(load);
        const bool taken = step.rows < 0 ? pager.fail(*load) : pager.apply(*load, rowsStarting(nextId, step.rows));
        if (step.rows > 0) nextId += step.rows;
        EXPECT_EQ(taken, step.expectTaken);
    }
    EXPECT_EQ(pager.entries().size(), GetParam().entries);
    EXPECT_EQ(pager.page(), GetParam().page);
    EXPECT_EQ(pager.footer(), GetParam().footer);
    // Each sequence therefore has to settle its newest accepted load before it ends.
    EXPECT_FALSE(pager.pending());
}

using enum ResourcePager::Footer;

// In refreshDropsThePendingLoadMore the starts are Refresh, More, Refresh. The 3 rows go to the
// last one; the 20 rows then go to the More, two starts back, and are turned away, leaving 3
// entries on page 1. An empty page gives NoMore when it follows another page, and the next More is
// refused, but an empty first page leaves Idle.
INSTANTIATE_TEST_SUITE_P(
    Table, ResourcePagerSequence,
    testing::Values(
        // A short first page does not end the list: a pull-up still asks for page 2.
        PagerCase{"firstPageOf20", {{Step::Refresh, 0, 1, true, 1}, {Step::Reply, 20}}, 20, 1, Idle},
        PagerCase{"firstPageOf5",
                  {{Step::Refresh, 0, 1, true, 1}, {Step::Reply, 5}, {Step::More, 0, 1, true, 2}, {Step::Reply, 0}},
                  5,
                  2,
                  NoMore},
        PagerCase{"firstPageOf0", {{Step::Refresh, 0, 1, true, 1}, {Step::Reply, 0}}, 0, 1, Idle},
        PagerCase{"loadMoreOf20ThenOf0",
                  {{Step::Refresh, 0, 1, true, 1},
                   {Step::Reply, 20},
                   {Step::More, 0, 1, true, 2},
                   {Step::Reply, 20},
                   {Step::More, 0, 1, true, 3},
                   {Step::Reply, 0},
                   {Step::More, 0, 1, false}},
                  40,
                  3,
                  NoMore},
        PagerCase{"failedLoadMoreIsAskedAgain",
                  {{Step::Refresh, 0, 1, true, 1},
                   {Step::Reply, 20},
                   {Step::More, 0, 1, true, 2},
                   {Step::Reply, -1},
                   {Step::More, 0, 1, true, 2},
                   {Step::Reply, 20}},
                  40,
                  2,
                  Idle},
        PagerCase{"refreshDropsThePendingLoadMore",
                  {{Step::Refresh, 0, 1, true, 1},
                   {Step::Reply, 20},
                   {Step::More, 0, 1, true, 2},
                   {Step::Refresh, 0, 1, true, 1},
                   {Step::Reply, 3, 1},
                   {Step::Reply, 20, 2, false}},
                  3,
                  1,
                  Idle},
        PagerCase{"secondLoadMoreWhilePendingIsIgnored",
                  {{Step::Refresh, 0, 1, true, 1},
                   {Step::Reply, 20},
                   {Step::More, 0, 1, true, 2},
                   {Step::More, 0, 1, false},
                   {Step::Reply, 20, 2}},
                  40,
                  2,
                  Idle},
        PagerCase{"pullDownAfterThreePagesReplacesTheList",
                  {{Step::Refresh, 0, 1, true, 1},
                   {Step::Reply, 20},
                   {Step::More, 0, 1, true, 2},
                   {Step::Reply, 20},
                   {Step::More, 0, 1, true, 3},
                   {Step::Reply, 7},
                   {Step::Refresh, 0, 1, true, 1},
                   {Step::Reply, 20}},
                  20,
                  1,
                  Idle}),
    [](const auto& info) { return std::string(info.param.name); });

// The ids run from 100 to 119 and then jump to 200, so entries 19 and 20 pin the exact seam
// between the pages.
TEST(ResourcePager, KeepsTheServiceOrderAndAppendsAfterThePageBefore)
{
    ResourcePager pager;
    const auto first = pager.begin(false);
    pager.apply(*first, rowsStarting(100, 20));
    const auto more = pager.begin(true);
    pager.apply(*more, rowsStarting(200, 2));
    ASSERT_EQ(pager.entries().size(), 22u);
    EXPECT_EQ(pager.entries()[0]["resource_id"], 100);
    EXPECT_EQ(pager.entries()[19]["resource_id"], 119);
    EXPECT_EQ(pager.entries()[20]["resource_id"], 200);
    // A failed refresh keeps what is shown.
    const auto refresh = pager.begin(false);
    EXPECT_TRUE(pager.refreshing());
    pager.fail(*refresh);
    EXPECT_EQ(pager.entries().size(), 22u);
    // Page 2 brought 2 rows rather than none, yet the footer is NoMore, and the failed refresh has
    // not put it back to Idle.
    EXPECT_EQ(pager.footer(), ResourcePager::Footer::NoMore);
}

} // namespace
