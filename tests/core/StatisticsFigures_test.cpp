// The figures of the six statistics pages: period keys, the overview, answers, mastery, cards and
// minutes per period, the forgetting curve and its snapshot, and the texts they show.

#include "QtPrinters.h"
#include "StatisticsFixture.h"
#include "service/StatisticsFormat.h"
#include "service/StatisticsPeriods.h"

#include <gtest/gtest.h>

// A named namespace keeps the using-directives below out of the other test files of the unity batch.
namespace statistics_figures_test {

using StatsPeriod = StatisticsFixture;
using StatsOverview = StatisticsFixture;
using StatsAnswers = StatisticsFixture;
using StatsMastery = StatisticsFixture;
using StatsCardsPerPeriod = StatisticsFixture;
using StatsMinutes = StatisticsFixture;
using StatsCurve = StatisticsFixture;

using namespace StatisticsFigures;
using enum StatisticsPeriods::Period;

// The number stays inside the day's own calendar year, unlike the ISO week, which can belong to
// the year next to it. 2021-01-01 and 2023-01-01 fall before the first counted week and give 0,
// where ISO has 53 and 52 of the year before. 2024-12-31 gives 53, where ISO already has week 1 of
// 2025.
TEST(StatsPeriodWeek, WeekNumbersAsTheFormulaGivesThemAtTheTurnOfTheYear)
{
    struct WeekCase
    {
        const char* day;
        int week;
    };
    for (const WeekCase& c : {WeekCase{"2021-01-01", 0}, WeekCase{"2024-12-31", 53}, WeekCase{"2024-03-05", 10},
                              WeekCase{"2025-03-04", 10}, WeekCase{"2025-01-01", 1}, WeekCase{"2023-01-01", 0}}) {
        // The trace puts the row's day into each failure message, since every row runs through the
        // same EXPECT_EQ.
        SCOPED_TRACE(c.day);
        EXPECT_EQ(StatisticsPeriods::getWeekNumber(QDate::fromString(QString::fromLatin1(c.day), Qt::ISODate)), c.week);
    }
}

TEST_F(StatsPeriod, KeysCarryTheirYearOnlyWhenTheDataSpansSeveralYears)
{
    struct PeriodCase
    {
        const char* name;
        QList<const char*> days;
        // A plain int and not the enum, so that a row can pass 7, a period that does not exist.
        int period;
        QStringList keys;
    };
    // 2024-03-05 and 2025-03-04 both lie in week 10, so without the year in the key they would
    // melt into one bar. Days of a single year go without it in week and month keys, while year
    // and day keys show it in either case. An unknown period falls back to the day keys.
    const PeriodCase cases[] = {
        {"weeksOfTwoYears", {"2024-03-05", "2025-03-04"}, Week, {"2024年第10周", "2025年第10周"}},
        {"weeksOfOneYear", {"2024-03-05", "2024-03-06", "2024-03-12"}, Week, {"第10周", "第11周"}},
        {"weekZeroAndFiftyThree", {"2024-12-31", "2025-01-01"}, Week, {"2024年第53周", "2025年第1周"}},
        {"monthsOfTwoYears", {"2024-03-05", "2025-03-04"}, Month, {"2024年3月", "2025年3月"}},
        {"monthsOfOneYear", {"2024-03-05", "2024-05-01"}, Month, {"3月", "5月"}},
        {"years", {"2024-03-05", "2025-03-04", "2025-07-01"}, Year, {"2024年", "2025年"}},
        {"days", {"2024-03-05", "2025-03-04"}, Day, {"2024-03-05", "2025-03-04"}},
        {"unknownPeriodKeepsDays", {"2024-03-05"}, 7, {"2024-03-05"}},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each day enters as a bar of its own with 1 in the first slot, so the first slots of the
        // folded bars count the days that went into them.
        QList<StatisticsPeriods::PeriodBar> days;
        for (const char* day : c.days)
            days.append({QString::fromLatin1(day), date(day), {1, 0, 0, 0}});
        const auto bars = StatisticsPeriods::fold(days, c.period);
        QStringList keys;
        qint64 sum = 0;
        for (const auto& bar : bars) {
            keys.append(bar.key);
            sum += bar.values[0];
        }
        EXPECT_EQ(keys, c.keys);
        // Folding may merge bars but must not lose a day. In weeksOfOneYear, 5 and 6 March share
        // week 10 and 12 March is week 11, so the bars hold 2 and 1, which is 3 days.
        EXPECT_EQ(sum, c.days.size()) << "periods sum their days";
    }
}

TEST_F(StatsPeriod, KeysStandInDateOrderWhateverTheIdOrder)
{
    // A review's id is also its time, in seconds or in milliseconds. The June review is stored in
    // seconds, about a thousandth of the others, so reading by id yields June, May, July.
    const qint64 card = addCard({});
    // An id in seconds comes first in the log although its day is later.
    review(card, at("2024-06-01T09:00:00") / 1000);
    review(card, at("2024-05-01T09:00:00"));
    review(card, at("2024-07-01T09:00:00"));
    // The bars must be sorted by date and not by the order of the log. Both views are checked
    // because the month keys are built from the same days, and without a year since all three lie
    // in 2024.
    EXPECT_EQ(keys(answers(days(), Day)), (QStringList{"2024-05-01", "2024-06-01", "2024-07-01"}));
    EXPECT_EQ(keys(answers(days(), Month)), (QStringList{"5月", "6月", "7月"}));
}

// The three blocks share one collection and build on each other: the log is empty, then has one
// review, then gains two busy days. Their order matters, because the last figures include the
// review of the second block.
TEST_F(StatsOverview, FiguresOfThePage)
{
    // The day is passed in, so no figure here depends on the clock of the machine.
    const QDate today = date("2024-05-15");
    {
        SCOPED_TRACE("emptyLog");
        addCard({.type = 2, .ivl = 12});
        // The second argument brings the card counts, here 1 mastered of 1, so the share is 100
        // although the log is empty. The averages divide by zero days or cards in this case and
        // must give the text 0.
        const Overview shown = overview(days(), {1, 1}, today);
        EXPECT_EQ(shown.reviews, 0);
        EXPECT_EQ(shown.studyDays, 0);
        EXPECT_EQ(shown.todayMinutes, 0);
        for (const QString& text : {shown.reviewsPerDay, shown.cardsPerDay, shown.minutesPerDay, shown.minutesPerCard})
            EXPECT_EQ(text, QStringLiteral("0"));
        EXPECT_EQ(shown.answersOn(today), 0);
        EXPECT_EQ(shown.masteredShare, QStringLiteral("100")) << "the mastery lines still count the cards";
    }
    const qint64 card = addCard({});
    const qint64 other = addCard({});
    review(card, at("2024-05-15T09:00:00"), 3, 90);
    {
        SCOPED_TRACE("oneReviewToday");
        const Overview shown = overview(days(), {}, today);
        // 90 seconds are one and a half minutes, and today's figure is cut to whole minutes.
        EXPECT_EQ(shown.todayMinutes, 1);
        EXPECT_EQ(shown.studyDays, 1);
        EXPECT_EQ(shown.cardsStudied, 1);
        EXPECT_EQ(shown.reviews, 1);
        EXPECT_EQ(StudyHistoryService::heatColour(shown.heat.value(today)), std::optional<quint32>(0xD9D9D9));
        EXPECT_EQ(shown.answersOn(today), 1);
    }
    // The offset of i milliseconds gives each review its own id while all of them stay on the same
    // day.
    for (int i = 0; i < 20; ++i)
        review(card, at("2023-03-01T09:00:00") + i);
    // 20 and 21 reviews stand on either side of a step in the heat colours: 20 still get the
    // colour that a single review has, and 21 get the next one.
    for (int i = 0; i < 21; ++i)
        review(other, at("2023-03-02T09:00:00") + i, 3, 60);
    {
        SCOPED_TRACE("busyDaysOfAnEarlierYear");
        const Overview shown = overview(days(), {}, today);
        EXPECT_EQ(StudyHistoryService::heatColour(shown.heat.value(date("2023-03-01"))),
                  std::optional<quint32>(0xD9D9D9));
        EXPECT_EQ(StudyHistoryService::heatColour(shown.heat.value(date("2023-03-02"))),
                  std::optional<quint32>(0x6FFF85));
        EXPECT_EQ(shown.reviews, 42);
        EXPECT_EQ(shown.cardsStudied, 2) << "a card answered many times is one card";
        // The seconds are 90 + 100 + 1260 = 1450, which the integer division cuts to 24 minutes.
        EXPECT_EQ(shown.totalMinutes, (90 + 20 * 5 + 21 * 60) / 60);
        // 1 + 20 + 21 = 42 reviews over the 3 days that have reviews, not over the calendar days
        // between the first and the last.
        EXPECT_EQ(shown.reviewsPerDay, QStringLiteral("14.0"));
        EXPECT_EQ(shown.cardsPerDay, QStringLiteral("0")) << "2 cards over 3 days, cut";
        // The average starts from the minutes already cut: 24 / 3 = 8.00. Dividing the 1450
        // seconds directly would show 8.06.
        EXPECT_EQ(shown.minutesPerDay, QStringLiteral("8.00")) << "24 whole minutes over 3 days";
        // The same 24 minutes, shared between the 2 cards studied.
        EXPECT_EQ(shown.minutesPerCard, QStringLiteral("12.00"));
    }
}

TEST_F(StatsOverview, ADecksShareCountsOnlyItsTree)
{
    const qint64 deck = addDeck(QStringLiteral("Unit1"));
    const qint64 child = addDeck(QStringLiteral("Unit1::Words"));
    // Odd numbers go to the deck and even ones to its child, 20 cards each. The first ten are
    // mastered, so both halves hold 5 of them.
    for (int i = 0; i < 40; ++i)
        addCard({.did = i % 2 ? deck : child, .type = i < 10 ? 2 : 0, .ivl = i < 10 ? 10 : 0});
    for (int i = 0; i < 30; ++i)
        addCard({.type = 2, .ivl = 30}); // elsewhere
    auto cards = StatisticsService(*db, zone()).scopeCards({deck});
    ASSERT_TRUE(cards.ok());
    // The count is needed next to the share: the parent alone has 5 mastered of 20, which is 25
    // percent as well, so only the 40 shows that the child's cards are included.
    EXPECT_EQ(cards->cards, 40);
    // 10 of 40 gives 25. Were the 30 mastered cards outside the tree counted too, it would be 40
    // of 70, or 57.
    EXPECT_EQ(overview(days({deck}), *cards, date("2024-05-15")).masteredShare, QStringLiteral("25"));
}

TEST_F(StatsAnswers, EachKeyCountsTheFourButtons)
{
    struct AnswerCase
    {
        const char* name;
        // Local time and ease of each review. The time becomes the id, so it must differ within a
        // row.
        QList<std::pair<const char*, int>> reviews;
        int period;
        QList<std::array<qint64, 4>> bars;
        const char* total;
        const char* average;
    };
    // The bars hold only eases 1 to 4, while the total counts every review. The average divides
    // that total by the number of bars: with ease 9 on one day and ease 2 on the next, only the
    // second day has a bar, so 2 reviews over 1 bar give 2.0.
    const AnswerCase cases[] = {
        {"threeThreeOne",
         {{"2024-05-06T09:00:00", 3}, {"2024-05-06T09:01:00", 3}, {"2024-05-06T09:02:00", 1}},
         Day,
         {{1, 0, 2, 0}},
         "3",
         "3.0"},
        {"easeZeroThenFour", {{"2024-05-06T09:00:00", 0}, {"2024-05-06T09:01:00", 4}}, Day, {{0, 0, 0, 1}}, "2", "2.0"},
        {"aDayOfOnlyOddEasesHasNoKey",
         {{"2024-05-06T09:00:00", 9}, {"2024-05-07T09:00:00", 2}},
         Day,
         {{0, 1, 0, 0}},
         "2",
         "2.0"},
        {"noReviews", {}, Week, {}, "0", "0"},
    };
    const qint64 card = addCard({});
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows reuse the same times and therefore the same ids, so the log must be emptied
        // before each. The card stays, as only its reviews differ.
        ASSERT_TRUE(db->rawDelete(QStringLiteral("DELETE FROM revlog")).ok());
        for (const auto& [when, ease] : c.reviews)
            review(card, at(when), ease);
        const Bars shown = answers(days(), c.period);
        QList<std::array<qint64, 4>> bars;
        for (const auto& bar : shown.bars)
            bars.append(bar.values);
        // Comparing the whole list also checks the number of bars, so a day that should have no
        // key would show up here.
        EXPECT_EQ(bars, c.bars);
        EXPECT_EQ(shown.total, QString::fromLatin1(c.total));
        EXPECT_EQ(shown.average, QString::fromLatin1(c.average));
    }
}

TEST_F(StatsAnswers, ThirtyReviewsOfOneWeekAreOneBar)
{
    const qint64 card = addCard({});
    // i % 3 spreads the reviews over Monday to Wednesday, the added i keeps the ids apart, and the
    // ease runs through 1, 2, 3, 4. Thirty reviews make seven full rounds plus one more each of
    // ease 1 and 2, hence 8, 8, 7, 7.
    for (int i = 0; i < 30; ++i)
        review(card, at("2024-05-06T09:00:00") + qint64(i % 3) * 86400000 + i, 1 + i % 4);
    const Bars shown = answers(days(), Week);
    ASSERT_EQ(shown.bars.size(), 1);
    EXPECT_EQ(shown.bars[0].values, (std::array<qint64, 4>{8, 8, 7, 7}));
    // The divisor is the one week bar. Dividing by the three days with reviews would give 10.0.
    EXPECT_EQ(shown.average, QStringLiteral("30.0"));
}

TEST_F(StatsMastery, SharesOfTheWholeCollection)
{
    struct MasteryCase
    {
        const char* name;
        QList<CollectionFixture::CardSpec> cards;
        CardStates counts;
        const char* share;
    };
    // Interval 10 with type 2 is enough to count as mastered. The specs differ only in queue, type
    // and interval, which decide the slice a card falls into.
    const CardSpec fresh{}, mastered{.queue = 2, .type = 2, .ivl = 10}, learning{.queue = 1, .type = 1, .ivl = 1};
    const CardSpec suspended{.queue = -1, .type = 2, .ivl = 3}, inNoSlice{.queue = 1, .type = 1, .ivl = 12};
    // The share is rounded to a whole number and then shown with one decimal: 2 of 3 is 66.7 and
    // becomes 67.0%, 1 of 8 is 12.5 and becomes 13.0%. Without cards it is a bare 0 with no
    // percent sign. The last row counts two cards but only one of them in a slice, so the slices
    // need not add up to the number of cards.
    const MasteryCase cases[] = {
        {"empty", {}, {0, 0, 0, 0}, "0"},
        {"onlyNew", {fresh, fresh}, {2, 2, 0, 0}, "0.0%"},
        {"twoOfThree", {mastered, mastered, learning}, {3, 0, 1, 2}, "67.0%"},
        {"oneOfEightRoundsUp", {mastered, fresh, fresh, fresh, fresh, fresh, fresh, fresh}, {8, 7, 0, 1}, "13.0%"},
        {"suspendedLearningAndNoSlice", {suspended, inNoSlice}, {2, 0, 1, 0}, "0.0%"},
    };
    for (const MasteryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // cardStates() counts the whole collection, so cards left from the row before, or from the
        // fixture, would enter the figures.
        ASSERT_TRUE(db->deleteRows(QStringLiteral("cards")).ok());
        for (const CardSpec& card : c.cards)
            addCard(card);
        auto counts = StatisticsService(*db, zone()).cardStates();
        ASSERT_TRUE(counts.ok());
        // mastery() gets the counts as read and adds the share, so the checks below cover both the
        // query and the text made from it.
        const Mastery shown = mastery(*counts);
        EXPECT_EQ(shown.counts.cards, c.counts.cards);
        EXPECT_EQ(shown.counts.newCards, c.counts.newCards);
        EXPECT_EQ(shown.counts.learning, c.counts.learning);
        EXPECT_EQ(shown.counts.mastered, c.counts.mastered);
        EXPECT_EQ(shown.share, QString::fromLatin1(c.share));
    }
}

TEST_F(StatsCardsPerPeriod, ACardCountsOnceOnItsFirstDay)
{
    const qint64 a = addCard({});
    const qint64 b = addCard({});
    // Monday 6 May 2024 three times and Tuesday once.
    for (int i = 0; i < 3; ++i)
        review(a, at("2024-05-06T09:00:00") + i);
    // The card already counted on Monday, so this review must not open a bar for Tuesday.
    review(a, at("2024-05-07T09:00:00"));
    Bars shown = cardsPerPeriod(days(), Day);
    EXPECT_EQ(keys(shown), QStringList{"2024-05-06"});
    EXPECT_EQ(firstValues(shown), QList<qint64>{1});
    EXPECT_EQ(shown.total, QStringLiteral("1"));
    EXPECT_EQ(shown.average, QStringLiteral("1.0"));

    // Wednesday of the same week as the first card's Monday, so by week both cards meet in one
    // bar.
    review(b, at("2024-05-08T09:00:00"));
    review(b, at("2024-05-14T09:00:00")); // the next week
    shown = cardsPerPeriod(days(), Week);
    // 14 May lies in week 20, but the card reviewed then was first seen in week 19, so week 20
    // gets no key at all.
    EXPECT_EQ(keys(shown), QStringList{"第19周"});
    EXPECT_EQ(firstValues(shown), QList<qint64>{2});
    EXPECT_EQ(shown.total, QStringLiteral("2")) << "the bars add up to the total";
    // The same log read for one deck must give the same first days as the read over all decks, in
    // date order.
    const Bars ofTheDeck = cardsPerPeriod(days({1}), Day);
    EXPECT_EQ(keys(ofTheDeck), (QStringList{"2024-05-06", "2024-05-08"})) << "a deck's rows come card by card";
    EXPECT_EQ(firstValues(ofTheDeck), (QList<qint64>{1, 1}));
}

TEST_F(StatsMinutes, WholeMinutesPerDaySummedIntoPeriods)
{
    struct MinutesCase
    {
        const char* name;
        // Local time and seconds of each review.
        QList<std::pair<const char*, int>> reviews;
        int period;
        QList<qint64> bars;
        const char* total;
        const char* average;
    };
    // Each day is cut to whole minutes before the days are summed, while the total and the average
    // come from the seconds. 59 and 61 seconds give bars of 0 and 1, yet a total of 120 / 60 = 2.0
    // and an average of 1.00 over two bars. Three days of 70 seconds give 1 + 1 + 1 = 3 for the
    // week, beside a total of 210 / 60 = 3.5. A day under a minute keeps its key and so still
    // counts in the average.
    const MinutesCase cases[] = {
        {"thirtyFortyFiveFifty",
         {{"2024-05-06T09:00:00", 30}, {"2024-05-06T09:01:00", 45}, {"2024-05-06T09:02:00", 50}},
         Day,
         {2},
         "2.1",
         "2.08"},
        {"underAMinuteStillAKey",
         {{"2024-05-06T09:00:00", 59}, {"2024-05-07T09:00:00", 61}},
         Day,
         {0, 1},
         "2.0",
         "1.00"},
        {"threeDaysOfSeventySeconds",
         {{"2024-05-06T09:00:00", 70}, {"2024-05-07T09:00:00", 70}, {"2024-05-08T09:00:00", 70}},
         Week,
         {3},
         "3.5",
         "3.50"},
        {"noReviews", {}, Month, {}, "0.0", "0"},
    };
    const qint64 card = addCard({});
    for (const MinutesCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Several rows start at the same time, so the ids of the row before have to go first.
        ASSERT_TRUE(db->rawDelete(QStringLiteral("DELETE FROM revlog")).ok());
        for (const auto& [when, seconds] : c.reviews)
            review(card, at(when), 3, seconds);
        const Bars shown = minutes(days(), c.period);
        EXPECT_EQ(firstValues(shown), c.bars);
        EXPECT_EQ(shown.total, QString::fromLatin1(c.total));
        EXPECT_EQ(shown.average, QString::fromLatin1(c.average));
    }
    // The figures used without a load show the same total text as a load without reviews.
    EXPECT_EQ(emptyMinutes().total, QStringLiteral("0.0"));
}

TEST_F(StatsMinutes, ReviewsWithIdsInSecondsAreLeftOutHereOnly)
{
    const qint64 card = addCard({});
    review(card, at("2024-05-06T09:00:00") / 1000, 3, 120);
    // One load feeds all three figures, so the review is present in the data and it is minutes()
    // that passes over it.
    const ReviewDays read = days();
    EXPECT_TRUE(minutes(read, Day).bars.isEmpty());
    // The review lasted 120 seconds and would show as 2.0 if it were counted.
    EXPECT_EQ(minutes(read, Day).total, QStringLiteral("0.0"));
    EXPECT_EQ(answers(read, Day).bars.size(), 1);
    EXPECT_EQ(cardsPerPeriod(read, Day).bars.size(), 1);
}

// Up to 15 entries are all taken. Above that, the expected indexes equal k * (n - 1) / 14 for k
// from 0 to 14, rounded with halves going up, so the first and last entries are always in. For 16
// entries k = 7 gives 7.5 and takes 8, which is why 7 is skipped; for 20 entries the same k gives
// 9.5 and takes 10.
TEST(StatsCurveSamples, FifteenSamplesOfLongerLogs)
{
    struct SampleCase
    {
        int n;
        QList<int> indexes;
    };
    for (const SampleCase& c : {SampleCase{0, {}}, SampleCase{3, {0, 1, 2}},
                                SampleCase{15, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
                                SampleCase{16, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}},
                                SampleCase{20, {0, 1, 3, 4, 5, 7, 8, 10, 11, 12, 14, 15, 16, 18, 19}}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(curveSampleIndexes(c.n), c.indexes);
    }
}

TEST_F(StatsCurve, TodaysSnapshotIsWrittenInPlaceAndDrawn)
{
    // Mastered but never reviewed, while the card below is reviewed but not mastered. This keeps
    // the studied and the mastered count from passing for one another.
    addCard({.type = 2, .ivl = 10});
    const qint64 card = addCard({});
    review(card, at("2024-05-14T09:00:00"));
    review(card, at("2024-05-15T09:00:00"));
    auto totals = StatisticsService(*db, zone()).curveTotals();
    ASSERT_TRUE(totals.ok());
    // Two reviews of one card on two days are still one studied card.
    EXPECT_EQ(totals->studiedCards, 1);
    // The height is the mastered share on a scale of 0 to 10, so a half stands at 5. The lambda
    // captures by reference and thus follows totals when it is read again further down.
    const auto expectedY = [&] { return double(totals->snapshot.grasp) / double(totals->snapshot.total) * 10; };

    // The call stores the day's snapshot in the preferences and returns the curve that already
    // contains it.
    Curve shown = snapshotCurve(preferences(), QStringLiteral("2024-05-15"), *totals);
    EXPECT_TRUE(shown.drawn);
    ASSERT_EQ(shown.points.size(), 1);
    EXPECT_DOUBLE_EQ(shown.points[0].x(), 0);
    EXPECT_DOUBLE_EQ(shown.points[0].y(), expectedY());
    // The bottom axis is labelled only near its two ends, at 2 with the first day and at 14 with
    // the last. With one entry both are the same day. Positions between them get a single space,
    // not an empty text.
    EXPECT_EQ(curveBottomLabel(shown, 2.0), QStringLiteral("2024-05-15"));
    EXPECT_EQ(curveBottomLabel(shown, 14.0), QStringLiteral("2024-05-15"));
    EXPECT_EQ(curveBottomLabel(shown, 7.5), QStringLiteral(" "));
    EXPECT_EQ(shown.studiedCards, 1);
    EXPECT_EQ(shown.masteredCards, 1);

    // A second mastered card changes the snapshot within the same day, so the stored entry has to
    // take the new value.
    addCard({.type = 2, .ivl = 20});
    totals = StatisticsService(*db, zone()).curveTotals();
    ASSERT_TRUE(totals.ok());
    EXPECT_EQ(totals->snapshot.grasp, 2);
    shown = snapshotCurve(preferences(), QStringLiteral("2024-05-15"), *totals);
    ASSERT_EQ(shown.points.size(), 1) << "the same day is replaced, not added";
    EXPECT_DOUBLE_EQ(shown.points[0].y(), expectedY());
    // The stored log is checked as well as the drawn points, since a second entry for the day
    // would otherwise only be seen on a later load.
    EXPECT_EQ(GraspSnapshot::read(preferences()).size(), 1u);
}

TEST_F(StatsCurve, PointsOfALongLogAndTheirLabels)
{
    // The points follow the order of the entries in the log, so the days are inserted from first
    // to last.
    Json log = Json::object();
    for (int day = 1; day <= 16; ++day)
        log[QDate(2024, 4, day).toString(Qt::ISODate).toStdString()] = {{"totalCount", 100}, {"graspCount", day}};
    // The 17th entry leaves the even row of 1 to 16, so the last point can only reach 5.7 if the
    // newest entry is sampled.
    log["2024-04-17"] = {{"totalCount", 100}, {"graspCount", 57}};
    const Curve shown = curve(log);
    ASSERT_EQ(shown.points.size(), 15);
    // The eighth point has index 7 * 16 / 14 = 8, the entry of 9 April with 9 of 100 cards, which
    // is 0.9 on the scale of 10.
    EXPECT_DOUBLE_EQ(shown.points[7].y(), 0.9) << "index 8 of 17 entries";
    EXPECT_DOUBLE_EQ(shown.points.last().y(), 5.7);
    EXPECT_EQ(shown.firstDay, QStringLiteral("2024-04-01"));
    EXPECT_EQ(shown.lastDay, QStringLiteral("2024-04-17"));
    // The left axis shows the height times ten, as a percentage. Zero and anything above 10 stay
    // without a label.
    EXPECT_EQ(curveLeftLabel(5.0), QStringLiteral("50"));
    EXPECT_EQ(curveLeftLabel(10.0), QStringLiteral("100"));
    EXPECT_EQ(curveLeftLabel(0.0), QString());
    EXPECT_EQ(curveLeftLabel(11.0), QString());
    // The reference curve takes no log, so its number of points does not depend on the user's
    // data.
    EXPECT_EQ(referenceCurve().size(), 12);
}

TEST_F(StatsCurve, AbsurdStoredLogsDrawSoundlyAndADamagedOneIsLeftAlone)
{
    struct LogCase
    {
        const char* name;
        const char* stored;
        bool drawn;
        // Whether the stored text changes, which means that today's snapshot was added to it.
        bool written;
        QList<double> ys; // of the points drawn, in order
    };
    // A text that is no JSON object is neither drawn nor overwritten, so whatever it holds
    // survives. In an object, an entry without usable counts gives no point, and shares are held
    // between 0 and 10: -3 of 10 gives 0 and 30 of 10 gives 10. Today's 5.0 comes last although
    // its key sorts before "d" as text, because points keep the stored order.
    const LogCase cases[] = {
        {"array", "[]", false, false, {}},
        {"notJson", "x", false, false, {}},
        {"entryNotAnObject", R"({"d": 5})", true, true, {5.0}},
        {"entryWithoutGrasp", R"({"d": {"totalCount": 0}})", true, true, {5.0}},
        {"noCards", R"({"d": {"totalCount": 0, "graspCount": 0}})", true, true, {5.0}},
        {"negativeCount", R"({"d": {"totalCount": 10, "graspCount": -3}})", true, true, {0.0, 5.0}},
        {"graspAboveTotal", R"({"d": {"totalCount": 10, "graspCount": 30}})", true, true, {10.0, 5.0}},
    };
    // Four studied cards, and a snapshot of 1 mastered card out of 2, which puts today's point at
    // 5.0.
    const CurveTotals totals{4, {2, 1}};
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(preferences().setString(QString::fromLatin1(GraspSnapshot::kPreference), c.stored).ok());
        const Curve shown = snapshotCurve(preferences(), QStringLiteral("2024-05-15"), totals);
        EXPECT_EQ(shown.drawn, c.drawn);
        QList<double> ys;
        for (const QPointF& point : shown.points)
            ys.append(point.y());
        EXPECT_EQ(ys, c.ys);
        const QString after =
            preferences().getString(QString::fromLatin1(GraspSnapshot::kPreference)).value_or(QString());
        // The text stays byte for byte the same exactly in the rows that must not be written.
        EXPECT_EQ(after == QString::fromLatin1(c.stored), !c.written);
        EXPECT_EQ(shown.studiedCards, 4) << "the totals show either way";
    }
}

TEST(StatsFormat, TextsOfTheFiguresAndTheChart)
{
    struct TextCase
    {
        const char* name;
        QString text;
        const char* expected;
    };
    using namespace StatisticsFormat;
    // The two shares differ in rounding: wholeShare cuts 2 of 3 to 66, while roundedShare rounds
    // and adds a decimal and the percent sign. A zero divisor gives 0 whatever the number of
    // decimals. Axis values lose a decimal that is zero, so 2000 is 2K and not 2.0K. A bar label
    // drops the first of three parts split by hyphens, without asking for a date, and leaves other
    // keys as they are.
    const TextCase cases[] = {
        {"averageOneDecimal", average(30, 1, 1), "30.0"},
        {"averageNothing", average(5, 0, 2), "0"},
        {"averageTwoDecimals", average(125, 60, 2), "2.08"},
        {"averageWhole", averageWhole(7, 2), "3"},
        {"wholeShare", wholeShare(10, 40), "25"},
        {"wholeShareCut", wholeShare(2, 3), "66"},
        {"wholeShareNoCards", wholeShare(0, 0), "0"},
        {"roundedShare", roundedShare(57, 100), "57.0%"},
        {"roundedShareNoCards", roundedShare(0, 0), "0"},
        {"axisThousandAndHalf", axisValue(1500, 3000), "1.5K"},
        {"axisTwoThousand", axisValue(2000, 3000), "2K"},
        {"axisMillions", axisValue(2500000, 3000000), "2.5M"},
        {"axisBillions", axisValue(3e9, 4e9), "3B"},
        {"axisSmall", axisValue(12, 40), "12"},
        {"axisHalf", axisValue(2.5, 5), "2.5"},
        {"axisSmallRange", axisValue(0.25, 0.5), "0.25"},
        {"dayLabel", barLabel(QStringLiteral("2024-05-06")), "05-06"},
        {"newYearLabel", barLabel(QStringLiteral("2025-01-02")), "01-02"},
        {"threeParts", barLabel(QStringLiteral("a-b-c")), "b-c"},
        {"weekLabel", barLabel(QStringLiteral("第12周")), "第12周"},
        {"yearMonthLabel", barLabel(QStringLiteral("2024年3月")), "2024年3月"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected texts hold Chinese characters, so they are read as UTF-8 and not as
        // Latin-1.
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected));
    }
}

} // namespace statistics_figures_test
