#pragma once

#include "QVTodayStudyListWidgetState.h"

#include <QList>
#include <QWidget>

#include <functional>

class CardGridArea;
class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QScrollArea;

// The page "今日待学": deck tabs, kind chips, the count and the grid of today's cards. A tap on a
// cell opens the review browser over the shown cards at that place.
class QVTodayStudyListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVTodayStudyListWidget(QList<Json> deckList, QWidget* parent = nullptr);

    // Opens the study record without a banner; empty until the record is wired in.
    static std::function<void(QObject* context)>& studyRecordOpener();

    QVTodayStudyListWidgetState& state() const { return *m_state; }
    const QList<QAbstractButton*>& deckTabs() const { return m_deckTabs; }
    // In the order shown: 全部, 新卡, 学习中, 复习卡.
    const QList<QAbstractButton*>& kindChips() const { return m_kindChips; }
    QAbstractButton* historyButton() const { return m_history; }
    QLabel* countLabel() const { return m_count; }
    CardGridArea* grid() const { return m_grid; }
    void tapCard(int index);

private:
    void redraw();

    QVTodayStudyListWidgetState* m_state;
    QList<QAbstractButton*> m_deckTabs;
    QList<QAbstractButton*> m_kindChips;
    QAbstractButton* m_history = nullptr;
    QLabel* m_count = nullptr;
    QScrollArea* m_scroll = nullptr;
    CardGridArea* m_grid = nullptr;
};
