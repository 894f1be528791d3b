#include "StudyHistoryService.h"

#include "DbService.h"

const char* const StudyHistoryService::kStudiedCardsSql = "SELECT COUNT(DISTINCT cid) AS cardCount FROM revlog";
const char* const StudyHistoryService::kStudyDaysSql =
    "SELECT COUNT(DISTINCT date(CASE WHEN id > 99999999999 THEN id / 1000 ELSE id END, 'unixepoch', 'localtime'))"
    " AS dayCount FROM revlog";

namespace {

Expected<qint64> single(DbService& db, const char* sql)
{
    auto rows = db.rawQuery(QString::fromLatin1(sql));
    if (!rows) return rows.error();
    if (rows->isEmpty()) return qint64(0);
    return rows->first().first().toLongLong();
}

} // namespace

Expected<StudyTotals> StudyHistoryService::totals()
{
    StudyTotals out;
    auto cards = single(m_db, kStudiedCardsSql);
    if (!cards) return cards.error();
    auto days = single(m_db, kStudyDaysSql);
    if (!days) return days.error();
    out.studiedCardCount = *cards;
    out.studyDayCount = *days;
    return out;
}
