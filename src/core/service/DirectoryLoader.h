#pragma once

#include "CardListOrder.h"
#include "DecksModel.h"
#include "common/Expected.h"
#include "common/Json.h"
#include "common/RowBlock.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

class Clock;
class ColRowOwner;
class DbService;
class DecksService;

// What one load of the directory tab reads.
struct DirectoryRequest
{
    // 0 directory, 1 all cards, 2 study record, 3 new, 4 learning, 5 mastered, 6 difficult, 7 suspended.
    int viewIndex = 0;
    int cardSortType = 0; // views 1 to 7
    int deckSortType = 0; // view 0: 0 by name, 1 by creation time
    QString sortOrder = QStringLiteral("ASC");
    // The tab's model of the page deck: `deckMap` and the subtree's ids in `subIdsStr`.
    DecksModel decksModel;
    // Stamped by DirectoryState::begin; handed back in the result.
    quint64 generation = 0;
};

// One item the tab draws: a section header (a deck map) or one list of cards rows, each row built when
// it is first read.
struct DirectoryItem
{
    std::optional<Json> deck;
    RowBlock cards;

    bool isDeck() const { return deck.has_value(); }
};

// What a load found. View 0 alone sets `tree`; views 0 and 1 set `currentModel`; view 1 sets `cardList`.
struct DirectoryResult
{
    struct Tree
    {
        int pageLevel = 0;
        QList<Json> pageDecks;
        QStringList topDeckNames;
    };

    quint64 generation = 0;
    int viewIndex = 0;
    std::optional<DecksModel> currentModel;
    std::optional<Tree> tree;
    QList<DirectoryItem> treeItems;
    std::optional<RowBlock> cardList;
};

// The queries of the directory tab: the sections of the page deck's subtree (view 0) or one card list
// (views 1 to 7). Reads only; the subtree's ids reach SQL as integers parsed from the model's text.
class DirectoryLoader
{
public:
    // Each statement of the study record stops here.
    static constexpr int kStudyRecordCap = CardListOrder::kStudyRecordCap;

    DirectoryLoader(DecksService& decks, ColRowOwner& owner) : m_decks(decks), m_owner(owner) {}

    // The items of the request's view. A sort without a case in the view gives one empty card list; a
    // failed query fails the whole load.
    Expected<DirectoryResult> loadData(const DirectoryRequest& request);

    // The same load over a connection of its own (a worker thread's), with a col-row owner of its own,
    // so the UI thread's cache is not touched. `clock` must outlive the call.
    static Expected<DirectoryResult> loadOn(DbService& connection, const Clock* clock, const QTimeZone& zone,
                                            const DirectoryRequest& request);

    // The number a section header shows: the deck's own cards on the page deck's row (level 0), else
    // the cards of its whole subtree.
    Expected<qint64> headerCardCount(qint64 deckId, int level);

    // The sort the tab shows and loads in a view: views 2 to 7 have no interval order at 7 (that is
    // view 1's), so 7 becomes their last, 6, which is the interval there too.
    static int sortShownInView(int viewIndex, int cardSortType);

    // Deck names level by level with Chinese numerals read as numbers, in `sortOrder`; a deck stays
    // before its sub-decks in both directions.
    static int compareDecks(const QString& a, const QString& b, const QString& sortOrder);
    // The decks as a tree in creation order: roots (as many levels as the page deck) and each list
    // of children by id in `sortOrder`, parents before children.
    static QList<Json> sortDecksById(const QList<Json>& decks, int pageLevel, const QString& sortOrder);
    static std::optional<QString> getParent(const QString& name);
    static void addDeckWithChildren(const Json& deck, const QHash<QString, QList<Json>>& childrenByParent,
                                    QList<Json>& out);
    // "CASE <column> WHEN id THEN position ... ELSE 999999999999 END, " for two or more ids, else empty:
    // keeps the cards of each deck together in the order of the id list.
    static QString groupPrefix(const QList<qint64>& deckIds, const QString& column);

private:
    Expected<DirectoryResult> loadTree(const DirectoryRequest& request, const QString& dir);
    Expected<RowBlock> loadAllCards(const DirectoryRequest& request, const QList<qint64>& ids, const QString& dir);
    Expected<RowBlock> loadStudyRecord(int sort, const QString& in, const QString& dir);
    Expected<RowBlock> loadCardState(int view, int sort, const QString& in, const QString& dir);
    Expected<RowBlock> concat(const QStringList& statements);

    DecksService& m_decks;
    ColRowOwner& m_owner;
};
