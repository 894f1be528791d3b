// The statistics' review-log source: scope, local days in several zones, absurd rows, and delivery of a
// page's load from a worker connection.

#include "QtPrinters.h"
#include "StatisticsFixture.h"
#include "Wait.h"
#include "service/StatisticsRequests.h"

#include <QMap>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <random>

namespace {

using StatsSource = StatisticsFixture;
using StatsAbsurd = StatisticsFixture;
using StatsDelivery = StatisticsFixture;

// The days are kept in date order, so the list runs from the earliest to the latest whatever the
// order of the ids.
QList<QDate> datesOf(const ReviewDays& days)
{
    QList<QDate> out;
    for (const auto& entry : days.days)
        out.append(entry.first);
    return out;
}

TEST_F(StatsSource, IdsUpToNineteenNinesAreSecondsAndLargerOnesMilliseconds)
{
    const qint64 card = addCard({});
    // The largest id still read as seconds, which puts it in the year 5138. The next larger id is
    // read as milliseconds and lands in 1973.
    review(card, 99999999999LL);
    review(card, 100000000000LL);
    const ReviewDays read = days();
    const QDate asSeconds = QDateTime::fromMSecsSinceEpoch(99999999999LL * 1000, zone()).date();
    const QDate asMilliseconds = QDateTime::fromMSecsSinceEpoch(100000000000LL, zone()).date();
    ASSERT_NE(asSeconds, asMilliseconds);
    // The larger id has the earlier day and so comes first.
    EXPECT_EQ(datesOf(read), (QList<QDate>{asMilliseconds, asSeconds}));
    EXPECT_EQ(read.reviews, 2);
}

TEST_F(StatsSource, ADeckCountsItsSubtreeAndACardTakesItsReviewsWhenMoved)
{
    const qint64 unit1 = addDeck(QStringLiteral("Unit1"));
    const qint64 child = addDeck(QStringLiteral("Unit1::Words"));
    const qint64 unit10 = addDeck(QStringLiteral("Unit10"));
    const qint64 inUnit1 = addCard({.did = unit1});
    const qint64 inChild = addCard({.did = child});
    const qint64 inUnit10 = addCard({.did = unit10});
    const qint64 deleted = addCard({.did = unit1});
    // Adding the card's id to the time keeps the four review ids distinct.
    for (qint64 card : {inUnit1, inChild, inUnit10, deleted})
        review(card, at("2024-05-10T09:00:00") + card);
    // Only the card row goes. Its review stays in the log and can no longer be tied to a deck.
    ASSERT_TRUE(db->deleteRows(QStringLiteral("cards"), QStringLiteral("id = ?"), {deleted}).ok());

    EXPECT_EQ(days({unit1}).reviews, 2) << "the sibling Unit10 is no sub-deck; the deleted card counts nowhere";
    EXPECT_EQ(days({unit10}).reviews, 1);
    EXPECT_EQ(days().reviews, 4) << "all decks count the deleted card's review";
    EXPECT_EQ(days().cards, 4);

    // The log itself names no deck. A review belongs to the deck its card is in when the figures
    // are read, so changing the card is enough to move it.
    ASSERT_TRUE(db->update(QStringLiteral("cards"), Row{{"did", child}}, QStringLiteral("id = ?"), {inUnit10}).ok());
    EXPECT_EQ(days({unit1}).reviews, 3) << "a moved card takes its reviews along";
    EXPECT_EQ(days({unit10}).reviews, 0);
}

// A tree with few of the cards is read through the card index, one with many by a pass over the whole
// log: both must give what the log holds for the tree's cards, day by day.
TEST_F(StatsSource, SmallAndLargeTreesGiveTheirCardsReviewsDayByDay)
{
    const qint64 small = addDeck(QStringLiteral("Small"));
    const qint64 smallChild = addDeck(QStringLiteral("Small::Sub"));
    const qint64 big = addDeck(QStringLiteral("Big"));
    const qint64 other = addDeck(QStringLiteral("Other"));
    // Keyed by the top deck of the tree, so the card in Small::Sub is listed under Small.
    QMap<qint64, QList<qint64>> cardsOf;
    const auto add = [&](qint64 deck, qint64 tree, int count) {
        for (int i = 0; i < count; ++i)
            cardsOf[tree].append(addCard({.did = deck}));
    };
    // Small ends up with 2 cards and Big with 40 out of 51, far enough apart to be read in the two
    // different ways.
    add(small, small, 1);
    add(smallChild, small, 1);
    add(big, big, 40);
    add(other, other, 9);
    // These two get reviews but are not entered in cardsOf, so the expected sums leave them out.
    // They are deleted before the load, which must leave them out too.
    const qint64 goneFromSmall = addCard({.did = small});
    const qint64 goneFromBig = addCard({.did = big});

    // Reviews spread over days, several per card, in an order unlike the cards' own.
    std::mt19937 random(7);
    QMap<qint64, std::map<QDate, std::pair<qint64, qint64>>> expected; // tree → day → reviews, seconds
    const qint64 start = at("2024-03-01T06:00:00");
    QList<qint64> everyCard{goneFromSmall, goneFromBig};
    for (const auto& cards : cardsOf)
        everyCard.append(cards);
    for (int i = 0; i < 600; ++i) {
        const qint64 card = everyCard[int(random() % everyCard.size())];
        // One review an hour, shifted by less than a second, so the ids rise and never repeat. 600
        // hours cover 25 days.
        const qint64 id = start + qint64(i) * 3600000 + qint64(random() % 1000);
        const qint64 seconds = qint64(random() % 30);
        review(card, id, 1 + qint64(random() % 4), seconds);
        for (auto tree = cardsOf.cbegin(); tree != cardsOf.cend(); ++tree) {
            if (!tree->contains(card)) continue;
            // The expected day comes from Qt's own conversion and not from the code under test.
            auto& day = expected[tree.key()][QDateTime::fromMSecsSinceEpoch(id, zone()).date()];
            ++day.first;
            day.second += seconds;
        }
    }
    ASSERT_TRUE(
        db->deleteRows(QStringLiteral("cards"), QStringLiteral("id IN (?, ?)"), {goneFromSmall, goneFromBig}).ok());

    for (qint64 tree : {small, big, other}) {
        const ReviewDays read = days({tree});
        std::map<QDate, std::pair<qint64, qint64>> got;
        // A day entry without reviews makes no difference to the figures, so it is not held
        // against the load.
        for (const auto& [date, day] : read.days)
            if (day.reviews > 0) got[date] = {day.reviews, day.seconds};
        EXPECT_EQ(got, expected[tree]) << "tree " << tree;
    }
}

// The pass runs through SQL functions bound to the load's own sums: none may outlive the load on the
// connection, or a later statement calling it would write into freed memory.
TEST_F(StatsSource, NoLoadLeavesItsFunctionsOnTheConnection)
{
    const qint64 small = addDeck(QStringLiteral("Small"));
    const qint64 big = addDeck(QStringLiteral("Big"));
    const qint64 few = addCard({.did = small});
    // One review for each of 40 cards in Big and one for the single card in Small, so every load
    // below has its own expected count.
    for (int i = 0; i < 40; ++i) {
        const qint64 card = addCard({.did = big});
        review(card, at("2024-04-02T10:00:00") + i);
    }
    review(few, at("2024-04-01T10:00:00"));
    struct Load
    {
        const char* name;
        StatsScope scope;
        qint64 reviews;
    };
    // One load for each way of reading: without a deck, through the card index, and by the pass
    // over the log. Each must leave the connection as it found it.
    const Load loads[] = {{"allDecks", {}, 41}, {"smallTree", {small}, 1}, {"largeTree", {big}, 40}};
    for (const Load& load : loads) {
        SCOPED_TRACE(load.name);
        EXPECT_EQ(days(load.scope).reviews, load.reviews);
        for (const char* call : {"SELECT stats_kept_card(1)", "SELECT stats_fold(1, 2, 3, 4)"}) {
            auto called = db->rawQuery(QString::fromLatin1(call));
            ASSERT_FALSE(called.ok()) << call;
            // The text matters and not just the failure: SQLite also refuses a function that still
            // exists when it is called with a different number of arguments, but with another
            // message.
            EXPECT_TRUE(called.error().message.contains(QStringLiteral("no such function"))) << call;
        }
    }
}

TEST_F(StatsSource, EveryReviewOfADeckCountsBeyondTenThousand)
{
    const qint64 deck = addDeck(QStringLiteral("Big"));
    const qint64 card = addCard({.did = deck});
    const qint64 first = at("2024-01-01T08:00:00");
    // One transaction for all rows, as SQLite would otherwise commit each of the 10001 inserts
    // separately.
    auto written = db->transaction([&](Transaction&) -> Expected<void> {
        for (int i = 0; i < 10001; ++i)
            review(card, first + qint64(i) * 60000);
        return success();
    });
    ASSERT_TRUE(written.ok());
    const ReviewDays read = days({deck});
    EXPECT_EQ(read.reviews, 10001);
    // The last index is 10000, so the newest review lies 10000 minutes, nearly seven days, after
    // the first. A load that stopped after ten thousand rows would miss exactly this one.
    const QDate newest = QDateTime::fromMSecsSinceEpoch(first + 10000LL * 60000, zone()).date();
    EXPECT_EQ(read.days.rbegin()->first, newest) << "the newest review reaches its day";
}

TEST_F(StatsSource, AChosenDeckThatNoLongerExistsLeavesTheEmptyFigures)
{
    const qint64 card = addCard({});
    review(card, at("2024-05-10T09:00:00"));
    StatisticsService service(*db, zone());
    // An unknown deck is an error and not an empty result, so a caller can tell it from a deck
    // without reviews.
    EXPECT_FALSE(service.reviewDays({424242}).ok());
    EXPECT_FALSE(service.scopeCards({424242}).ok());

    StatisticsRequests requests(*db, &clock, zone());
    QObject page;
    // Empty until the callback runs, which keeps "no answer yet" apart from "answered with an
    // error".
    std::optional<bool> loaded;
    StatisticsFigures::Overview shown;
    requests.overview(&page, {424242}, [&](const Expected<StatisticsFigures::Overview>& figures) {
        loaded = figures.ok();
        if (figures) shown = *figures;
    });
    // The callback writes to locals of this test, so the test has to wait for it before going on.
    ASSERT_TRUE(waitFor([&] { return loaded.has_value(); }));
    EXPECT_FALSE(*loaded);
    EXPECT_EQ(shown.reviews, 0);
    // The callback leaves shown as it was built, so these are the texts a page has without any
    // load.
    EXPECT_EQ(shown.reviewsPerDay, QStringLiteral("0"));
    EXPECT_TRUE(shown.heat.isEmpty());
}

TEST_F(StatsSource, TheDeckMapOfTheTabGivesTheScope)
{
    // No id in the map means no deck in the scope, which stands for all decks. A null value is
    // accepted like an empty object.
    EXPECT_FALSE(StatsScope::ofDeckMap(Json::object()).deckId.has_value());
    EXPECT_FALSE(StatsScope::ofDeckMap(Json()).deckId.has_value());
    EXPECT_EQ(StatsScope::ofDeckMap(Json{{"id", 17}, {"name", "Unit1"}}).deckId, std::optional<qint64>(17));
}

TEST_F(StatsSource, LocalDaysEqualQtsOwnOnRandomIdsInEachZone)
{
    // A fixed seed, so a failing id turns up again on the next run.
    std::mt19937_64 random(20240515);
    std::uniform_int_distribution<qint64> milliseconds(0, LocalDayFinder::kLastMilliseconds);
    std::uniform_int_distribution<qint64> seconds(0, 99999999999LL);
    std::uniform_int_distribution<qint64> recent(1500000000000LL, 1800000000000LL);
    QList<qint64> ids;
    // A third of the ids each from the whole range of milliseconds, from the range of seconds, and
    // from 2017 to 2027, where real reviews lie. The first range is so wide that it would seldom
    // reach recent years.
    for (int i = 0; i < 10000; ++i)
        ids.append(i % 3 == 0 ? milliseconds(random) : i % 3 == 1 ? seconds(random) : recent(random));
    QList<qint64> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    // Berlin changes its clocks twice a year, and Kathmandu is 5 hours 45 minutes ahead of UTC, so
    // its days do not begin on a full hour of UTC.
    for (const char* name : {"Asia/Shanghai", "Europe/Berlin", "Asia/Kathmandu"}) {
        SCOPED_TRACE(name);
        const QTimeZone zone{QByteArray(name)};
        // One finder answers all ids of a pass. Jumping about and going forward in time must give
        // the same days, so no answer may depend on the one before it.
        for (const QList<qint64>* order : {&ids, &sorted}) {
            LocalDayFinder finder(zone);
            int wrong = 0;
            for (qint64 id : *order) {
                const qint64 ms = id > 99999999999LL ? id : id * 1000;
                // Every mismatch is counted, but only the first four are printed, so that a
                // general failure does not flood the output.
                if (finder.dayOf(id) != QDateTime::fromMSecsSinceEpoch(ms, zone).date() && ++wrong < 5)
                    ADD_FAILURE() << "id " << id;
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST_F(StatsSource, BerlinsClockChangeDaysKeepTheirReviewsOnTheirOwnDates)
{
    const QTimeZone berlin(QByteArrayLiteral("Europe/Berlin"));
    const qint64 card = addCard({});
    QMap<QDate, qint64> expected;
    // The days on which the clocks go forward and back in 2024, with 23 and 25 hours.
    for (const char* midnight : {"2024-03-31T00:00:00", "2024-10-27T00:00:00"}) {
        // Every half hour from the evening before to the morning after.
        const qint64 from = localMs(midnight, berlin) - 4 * 3600000LL;
        // 32 hours at two reviews an hour are 64. The first 8 fall on the evening before. In March
        // 46 then belong to the day itself and 10 to the next, in October 50 and 6.
        for (qint64 ms = from; ms < from + 32 * 3600000LL; ms += 1800000) {
            review(card, ms);
            ++expected[QDateTime::fromMSecsSinceEpoch(ms, berlin).date()];
        }
    }
    // The service gets Berlin and not the fixture's zone, to match the ids written above.
    const auto read = StatisticsService(*db, berlin).reviewDays({});
    ASSERT_TRUE(read.ok());
    QMap<QDate, qint64> counted;
    for (const auto& [date, day] : read->days)
        counted.insert(date, day.reviews);
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(counted.value(date("2024-03-31")), 46) << "23 hours";
    EXPECT_EQ(counted.value(date("2024-10-27")), 50) << "25 hours";
}

TEST_F(StatsAbsurd, AbsurdRowsGiveSoundFigures)
{
    struct AbsurdRow
    {
        const char* name;
        qint64 id;
        qint64 ease;
        qint64 seconds;
        bool counted;
    };
    const qint64 card = addCard({});
    const qint64 day = at("2024-05-10T09:00:00");
    // Ids below zero or from the year 10000 on are dropped together with their reviews. Absurd
    // times and eases do not drop a review: the time is held to a range, and the ease is left out
    // of the four buttons.
    const AbsurdRow rows[] = {
        {"idZero", 0, 3, 5, true},
        {"negativeId", -5, 3, 5, false},
        {"pastTheYear9999", 253402300800000LL, 3, 5, false},
        {"hugeId", 9000000000000000000LL, 3, 5, false},
        {"negativeTime", day + 1, 3, -10, true},
        {"enormousTime", day + 2, 3, 1000000000000000LL, true},
        {"largestTime", day + 3, 3, std::numeric_limits<qint64>::max(), true},
        {"easeZero", day + 4, 0, 0, true},
        {"easeNine", day + 5, 9, 0, true},
        {"easeMinusOne", day + 6, -1, 0, true},
    };
    for (const AbsurdRow& row : rows)
        review(card, row.id, row.ease, row.seconds);
    // No card has this id, so the review stands for one whose card was deleted.
    const qint64 missingCard = 987654321;
    review(missingCard, day + 7, 3, 0);

    const ReviewDays read = days();
    EXPECT_EQ(read.reviews, 8) << "seven counted rows and the review of a missing card";
    // The 5 seconds belong to id 0 and the negative time counts as 0. The two enormous times count
    // as one day each, which also keeps the sum from overflowing.
    EXPECT_EQ(read.seconds, 5 + 0 + 2 * 86400) << "times held between 0 and 86,400";
    const StatsDay& may10 = read.days.at(date("2024-05-10"));
    // Six of the rows lie on this day, and the review of the missing card is the seventh.
    EXPECT_EQ(may10.reviews, 7);
    // The four with ease 3 are the three rows with absurd times and the missing card's review.
    // Eases 0, 9 and -1 appear in no slot.
    EXPECT_EQ(may10.eases, (std::array<qint64, 4>{0, 0, 4, 0})) << "eases outside 1 to 4 count in the total only";
    EXPECT_EQ(read.days.begin()->first, date("1970-01-01"));

    const auto answers = StatisticsFigures::answers(read, StatisticsPeriods::Day);
    EXPECT_EQ(answers.total, QStringLiteral("8"));
    const auto minutes = StatisticsFigures::minutes(read, StatisticsPeriods::Day);
    // 2 * 86400 seconds are 2880 minutes. The 5 seconds of id 0 would not change the decimal
    // shown.
    EXPECT_EQ(minutes.total, QStringLiteral("2880.0")) << "two days' worth of seconds, no overflow";
    // Id 0 and the six rows of 10 May belong to a card in deck 1.
    EXPECT_EQ(days({1}).reviews, 7) << "the missing card's review counts for all decks only";
}

TEST_F(StatsDelivery, ALoadRunsOffThePagesThreadAndReachesItOnIt)
{
    StatisticsRequests requests(*db, &clock, zone());
    QObject page;
    QThread* ranOn = nullptr;
    QThread* deliveredOn = nullptr;
    requests.run<int>(
        &page,
        [&ranOn](StatisticsService&) -> Expected<int> {
            ranOn = QThread::currentThread();
            return 1;
        },
        [&deliveredOn](const Expected<int>&) { deliveredOn = QThread::currentThread(); });
    // The answer goes through the event loop of the page's thread, which has not run since the
    // call. A caller can therefore finish its own setup before the callback comes.
    EXPECT_EQ(deliveredOn, nullptr) << "the answer never arrives inside the call";
    ASSERT_TRUE(waitFor([&] { return deliveredOn != nullptr; }));
    // Read only after the delivery, when the worker has finished writing ranOn.
    EXPECT_NE(ranOn, QThread::currentThread());
    EXPECT_EQ(deliveredOn, QThread::currentThread());
}

TEST_F(StatsDelivery, AnAnswerForAReplacedPageChangesNothing)
{
    const qint64 card = addCard({});
    review(card, at("2024-05-10T09:00:00"));
    StatisticsRequests requests(*db, &clock, zone());
    auto replaced = std::make_unique<QObject>();
    int oldCalls = 0;
    requests.answers(replaced.get(), {}, StatisticsPeriods::Week, [&](const auto&) { ++oldCalls; });
    requests.mastery(replaced.get(), [&](const auto&) { ++oldCalls; });
    // The page goes away while its two loads are still on their way. No event loop has run yet, so
    // neither answer can have been delivered before this.
    replaced.reset();
    QObject page;
    std::optional<StatisticsFigures::Bars> shown;
    requests.answers(&page, {}, StatisticsPeriods::Week, [&](const Expected<StatisticsFigures::Bars>& figures) {
        ASSERT_TRUE(figures.ok());
        shown = *figures;
    });
    ASSERT_TRUE(waitFor([&] { return shown.has_value(); }));
    // The new page's answer may overtake the old ones. The workers are waited for first and
    // settle() comes after them, so that an answer to the old page, if one were still delivered,
    // would be counted below.
    QThreadPool::globalInstance()->waitForDone();
    settle();
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(shown->total, QStringLiteral("1"));
}

} // namespace
