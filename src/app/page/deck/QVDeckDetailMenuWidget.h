#pragma once

#include "QVDeckDetailMenuWidgetState.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CardGridArea;
class PullToRefresh;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QVCardBatchBarWidget;
class QVDeckDetailDckTitleWidget;
class QVPopOverSortWidget;
struct QVDeckCardWidgetOptions;

// The deck page's directory tab: the page deck's sub-deck tree as sections of cards, or one card list
// per card view, with the view chips, the sort pop-over, the direction, the layout toggle,
// pull-to-refresh and the practice pill. Cells are made only for the rows in view.
class QVDeckDetailMenuWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVDeckDetailMenuWidget(DecksModel model, QWidget* parent = nullptr);

    // Installed when the tab starts: the model becomes the tab's and the tab reloads.
    std::function<void(const DecksModel&)> refreshHook;

    QVDeckDetailMenuWidgetState& state() const { return *m_state; }
    const DecksModel& decksModel() const { return m_state->decksModel(); }

    const QList<QPushButton*>& chips() const { return m_chips; }
    QLabel* countLabel() const { return m_count; }
    QVPopOverSortWidget* sortWidget() const;
    QPushButton* directionButton() const { return m_direction; }
    QPushButton* useOrderChip() const { return m_useOrder; }
    QPushButton* layoutToggle() const { return m_layout; }
    QPushButton* practiceButton() const { return m_practice; }
    QVCardBatchBarWidget* batchBar() const { return m_batchBar; }
    QScrollArea* scrollArea() const { return m_scroll; }
    // The header rows made for the items, by item index (hidden ones included).
    QList<QVDeckDetailDckTitleWidget*> headerRows() const;
    // The card area of the item at `itemIndex` while that list shows.
    CardGridArea* cardArea(int itemIndex) const;
    bool refreshing() const { return m_refreshing; }

    void tapCard(int itemIndex, int index);
    // The card menu of the card at `index` of the item's list, pressed at `global`.
    void openCardMenu(int itemIndex, int index, QPoint global);
    // The "使用排序" chip: asks, then numbers the listed cards.
    void tapUseOrder();
    void tapPractice();
    void pullToRefresh();
    void openDeck(const Json& deck, bool reloadOnReturn);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* chipRow();
    QWidget* headerRow();
    void redraw();
    void rebuildItems();
    void placePractice();
    QVDeckCardWidgetOptions cellOptions(int itemIndex, int index, bool listMode) const;

    QVDeckDetailMenuWidgetState* m_state;
    QScrollArea* m_scroll;
    QProgressBar* m_pull;
    QList<QPushButton*> m_chips;
    QLabel* m_count = nullptr;
    QHBoxLayout* m_headerRight = nullptr;
    QPointer<QVPopOverSortWidget> m_sort;
    int m_sortView = -1;
    int m_sortIndex = -1;
    QPushButton* m_direction = nullptr;
    QPushButton* m_useOrder = nullptr;
    QPushButton* m_layout = nullptr;
    QPushButton* m_practice = nullptr;
    QVCardBatchBarWidget* m_batchBar = nullptr;
    QVBoxLayout* m_items = nullptr;
    // One slot per item of the load built for; a card slot holds its area while the list shows.
    QList<QWidget*> m_slots;
    QList<QPointer<QVDeckDetailDckTitleWidget>> m_headers;
    QList<QPointer<CardGridArea>> m_areas;
    quint64 m_builtGeneration = 0;
    quint64 m_builtLoadCount = 0;
    bool m_refreshing = false;
    PullToRefresh* m_pullGesture = nullptr;
};
