#pragma once

#include "common/Clock.h"
#include "common/Expected.h"
#include "common/Json.h"
#include "study/GraspSnapshot.h"

#include <QDate>
#include <QList>
#include <QTimeZone>

#include <array>
#include <map>
#include <optional>
#include <vector>

class DbService;

// Which decks the statistics cover: all of them, or one deck with its descendants.
struct StatsScope
{
    std::optional<qint64> deckId;

    // From the tab's chosen deck map: empty for all decks.
    static StatsScope ofDeckMap(const Json& selecDeckMap);
};

// The sums of one local calendar day of the review log.
struct StatsDay
{
    qint64 reviews = 0;
    // Answers with the buttons 1 to 4; other eases count in `reviews` only.
    std::array<qint64, 4> eases{};
    // Seconds spent, each answer held between 0 and 86,400.
    qint64 seconds = 0;
    // Reviews with an id in milliseconds of 1000000000000 or more, and their seconds.
    qint64 msReviews = 0;
    qint64 msSeconds = 0;
    // Cards whose first review (smallest id) falls on the day.
    qint64 firstCards = 0;
};

// The review log of a scope folded into days; holds sums only, never rows.
struct ReviewDays
{
    std::map<QDate, StatsDay> days;
    qint64 reviews = 0;
    qint64 cards = 0;
    qint64 seconds = 0;
};

// The cards of a scope and how many of them are mastered (type 2, ivl 10 or more).
struct ScopeCards
{
    qint64 cards = 0;
    qint64 mastered = 0;
};

// The card states of the whole collection; three overlapping conditions, not a partition.
struct CardStates
{
    qint64 cards = 0;
    qint64 newCards = 0; // queue = 0
    qint64 learning = 0; // queue != 0 and ivl < 10
    qint64 mastered = 0; // type = 2 and ivl >= 10
};

// The totals of the forgetting-curve page: distinct cards of the review log and today's snapshot counts.
struct CurveTotals
{
    qint64 studiedCards = 0;
    GraspSnapshot::Counts snapshot;
};

// The local date of review-log ids. The span of milliseconds of each date met is kept (sorted), so a
// zone conversion is needed only once per date and offset, and a review is placed by the span it was
// last in or by binary search.
class LocalDayFinder
{
public:
    explicit LocalDayFinder(QTimeZone zone) : m_zone(std::move(zone)) {}

    // The date of a review; invalid for an id that no figure counts (negative, or past the year 9999).
    QDate dayOf(qint64 reviewId);

    // The largest millisecond moment a figure counts: the end of the year 9999 (UTC).
    static constexpr qint64 kLastMilliseconds = 253402300799999LL;

private:
    struct Span
    {
        qint64 from;
        qint64 to; // [from, to) lies on `date`
        QDate date;
    };
    QTimeZone m_zone;
    std::vector<Span> m_spans; // disjoint, by `from`
    size_t m_last = 0;
};

// The statistics' reads of the collection. A review belongs to its card's current deck; reviews of cards
// deleted since count only for all decks. Meant for a worker connection (see StatisticsRequests).
class StatisticsService
{
public:
    explicit StatisticsService(DbService& db, QTimeZone zone = QTimeZone::systemTimeZone())
        : m_db(db), m_zone(std::move(zone))
    {
    }

    // The deck ids of the scope, or nullopt for all decks; an error when the chosen deck is gone.
    Expected<std::optional<QList<qint64>>> deckIds(const StatsScope& scope);
    // One pass over the review log of the scope.
    Expected<ReviewDays> reviewDays(const StatsScope& scope);
    Expected<ScopeCards> scopeCards(const StatsScope& scope);
    Expected<CardStates> cardStates();
    Expected<CurveTotals> curveTotals();

private:
    // The cards of a deck tree when one pass over the whole log is the cheaper way to its reviews, judged
    // by the review rows each way reads.
    Expected<std::optional<std::vector<qint64>>> scanFilter(const QList<qint64>& decks);

    DbService& m_db;
    QTimeZone m_zone;
};
