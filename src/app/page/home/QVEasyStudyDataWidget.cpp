/*
 * Builds the study record page and keeps it in step with QVEasyStudyDataWidgetState, which owns
 * the data. The year arrows and taps on the heat map call the state's methods directly. Results
 * come back as heatChanged and dayCardsChanged, which lead to redrawHeat() and redrawDayCards().
 * The grid is given the state's row list when it is made, so the page itself only refreshes the
 * count above it. Opening a card hands the same list to the review browser.
 */
#include "QVEasyStudyDataWidget.h"

#include "App.h"
#include "QVHeatMapWidget.h"
#include "ShownText.h"
#include "component/CardGridArea.h"
#include "component/ImageAssets.h"
#include "route/Routes.h"
#include "study/CardRowList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* studyRecordText(const QString& text, const char* style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QString::fromLatin1(style));
    return label;
}

} // namespace

// The state starts its first reads in its own constructor, before the signals are connected below;
// the two redraws at the end of this constructor show what it holds by then.
QVEasyStudyDataWidget::QVEasyStudyDataWidget(std::optional<QString> bannerText, QWidget* parent)
    : QWidget(parent), m_state(new QVEasyStudyDataWidgetState(this))
{
    setObjectName(QStringLiteral("studyRecord"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#studyRecord { background: white; }"));

    auto* back = new QToolButton(this);
    back->setObjectName(QStringLiteral("back"));
    back->setIcon(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/qv_nav_back.png"))));
    back->setIconSize(QSize(24, 24));
    back->setAutoRaise(true);
    back->setFixedSize(40, 40);
    connect(back, &QToolButton::clicked, this, [] { App::app().pop(); });
    m_back = back;
    m_title = studyRecordText(t(this, "学习记录"), "color: #333333; font-size: 20px; font-weight: 500;", this);
    m_title->setAlignment(Qt::AlignCenter);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 4, 8, 4);
    bar->addWidget(back);
    bar->addWidget(m_title, 1);
    // As wide as the back button, so that the title is centred on the whole bar.
    bar->addSpacing(40);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("studyRecordContent"));
    content->setStyleSheet(QStringLiteral("#studyRecordContent { background: white; }"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 8, 0, 16);
    column->setSpacing(12);

    if (bannerText) {
        m_banner = studyRecordText(*bannerText, "color: #333333; font-size: 14px; font-weight: 500;", content);
        m_banner->setObjectName(QStringLiteral("studyRecordBanner"));
        m_banner->setWordWrap(true);
        m_banner->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_banner->setContentsMargins(16, 0, 16, 0);
        column->addWidget(m_banner);
    }

    m_heatHeader = new QWidget(content);
    m_heatHeader->setObjectName(QStringLiteral("heatHeader"));
    auto* header = new QHBoxLayout(m_heatHeader);
    header->setContentsMargins(16, 0, 12, 0);
    header->setSpacing(0);
    header->addWidget(
        studyRecordText(t(this, "学习热力图"), "color: #333333; font-size: 16px; font-weight: 500;", m_heatHeader));
    header->addWidget(
        studyRecordText(t(this, " (点击查看当日学习卡片)"), "color: #333333; font-size: 12px;", m_heatHeader));
    header->addStretch(1);
    auto* previous = QVHeatMapWidget::yearArrowButton(QStringLiteral("previousYear"), m_heatHeader);
    previous->setIcon(QVHeatMapWidget::yearArrow("assets/images/dateYearPickLeft.png", QColor(0x333333)));
    m_year = studyRecordText(QString(), "color: #333333; font-size: 16px;", m_heatHeader);
    m_year->setObjectName(QStringLiteral("shownYear"));
    auto* next = QVHeatMapWidget::yearArrowButton(QStringLiteral("nextYear"), m_heatHeader);
    // The arrows change only the state; the year label, the map and the right arrow follow through
    // heatChanged.
    connect(previous, &QToolButton::clicked, m_state, &QVEasyStudyDataWidgetState::previousYear);
    connect(next, &QToolButton::clicked, m_state, &QVEasyStudyDataWidgetState::nextYear);
    m_previousYear = previous;
    m_nextYear = next;
    header->addWidget(previous);
    header->addWidget(m_year);
    header->addWidget(next);
    column->addWidget(m_heatHeader);

    m_heatMap = new QVHeatMapWidget(content);
    auto* mapRow = new QHBoxLayout;
    mapRow->setContentsMargins(8, 0, 8, 0);
    mapRow->addWidget(m_heatMap);
    column->addLayout(mapRow);
    connect(m_heatMap, &QVHeatMapWidget::dayTapped, m_state, &QVEasyStudyDataWidgetState::getDayCards);

    m_dayHeader = studyRecordText(QString(), "color: #333333; font-size: 16px; font-weight: 500;", content);
    m_dayHeader->setObjectName(QStringLiteral("dayCardsHeader"));
    m_dayHeader->setContentsMargins(16, 0, 16, 0);
    column->addWidget(m_dayHeader);

    m_scroll = new QScrollArea(this);
    // The grid takes the scroll area, so that is created first; it gets its content widget only
    // once the column is filled.
    m_grid = new CardGridArea(m_state->dayCards(), m_scroll, content);
    column->addWidget(m_grid);
    column->addStretch(1);
    m_scroll->setWidget(content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(bar);
    page->addWidget(m_scroll, 1);

    connect(m_grid, &CardGridArea::tapped, this, &QVEasyStudyDataWidget::tapCard);
    connect(m_state, &QVEasyStudyDataWidgetState::heatChanged, this, &QVEasyStudyDataWidget::redrawHeat);
    connect(m_state, &QVEasyStudyDataWidgetState::dayCardsChanged, this, &QVEasyStudyDataWidget::redrawDayCards);
    // The state announces only a fresh read; a row leaving the list reaches the count through this
    // connection.
    connect(&m_state->dayCards(), &CardRowList::rowRemoved, this, &QVEasyStudyDataWidget::redrawDayCards);
    redrawHeat();
    redrawDayCards();
}

void QVEasyStudyDataWidget::redrawHeat()
{
    m_year->setText(QString::number(m_state->shownYear()));
    const bool inert = m_state->isCurrentYear();
    m_nextYear->setEnabled(!inert);
    // yearArrow() uses one picture for both button states, so the grey of the disabled arrow is
    // chosen here.
    m_nextYear->setIcon(
        QVHeatMapWidget::yearArrow("assets/images/dateYearPickRight.png", QColor(inert ? 0xC5C5C5 : 0x333333)));
    // setRange() drops the data and scrolls to the newest week, so it runs only when the days
    // differ, and before setData(). Going from 2024 to 2023 calls this twice: first with 1 January
    // to 31 December 2023 as a new range, then, when the data has arrived, with the same range,
    // which keeps the scroll position.
    if (m_heatMap->firstDay() != m_state->firstDay() || m_heatMap->lastDay() != m_state->lastDay())
        m_heatMap->setRange(m_state->firstDay(), m_state->lastDay());
    m_heatMap->setData(m_state->heatData());
}

void QVEasyStudyDataWidget::redrawDayCards()
{
    m_dayHeader->setText(tn(this, "当日学习卡片%n张", int(m_state->dayCards().size())));
}

void QVEasyStudyDataWidget::tapCard(int index)
{
    // The method is public, so the index may come from elsewhere than the grid; it is checked
    // against the rows present now.
    if (index < 0 || index >= m_state->dayCards().size()) return;
    // The browser calls back later, when this page and its state may be gone; the QPointer is then
    // null and nothing is loaded.
    QPointer<QVEasyStudyDataWidgetState> state(m_state);
    routes::reviewBrowser.open(this, m_state->dayCards(), index, [state] {
        if (state) state->loadData();
    });
}
