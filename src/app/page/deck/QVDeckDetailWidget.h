#pragma once

#include "QVDeckDetailMenuWidget.h"
#include "QVDeckDetailWidgetState.h"
#include "common/Json.h"
#include "component/Route.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class DeckStudyPage;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVCardBatchBarWidget;

// The page of one deck and its sub-decks: the top bar with the name it was opened with, four tabs over
// paged views (study, directory, notes, favourites) and the draggable add-card button. `onBack` runs
// once the page has closed, however it closed.
class QVDeckDetailWidget : public QWidget, public RouteAware
{
    Q_OBJECT
public:
    static constexpr int kSwipeDistance = 80;

    explicit QVDeckDetailWidget(Json deckMap, std::function<void()> onBack = {}, QWidget* parent = nullptr);
    ~QVDeckDetailWidget() override;

    QVDeckDetailWidgetState& state() const { return *m_state; }
    DeckStudyPage* studyPage() const { return m_study; }
    QVDeckDetailMenuWidget* menuWidget() const { return m_menuWidget; }
    QPushButton* addButton() const { return m_add; }
    QLabel* titleLabel() const { return m_title; }
    const QList<QPushButton*>& tabs() const { return m_tabs; }
    QStackedWidget* pages() const { return m_pages; }
    QVCardBatchBarWidget* batchBar() const { return m_batchBar; }

    void routeClosed(const QVariant& result) override;

    // What the controls do, for the key and tests alike.
    void showTab(int index);
    void tapStudyButton();
    void tapTile(int tile);
    void tapChip(int chip);
    void tapCard(int index);
    // The card menu of a cell pressed at `global`.
    void openCardMenu(int index, QPoint global);
    void runMenuRow(int row, const Row& card);
    void openFlagMenu(qint64 cardId);
    void openSearch();
    void openOptions();
    void creatCards();
    void pullToRefresh();
    // The batch bar's pickers: the deck for "移动", the note type for "更换模板".
    void openMovePicker();
    void openNoteTypePicker();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* topBar();
    QWidget* tabRow();
    void redraw();
    void ensureTabs();
    void placeAddButton();
    void openCardScreenReturn();

    QVDeckDetailWidgetState* m_state;
    std::function<void()> m_onBack;
    QLabel* m_title = nullptr;
    QList<QPushButton*> m_tabs;
    QList<QWidget*> m_tabBars;
    QStackedWidget* m_pages = nullptr;
    DeckStudyPage* m_study = nullptr;
    QVCardBatchBarWidget* m_batchBar = nullptr;
    QPointer<QVDeckDetailMenuWidget> m_menuWidget;
    QPushButton* m_add = nullptr;
    QPoint m_addPressAt;
    bool m_addDragging = false;
    bool m_refreshing = false;
    bool m_laidOut = false;
    // A drag over the pages: a swipe between them or a pull at the top of the study page.
    QPoint m_dragFrom;
    bool m_dragging = false;
    int m_wheelX = 0;
    const QEvent* m_lastWheel = nullptr;
};
