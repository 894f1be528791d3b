#pragma once

#include "QVDeckSeachWidgetState.h"
#include "service/DecksModel.h"

#include <QWidget>

#include <optional>

class CardGridArea;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVCardBatchBarWidget;
class QVDeckSearchFunnelBtnWidget;
class QVPopOverSortWidget;

// The card search: the cards of the whole collection, or of a deck and the decks below it, by tab,
// sort and direction, by keyword or tag, or by the funnel, as a grid of card cells. A card opens in
// the review browser; its menu edits, flags, inspects or deletes it; selected cards take the batch
// operations; "筛选练习" studies the listed cards.
class QVDeckSeachWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVDeckSeachWidget(std::optional<DecksModel> model = std::nullopt, QWidget* parent = nullptr);

    const std::optional<DecksModel>& decksModel() const { return m_state->scope(); }
    QVDeckSeachWidgetState& state() const { return *m_state; }

    QLineEdit* keywordField() const { return m_keyword; }
    QPushButton* selectButton() const { return m_select; }
    QVDeckSearchFunnelBtnWidget* funnelButton() const { return m_funnel; }
    QPushButton* doneButton() const { return m_done; }
    QList<QPushButton*> tabChips() const { return m_tabs; }
    QLabel* countLabel() const { return m_count; }
    QVPopOverSortWidget* sortWidget() const { return m_sort; }
    QPushButton* orderToggle() const { return m_order; }
    CardGridArea* grid() const { return m_grid; }
    QPushButton* practiceButton() const { return m_practice; }
    QVCardBatchBarWidget* batchBar() const { return m_batchBar; }

    void tapCard(int index);
    void openCardMenu(int index, QPoint global);
    void practise();
    void pullToRefresh();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildTopBar();
    QWidget* buildTabs();
    QWidget* buildCountRow();
    void rebuildSort();
    void redraw();

    QVDeckSeachWidgetState* m_state;
    QLineEdit* m_keyword = nullptr;
    QPushButton* m_select = nullptr;
    QVDeckSearchFunnelBtnWidget* m_funnel = nullptr;
    QPushButton* m_done = nullptr;
    QList<QPushButton*> m_tabs;
    QLabel* m_count = nullptr;
    QHBoxLayout* m_countLine = nullptr;
    QVPopOverSortWidget* m_sort = nullptr;
    int m_sortShown = -1;
    QPushButton* m_order = nullptr;
    QProgressBar* m_pull = nullptr;
    QScrollArea* m_scroll = nullptr;
    CardGridArea* m_grid = nullptr;
    QPushButton* m_practice = nullptr;
    QVCardBatchBarWidget* m_batchBar = nullptr;
    bool m_refreshing = false;
    // What the grid was last built over, so a redraw that changes nothing keeps the cells.
    quint64 m_gridAnswer = ~quint64(0);
};
