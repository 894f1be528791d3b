// The review-log aggregates of the study record and the streak: heat values and colours, a day's
// cards, the run of study days, and their delivery from a worker connection.

#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "Wait.h"
#include "service/DbService.h"
#include "service/StudyHistoryService.h"

#include <QDateTime>
#include <QThreadPool>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Empties revlog before each test, so an expected heat value, card list or streak counts only the
// answers the test adds itself. The zone is handed to the service as an argument, which lets
// Shanghai and Berlin cases run in one process. The aliases below give this one fixture several
// suite names.
class StudyHistoryAggregates : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        ASSERT_TRUE(db->rawDelete(QStringLiteral("DELETE FROM revlog")).ok());
    }

    static QTimeZone berlin() { return QTimeZone(QByteArrayLiteral("Europe/Berlin")); }

    // Milliseconds of a local wall-clock time, "yyyy-MM-ddTHH:mm:ss".
    static qint64 localMs(const char* when, const QTimeZone& zone)
    {
        // The parsed value lies in the process's own zone, so only its date and clock reading are
        // kept and placed in the given zone. With Shanghai, 2024-05-14T01:00:00 becomes 17:00 UTC
        // on 13 May, wherever the test runs.
        QDateTime local = QDateTime::fromString(QString::fromLatin1(when), Qt::ISODate);
        return QDateTime(local.date(), local.time(), zone).toMSecsSinceEpoch();
    }
    static QDate date(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

    static QList<qint64> ids(const RowBlock& block)
    {
        QList<qint64> out;
        for (const Row& row : block.toRows())
            out.append(row.value(QStringLiteral("id")).toLongLong());
        return out;
    }
};

using StudyHistoryServiceHeat = StudyHistoryAggregates;
using StudyHistoryServiceDayCards = StudyHistoryAggregates;
using StudyHistoryServiceRequests = StudyHistoryAggregates;

// The table tries both sides of a colour change: 20 answers give 19 + 20 = 39 and keep the first
// colour, 21 give 40 and take the next. The values 59 and 60 do the same one step higher, so a
// threshold belongs to the colour it starts.
TEST_F(StudyHistoryServiceHeat, EachDayIsNineteenPlusItsAnswersColouredByTheHighestThresholdReached)
{
    struct HeatCase
    {
        const char* name;
        const char* day;
        int answers;
        int value;
        quint32 rgb;
    };
    const HeatCase cases[] = {
        {"oneAnswer", "2024-03-01", 1, 20, 0xD9D9D9},         {"twentyAnswers", "2024-03-02", 20, 39, 0xD9D9D9},
        {"twentyOneAnswers", "2024-03-03", 21, 40, 0x6FFF85}, {"fortyAnswers", "2024-03-04", 40, 59, 0x6FFF85},
        {"fortyOneAnswers", "2024-03-05", 41, 60, 0x3CEC57},  {"sixtyOneAnswers", "2024-03-06", 61, 80, 0x16D332},
    };
    // One card takes all the answers, because the heat counts answers and not distinct cards:
    // twenty answers of this card must give 39, not 20.
    const qint64 card = addCard({});
    for (const HeatCase& c : cases) {
        const QDate day = date(c.day);
        // Answers start one hour into the day and lie a second apart, which gives each its own log
        // id. The longest case, 61 answers, ends one minute later and stays well inside its date.
        for (int i = 0; i < c.answers; ++i)
            addReview(card, day.startOfDay(zone()).toMSecsSinceEpoch() + 3600000 + i * 1000);
    }
    auto heat = StudyHistoryService(*db, &clock, zone()).heatData(2024);
    ASSERT_TRUE(heat.ok()) << heat.error().message.toStdString();
    EXPECT_EQ(heat->size(), qsizetype(std::size(cases))) << "days without answers have no value";
    for (const HeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(heat->value(date(c.day)), c.value);
        EXPECT_EQ(StudyHistoryService::heatColour(c.value), std::optional<quint32>(c.rgb));
    }
    EXPECT_FALSE(StudyHistoryService::heatColour(19).has_value()) << "below the first threshold: the empty cell";
    // A year without answers is a success with an empty map, not an error.
    auto otherYear = StudyHistoryService(*db, &clock, zone()).heatData(2023);
    ASSERT_TRUE(otherYear.ok());
    EXPECT_TRUE(otherYear->isEmpty());
}

TEST_F(StudyHistoryServiceHeat, ASecondsIdAndAMillisecondsIdOfOneLocalDateCountTogether)
{
    const qint64 card = addCard({});
    // Shanghai is 8 hours ahead: both are 14 May there, the first still 13 May in UTC.
    addReview(card, localMs("2024-05-14T01:00:00", zone()) / 1000);
    addReview(card, localMs("2024-05-14T23:59:59", zone()));
    // One second before local midnight, in seconds: the day before.
    addReview(card, localMs("2024-05-13T23:59:59", zone()) / 1000);
    StudyHistoryService history(*db, &clock, zone());
    auto heat = history.heatData(2024);
    ASSERT_TRUE(heat.ok()) << heat.error().message.toStdString();
    // Two answers on 14 May give 19 + 2 = 21 and the single one on 13 May gives 20. An id in
    // seconds taken for milliseconds would land in January 1970 and be missing from 2024.
    EXPECT_EQ(*heat, (HeatData{{date("2024-05-13"), 20}, {date("2024-05-14"), 21}}));
    auto cards = history.dayCards(date("2024-05-14"));
    ASSERT_TRUE(cards.ok());
    // The day's cards must select the same answers as the heat value. Both rows are the same card,
    // once through a seconds id and once through a milliseconds id.
    EXPECT_EQ(cards->size(), 2);
}

TEST_F(StudyHistoryServiceHeat, DaylightSavingDaysInBerlinKeepTheirLocalDates)
{
    const qint64 card = addCard({});
    // 31 March has 23 hours and 27 October 25: a 24-hour day from midnight would move their late answers.
    for (const char* when : {"2024-03-31T00:30:00", "2024-03-31T23:30:00", "2024-10-27T00:30:00", "2024-10-27T02:30:00",
                             "2024-10-27T23:30:00", "2024-10-28T00:10:00"})
        addReview(card, localMs(when, berlin()));
    StudyHistoryService history(*db, &clock, berlin());
    auto heat = history.heatData(2024);
    ASSERT_TRUE(heat.ok()) << heat.error().message.toStdString();
    // Two answers on 31 March make 21, three on 27 October make 22 and one on 28 October makes 20.
    // The clock shows 02:30 twice on 27 October, but both moments have the same date, so the
    // result does not depend on which one is taken.
    EXPECT_EQ(*heat, (HeatData{{date("2024-03-31"), 21}, {date("2024-10-27"), 22}, {date("2024-10-28"), 20}}));
    auto cards = history.dayCards(date("2024-10-27"));
    ASSERT_TRUE(cards.ok());
    // The 23:30 answer lies 24.5 hours after that day's midnight, so a range of 24 hours would
    // return two rows here.
    EXPECT_EQ(cards->size(), 3);
}

TEST_F(StudyHistoryServiceDayCards, OneRowPerAnswerInLogOrderWithoutDeletedCards)
{
    const qint64 thrice = addCard({});
    const qint64 once = addCard({});
    const qint64 deleted = addCard({});
    const qint64 base = localMs("2024-05-14T08:00:00", zone());
    addReview(thrice, base / 1000); // an older program's row: seconds, the smallest id
    addReview(deleted, base + 1000);
    addReview(once, base + 2000);
    addReview(thrice, base + 3000);
    addReview(thrice, base + 4000);
    addReview(once, localMs("2024-05-15T08:00:00", zone()));
    // The delete names the cards table alone, so the answer logged at base + 1000 is left pointing
    // at a card that is gone.
    ASSERT_TRUE(db->deleteRows(QStringLiteral("cards"), QStringLiteral("id = ?"), {deleted}).ok());

    StudyHistoryService history(*db, &clock, zone());
    auto cards = history.dayCards(date("2024-05-14"));
    ASSERT_TRUE(cards.ok()) << cards.error().message.toStdString();
    // Rows follow the raw id. An id in seconds is about a thousand times smaller than one in
    // milliseconds, so it sorts first whatever its time of day. The deleted card's answer and the
    // one of 15 May are left out.
    EXPECT_EQ(ids(*cards), (QList<qint64>{thrice, once, thrice, thrice}));
    EXPECT_EQ(cards->row(0), stored(thrice)) << "whole card rows";
    auto none = history.dayCards(date("2024-05-16"));
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->isEmpty());
}

// One row of the streak table: the dates studied, the day on which the question is asked, and the
// run expected with and without the limit to the current year.
struct StreakCase
{
    const char* name;
    const char* zone;
    const char* today;
    // Local dates in the case's zone, one answer for each entry; a repeated date means several
    // answers on that day.
    std::vector<const char*> studied;
    int streak;   // the banner's: this calendar year only
    int allYears; // the Mine tab's: every year
};

// The case's name, not its bytes, in the test names and failures.
void PrintTo(const StreakCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adds the table row to the fixture, so each case runs as a test of its own with an emptied log.
class StudyHistoryServiceStreak : public StudyHistoryAggregates, public testing::WithParamInterface<StreakCase>
{
};

TEST_P(StudyHistoryServiceStreak, CountsCalendarDaysEndingTodayOrYesterday)
{
    const StreakCase& c = GetParam();
    const QTimeZone tz(QByteArray(c.zone));
    // An id the system's zone data lacks gives an invalid zone; stopping here keeps the dates
    // below from being computed with it.
    ASSERT_TRUE(tz.isValid());
    const qint64 card = addCard({});
    int i = 0;
    for (const char* day : c.studied) {
        // Noon, in seconds for every other row as older programs stored them.
        const qint64 ms = date(day).startOfDay(tz).toMSecsSinceEpoch() + 12 * 3600000LL + i * 1000;
        // The first row is stored in milliseconds, the second in seconds, and so on in turn. The
        // extra second for each row keeps ids of the same date apart even after the division by
        // 1000. On a clock-change day "noon" is 11:00 or 13:00, still inside the date.
        addReview(card, i++ % 2 ? ms / 1000 : ms);
    }
    // Twenty hours into today, later than an answer given today, so the service sees the day's
    // study as already past.
    clock.set(date(c.today).startOfDay(tz).toMSecsSinceEpoch() + 20 * 3600000LL);
    StudyHistoryService history(*db, &clock, tz);
    EXPECT_EQ(history.today(), date(c.today));
    auto streak = history.studyStreak();
    ASSERT_TRUE(streak.ok()) << streak.error().message.toStdString();
    EXPECT_EQ(*streak, c.streak);
    auto allYears = history.studyStreakAllYears(date(c.today));
    ASSERT_TRUE(allYears.ok()) << allYears.error().message.toStdString();
    EXPECT_EQ(*allYears, c.allYears);
}

// The January cases separate the two counts: on 2 January 2025, with study on 1 January, 31 and 30
// December, the run is 3 days but only 1 lies in 2025. A run may end yesterday, while a last study
// two days ago gives 0. A later date extends the run only when it joins on: 17, 16, 15 and 14 May
// give 4 on 15 May, but 20 and 15 May give 1.
INSTANTIATE_TEST_SUITE_P(
    Table, StudyHistoryServiceStreak,
    testing::Values(
        StreakCase{"todayAndThreeDaysBefore",
                   "Asia/Shanghai",
                   "2024-05-15",
                   {"2024-05-15", "2024-05-14", "2024-05-13", "2024-05-12"},
                   4,
                   4},
        StreakCase{"yesterdayAndTheDayBefore", "Asia/Shanghai", "2024-05-15", {"2024-05-14", "2024-05-13"}, 2, 2},
        StreakCase{"lastStudyTwoDaysAgo", "Asia/Shanghai", "2024-05-15", {"2024-05-13", "2024-05-12"}, 0, 0},
        StreakCase{"severalAnswersOnOneDay",
                   "Asia/Shanghai",
                   "2024-05-15",
                   {"2024-05-15", "2024-05-15", "2024-05-15", "2024-05-14", "2024-05-14"},
                   2,
                   2},
        StreakCase{"aGapEndsTheRun", "Asia/Shanghai", "2024-05-15", {"2024-05-15", "2024-05-14", "2024-05-12"}, 2, 2},
        StreakCase{"secondJanuaryWithoutStudy",
                   "Asia/Shanghai",
                   "2025-01-02",
                   {"2025-01-01", "2024-12-31", "2024-12-30"},
                   1,
                   3},
        StreakCase{"secondJanuaryWithStudy",
                   "Asia/Shanghai",
                   "2025-01-02",
                   {"2025-01-02", "2025-01-01", "2024-12-31", "2024-12-30"},
                   2,
                   4},
        StreakCase{"noAnswers", "Asia/Shanghai", "2024-05-15", {}, 0, 0},
        StreakCase{"acrossTheAutumnClockChange",
                   "Europe/Berlin",
                   "2024-10-28",
                   {"2024-10-28", "2024-10-27", "2024-10-26", "2024-10-25"},
                   4,
                   4},
        StreakCase{"aFutureDateContinuesTheChain",
                   "Asia/Shanghai",
                   "2024-05-15",
                   {"2024-05-17", "2024-05-16", "2024-05-15", "2024-05-14"},
                   4,
                   4},
        StreakCase{
            "aFutureDateAfterAGapCountsAlone", "Asia/Shanghai", "2024-05-15", {"2024-05-20", "2024-05-15"}, 1, 1},
        StreakCase{"acrossTheSpringClockChange", "Europe/Berlin", "2024-04-01", {"2024-03-31", "2024-03-30"}, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StudyHistoryServiceRequests, ANewerRequestSupersedesAnOlderOneOfItsKindAndAGoneContextGetsNothing)
{
    const qint64 card = addCard({});
    addReview(card, localMs("2023-06-01T08:00:00", zone()));
    addReview(card, localMs("2024-05-14T08:00:00", zone()));
    StudyHistoryRequests requests(*db, &clock, zone());
    QObject screen;
    QList<int> years;
    // Builds a callback that remembers which year it was asked for, so the list shows whose answer
    // arrived. Each year holds one answer, hence one heat entry in either map.
    const auto yearOf = [&years](int year) {
        return [&years, year](const Expected<HeatData>& heat) {
            ASSERT_TRUE(heat.ok());
            EXPECT_EQ(heat->size(), 1);
            years.append(year);
        };
    };
    std::optional<qsizetype> dayCards;
    requests.heatData(&screen, 2023, yearOf(2023));
    requests.dayCards(&screen, date("2024-05-14"), [&](const Expected<RowBlock>& rows) {
        ASSERT_TRUE(rows.ok());
        dayCards = rows->size();
    });
    requests.heatData(&screen, 2024, yearOf(2024));
    auto gone = std::make_unique<QObject>();
    bool goneCalled = false;
    requests.studyStreak(gone.get(), [&](const Expected<int>&) { goneCalled = true; });
    // The context dies before this test runs the event loop again, so a result that arrives later
    // has no receiver left.
    gone.reset();

    ASSERT_TRUE(waitFor([&] { return !years.isEmpty() && dayCards.has_value(); }));
    // A dropped answer can only be proved by giving it time to arrive: first the pool finishes its
    // work, then the event loop hands over what is queued. Without both steps a late callback
    // could come after the checks.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(years, QList<int>{2024}) << "the earlier year's answer is dropped";
    EXPECT_EQ(dayCards, std::optional<qsizetype>(1)) << "another kind is not superseded";
    EXPECT_FALSE(goneCalled);

    // The value -1 means no answer yet and -2 a failed one, so an error ends the wait at once and
    // shows up in the comparison.
    int streak = -1;
    requests.studyStreak(&screen, [&](const Expected<int>& run) { streak = run.valueOr(-2); });
    ASSERT_TRUE(waitFor([&] { return streak != -1; }));
    EXPECT_EQ(streak, 1) << "the fixture's today is 15 May, the day after the last answer";
}

} // namespace
