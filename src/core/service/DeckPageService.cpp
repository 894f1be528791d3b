/*
 * Answers the deck page's queries on cards, notes and revlog, and raises today's card allowance in
 * the decks document. The subtree text goes through parseIds, and the resulting integers are
 * joined into the IN lists, while times are bound as arguments. An empty id list returns an empty
 * result before a statement is built. Review and card ids are compared with epoch milliseconds, so
 * an id doubles as the time its row was made. increaseToday is the one method that writes, through
 * m_owner.modify.
 */
#include "DeckPageService.h"

#include "ColRowOwner.h"
#include "DbService.h"
#include "DeckEntries.h"
#include "TagService.h"
#include "common/Log.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

constexpr qint64 kDayMs = 86400000LL;

// The day's counter after letting `more` cards in: a counter of another day counts as 0 studied.
Json raised(const Json& counter, qint64 today, int more)
{
    // The count may go below zero, which is how extra cards get in: with 5 studied today and 20
    // more allowed, [today, 5] becomes [today, -15]. Yesterday's [today - 1, 5] becomes [today,
    // -20].
    qint64 count = 0;
    if (DeckEntries::isCounter(counter) && counter[0].get<qint64>() == today) count = counter[1].get<qint64>();
    return Json::array({today, count - more});
}

// At most four digits and no sign, so toInt cannot overflow; "10000", "-5" and an empty text give
// nothing.
std::optional<int> wholeNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    const QString trimmed = text.trimmed();
    if (!digits.match(trimmed).hasMatch()) return std::nullopt;
    return trimmed.toInt();
}

} // namespace

// Order and duplicates are kept: "3, x,,1" gives 3 and 1, as the space is trimmed and the empty
// and unreadable parts are passed over.
QList<qint64> DeckPageService::parseIds(const QString& subIdsStr)
{
    QList<qint64> ids;
    for (const QString& part : subIdsStr.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok) ids.append(id);
    }
    return ids;
}

qint64 DeckPageService::localMidnight() const
{
    const qint64 now = m_owner.clock().nowMilliseconds();
    const QDate today = QDateTime::fromMSecsSinceEpoch(now, m_owner.zone()).date();
    // Where a clock change skips midnight, startOfDay gives the first moment that exists on that
    // date, so the result need not be 00:00.
    return today.startOfDay(m_owner.zone()).toMSecsSinceEpoch();
}

Expected<DeckPageLists> DeckPageService::todayLists(const QString& subIdsStr)
{
    DeckPageLists lists;
    const QList<qint64> ids = parseIds(subIdsStr);
    if (ids.isEmpty()) return lists;
    // Integers only: the id list cannot carry anything but digits and commas into the statements.
    const QString in = DeckEntries::joinIds(ids);
    const qint64 midnight = localMidnight();
    // The difficult answers use a rolling 24 hours, unlike the other lists, which start at
    // midnight: at 01:00 they still reach back to 01:00 yesterday.
    const qint64 dayAgo = m_owner.clock().nowMilliseconds() - kDayMs;
    DbService& db = m_owner.db();

    auto record = db.rawQuery(QStringLiteral("SELECT cards.* FROM revlog INNER JOIN cards ON revlog.cid = cards.id "
                                             "WHERE cards.did IN (%1) AND revlog.id > ? LIMIT 0,%2")
                                  .arg(in)
                                  .arg(kListCap),
                              {midnight});
    if (!record) return record.error();
    lists.studyRecordList = std::move(*record);

    // The limit sits in the inner SELECT to cap the log rows added up; on the outer one it would
    // apply to the single sum row. SUM over no rows is NULL, which COALESCE turns into 0.
    auto seconds = db.rawQuery(QStringLiteral("SELECT COALESCE(SUM(time), 0) AS seconds FROM (SELECT revlog.time FROM "
                                              "cards INNER JOIN revlog ON revlog.cid = cards.id WHERE cards.did IN "
                                              "(%1) AND revlog.id > ? LIMIT 0,%2)")
                                   .arg(in)
                                   .arg(kListCap),
                               {midnight});
    if (!seconds) return seconds.error();
    // Whole minutes, with the rest dropped: 179 seconds show as 2.
    if (!seconds->isEmpty())
        lists.todayStudyMinutes = int(seconds->first().value(QStringLiteral("seconds")).toLongLong() / 60);

    // A card counts as added today when its id is later than midnight. This list has no cap.
    auto added = db.query(QStringLiteral("cards"),
                          {.where = QStringLiteral("id > ? AND did IN (%1)").arg(in), .whereArgs = {midnight}});
    if (!added) return added.error();
    lists.todayAddCardList = std::move(*added);

    for (const QString& answer :
         {QStringLiteral("revlog.ease = 1"), QStringLiteral("revlog.ease = 2 AND revlog.type = 1")}) {
        // Each pass has its own limit, so the joined list can hold twice kListCap rows. The
        // two-argument arg fills %1 and %2 together and leaves %3 for the cap.
        auto hard = db.rawQuery(QStringLiteral("SELECT cards.* FROM revlog INNER JOIN cards ON revlog.cid = cards.id "
                                               "WHERE cards.did IN (%1) AND %2 AND revlog.id > ? LIMIT 0,%3")
                                    .arg(in, answer)
                                    .arg(kListCap),
                                {dayAgo});
        if (!hard) return hard.error();
        lists.hardCardList.append(std::move(*hard));
    }
    return lists;
}

Expected<RowList> DeckPageService::randomPractice(const QString& subIdsStr)
{
    const QList<qint64> ids = parseIds(subIdsStr);
    if (ids.isEmpty()) return RowList();
    // The database shuffles every matching card before the limit applies, so each call can bring a
    // different selection.
    return m_owner.db().rawQuery(QStringLiteral("SELECT * FROM cards WHERE did IN (%1) ORDER BY RANDOM() LIMIT %2")
                                     .arg(DeckEntries::joinIds(ids))
                                     .arg(kRandomPracticeCap));
}

// The condition holds a placeholder that the bound argument fills, so wholeTagCondition and
// wholeTagArgument have to be used as a pair.
Expected<RowList> DeckPageService::favouriteCards(const QList<qint64>& deckIds)
{
    if (deckIds.isEmpty()) return RowList();
    // The tag test is the tag service's, so "bookmarked" or "unmarked" never pass for a favourite.
    return m_owner.db().rawQuery(
        QStringLiteral("SELECT cards.* FROM cards INNER JOIN notes ON notes.id = cards.nid "
                       "WHERE cards.did IN (%1) AND %2")
            .arg(DeckEntries::joinIds(deckIds), TagService::wholeTagCondition(QStringLiteral("notes.tags"))),
        {TagService::wholeTagArgument(QStringLiteral("marked"))});
}

Result DeckPageService::increaseToday(qint64 deckId, const QString& newCards, const QString& reviewCards)
{
    // Both texts are checked before the day is fetched or anything is written, so one bad number
    // refuses the whole request.
    const auto n = wholeNumber(newCards);
    const auto r = wholeNumber(reviewCards);
    if (!n || !r) return Result::error(QStringLiteral("请输入数字"));
    auto today = m_owner.ensureDayOfCycle();
    if (!today) return Result::error(today.error().message);
    const qint64 nowSeconds = m_owner.clock().nowMilliseconds() / 1000;
    const std::string key = std::to_string(deckId);
    auto written = m_owner.modify({QStringLiteral("decks")},
                                  [&](ColDocuments& docs) -> Expected<void> {
                                      Json& decks = docs.doc(QStringLiteral("decks"));
                                      // An unknown deck gives an error with an empty message,
                                      // which the code below takes as the sign not to log it.
                                      if (!decks.contains(key) || !decks[key].is_object()) return Error{1, QString()};
                                      Json& deck = decks[key];
                                      // value() falls back to null for a missing counter; raised
                                      // treats that as nothing studied, so the counter is created.
                                      deck["newToday"] = raised(deck.value("newToday", Json()), *today, *n);
                                      deck["revToday"] = raised(deck.value("revToday", Json()), *today, *r);
                                      deck["mod"] = nowSeconds;
                                      return success();
                                  },
                                  {});
    if (!written) {
        if (!written.error().message.isEmpty()) qCWarning(lcDb) << "increase failed:" << written.error().message;
        return Result::error(written.error().message);
    }
    return Result::success();
}
