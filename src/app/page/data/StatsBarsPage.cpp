/*
 * Builds a statistics view for one of three kinds of bar data and fills it from a
 * StatsBarsPageState. The constructor picks the legend and the two figure labels by kind, lays out
 * the column and draws once with whatever figures the state holds. From then on the state's
 * changed signal leads to redraw(), which replaces the chart and rewrites the two value labels.
 * The state is held by reference, so it has to outlive the page.
 */
#include "StatsBarsPage.h"

#include "BarChartSample4.h"
#include "ShownText.h"
#include "StatsPageParts.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

StatsBarsPage::StatsBarsPage(StatsBarsPageState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("statsBarsPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#statsBarsPage { background: white; }"));
    QList<QPair<QColor, QString>> legend;
    QStringList labels;
    const QList<QColor> colours = state.barColors();
    // The average is per bar, so its label names the bar's period.
    static const char* const kAverages[3][4] = {
        {"平均每天学习次数：", "平均每周学习次数：", "平均每月学习次数：", "平均每年学习次数："},
        {"平均每天学习卡片：", "平均每周学习卡片：", "平均每月学习卡片：", "平均每年学习卡片："},
        {"平均每天学习时长：", "平均每周学习时长：", "平均每月学习时长：", "平均每年学习时长："},
    };
    // Keeps the column index inside the four period texts: a period of 7 would read the yearly
    // label. The row is the numeric value of Kind, so the rows must stay in the order Answers,
    // Cards, Minutes.
    const int period = std::clamp(state.period(), 0, 3);
    const QString average = t(this, kAverages[static_cast<int>(state.kind())][period]);
    switch (state.kind()) {
    case StatsBarsPageState::Kind::Answers:
        legend = {{colours[0], t(this, " 忘记 ")},
                  {colours[1], t(this, " 困难 ")},
                  {colours[2], t(this, " 一般 ")},
                  {colours[3], t(this, " 简单 ")}};
        labels = {t(this, "总学习次数："), average};
        break;
    case StatsBarsPageState::Kind::Cards:
        legend = {{colours[0], t(this, "当日学习卡片数量")}};
        labels = {t(this, "总学习卡片数量："), average};
        break;
    case StatsBarsPageState::Kind::Minutes:
        legend = {{colours[0], t(this, "当日学习时间(分钟)")}};
        labels = {t(this, "总学习时长："), average};
        break;
    }
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(12, 8, 12, 12);
    m_column->setSpacing(12);
    m_column->addWidget(StatsPageParts::legend(legend, this));
    m_column->addStretch(1);
    auto* card = StatsPageParts::figureCard(labels, m_values, this);
    // The later rule for the same selector overrides only the background; the rounded corners from
    // figureCard() stay.
    card->setStyleSheet(card->styleSheet() + QStringLiteral(" #figureCard { background: #F5F7FA; }"));
    m_column->addWidget(card);
    connect(&m_state, &StatsPageState::changed, this, &StatsBarsPage::redraw);
    redraw();
}

QString StatsBarsPage::totalText() const
{
    return m_values.value(0)->text();
}

QString StatsBarsPage::averageText() const
{
    return m_values.value(1)->text();
}

void StatsBarsPage::redraw()
{
    // The chart is made again with every answer, as the page only draws what it is given.
    delete m_chart;
    m_chart = new BarChartSample4(m_state.barKeys(), m_state.barValues(), m_state.barColors(), this);
    // Index 1 is right after the legend and ahead of the stretch added in the constructor, so the
    // chart lands in the same place on each redraw.
    m_column->insertWidget(1, m_chart);
    m_chart->show();
    const auto& figures = m_state.figures();
    const bool minutes = m_state.kind() == StatsBarsPageState::Kind::Minutes;
    // The minutes' total always has a decimal place, so its unit takes the form a fraction takes.
    const QString total = StatsPageParts::shownFigure(figures.total);
    m_values[0]->setText(minutes ? total + t(this, "分钟", "unit after a number with decimals") : total);
    m_values[1]->setText(StatsPageParts::shownFigure(figures.average));
}
