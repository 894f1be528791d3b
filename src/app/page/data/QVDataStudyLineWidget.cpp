/*
 * Lays out the legend, the chart and the card of two totals, and redraws chart and totals together
 * whenever the state reports a change. The constructor draws once itself, so a curve that is
 * already loaded shows at once.
 */
#include "QVDataStudyLineWidget.h"

#include "LineChartSample1.h"
#include "ShownText.h"
#include "StatsPageParts.h"

#include <QLabel>
#include <QVBoxLayout>

QVDataStudyLineWidget::QVDataStudyLineWidget(QVDataStudyLineWidgetState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("curvePage"));
    // A QWidget subclass doesn't paint a style sheet background by itself; this attribute makes it
    // do so.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#curvePage { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 12);
    column->setSpacing(12);
    column->addWidget(StatsPageParts::legend(
        {{QColor(0xDF5454), t(this, "你的遗忘曲线")}, {QColor(0x76C179), t(this, "常规遗忘曲线")}}, this));
    m_chart = new LineChartSample1(this);
    column->addWidget(m_chart, 1);
    // Fills m_values with a label for each title, in that order. redraw(), studiedText() and
    // masteredText() index the list unchecked, so this must come before the first redraw().
    auto* card = StatsPageParts::figureCard({t(this, "总学习卡片数："), t(this, "总掌握卡片数：")}, m_values, this);
    card->setStyleSheet(card->styleSheet() + QStringLiteral(" #figureCard { background: #F5F7FA; }"));
    column->addWidget(card);
    connect(&m_state, &StatsPageState::changed, this, &QVDataStudyLineWidget::redraw);
    redraw();
}

QString QVDataStudyLineWidget::studiedText() const
{
    return m_values[0]->text();
}

QString QVDataStudyLineWidget::masteredText() const
{
    return m_values[1]->text();
}

void QVDataStudyLineWidget::redraw()
{
    m_chart->setCurve(m_state.curve());
    m_values[0]->setText(QString::number(m_state.curve().studiedCards));
    m_values[1]->setText(QString::number(m_state.curve().masteredCards));
}
