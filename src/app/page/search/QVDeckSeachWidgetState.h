#pragma once

#include "page/deck/CardListActions.h"
#include "service/CardSearchRunner.h"
#include "service/DecksModel.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class CardRowList;

// The card search's data: the tab, the sort and its direction, the listed card ids (rows read by pages
// for the cells in view) and the selection with its card operations. Every query runs off the UI
// thread; while one runs the list shown stays, and only the newest one begun replaces it.
class QVDeckSeachWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRefreshDelayMs = 500;
    static constexpr int kPullTailMs = 1300;
    static constexpr int kTabCount = 7;

    explicit QVDeckSeachWidgetState(std::optional<DecksModel> scope, QObject* parent = nullptr);

    static QStringList tabLabels();

    const std::optional<DecksModel>& scope() const { return m_scope; }
    int selectType = 0;
    int sortType = 0;
    QString sortOrder = QStringLiteral("ASC");
    int columnCount = 2;

    // The listed cards, shared with the review browser; a card listed twice stands twice.
    CardRowList& rows() const { return *m_rows; }
    // The selection (isSelecting, selectedCardIds, isAllSelected) and the card operations; those that
    // change rows list the tab again.
    CardListActions& actions() const { return *m_actions; }
    const QList<qint64>& selectedIds() const { return m_actions->selectedCardIds; }
    // Queries started and not yet answered.
    int pendingQueries() const { return m_pending; }
    // Counts answered queries, so a test can wait for the next one.
    quint64 answered() const { return m_answered; }

    // "降序" while ascending, "升序" while descending: what a tap turns it to.
    QString orderToggleText() const;
    // Works out columnCount for a window `width` wide.
    void layoutFor(double width);

    // The tab's cards in the sort's order.
    void searchCardsList();
    // The tab's cards whose note holds `text` ("#" first: whose tags hold the rest); a text over the
    // limit is refused with its message and the list stays.
    void searchWithKeyWord(const QString& text);
    // The cards meeting the funnel's condition, whatever the tab.
    void searchWithFunnel(const QString& condition);
    void selectTab(int tab);
    void selectSort(int sort);
    void toggleOrder();
    // Waits, starts the listing, waits again and redraws; `done` ends the indicator.
    void pullToRefresh(std::function<void()> done);
    // The rows the free study takes; empty shows "当前无可练习卡片".
    bool canPractise();

Q_SIGNALS:
    void changed();

private:
    void run(CardSearchRunner::Query query);

    std::optional<DecksModel> m_scope;
    CardRowList* m_rows;
    CardListActions* m_actions;
    std::unique_ptr<CardSearchRunner> m_runner;
    int m_pending = 0;
    quint64 m_answered = 0;
};
