/*
 * Translates the stored choices of the filter into an SQL condition on `cards`. Each group adds at
 * most one fragment, and the fragments are joined so that a card must meet them all. The clock is
 * read once, so every time limit counts from the same moment. An index outside a group's range
 * adds nothing, yet isEmpty still counts it as a choice.
 */
#include "CardFilter.h"

#include "TagService.h"
#include "common/Clock.h"

#include <QStringList>

namespace {

constexpr qint64 kFilterDayMs = 86400000LL;
constexpr qint64 kFilterDayS = 86400LL;

// The notes that carry the favourite mark "marked" as a whole tag.
QString markedNotes()
{
    QString tagTest = TagService::wholeTagCondition(QStringLiteral("tags"));
    // The argument is the application's own constant, so it stands in the text as a literal.
    const QString literal =
        QLatin1Char('\'') + TagService::wholeTagArgument(QStringLiteral("marked")) + QLatin1Char('\'');
    // With the placeholder replaced, the finished condition needs no bound values.
    tagTest.replace(QLatin1Char('?'), literal);
    return QStringLiteral("(SELECT id FROM notes WHERE ") + tagTest + QLatin1Char(')');
}

} // namespace

bool CardFilter::isEmpty() const
{
    return !createTimeIndex && !forgetIndex && !graspIndex && !studyTimeIndex && !flagIndex && !answerIndex &&
           !collectIndex;
}

QString CardFilter::condition(const Clock& clock) const
{
    const qint64 nowMs = clock.nowMilliseconds();
    const qint64 nowS = nowMs / 1000;
    QStringList parts;
    switch (createTimeIndex) {
    case 1:
        // Card ids are creation times in milliseconds, while `mod` below is in seconds, hence the
        // two day constants. At 1700000000000, 30 days back gives id>1697408000000.
        parts.append(QStringLiteral("id>%1 ").arg(nowMs - 30 * kFilterDayMs));
        break;
    case 2:
        parts.append(QStringLiteral("id>%1 ").arg(nowMs - 180 * kFilterDayMs));
        break;
    case 3:
        parts.append(QStringLiteral("id>%1 ").arg(nowMs - 365 * kFilterDayMs));
        break;
    }
    if (forgetIndex == 1) parts.append(QStringLiteral("lapses <= 3"));
    if (forgetIndex == 2) parts.append(QStringLiteral("lapses > 3"));
    switch (graspIndex) {
    case 1:
        parts.append(QStringLiteral("queue == 0"));
        break;
    case 2:
        // Unstudied cards also have a short interval, so the queue test keeps them out of this
        // choice.
        parts.append(QStringLiteral("queue != 0 and ivl < 10"));
        break;
    case 3:
        parts.append(QStringLiteral("type = 2 and ivl >= 10"));
        break;
    }
    switch (studyTimeIndex) {
    case 1:
        parts.append(QStringLiteral("mod > %1").arg(nowS - 7 * kFilterDayS));
        break;
    case 2:
        parts.append(QStringLiteral("mod > %1").arg(nowS - 30 * kFilterDayS));
        break;
    case 3:
        parts.append(QStringLiteral("mod > %1").arg(nowS - 180 * kFilterDayS));
        break;
    }
    // Stored values are one above the flag, as 0 means no choice: index 1 gives flags =0.
    if (flagIndex >= 1 && flagIndex <= 5) parts.append(QStringLiteral("flags =%1").arg(flagIndex - 1));
    // The favourite before the answer, as the funnel always built it.
    if (collectIndex == 1) parts.append(QStringLiteral("nid NOT IN ") + markedNotes());
    if (collectIndex == 2) parts.append(QStringLiteral("nid IN ") + markedNotes());
    // Any matching review counts, so a card answered with both 1 and 3 is found under either.
    if (answerIndex >= 1 && answerIndex <= 4)
        parts.append(QStringLiteral("id IN (SELECT cid FROM revlog WHERE ease = %1)").arg(answerIndex));
    return parts.join(QStringLiteral(" and "));
}
