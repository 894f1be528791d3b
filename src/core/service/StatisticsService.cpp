#include "StatisticsService.h"

#include "DbService.h"
#include "DecksService.h"
#include "StudyHistoryService.h"
#include "sync/SyncRows.h"

#include <QDateTime>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr qint64 kStatsDayMs = 86400000LL;
constexpr qint64 kLongestAnswerSeconds = 86400;

qint64 floorDivision(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

QString idList(const QList<qint64>& ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (qint64 id : ids)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(','));
}

// " WHERE did IN (…)" for one deck tree, nothing for all decks; the ids are integers from the tree.
QString deckCondition(const std::optional<QList<qint64>>& ids)
{
    return ids ? QStringLiteral(" WHERE did IN (%1)").arg(idList(*ids)) : QString();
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
    if (ms >= m_from && ms < m_to) return m_date;
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, m_zone);
    m_date = local.date();
    // The day's span under the offset in force at `ms`, cut at the zone's transitions on either side, so
    // that every moment inside it has this date.
    const qint64 offset = qint64(local.offsetFromUtc()) * 1000;
    m_from = floorDivision(ms + offset, kStatsDayMs) * kStatsDayMs - offset;
    m_to = m_from + kStatsDayMs;
    if (m_zone.hasTransitions()) {
        const auto before = m_zone.previousTransition(QDateTime::fromMSecsSinceEpoch(ms + 1, QTimeZone::utc()));
        if (before.atUtc.isValid()) m_from = std::max(m_from, before.atUtc.toMSecsSinceEpoch());
        const auto after = m_zone.nextTransition(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()));
        if (after.atUtc.isValid()) m_to = std::min(m_to, after.atUtc.toMSecsSinceEpoch());
    }
    if (ms < m_from || ms >= m_to) m_from = m_to = 0; // a zone whose data disagrees: convert every time
    return m_date;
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

Expected<ReviewDays> StatisticsService::reviewDays(const StatsScope& scope)
{
    auto decks = deckIds(scope);
    if (!decks) return decks.error();
    // Card → whether its first review has been met. For one deck tree it holds the tree's cards from the
    // start and a review of any other card is skipped; for all decks it fills as cards are met.
    std::unordered_map<qint64, bool> treeCards;
    std::unordered_set<qint64> metCards;
    const bool scoped = decks->has_value();
    if (scoped) {
        SyncRows::Statement cards(m_db.database(),
                                  (QStringLiteral("SELECT id FROM cards") + deckCondition(*decks)).toStdString());
        if (!cards.ok()) return cards.error();
        int rc;
        while ((rc = cards.step()) == SQLITE_ROW)
            treeCards.emplace(cards.columnInt(0), false);
        if (rc != SQLITE_DONE) return cards.error();
    }
    // Millisecond ids above the last counted moment are left out here; seconds ids all lie below it.
    SyncRows::Statement rows(m_db.database(), "SELECT id, cid, ease, time FROM revlog WHERE id >= 0 AND id <= ?"
                                              " ORDER BY id");
    if (!rows.ok() || !rows.bindInt(1, LocalDayFinder::kLastMilliseconds)) return rows.error();
    sqlite3_stmt* row = rows.get();
    LocalDayFinder finder(m_zone);
    ReviewDays out;
    QDate currentDate;
    StatsDay* current = nullptr;
    int rc;
    while ((rc = rows.step()) == SQLITE_ROW) {
        const qint64 id = sqlite3_column_int64(row, 0);
        const qint64 cid = sqlite3_column_int64(row, 1);
        bool firstReview;
        if (scoped) {
            const auto card = treeCards.find(cid);
            if (card == treeCards.end()) continue;
            firstReview = !card->second;
            card->second = true;
        } else {
            firstReview = metCards.insert(cid).second;
        }
        const QDate date = finder.dayOf(id);
        if (!date.isValid()) continue;
        if (date != currentDate) {
            current = &out.days[date];
            currentDate = date;
        }
        const qint64 ease = sqlite3_column_int64(row, 2);
        const qint64 seconds = std::clamp<qint64>(sqlite3_column_int64(row, 3), 0, kLongestAnswerSeconds);
        ++current->reviews;
        if (ease >= 1 && ease <= 4) ++current->eases[size_t(ease - 1)];
        current->seconds += seconds;
        if (id >= 1000000000000LL) {
            ++current->msReviews;
            current->msSeconds += seconds;
        }
        if (firstReview) {
            ++current->firstCards;
            ++out.cards;
        }
        ++out.reviews;
        out.seconds += seconds;
    }
    if (rc != SQLITE_DONE) return rows.error();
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
