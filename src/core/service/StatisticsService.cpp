#include "StatisticsService.h"

#include "DbService.h"
#include "DeckEntries.h"
#include "DecksService.h"
#include "StudyHistoryService.h"
#include "sync/SyncRows.h"

#include <QDateTime>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <limits>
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
        while (m_cards[i] != kFree) {
            if (m_cards[i] == card) return &m_firsts[i];
            i = (i + 1) & m_mask;
        }
        if (!add) return nullptr;
        if ((m_size + 1) * 2 > m_cards.size()) {
            rehash(m_cards.size() * 2);
            return find(card, true);
        }
        m_cards[i] = card;
        m_firsts[i] = kNotMet;
        ++m_size;
        return &m_firsts[i];
    }

    // The first review id of every card that has one.
    template <class F> void forEachFirst(F&& f) const
    {
        for (size_t i = 0; i < m_cards.size(); ++i)
            if (m_cards[i] != kFree && m_firsts[i] != kNotMet) f(m_firsts[i]);
        if (m_hasFreeCard && m_freeCardFirst != kNotMet) f(m_freeCardFirst);
    }

private:
    static constexpr qint64 kFree = std::numeric_limits<qint64>::min();

    size_t slotOf(qint64 card) const { return size_t((quint64(card) * 0x9E3779B97F4A7C15ULL) >> m_shift); }

    void rehash(size_t capacity)
    {
        std::vector<qint64> cards(capacity, kFree);
        std::vector<qint64> firsts(capacity, kNotMet);
        std::swap(cards, m_cards);
        std::swap(firsts, m_firsts);
        m_mask = capacity - 1;
        m_shift = 64 - std::countr_zero(capacity);
        m_size = 0;
        for (size_t i = 0; i < cards.size(); ++i)
            if (cards[i] != kFree) *find(cards[i], true) = firsts[i];
    }

    std::vector<qint64> m_cards;
    std::vector<qint64> m_firsts;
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
    // as much as 10 (a log of 1M rows, its table in the system's cache) to 20 (5M rows, mostly outside
    // the connection's page cache) rows of the forward pass: the sort, a seek from the table's root, and
    // a page that a tree holding more than a few percent of the log shares with its other rows anyway.
    // The tree's rows are counted on a sample of its cards through the index; the log's size is SQLite's
    // count of the index's entries, which reads no rows.
    constexpr qint64 kFetchCost = 16;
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
    // With a filter only its cards are counted; otherwise every card met is entered.
    CardFirstReviews firstReviews(filter ? filter->size() : 1024);
    if (filter)
        for (qint64 card : *filter)
            firstReviews.find(card, true);
    const bool addCards = !filter;
    const CardBits kept(filter ? *filter : std::vector<qint64>());
    const QString sql =
        *decks && !filter
            ? QStringLiteral("SELECT id, cid, ease, time FROM revlog WHERE id IN (SELECT revlog.id FROM cards"
                             " CROSS JOIN revlog ON revlog.cid = cards.id WHERE cards.did IN (%1))"
                             " AND id >= 0 AND id <= ?")
                  .arg(DeckEntries::joinIds(**decks))
            : QStringLiteral("SELECT id, cid, ease, time FROM revlog WHERE id >= 0 AND id <= ?");
    SyncRows::Statement rows(m_db.database(), sql.toStdString());
    if (!rows.ok() || !rows.bindInt(1, LocalDayFinder::kLastMilliseconds)) return rows.error();
    sqlite3_stmt* row = rows.get();
    LocalDayFinder finder(m_zone);
    ReviewDays out;
    QDate currentDate;
    StatsDay* current = nullptr;
    int rc;
    while ((rc = rows.step()) == SQLITE_ROW) {
        const qint64 card = sqlite3_column_int64(row, 1);
        if (filter && !kept.mayHold(card)) continue;
        qint64* first = firstReviews.find(card, addCards);
        if (!first) continue;
        const qint64 id = sqlite3_column_int64(row, 0);
        const QDate date = finder.dayOf(id);
        if (!date.isValid()) continue;
        if (date != currentDate) {
            current = &out.days[date];
            currentDate = date;
        }
        // The smallest review id of each card, whatever order the rows come in.
        if (id < *first) *first = id;
        const qint64 ease = sqlite3_column_int64(row, 2);
        const qint64 seconds = std::clamp<qint64>(sqlite3_column_int64(row, 3), 0, kLongestAnswerSeconds);
        ++current->reviews;
        if (ease >= 1 && ease <= 4) ++current->eases[size_t(ease - 1)];
        current->seconds += seconds;
        if (id >= 1000000000000LL) {
            ++current->msReviews;
            current->msSeconds += seconds;
        }
        ++out.reviews;
        out.seconds += seconds;
    }
    if (rc != SQLITE_DONE) return rows.error();
    firstReviews.forEachFirst([&](qint64 firstId) {
        ++out.days[finder.dayOf(firstId)].firstCards;
        ++out.cards;
    });
    return out;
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
