#pragma once

#include "common/Expected.h"

class DbService;

// The two lifetime study totals of the home screen.
struct StudyTotals
{
    // Distinct cards with at least one review-log row.
    qint64 studiedCardCount = 0;
    // Distinct local calendar dates with review-log rows.
    qint64 studyDayCount = 0;
};

// Totals over the whole review log. They read every row, so the home screen runs them on a worker
// connection.
class StudyHistoryService
{
public:
    explicit StudyHistoryService(DbService& db) : m_db(db) {}

    // An id of 99999999999 or less is a time in seconds (rows written by older programs), a larger one
    // in milliseconds; dates are local.
    Expected<StudyTotals> totals();

    static const char* const kStudiedCardsSql;
    static const char* const kStudyDaysSql;

private:
    DbService& m_db;
};
