// The lifetime study totals of the home screen over the review log.

#include "CollectionFixture.h"
#include "service/DbService.h"
#include "service/StudyHistoryService.h"

#include <QDateTime>
#include <QTimeZone>

#include <ctime>

#include <gtest/gtest.h>

namespace {

// SQLite's 'localtime' follows the process time zone: pin it for the test and put it back after.
class StudyHistoryServiceTotals : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        m_hadTz = qEnvironmentVariableIsSet("TZ");
        m_oldTz = qgetenv("TZ");
        qputenv("TZ", "Asia/Shanghai");
        tzset();
        ASSERT_TRUE(db->rawDelete(QStringLiteral("DELETE FROM revlog")).ok());
    }
    void TearDown() override
    {
        if (m_hadTz)
            qputenv("TZ", m_oldTz);
        else
            qunsetenv("TZ");
        tzset();
        CollectionFixture::TearDown();
    }

    static qint64 utcMs(const char* iso)
    {
        return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toMSecsSinceEpoch();
    }

private:
    bool m_hadTz = false;
    QByteArray m_oldTz;
};

TEST_F(StudyHistoryServiceTotals, AnEmptyLogCountsNothing)
{
    auto totals = StudyHistoryService(*db).totals();
    ASSERT_TRUE(totals.ok()) << totals.error().message.toStdString();
    EXPECT_EQ(totals->studiedCardCount, 0);
    EXPECT_EQ(totals->studyDayCount, 0);
}

TEST_F(StudyHistoryServiceTotals, CountsDistinctCardsAndLocalDatesWithSecondsAndMillisecondIds)
{
    const qint64 a = addCard({});
    const qint64 b = addCard({});
    // 23:00 and 23:30 on 14 May in Shanghai, the second id written in seconds by an older program;
    // then 01:00 on 15 May there, still 14 May in UTC.
    addReview(a, utcMs("2024-05-14T15:00:00Z"));
    addReview(a, utcMs("2024-05-14T15:30:00Z") / 1000);
    addReview(b, utcMs("2024-05-14T17:00:00Z"));

    auto totals = StudyHistoryService(*db).totals();
    ASSERT_TRUE(totals.ok()) << totals.error().message.toStdString();
    EXPECT_EQ(totals->studiedCardCount, 2);
    // Read as milliseconds the seconds id would add a day in 1970; read in UTC the dates would be one.
    EXPECT_EQ(totals->studyDayCount, 2);
}

TEST_F(StudyHistoryServiceTotals, RunsOnAWorkerConnection)
{
    const qint64 a = addCard({});
    addReview(a, utcMs("2024-05-14T04:00:00Z"));
    auto worker = db->openWorkerConnection();
    ASSERT_TRUE(worker.ok());
    auto totals = StudyHistoryService(**worker).totals();
    ASSERT_TRUE(totals.ok());
    EXPECT_EQ(totals->studiedCardCount, 1);
    EXPECT_EQ(totals->studyDayCount, 1);
}

} // namespace
