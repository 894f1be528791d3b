/*
 * Gives one queue rule twice, in C++ and in SQL; a change to either must be made in both.
 */
#include "CardHomeQueue.h"

namespace CardHomeQueue {

int queueAtHome(int type, int queue, qint64 homeDue)
{
    if (queue != kPreview) return queue;
    switch (type) {
    case 1:
    case 3:
        return homeDue > kLastDayDue ? 1 : 3;
    case 2:
        return 2;
    default:
        return 0;
    }
}

QString queueAtHomeSql(const QString& type, const QString& queue, const QString& homeDue)
{
    // The first arg() fills %1 to %3 together; the next two fill %4, then %5, so their order
    // matters.
    return QStringLiteral("(CASE WHEN %2 != %4 THEN %2 WHEN %1 IN (1, 3) THEN (CASE WHEN %3 > %5 THEN 1 ELSE 3 END) "
                          "WHEN %1 = 2 THEN 2 ELSE 0 END)")
        .arg(type, queue, homeDue)
        .arg(kPreview)
        .arg(kLastDayDue);
}

} // namespace CardHomeQueue
