#pragma once

#include "QVEasyStudyDataWidgetState.h"

#include <QWidget>

#include <optional>

class CardGridArea;
class QAbstractButton;
class QLabel;
class QScrollArea;
class QVHeatMapWidget;

// The study record "学习记录": an optional banner sentence, the heat map of one year with its year
// switcher, and the grid of the cards answered on the day last tapped (today at first). A tap on a card
// opens the review browser over the day's cards; its return reads everything again for the current
// year and today.
class QVEasyStudyDataWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVEasyStudyDataWidget(std::optional<QString> bannerText = std::nullopt, QWidget* parent = nullptr);

    QVEasyStudyDataWidgetState& state() const { return *m_state; }
    QAbstractButton* backButton() const { return m_back; }
    QLabel* titleLabel() const { return m_title; }
    // Null without a banner text.
    QLabel* bannerLabel() const { return m_banner; }
    QWidget* heatHeader() const { return m_heatHeader; }
    QAbstractButton* previousYearButton() const { return m_previousYear; }
    QAbstractButton* nextYearButton() const { return m_nextYear; }
    QLabel* yearLabel() const { return m_year; }
    QVHeatMapWidget* heatMap() const { return m_heatMap; }
    QLabel* dayCardsHeader() const { return m_dayHeader; }
    CardGridArea* grid() const { return m_grid; }
    QScrollArea* scrollArea() const { return m_scroll; }

    void tapCard(int index);

private:
    void redrawHeat();
    void redrawDayCards();

    QVEasyStudyDataWidgetState* m_state;
    QAbstractButton* m_back = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_banner = nullptr;
    QWidget* m_heatHeader = nullptr;
    QAbstractButton* m_previousYear = nullptr;
    QAbstractButton* m_nextYear = nullptr;
    QLabel* m_year = nullptr;
    QVHeatMapWidget* m_heatMap = nullptr;
    QLabel* m_dayHeader = nullptr;
    CardGridArea* m_grid = nullptr;
    QScrollArea* m_scroll = nullptr;
};
