/*
 * Sets up the ground on which the statistics tests run: reviews are written straight into the log
 * under chosen ids and read back through the real service. A test turns a local time into an id
 * with at(), stores it with review() and gets the per-day sums from days(). Those go to the figure
 * functions, whose bars keys() and firstValues() reduce to comparable lists.
 */
#pragma once

#include "CollectionFixture.h"
#include "service/StatisticsFigures.h"
#include "service/StatisticsService.h"

#include <QDateTime>

// A collection with an empty review log and rows written with every column the statistics read.
class StatisticsFixture : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        ASSERT_TRUE(db->rawDelete(QStringLiteral("DELETE FROM revlog")).ok());
    }

    // Milliseconds of a local wall-clock time "yyyy-MM-ddTHH:mm:ss" in the fixture's zone.
    qint64 at(const char* when) const { return localMs(when, zone()); }
    static qint64 localMs(const char* when, const QTimeZone& zone)
    {
        // The parsed value is in the machine's own zone, so only its date and time are taken over
        // into the wanted zone.
        const QDateTime local = QDateTime::fromString(QString::fromLatin1(when), Qt::ISODate);
        return QDateTime(local.date(), local.time(), zone).toMSecsSinceEpoch();
    }
    static QDate date(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

    void review(qint64 cardId, qint64 id, qint64 ease = 3, qint64 seconds = 5)
    {
        auto inserted =
            db->rawQuery(QStringLiteral("INSERT INTO revlog (id, cid, usn, ease, ivl, lastIvl, factor, time,"
                                        " type) VALUES (?, ?, 0, ?, 1, 0, 2500, ?, 1)"),
                         {id, cardId, ease, seconds});
        ASSERT_TRUE(inserted.ok()) << inserted.error().message.toStdString();
    }

    // A failed load is reported and gives empty days. ASSERT cannot be used here, as it needs a
    // function returning void.
    ReviewDays days(const StatsScope& scope = {})
    {
        auto out = StatisticsService(*db, zone()).reviewDays(scope);
        EXPECT_TRUE(out.ok()) << out.error().message.toStdString();
        return out.ok() ? *out : ReviewDays{};
    }

    static QStringList keys(const StatisticsFigures::Bars& figures)
    {
        QStringList out;
        for (const auto& bar : figures.bars)
            out.append(bar.key);
        return out;
    }
    static QList<qint64> firstValues(const StatisticsFigures::Bars& figures)
    {
        QList<qint64> out;
        for (const auto& bar : figures.bars)
            out.append(bar.values[0]);
        return out;
    }
};
