#pragma once

#include "CardListActions.h"
#include "service/DirectoryState.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class CardRowList;

// The directory tab's data and screen fields. Loads run on a connection of their own; each is stamped
// with a generation and only the newest one begun may replace what is shown. Every card list of the
// items shown has a row list of its own that the review browser can share; those lists live as long
// as the tab, so a load that lands while the browser is open only refills them.
class QVDeckDetailMenuWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRefreshDelayMs = 500;
    static constexpr int kPullTailMs = 1300;
    static constexpr int kViewCount = 8;

    // What the walk over the items decides for each of them.
    struct ItemShown
    {
        bool header = false;
        bool cards = false;
    };

    explicit QVDeckDetailMenuWidgetState(DecksModel model, QObject* parent = nullptr);

    // Load fields.
    int viewIndex = 0;
    int cardSortType = 0;
    int deckSortType = 0;
    QString sortOrder = QStringLiteral("ASC");
    // Screen fields.
    QStringList expandedDeckNames;
    bool isListMode = false;
    int gridColumns = 2;

    // The selection (isSelecting, selectedCardIds, isAllSelected, pressPosition) and the card
    // operations; those that change rows reload the tab.
    CardListActions& actions() const { return *m_actions; }

    const DecksModel& decksModel() const { return m_model; }
    const DirectoryState& load() const { return m_load; }
    quint64 loadCount() const { return m_load.loadCount(); }
    int pageLevel() const { return m_load.pageLevel(); }
    const QList<Json>& pageDecks() const { return m_load.pageDecks(); }
    const QStringList& topDeckNames() const { return m_load.topDeckNames(); }
    const QList<DirectoryItem>& treeItems() const { return m_load.treeItems(); }
    const RowBlock& cardList() const { return m_load.cardList(); }
    // Loads begun and not yet ended.
    int pendingLoads() const { return m_pending; }

    // The row list of the card item at `itemIndex` of `treeItems`; null for a deck item.
    CardRowList* sectionCards(int itemIndex) const;
    // The cards of the view shown (views 1 to 7: its one list), built as rows.
    RowList viewCards() const;
    // Their ids and their number, without building the rows.
    QList<qint64> viewCardIds() const;
    int viewCardCount() const;

    // The refresh hook's work: the new model becomes the tab's, then a load starts.
    void refresh(const DecksModel& model);
    // Starts a load of the current view without waiting for it; `changed` follows when it is shown.
    void loadData();

    void selectView(int view);
    void selectSort(int index);
    void flipDirection();
    void toggleLayout();
    // Expands the section named `name`, or collapses it and every expanded section below it.
    void toggleSection(const QString& name);
    // Waits, raises the load count, starts a load and waits again; `done` ends the indicator.
    void pullToRefresh(std::function<void()> done);

    // The sort the pop-over marks and the view loads (a 7 carried from view 1 is 6 in views 2 to 7).
    int shownSort() const;
    // The sort labels of a view, untranslated; none for views 2 to 7, whose pop-over has its own.
    static std::optional<QStringList> sortLabels(int view);
    static QStringList chipTexts();
    // Grid columns for a width in logical pixels: as many 148 steps as fit inside 16 at each side, at least 2.
    static int gridColumnsFor(int width);
    // "降序" while ascending, "升序" while descending (the text names what a tap does).
    static QString directionText(const QString& sortOrder);
    // The number the count text shows: top deck names in view 0, else the cards listed.
    int countNumber() const;
    // "使用排序" shows in view 1 for sorts 1 to 4.
    bool showsUseOrder() const;
    // Numbers `cards` in their order under the loading notice, then "设置成功" and the current order
    // (sort 0) without a reload: the list already stands in that order.
    void sortCardList(const QList<qint64>& ids);

    // Which headers and card lists of `items` show, given the top names and the expanded ones.
    static QList<ItemShown> visibility(const QList<DirectoryItem>& items, const QStringList& topDeckNames,
                                       const QStringList& expanded);
    QList<ItemShown> visibility() const { return visibility(treeItems(), topDeckNames(), expandedDeckNames); }
    // The depth of a deck's row below the page deck.
    int levelOf(const QString& deckName) const;

Q_SIGNALS:
    // Redraw: a field changed or a load was shown.
    void changed();

private:
    void finish(quint64 generation, const Expected<DirectoryResult>& result);
    void fillSections();

    DecksModel m_model;
    DirectoryState m_load;
    CardListActions* m_actions;
    QList<CardRowList*> m_sections;
    QHash<int, int> m_sectionOfItem;
    int m_pending = 0;
};
