#pragma once

#include "QVStudyTrendWidgetState.h"

#include <QList>
#include <QWidget>

class QLabel;
class QScrollArea;

// The leaderboard in the home screen's drawer: the header, the podium (second, first, third) and a
// numbered row from the fourth place on. Made, and fetched, anew at each opening of the drawer.
class QVStudyTrendWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPodiumWidth = 70;
    static constexpr int kFirstHeight = 130;
    static constexpr int kOtherHeight = 114;
    static constexpr int kFirstTop = 6;
    static constexpr int kOtherTop = 22;
    static constexpr int kRowHeight = 44;

    explicit QVStudyTrendWidget(QWidget* parent = nullptr);

    QVStudyTrendWidgetState& state() const { return *m_state; }
    // The board's scroll area; absent while fewer than three entries are known.
    QScrollArea* board() const { return m_board; }
    // The podium cards left to right (second, first, third) and the numbered rows.
    const QList<QWidget*>& podium() const { return m_podium; }
    const QList<QWidget*>& rows() const { return m_rows; }

private:
    void rebuild();
    QWidget* podiumCard(const Json& entry, int place);
    QWidget* numberedRow(const Json& entry, int place);

    QVStudyTrendWidgetState* m_state;
    QScrollArea* m_board = nullptr;
    // Why the drawer holds no board (loading, failed, fewer than three).
    QLabel* m_empty = nullptr;
    QList<QWidget*> m_podium;
    QList<QWidget*> m_rows;
};
