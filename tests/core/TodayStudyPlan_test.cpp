/*
 * Checks the plan of what to study today in a deck and its sub-decks: which new, learning and
 * review cards it lists, in what order, and how day counters and options groups limit them. Most
 * tests add cards through the fixture, edit the stored "decks" or "dconf" document, then ask for
 * the plan and compare its lists and totals. Others feed decoded documents and card sums to the
 * counting calls and hold the results against the full plan. Because the plan reads the stored
 * state, edits have to come before the call that is meant to see them.
 */
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "service/DeckIndex.h"
#include "service/FirstRows.h"
#include "service/TodayStudyPlan.h"

// Fixture with one empty deck of its own and helpers that edit the stored documents. It stands
// outside the unnamed namespace, and so does the last test of the file.
class TodayPlan : public CollectionFixture
{
protected:
    void SetUp() override
    {
        // The base has to build the collection first, because addDeck writes into it.
        CollectionFixture::SetUp();
        // The guide cards would count in deck 1: study in decks of our own.
        deck = addDeck("Study");
    }

    // Reads the deck entry afresh on each call, so earlier edits by setGroup or setCounter are
    // seen. On an error it records a failure and returns an empty model, which lets the test run
    // on to its comparisons without dereferencing a missing value.
    DecksModel plan(qint64 deckId)
    {
        auto model = decks->todayDeckInfoMap(deckEntry(deckId));
        EXPECT_TRUE(model.ok()) << model.error().message.toStdString();
        return model.ok() ? *model : DecksModel();
    }

    // Finds the options group through the deck's "conf" id and edits it in place. The edit reaches
    // every deck that names the same group, so tests that limit one sub-deck count on it having a
    // group to itself.
    void setGroup(qint64 deckId, const std::function<void(Json&)>& edit)
    {
        const std::string group = std::to_string(deckEntry(deckId)["conf"].get<qint64>());
        editDocument("dconf", [&](Json& d) { edit(d[group]); });
    }

    // Sets one entry of the deck, such as "newToday" or "revToday". These hold a pair of day
    // number and cards done on that day.
    void setCounter(qint64 deckId, const char* counter, Json value)
    {
        editDocument("decks", [&](Json& d) { d[std::to_string(deckId)][counter] = value; });
    }

    // Keeps the order of the rows, so a comparison checks the sorting as well as the membership.
    static QList<qint64> ids(const RowList& rows)
    {
        QList<qint64> out;
        for (const Row& r : rows)
            out.append(r.value("id").toLongLong());
        return out;
    }

    qint64 deck = 0;
};

namespace {

TEST_F(TodayPlan, NewAllowanceFollowsTheDayCounter)
{
    // Three days of 86400000 ms after creation make today day 3, so a counter that begins with 3
    // is today's.
    clock.set(kCreated + 3 * 86400000LL);
    ASSERT_TRUE(decks->getAllTopDecks().ok());
    // 35 cards are more than the largest allowance below, 30, so the allowance sets the count and
    // not the supply.
    for (int i = 0; i < 35; ++i)
        addCard({.did = deck});
    // With 20 new cards a day, 20 done leaves 0, and 25 done would leave -5 but gives 0. A count
    // of -10 raises the day to 20 + 10 = 30. A pair from day 2 is not today's, so its 20 is
    // ignored and the full 20 remain.
    const struct
    {
        const char* name;
        Json newToday;
        qint64 expected;
    } cases[] = {
        {"allStudied", Json::array({3, 20}), 0},
        {"overStudied", Json::array({3, 25}), 0},
        {"raisedForToday", Json::array({3, -10}), 30},
        {"yesterday", Json::array({2, 20}), 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setCounter(deck, "newToday", c.newToday);
        const DecksModel model = plan(deck);
        EXPECT_EQ(model.todayNwCount, c.expected);
        EXPECT_EQ(model.todayNwCardList.size(), c.expected);
        // The total ignores the allowance and stays at 35 in all four cases.
        EXPECT_EQ(model.totalNwCount, 35);
    }
    // The plan hands back the counter as today's zero in its own copy of the deck, while the
    // stored entry keeps the old pair.
    setCounter(deck, "newToday", Json::array({2, 20}));
    EXPECT_EQ(plan(deck).deckMap["newToday"], Json::array({3, 0})) << "a stale counter reads as today's zero";
    EXPECT_EQ(deckEntry(deck)["newToday"], Json::array({2, 20})) << "and is not written";
}

TEST_F(TodayPlan, SubDeckWithoutNewCardsStillBringsItsLearningCards)
{
    const qint64 sub = addDeck("Study::Paused");
    // No new cards a day for the sub-deck. Its learning card must still come through, as the new
    // allowance does not apply to learning.
    setGroup(sub, [](Json& g) { g["new"]["perDay"] = 0; });
    const qint64 parentNew = addCard({.did = deck});
    addCard({.did = sub});
    // Due a minute ago, so it already falls inside the learning window.
    const qint64 learning = addCard({.did = sub, .queue = 1, .type = 1, .due = nowSeconds() - 60, .ivl = 0});

    const DecksModel model = plan(deck);
    EXPECT_EQ(ids(model.todayNwCardList), QList<qint64>{parentNew});
    EXPECT_EQ(ids(model.todayLearningList), QList<qint64>{learning});
    // Totals count cards whether or not today's plan takes them: two new ones, the sub-deck's
    // included, and one in learning.
    EXPECT_EQ(model.totalCount, 3);
    EXPECT_EQ(model.totalNwCount, 2);
    EXPECT_EQ(model.totalLearning, 1);
    // The ids are joined with commas, the chosen deck first and then its sub-deck.
    EXPECT_EQ(model.subIdsStr, QStringLiteral("%1,%2").arg(deck).arg(sub));
}

TEST_F(TodayPlan, NewCardsComeDeckByDeckInCustomOrder)
{
    const qint64 sub = addDeck("Study::B");
    // Added first yet expected last, which shows that the order of decks outranks the order of
    // creation.
    const qint64 subCard = addCard({.did = sub});
    const qint64 plainA = addCard({.did = deck});
    const qint64 sort5 = addCard({.did = deck, .data = R"({"sort_id":5})"});
    const qint64 sort3 = addCard({.did = deck, .data = R"({"sort_id":3})"});
    const qint64 plainB = addCard({.did = deck, .data = "not json"}); // sorts as one without sort_id

    // Within the parent, cards with a sort_id come first in rising order, 3 before 5. Those
    // without one follow in the order they were added, and the sub-deck's card comes after the
    // parent's.
    EXPECT_EQ(ids(plan(deck).todayNwCardList), (QList<qint64>{sort3, sort5, plainA, plainB, subCard}));
    EXPECT_EQ(ids(plan(sub).todayNwCardList), QList<qint64>{subCard}) << "one deck: the single-deck order";

    // Order 0 gives no fixed sequence, so both lists are sorted by id before comparing. The check
    // is that no card is lost or doubled, not that the order changed.
    setGroup(deck, [](Json& g) { g["new"]["order"] = 0; });
    QList<qint64> shuffled = ids(plan(deck).todayNwCardList);
    std::sort(shuffled.begin(), shuffled.end());
    QList<qint64> all{subCard, plainA, sort5, sort3, plainB};
    std::sort(all.begin(), all.end());
    EXPECT_EQ(shuffled, all);
}

TEST_F(TodayPlan, LearningWindowIncludesItsEdge)
{
    // One reading of the clock serves both cards, so they differ by exactly one second: 1200
    // seconds ahead is inside the window and 1201 is outside.
    const qint64 window = nowSeconds() + 1200;
    const qint64 atEdge = addCard({.did = deck, .queue = 1, .type = 1, .due = window});
    addCard({.did = deck, .queue = 1, .type = 1, .due = window + 1});
    EXPECT_EQ(ids(plan(deck).todayLearningList), QList<qint64>{atEdge});
}

TEST_F(TodayPlan, ReviewsComeOldestFirstWithinTheAllowance)
{
    // Today becomes day 10. The due values of the review cards below are day numbers, so 5, 2 and
    // 10 are due and 11 is not.
    advanceDays(10);
    ASSERT_TRUE(decks->getAllTopDecks().ok());
    const qint64 due5 = addCard({.did = deck, .queue = 2, .type = 2, .due = 5, .ivl = 3});
    const qint64 due2 = addCard({.did = deck, .queue = 2, .type = 2, .due = 2, .ivl = 30});
    const qint64 dueToday = addCard({.did = deck, .queue = 2, .type = 2, .due = 10, .ivl = 12});
    addCard({.did = deck, .queue = 2, .type = 2, .due = 11, .ivl = 12}); // tomorrow
    addCard({.did = deck, .queue = -1, .type = 2, .due = 1, .ivl = 12}); // suspended

    DecksModel model = plan(deck);
    // Sorted by due day, 2 then 5 then 10, which is neither the order of adding nor that of the
    // intervals.
    EXPECT_EQ(ids(model.todayRevCardList), (QList<qint64>{due2, due5, dueToday}));
    EXPECT_EQ(model.todayRevCout, 3);
    EXPECT_EQ(model.totalGrasp, 4);
    EXPECT_EQ(model.totalLearned, 4);

    // 199 of 200 reviews done leaves one place, which goes to the card that has been due longest.
    // At 200 done, further down, the list is empty although three cards are due.
    setCounter(deck, "revToday", Json::array({10, 199}));
    model = plan(deck);
    EXPECT_EQ(ids(model.todayRevCardList), QList<qint64>{due2});
    EXPECT_EQ(model.todayStudyedCount, 199);

    setCounter(deck, "revToday", Json::array({10, 200}));
    model = plan(deck);
    EXPECT_TRUE(model.todayRevCardList.isEmpty());
    EXPECT_EQ(model.todayRevCout, 0);
}

TEST_F(TodayPlan, EmptySubtreeGivesZerosAndEmptyLists)
{
    const DecksModel model = plan(deck);
    EXPECT_EQ(model.totalCount, 0);
    EXPECT_EQ(model.todayNwCount, 0);
    EXPECT_EQ(model.todayRevCout, 0);
    EXPECT_TRUE(model.todayNwCardList.isEmpty());
    EXPECT_TRUE(model.todayRevCardList.isEmpty());
    EXPECT_TRUE(model.todayLearningList.isEmpty());
}

TEST_F(TodayPlan, ChosenDeckWithoutAGroupUsesTheFirstInMemoryOnly)
{
    addCard({.did = deck});
    // No options group has the id 555. The chosen deck still gets its new card from a fallback
    // group, and that group must not appear in the stored document afterwards.
    editDocument("decks", [&](Json& d) { d[std::to_string(deck)]["conf"] = 555; });
    const DecksModel model = plan(deck);
    EXPECT_EQ(model.todayNwCount, 1);
    EXPECT_FALSE(dconfDocument().contains("555"));
}

TEST_F(TodayPlan, WrongTypesAreAnErrorNotACrash)
{
    // Each case puts one value of the wrong type into one column; the plan has to answer with an
    // error rather than throw.
    const struct
    {
        const char* name;
        const char* column;
        std::function<void(Json&)> damage;
    } cases[] = {
        {"collapseTimeText", "conf", [](Json& c) { c["collapseTime"] = "1200"; }},
        {"perDayReal", "dconf", [](Json& d) { d.begin().value()["new"]["perDay"] = 2.5; }},
        {"counterNotAPair", "decks", [](Json& d) { d.begin().value()["newToday"] = Json::array({1}); }},
    };
    // The "dconf" case damages the first group in the document, so the deck is pointed at group 1
    // to make the plan read the damaged one.
    editDocument("decks", [&](Json& d) { d[std::to_string(deck)]["conf"] = 1; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy of the undamaged column, written back at the end of the round so that one case's
        // damage cannot cause the next one's error.
        const Json before = [&] {
            auto row = owner->reload();
            return ColRowOwner::decode(*row, c.column).value();
        }();
        editDocument(c.column, c.damage);
        // The "decks" case damages the first deck entry, so there the plan is asked for deck 1
        // instead of the fixture's deck. Wrapping in QLatin1String compares the text and not the
        // pointers.
        EXPECT_FALSE(decks->todayDeckInfoMap(deckEntry(c.column == QLatin1String("decks") ? 1 : deck)).ok());
        editDocument(c.column, [&](Json& doc) { doc = before; });
    }
}

TEST_F(TodayPlan, CountsOnlyMatchTheFullPlanWithoutListsOrWrites)
{
    advanceDays(2);
    ASSERT_TRUE(decks->getAllTopDecks().ok());
    const qint64 sub = addDeck("Study::Sub");
    for (int i = 0; i < 3; ++i)
        addCard({.did = sub});
    // Every queue the list must sort: due and later reviews, learning, day learning, buried, suspended.
    addCard({.did = deck, .queue = 2, .type = 2, .due = 1, .ivl = 4});
    addCard({.did = sub, .queue = 2, .type = 2, .due = 2, .ivl = 12});
    addCard({.did = sub, .queue = 2, .type = 2, .due = 50, .ivl = 30});
    addCard({.did = deck, .queue = 1, .type = 1, .due = nowSeconds()});
    addCard({.did = sub, .queue = 3, .type = 3, .due = 1, .ivl = 1});
    addCard({.did = deck, .queue = -1, .type = 2, .due = 1, .ivl = 5});
    addCard({.did = sub, .queue = -2, .type = 0});
    addCard({.did = deck, .queue = -3, .type = 2, .due = 1, .ivl = 8});
    // A card outside the chosen subtree. The total of 11 is the three new cards plus the eight
    // cards above, without this one.
    addCard({.did = addDeck("Other")});

    auto row = owner->reload();
    // Not const, because counting may add a missing options group to the decoded document.
    Json dconf = ColRowOwner::decode(*row, "dconf").value();
    const Json deckDoc = ColRowOwner::decode(*row, "decks").value();
    // The collection's modification stamp, compared at the end: an unchanged value shows that
    // neither the counting nor the full plan touched the row.
    const qint64 modBefore = row->value("mod").toLongLong();
    auto sums = decks->deckCardSums();
    ASSERT_TRUE(sums.ok()) << sums.error().message.toStdString();
    auto counts = decks->todayDeckCountInfoMap(deckDoc[std::to_string(deck)], dconf, deckDoc, *sums);
    ASSERT_TRUE(counts.ok()) << counts.error().message.toStdString();
    const DecksModel full = plan(deck);
    EXPECT_EQ(counts->todayNwCount, full.todayNwCount);
    EXPECT_EQ(counts->todayRevCout, full.todayRevCout);
    EXPECT_EQ(counts->totalCount, full.totalCount);
    EXPECT_EQ(counts->totalLearned, full.totalLearned);
    EXPECT_EQ(counts->totalNwCount, full.totalNwCount);
    EXPECT_EQ(counts->subIdsStr, full.subIdsStr);
    EXPECT_EQ(full.totalCount, 11) << "the other deck's card is not counted";
    EXPECT_TRUE(counts->todayNwCardList.isEmpty());
    EXPECT_EQ(db->queryOne("col", "id = 1")->value().value("mod").toLongLong(), modBefore);
}

// The home list counts every deck through one index: a group that two decks lack is added once, and the
// index finds it for the decks after.
TEST_F(TodayPlan, CountsThroughOneIndexAddTheGroupDecksLackAndFindItAfterwards)
{
    ASSERT_TRUE(decks->getAllTopDecks().ok());
    const qint64 first = addDeck("Lacking A");
    const qint64 second = addDeck("Lacking B");
    addCard({.did = first});
    addCard({.did = second});
    addCard({.did = second});
    // Both decks name the same absent group, so the first count has to add it and the second has
    // to find it.
    editDocument("decks", [&](Json& d) {
        d[std::to_string(first)]["conf"] = 777;
        d[std::to_string(second)]["conf"] = 777;
    });
    auto row = owner->reload();
    ASSERT_TRUE(row.ok());
    Json dconf = ColRowOwner::decode(*row, "dconf").value();
    const Json deckDoc = ColRowOwner::decode(*row, "decks").value();
    ASSERT_FALSE(dconf.contains("777"));
    auto sums = decks->deckCardSums();
    ASSERT_TRUE(sums.ok());
    // Built once, before group 777 exists. It therefore has to learn of the group while the loop
    // runs.
    DeckIndex index(deckDoc, dconf);
    const std::pair<qint64, qint64> expected[] = {{first, 1}, {second, 2}};
    for (const auto& [id, cards] : expected) {
        // The deck to count is passed in through deckMap; no other argument names it, so it has to
        // be set before the call.
        DecksModel counts{.deckMap = deckDoc[std::to_string(id)]};
        auto counted = decks->todayDeckCountsInto(counts, dconf, index, *sums);
        ASSERT_TRUE(counted.ok()) << counted.error().message.toStdString();
        EXPECT_EQ(counts.totalCount, cards);
        EXPECT_EQ(counts.todayNwCount, cards);
    }
    ASSERT_TRUE(dconf.contains("777"));
    EXPECT_EQ(dconf["777"]["id"], 777);
    // The lookup returns a pointer that is null for an unknown group, so this stops the test
    // before the dereference below.
    ASSERT_NE(index.group(Json(777)), nullptr);
    EXPECT_EQ((*index.group(Json(777)))["id"], 777);
}

// Sub-decks that take only one kind of card, or have no group at all, count as the full plan counts them.
TEST_F(TodayPlan, CountsOnlyFollowEachSubDecksOwnGroup)
{
    // Today is day 1, which makes the review cards with due 0 overdue in all four decks.
    advanceDays(1);
    ASSERT_TRUE(decks->getAllTopDecks().ok());
    const qint64 noNew = addDeck("Study::No new");
    const qint64 noReviews = addDeck("Study::No reviews");
    const qint64 lacking = addDeck("Study::Lacking");
    setGroup(noNew, [](Json& g) { g["new"]["perDay"] = 0; });
    setGroup(noReviews, [](Json& g) { g["rev"]["perDay"] = 0; });
    // A sub-deck without a group adds to the totals but brings nothing for today, unlike a chosen
    // deck, which falls back to another group.
    editDocument("decks", [&](Json& d) { d[std::to_string(lacking)]["conf"] = 888; });
    for (const qint64 did : {deck, noNew, noReviews, lacking}) {
        addCard({.did = did});
        addCard({.did = did, .queue = 2, .type = 2, .due = 0, .ivl = 3});
    }

    auto row = owner->reload();
    ASSERT_TRUE(row.ok());
    Json dconf = ColRowOwner::decode(*row, "dconf").value();
    const Json deckDoc = ColRowOwner::decode(*row, "decks").value();
    auto sums = decks->deckCardSums();
    ASSERT_TRUE(sums.ok());
    DeckIndex index(deckDoc, dconf);
    DecksModel counts{.deckMap = deckDoc[std::to_string(deck)]};
    auto counted = decks->todayDeckCountsInto(counts, dconf, index, *sums);
    ASSERT_TRUE(counted.ok()) << counted.error().message.toStdString();
    const DecksModel full = plan(deck);
    // Four decks hold one new and one review card each, 8 in all. New cards come from the parent
    // and "No reviews", reviews from the parent and "No new", so each count is 2.
    EXPECT_EQ(counts.todayNwCount, 2) << "the parent's and the no-reviews deck's new cards";
    EXPECT_EQ(counts.todayRevCout, 2) << "the parent's and the no-new deck's reviews";
    EXPECT_EQ(counts.todayNwCount, full.todayNwCount);
    EXPECT_EQ(counts.todayRevCout, full.todayRevCout);
    EXPECT_EQ(counts.totalCount, 8);
    EXPECT_EQ(counts.totalNwCount, full.totalNwCount);
    EXPECT_EQ(counts.subIdsStr, full.subIdsStr);
}

TEST(DecksModelFromMap, MissingKeysGiveZerosAndEmptyLists)
{
    // Four of the keys are given. Numbers and lists left out must read as zero and empty, and
    // nested maps must become rows and JSON.
    const DecksModel model = DecksModel::fromMap({{"subIdsStr", "1,2"},
                                                  {"todayNwCount", 4},
                                                  {"todayRevCardList", QVariantList{QVariantMap{{"id", 9}}}},
                                                  {"deckMap", QVariantMap{{"id", 1}, {"name", "Default"}}}});
    EXPECT_EQ(model.subIdsStr, QStringLiteral("1,2"));
    EXPECT_EQ(model.todayNwCount, 4);
    EXPECT_EQ(model.totalCount, 0);
    ASSERT_EQ(model.todayRevCardList.size(), 1);
    EXPECT_EQ(model.todayRevCardList.first().value("id").toInt(), 9);
    EXPECT_TRUE(model.todayLearningList.isEmpty());
    EXPECT_EQ(model.deckMap["name"], "Default");
}

} // namespace

TEST_F(TodayPlan, OptionsDocumentsWithoutAUsableGroupFallBackToTheDefault)
{
    // Documents in which no group is an object, so there is not even a first group to borrow from.
    const struct
    {
        const char* name;
        Json dconf;
    } cases[] = {
        {"groupIsANumber", Json{{"1", 5}}},
        {"groupIsAnArray", Json{{"1", Json::array()}}},
        {"groupsAreText", Json{{"1", "x"}, {"2", "y"}}},
    };
    addCard({.did = deck});
    editDocument("decks", [&](Json& d) { d[std::to_string(deck)]["conf"] = 555; });
    // Kept to put the groups back after the loop, since each case replaces the whole document.
    const Json before = dconfDocument();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editDocument("dconf", [&](Json& d) { d = c.dconf; });
        // The built-in default group is handed out under the id the deck asked for, 555, and not
        // under its own.
        const Json group = TodayStudyPlan::optionsGroupFor(deckEntry(deck), c.dconf);
        EXPECT_EQ(group["id"], Json(555));
        EXPECT_EQ(group["new"]["perDay"], FirstRows::defaultDconf().begin().value()["new"]["perDay"]);
        const auto model = decks->todayDeckInfoMap(deckEntry(deck));
        ASSERT_TRUE(model.ok()) << model.error().message.toStdString();
        EXPECT_EQ(model->todayNwCount, 1);
        EXPECT_EQ(dconfDocument(), c.dconf) << "nothing is written on a guess";
    }
    editDocument("dconf", [&](Json& d) { d = before; });
}
