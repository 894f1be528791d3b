#pragma once

#include "service/StudyHistoryService.h"

#include <QAbstractScrollArea>
#include <QDate>
#include <QPoint>

class QToolButton;

// A painted calendar heat map: one column per week (Sunday on top), one 20-wide cell per day from the
// first to the last day (weeks run along the reading direction, the weekday names at its start), coloured by the
// highest threshold its value reaches; a day without a value keeps the empty cell. It scrolls sideways and starts at
// the newest week. A click on a day reports it.
class QVHeatMapWidget : public QAbstractScrollArea
{
    Q_OBJECT
public:
    static constexpr int kCellSize = 20;
    static constexpr int kCellGap = 4;
    static constexpr int kHeight = 196;

    explicit QVHeatMapWidget(QWidget* parent = nullptr);

    // The year switch beside a heat map: an arrow drawn in `colour` (dark, or light grey when inert), and
    // the button that holds it.
    static QIcon yearArrow(const char* image, const QColor& colour);
    static QToolButton* yearArrowButton(const QString& name, QWidget* parent);

    // A new range is drawn at once (empty) and scrolled to its newest week.
    void setRange(const QDate& first, const QDate& last);
    void setData(const HeatData& data);
    const QDate& firstDay() const { return m_first; }
    const QDate& lastDay() const { return m_last; }

    // The cell of `day` in viewport coordinates (empty outside the range), and the day under a point.
    QRect dayRect(const QDate& day) const;
    QDate dayAt(const QPoint& viewportPos) const;
    // The colour a day is painted with.
    QColor dayColour(const QDate& day) const;

Q_SIGNALS:
    void dayTapped(const QDate& day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The weekday names' column: 30 px, or as wide as the longest name of the language needs.
    int labelWidth() const;
    // The language and font the column was measured for.
    mutable QString m_labelLanguage;
    mutable int m_labelWidth = 30;
    int columnOf(const QDate& day) const;
    // A part placed as read from the left, in viewport coordinates as shown (turned over right to left).
    QRect onScreen(const QRect& logical) const;
    int contentWidth() const;
    void updateScrollRange();

    QDate m_first;
    QDate m_last;
    HeatData m_data;
    bool m_atNewest = true;
    QPoint m_pressAt;
    int m_pressScroll = 0;
    bool m_pressed = false;
    bool m_dragged = false;
};
