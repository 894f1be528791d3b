#include "StatisticsService.h"

#include "DbService.h"
#include "DeckEntries.h"
#include "DecksService.h"
#include "StudyHistoryService.h"
#include "common/Clock.h"
#include "sync/SyncRows.h"

#include <QDateTime>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <new>
#include <vector>

namespace {

constexpr qint64 kStatsDayMs = 86400000LL;
constexpr qint64 kLongestAnswerSeconds = 86400;

qint64 floorDivision(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// " WHERE did IN (…)" for one deck tree, nothing for all decks; the ids are integers from the tree.
QString deckCondition(const std::optional<QList<qint64>>& ids)
{
    return ids ? QStringLiteral(" WHERE did IN (%1)").arg(DeckEntries::joinIds(*ids)) : QString();
}

Expected<QList<qint64>> firstRowNumbers(DbService& db, const QString& sql, int columns)
{
    SyncRows::Statement statement(db.database(), sql.toStdString());
    if (!statement.ok()) return statement.error();
    const int rc = statement.step();
    if (rc != SQLITE_ROW) return statement.error();
    QList<qint64> out;
    for (int i = 0; i < columns; ++i)
        out.append(statement.columnInt(i));
    return out;
}

// Card id → the smallest review id met, with open addressing: the pass looks a card up for every review it
// reads, which is most of its work on a large log. Cards can be entered ahead as the only ones to count.
class CardFirstReviews
{
public:
    static constexpr qint64 kNotMet = std::numeric_limits<qint64>::max();

    explicit CardFirstReviews(size_t expected) { rehash(std::bit_ceil(std::max<size_t>(16, expected * 2))); }

    // The card's smallest review id so far (kNotMet before its first); an absent card is entered when `add`,
    // else nullptr.
    qint64* find(qint64 card, bool add)
    {
        if (card == kFree) {
            if (add) m_hasFreeCard = true;
            return m_hasFreeCard ? &m_freeCardFirst : nullptr;
        }
        size_t i = slotOf(card);
        while (m_slots[i].card != kFree) {
            if (m_slots[i].card == card) return &m_slots[i].first;
            i = (i + 1) & m_mask;
        }
        if (!add) return nullptr;
        if ((m_size + 1) * 2 > m_slots.size()) {
            rehash(m_slots.size() * 2);
            return find(card, true);
        }
        m_slots[i] = {card, kNotMet};
        ++m_size;
        return &m_slots[i].first;
    }

    // The first review id of every card that has one.
    template <class F> void forEachFirst(F&& f) const
    {
        for (const Slot& slot : m_slots)
            if (slot.card != kFree && slot.first != kNotMet) f(slot.first);
        if (m_hasFreeCard && m_freeCardFirst != kNotMet) f(m_freeCardFirst);
    }

private:
    static constexpr qint64 kFree = std::numeric_limits<qint64>::min();

    // A card beside its first review, so that a lookup reads one cache line.
    struct Slot
    {
        qint64 card = kFree;
        qint64 first = kNotMet;
    };

    size_t slotOf(qint64 card) const { return size_t((quint64(card) * 0x9E3779B97F4A7C15ULL) >> m_shift); }

    void rehash(size_t capacity)
    {
        std::vector<Slot> slots(capacity);
        std::swap(slots, m_slots);
        m_mask = capacity - 1;
        m_shift = 64 - std::countr_zero(capacity);
        m_size = 0;
        for (const Slot& slot : slots)
            if (slot.card != kFree) *find(slot.card, true) = slot.first;
    }

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    int m_shift = 0;
    size_t m_size = 0;
    bool m_hasFreeCard = false;
    qint64 m_freeCardFirst = kNotMet;
};

// A bit per hashed card id, set for the cards a pass keeps: the pass reads every review of the log and most
// belong to other cards, which this answers from a table small enough to stay in the processor's cache.
class CardBits
{
public:
    explicit CardBits(const std::vector<qint64>& cards)
        : m_words(std::bit_ceil(std::max<size_t>(64, cards.size() * 32)) / 64),
          m_shift(64 - std::countr_zero(m_words.size() * 64))
    {
        for (qint64 card : cards)
            m_words[bitOf(card) / 64] |= quint64(1) << (bitOf(card) % 64);
    }

    // False for a card never entered; true for every entered card and a few others.
    bool mayHold(qint64 card) const { return (m_words[bitOf(card) / 64] >> (bitOf(card) % 64)) & 1; }

private:
    size_t bitOf(qint64 card) const { return size_t((quint64(card) * 0xC2B2AE3D27D4EB4FULL) >> m_shift); }

    std::vector<quint64> m_words;
    int m_shift;
};

// The sums of one pass over the review log, fed a row at a time. With a card list only those cards'
// reviews count; otherwise every card met is entered.
class ReviewFold
{
public:
    ReviewFold(QTimeZone zone, const std::optional<std::vector<qint64>>& only)
        : m_finder(std::move(zone)), m_firstReviews(only ? only->size() : 1024), m_addCards(!only),
          m_kept(only ? *only : std::vector<qint64>())
    {
        if (only)
            for (qint64 card : *only)
                m_firstReviews.find(card, true);
    }

    // False only for a card whose reviews do not count; cheap, for every row of the log.
    bool mayKeep(qint64 card) const { return m_addCards || m_kept.mayHold(card); }

    void add(qint64 id, qint64 card, qint64 ease, qint64 time)
    {
        qint64* first = m_firstReviews.find(card, m_addCards);
        if (!first) return;
        const QDate date = m_finder.dayOf(id);
        if (!date.isValid()) return;
        if (date != m_currentDate) {
            m_current = &m_out.days[date];
            m_currentDate = date;
        }
        // The smallest review id of each card, whatever order the rows come in.
        if (id < *first) *first = id;
        const qint64 seconds = std::clamp<qint64>(time, 0, kLongestAnswerSeconds);
        ++m_current->reviews;
        if (ease >= 1 && ease <= 4) ++m_current->eases[size_t(ease - 1)];
        m_current->seconds += seconds;
        if (id >= kFirstClockMs) {
            ++m_current->msReviews;
            m_current->msSeconds += seconds;
        }
        ++m_out.reviews;
        m_out.seconds += seconds;
    }

    ReviewDays finish()
    {
        m_firstReviews.forEachFirst([&](qint64 firstId) {
            ++m_out.days[m_finder.dayOf(firstId)].firstCards;
            ++m_out.cards;
        });
        return std::move(m_out);
    }

private:
    LocalDayFinder m_finder;
    CardFirstReviews m_firstReviews;
    bool m_addCards;
    CardBits m_kept;
    ReviewDays m_out;
    QDate m_currentDate;
    StatsDay* m_current = nullptr;
};

// The fold as the SQL functions stats_kept_card(cid) and the aggregate stats_fold(id, cid, ease, time) of
// one connection while it lives: the pass then runs inside a single step, and the log's rows of other
// cards never leave SQLite (no result row, no column reads, no connection lock per row).
class FoldFunctions
{
public:
    FoldFunctions(sqlite3* db, ReviewFold& fold) : m_db(db)
    {
        constexpr int flags = SQLITE_UTF8 | SQLITE_DIRECTONLY;
        m_ok =
            sqlite3_create_function_v2(db, kKept, 1, flags, &fold, keptCard, nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_create_function_v2(db, kFold, 4, flags, &fold, nullptr, foldRow, foldDone, nullptr) == SQLITE_OK;
    }
    ~FoldFunctions()
    {
        sqlite3_create_function_v2(m_db, kKept, 1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
        sqlite3_create_function_v2(m_db, kFold, 4, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    FoldFunctions(const FoldFunctions&) = delete;
    FoldFunctions& operator=(const FoldFunctions&) = delete;

    bool ok() const { return m_ok; }

private:
    static constexpr const char* kKept = "stats_kept_card";
    static constexpr const char* kFold = "stats_fold";

    static ReviewFold& foldOf(sqlite3_context* context)
    {
        return *static_cast<ReviewFold*>(sqlite3_user_data(context));
    }

    static void keptCard(sqlite3_context* context, int, sqlite3_value** values)
    {
        sqlite3_result_int(context, foldOf(context).mayKeep(sqlite3_value_int64(values[0])) ? 1 : 0);
    }

    static void foldRow(sqlite3_context* context, int, sqlite3_value** values)
    {
        // Nothing may unwind through SQLite's frames: a failed allocation fails the statement instead.
        try {
            foldOf(context).add(sqlite3_value_int64(values[0]), sqlite3_value_int64(values[1]),
                                sqlite3_value_int64(values[2]), sqlite3_value_int64(values[3]));
        } catch (const std::bad_alloc&) {
            sqlite3_result_error_nomem(context);
        }
    }

    static void foldDone(sqlite3_context* context) { sqlite3_result_null(context); }

    sqlite3* m_db;
    bool m_ok = false;
};

} // namespace

StatsScope StatsScope::ofDeckMap(const Json& selecDeckMap)
{
    if (!selecDeckMap.is_object() || selecDeckMap.empty()) return {};
    const auto id = selecDeckMap.find("id");
    if (id == selecDeckMap.end() || !id->is_number_integer()) return {};
    return StatsScope{id->get<qint64>()};
}

QDate LocalDayFinder::dayOf(qint64 reviewId)
{
    if (reviewId < 0) return {};
    const qint64 ms = StudyHistoryService::reviewMilliseconds(reviewId);
    if (ms > kLastMilliseconds) return {};
    if (m_last < m_spans.size() && ms >= m_spans[m_last].from && ms < m_spans[m_last].to) return m_spans[m_last].date;
    auto next =
        std::upper_bound(m_spans.begin(), m_spans.end(), ms, [](qint64 v, const Span& s) { return v < s.from; });
    if (next != m_spans.begin() && ms < std::prev(next)->to) {
        m_last = size_t(std::prev(next) - m_spans.begin());
        return m_spans[m_last].date;
    }
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, m_zone);
    // The day's span under the offset in force at `ms`, cut at the zone's transitions on either side, so
    // that every moment inside it has this date.
    const qint64 offset = qint64(local.offsetFromUtc()) * 1000;
    Span span{floorDivision(ms + offset, kStatsDayMs) * kStatsDayMs - offset, 0, local.date()};
    span.to = span.from + kStatsDayMs;
    if (m_zone.hasTransitions()) {
        const auto before = m_zone.previousTransition(QDateTime::fromMSecsSinceEpoch(ms + 1, QTimeZone::utc()));
        if (before.atUtc.isValid()) span.from = std::max(span.from, before.atUtc.toMSecsSinceEpoch());
        const auto after = m_zone.nextTransition(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()));
        if (after.atUtc.isValid()) span.to = std::min(span.to, after.atUtc.toMSecsSinceEpoch());
    }
    if (ms < span.from || ms >= span.to) return span.date; // zone data that disagrees: nothing to keep
    // Spans of other dates never overlap this one, but keep the list sound whatever the zone data says.
    if (next != m_spans.end()) span.to = std::min(span.to, next->from);
    if (next != m_spans.begin()) span.from = std::max(span.from, std::prev(next)->to);
    m_last = size_t(m_spans.insert(next, span) - m_spans.begin());
    return span.date;
}

Expected<std::optional<QList<qint64>>> StatisticsService::deckIds(const StatsScope& scope)
{
    if (!scope.deckId) return std::optional<QList<qint64>>();
    auto rows = m_db.rawQuery(QStringLiteral("SELECT decks FROM col LIMIT 1"));
    if (!rows) return rows.error();
    if (rows->isEmpty()) return Error{1, QStringLiteral("The collection has no col row")};
    const Json decks = parseJson(rows->first().value(QStringLiteral("decks")).toString().toStdString());
    if (!decks.is_object()) return Error{1, QStringLiteral("The decks document is not a JSON object")};
    auto ids = DecksService::childrenIdsIn(*scope.deckId, decks);
    if (!ids) return ids.error();
    return std::optional<QList<qint64>>(std::move(*ids));
}

Expected<std::optional<std::vector<qint64>>> StatisticsService::scanFilter(const QList<qint64>& decks)
{
    // The plan that reads less: one forward pass over the whole log, keeping the tree's rows, or the
    // tree's rows alone, found by the card index, sorted by id and fetched one by one. A fetched row costs
    // as much as 9 to 13 rows of the forward pass on a log of 1M rows and 30 to 40 on 5M rows (mostly
    // outside the connection's page cache): the sort, a seek from the table's root, and a page that a tree
    // holding more than a few percent of the log shares with its other rows anyway. The weight lies
    // between, so that a tree near the line pays at most about twice the cheaper plan at either size.
    // The tree's rows are counted on a sample of its cards through the index; the log's size is SQLite's
    // count of the index's entries, which walks the index's pages but reads no rows.
    constexpr qint64 kFetchCost = 20;
    constexpr qint64 kSampleCards = 256;
    SyncRows::Statement cards(
        m_db.database(),
        QStringLiteral("SELECT id FROM cards WHERE did IN (%1)").arg(DeckEntries::joinIds(decks)).toStdString());
    if (!cards.ok()) return cards.error();
    std::vector<qint64> ids;
    int rc;
    while ((rc = cards.step()) == SQLITE_ROW)
        ids.push_back(cards.columnInt(0));
    if (rc != SQLITE_DONE) return cards.error();
    if (ids.empty()) return std::optional<std::vector<qint64>>();
    auto total = firstRowNumbers(m_db, QStringLiteral("SELECT count(*) FROM revlog"), 1);
    if (!total) return total.error();
    SyncRows::Statement reviews(m_db.database(), "SELECT count(*) FROM revlog WHERE cid = ?");
    if (!reviews.ok()) return reviews.error();
    const size_t step = std::max<size_t>(1, ids.size() / kSampleCards);
    qint64 sampled = 0;
    qint64 sampledReviews = 0;
    for (size_t i = 0; i < ids.size(); i += step, ++sampled) {
        if (!reviews.bindInt(1, ids[i]) || reviews.step() != SQLITE_ROW) return reviews.error();
        sampledReviews += reviews.columnInt(0);
        reviews.reset();
    }
    const qint64 treeReviews = sampledReviews * qint64(ids.size()) / sampled;
    if (treeReviews * kFetchCost < total->first()) return std::optional<std::vector<qint64>>();
    return std::optional<std::vector<qint64>>(std::move(ids));
}

Expected<ReviewDays> StatisticsService::reviewDays(const StatsScope& scope)
{
    auto decks = deckIds(scope);
    if (!decks) return decks.error();
    // A deck tree's review counts for the deck its card is in now, and reviews of deleted cards drop out.
    // A large tree keeps its cards' rows out of the whole log read in its own order (filter below); a
    // small one finds its ids from the card index alone and then reads the rows in id order, which walks
    // the table forwards instead of jumping through it card by card. Ids past the last counted moment are
    // left out here (ids in seconds all lie below it).
    std::optional<std::vector<qint64>> filter;
    if (*decks) {
        auto scan = scanFilter(**decks);
        if (!scan) return scan.error();
        filter = std::move(*scan);
    }
    ReviewFold fold(m_zone, filter);
    FoldFunctions functions(m_db.database(), fold);
    if (!functions.ok())
        return Error{
            sqlite3_extended_errcode(m_db.database()),
            QStringLiteral("Cannot read the review log (%1)").arg(QString::fromUtf8(sqlite3_errmsg(m_db.database())))};
    QString where = QStringLiteral("id >= 0 AND id <= ?");
    if (filter)
        where += QStringLiteral(" AND stats_kept_card(cid)");
    else if (*decks)
        where += QStringLiteral(" AND id IN (SELECT revlog.id FROM cards CROSS JOIN revlog ON revlog.cid = cards.id"
                                " WHERE cards.did IN (%1))")
                     .arg(DeckEntries::joinIds(**decks));
    SyncRows::Statement rows(
        m_db.database(),
        QStringLiteral("SELECT stats_fold(id, cid, ease, time) FROM revlog WHERE %1").arg(where).toStdString());
    if (!rows.ok() || !rows.bindInt(1, LocalDayFinder::kLastMilliseconds)) return rows.error();
    if (rows.step() != SQLITE_ROW) return rows.error();
    return fold.finish();
}

Expected<ScopeCards> StatisticsService::scopeCards(const StatsScope& scope)
{
    auto decks = deckIds(scope);
    if (!decks) return decks.error();
    auto counts = firstRowNumbers(
        m_db,
        QStringLiteral("SELECT count(*), coalesce(sum(type = 2 AND ivl >= 10), 0) FROM cards") + deckCondition(*decks),
        2);
    if (!counts) return counts.error();
    return ScopeCards{counts->at(0), counts->at(1)};
}

Expected<CardStates> StatisticsService::cardStates()
{
    // One scan for the four counts.
    auto counts = firstRowNumbers(m_db,
                                  QStringLiteral("SELECT count(*), coalesce(sum(queue = 0), 0),"
                                                 " coalesce(sum(queue != 0 AND ivl < 10), 0),"
                                                 " coalesce(sum(type = 2 AND ivl >= 10), 0) FROM cards"),
                                  4);
    if (!counts) return counts.error();
    return CardStates{counts->at(0), counts->at(1), counts->at(2), counts->at(3)};
}

Expected<CurveTotals> StatisticsService::curveTotals()
{
    auto studied = firstRowNumbers(m_db, QString::fromLatin1(StudyHistoryService::kStudiedCardsSql), 1);
    if (!studied) return studied.error();
    auto snapshot = GraspSnapshot::count(m_db);
    if (!snapshot) return snapshot.error();
    return CurveTotals{studied->first(), *snapshot};
}
