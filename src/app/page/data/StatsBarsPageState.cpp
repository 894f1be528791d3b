/*
 * Fetches the bar statistics of a set of decks and reshapes them for the chart. loadData() sends
 * the request that fits the kind; its answer replaces m_figures before markLoaded() emits changed,
 * so a view that redraws on the signal reads the new figures.
 */
#include "StatsBarsPageState.h"

#include "service/StatisticsRequests.h"

StatsBarsPageState::StatsBarsPageState(Kind kind, StatisticsRequests* requests, Json selecDeckMap, int timeType,
                                       QObject* parent)
    : StatsPageState(requests, parent), m_kind(kind), m_deckMap(std::move(selecDeckMap)), m_period(timeType),
      m_figures(kind == Kind::Minutes ? StatisticsFigures::emptyMinutes() : StatisticsFigures::Bars{})
{
}

void StatsBarsPageState::loadData()
{
    if (!requests()) return;
    auto done = [this](const Expected<StatisticsFigures::Bars>& result) {
        // A failed answer keeps the figures already held, leaves isLoaded() as it was and sends no
        // signal.
        if (!result) return;
        m_figures = *result;
        markLoaded();
    };
    const StatsScope scope = StatsScope::ofDeckMap(m_deckMap);
    switch (m_kind) {
    case Kind::Answers:
        requests()->answers(this, scope, m_period, done);
        break;
    case Kind::Cards:
        requests()->cardsPerPeriod(this, scope, m_period, done);
        break;
    case Kind::Minutes:
        requests()->minutes(this, scope, m_period, done);
        break;
    }
}

QStringList StatsBarsPageState::barKeys() const
{
    QStringList keys;
    // barValues() returns a hash, which has no order, so this list is what carries the order of
    // the bars.
    for (const auto& bar : m_figures.bars)
        keys.append(bar.key);
    return keys;
}

BarValues StatsBarsPageState::barValues() const
{
    BarValues values;
    // An Answers bar with the values 3, 0, 5, 2 becomes "1": 3, "2": 0, "3": 5, "4": 2. The other
    // kinds use only the first value, under "1".
    const int stacked = m_kind == Kind::Answers ? 4 : 1;
    for (const auto& bar : m_figures.bars) {
        BarValueMap one;
        for (int i = 0; i < stacked; ++i)
            one.insert(QString::number(i + 1), bar.values[size_t(i)]);
        values.insert(bar.key, one);
    }
    return values;
}

QList<QColor> StatsBarsPageState::barColors() const
{
    switch (m_kind) {
    case Kind::Answers:
        return {QColor(0xFF7878), QColor(0xFFC671), QColor(0xA1F5A4), QColor(0x92DEFF)};
    case Kind::Cards:
        return {QColor(0x333333)};
    case Kind::Minutes:
        break;
    }
    return {QColor(0x5C9DFF)};
}
