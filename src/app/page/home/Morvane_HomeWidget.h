#pragma once

#include "Morvane_HomeWidgetState.h"

#include <QList>
#include <QWidget>

class HomeDeckRows;
class QAbstractButton;
class QLabel;
class QScrollArea;
class QVDeckColorsPopWidget;
class QVHomeDeckCellWidget;
class QVSyncBtnWidget;
class SwipeRow;

// The deck list, first tab of the shell: the bar (leaderboard, sync, search, create, import), the
// banner, today's totals, the colour filter and one row per top-level deck. Its data and operations
// are in Morvane_HomeWidgetState; the shell makes it afresh each time its tab is chosen.
class Morvane_HomeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit Morvane_HomeWidget(QWidget* parent = nullptr);

    Morvane_HomeWidgetState& state() const { return *m_state; }
    // Deck loads started (the shell's tests count reloads).
    int reloadCount() const { return m_state->loadCount(); }
    const QString& lastOpenedPath() const { return m_state->lastImportPath(); }

    // The rows made so far, in the list's order: all of a short list, those near the view of a long one.
    QList<SwipeRow*> rows() const;
    // The row of the deck at `index` of the shown list, or nullptr while it is not made.
    SwipeRow* rowAt(qsizetype index) const;
    QVSyncBtnWidget* syncButton() const { return m_sync; }
    QVDeckColorsPopWidget* colorFilterButton() const { return m_colorFilter; }
    QAbstractButton* leaderboardButton() const { return m_leaderboard; }
    QAbstractButton* searchButton() const { return m_search; }
    QAbstractButton* createButton() const { return m_create; }
    QAbstractButton* importButton() const { return m_import; }
    QWidget* banner() const { return m_banner; }
    QLabel* bannerLabel() const { return m_bannerText; }
    QAbstractButton* bannerCloseButton() const { return m_bannerClose; }
    QLabel* totalsLabel() const { return m_totals; }
    QScrollArea* list() const { return m_scroll; }

    // The pull to refresh (a drag down past the top, a wheel turn up at the top, or F5).
    void pullToRefresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildBar();
    QWidget* buildHeader();
    void redraw();
    void syncRows();
    // After a batch of figures: only the rows counted since the last call, unless the rows changed.
    void showCountedRows();
    SwipeRow* makeRow(qsizetype index);
    QVHomeDeckCellWidget* cellAt(qsizetype index) const;

    Morvane_HomeWidgetState* m_state;
    QVSyncBtnWidget* m_sync = nullptr;
    QAbstractButton* m_leaderboard = nullptr;
    QAbstractButton* m_search = nullptr;
    QAbstractButton* m_create = nullptr;
    QAbstractButton* m_import = nullptr;
    QScrollArea* m_scroll = nullptr;
    HomeDeckRows* m_rows = nullptr;
    QWidget* m_banner = nullptr;
    QLabel* m_bannerText = nullptr;
    QAbstractButton* m_bannerClose = nullptr;
    QLabel* m_todayTitle = nullptr;
    QLabel* m_totals = nullptr;
    QLabel* m_listTitle = nullptr;
    QVDeckColorsPopWidget* m_colorFilter = nullptr;
    int m_rowsLoad = -1;
    // The rows at the front that already show the figures of this load.
    qsizetype m_shownCounted = 0;
    int m_dragStartY = -1;
};
