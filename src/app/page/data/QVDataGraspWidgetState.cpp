/*
 * Requests the mastery figures, keeps the last successful answer and turns its counts into the
 * sections of the pie.
 */
#include "QVDataGraspWidgetState.h"

#include "ShownText.h"
#include "service/StatisticsRequests.h"

QVDataGraspWidgetState::QVDataGraspWidgetState(StatisticsRequests* requests, QObject* parent)
    : StatsPageState(requests, parent)
{
}

void QVDataGraspWidgetState::loadData()
{
    if (!requests()) return;
    requests()->mastery(this, [this](const Expected<StatisticsFigures::Mastery>& result) {
        // A failed answer leaves the earlier figures in place and does not mark the page as
        // loaded.
        if (!result) return;
        m_figures = *result;
        markLoaded();
    });
}

QList<QVDataGraspWidgetState::Section> QVDataGraspWidgetState::getSections() const
{
    const CardStates& counts = m_figures.counts;
    return {{counts.newCards, QColor(0x76E00E), t(this, "新卡"), 80},
            {counts.learning, QColor(0x7177FF), t(this, "学习中"), 80},
            {counts.mastered, QColor(0xE962FF), t(this, "掌握"), 40}};
}
