/*
 * Pages a list by moving a count over rows that are all held from the start. With 45 rows the
 * count goes 20, 40, 45, and loadMore returns 20, then 5, then 0.
 */
#include "PagedList.h"

#include "common/Timers.h"

void PagedList::reset(RowList rows)
{
    m_all = std::move(rows);
    m_shown = qMin<qsizetype>(kPageSize, m_all.size());
}

int PagedList::loadMore(Timers& timers, QObject* context, std::function<void()> done)
{
    if (allShown()) {
        timers.singleShot(kExhaustedWaitMs, context, [done = std::move(done)] {
            if (done) done();
        });
        return 0;
    }
    const qsizetype before = m_shown;
    m_shown = qMin<qsizetype>(m_shown + kPageSize, m_all.size());
    if (done) done();
    return int(m_shown - before);
}
