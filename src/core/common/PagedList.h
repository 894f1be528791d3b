#pragma once

#include "common/Row.h"

#include <QObject>

#include <functional>

class Timers;

// The paging of a long list: the first page of the full listing, then the next page on every
// load-more. Once everything is shown a load-more only waits, so the list's loading footer stays a
// moment instead of flickering, and changes nothing.
class PagedList
{
public:
    static constexpr int kPageSize = 20;
    static constexpr int kExhaustedWaitMs = 2000;

    // A new listing: the first page of `rows` becomes the shown rows.
    void reset(RowList rows);
    // Appends the next page to the shown rows and returns how many came, or starts the wait and
    // returns 0 when all are shown. `done` runs when the load has ended (at once, or after the wait;
    // dropped with `context`).
    int loadMore(Timers& timers, QObject* context, std::function<void()> done);

    const RowList& all() const { return m_all; }
    qsizetype shownCount() const { return m_shown; }
    bool allShown() const { return m_shown >= m_all.size(); }
    // The shown rows, the first shownCount() of all().
    RowList shown() const { return m_all.first(m_shown); }
    // Replaces a shown or not yet shown row (a value computed when it enters the page).
    Row& row(qsizetype index) { return m_all[index]; }

private:
    RowList m_all;
    qsizetype m_shown = 0;
};
