/*
 * Holds one integer per filter group in a `CardFilter`. Taps and resets write to it and emit
 * `changed`, which the panel answers by redrawing, while applying only reads it and reports an
 * empty condition as no result.
 */
#include "QVDeckSearchFunnelWidgetState.h"

#include "App.h"

int& QVDeckSearchFunnelWidgetState::field(Group group)
{
    switch (group) {
    case CreateTime:
        return m_filter.createTimeIndex;
    case Forget:
        return m_filter.forgetIndex;
    case Grasp:
        return m_filter.graspIndex;
    case StudyTime:
        return m_filter.studyTimeIndex;
    case Flag:
        return m_filter.flagIndex;
    case Answer:
        return m_filter.answerIndex;
    case Collect:
        break;
    }
    // `Collect` leaves the switch by `break` and ends here, so the function returns a reference on
    // every path.
    return m_filter.collectIndex;
}

int QVDeckSearchFunnelWidgetState::valueOf(Group group) const
{
    // The cast only reuses the lookup; the value is copied out and nothing is written.
    return const_cast<QVDeckSearchFunnelWidgetState*>(this)->field(group);
}

void QVDeckSearchFunnelWidgetState::tap(Group group, int value)
{
    int& current = field(group);
    current = CardFilter::toggled(current, value);
    Q_EMIT changed();
}

void QVDeckSearchFunnelWidgetState::reset()
{
    m_filter = CardFilter();
    Q_EMIT changed();
}

std::optional<QString> QVDeckSearchFunnelWidgetState::apply(const Clock& clock)
{
    const QString condition = m_filter.condition(clock);
    if (condition.isEmpty()) {
        App::app().toast(App::changeLangeString(this, QStringLiteral("请选择筛选条件")));
        return std::nullopt;
    }
    return condition;
}
