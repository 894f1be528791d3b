#pragma once

#include "QVDataStudyInfoWidgetState.h"

#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QScrollArea;
class QVHeatMapWidget;

// Page 1: the four tiles of today, the heat map of one year with its year switch, and the four cards of
// overall figures, in a vertical scroll. The tile titles are pictures in Chinese and text otherwise.
class QVDataStudyInfoWidget : public QWidget
{
    Q_OBJECT
public:
    QVDataStudyInfoWidget(QVDataStudyInfoWidgetState& state, QString languageCode, QWidget* parent = nullptr);

    QVDataStudyInfoWidgetState& state() const { return m_state; }
    // The value and unit of tile 0 to 3, and its title (a picture in Chinese: then the text is empty).
    QString tileText(int index) const;
    QLabel* tileTitle(int index) const { return m_tileTitles.value(index); }
    QVHeatMapWidget* heatMap() const { return m_heatMap; }
    QAbstractButton* previousYearButton() const { return m_previousYear; }
    QAbstractButton* nextYearButton() const { return m_nextYear; }
    QLabel* yearLabel() const { return m_year; }
    // Every line of the four overview cards, in order.
    QStringList overviewLines() const;

private:
    void redraw();
    void redrawYear();

    QVDataStudyInfoWidgetState& m_state;
    QList<QLabel*> m_tileValues;
    QList<QLabel*> m_tileTitles;
    QVHeatMapWidget* m_heatMap = nullptr;
    QAbstractButton* m_previousYear = nullptr;
    QAbstractButton* m_nextYear = nullptr;
    QLabel* m_year = nullptr;
    QList<QLabel*> m_lines;
    // Averages are written with the interface language's decimal sign.
    QString m_language;
};
