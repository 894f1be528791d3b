#pragma once

#include "common/Expected.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

class DbService;
class WorkerConnections;

// The decks a search covers: the whole collection, or a deck subtree given by its ids.
struct CardSearchScope
{
    // nullopt: the whole collection. An empty list is a subtree without decks: it finds nothing.
    std::optional<QList<qint64>> deckIds;

    static CardSearchScope whole() { return {}; }
    // The ids of a model's `subIdsStr`; a part that is not an integer is dropped.
    static CardSearchScope ofSubIds(const QString& subIdsStr);
    static CardSearchScope ofDecks(QList<qint64> ids) { return {std::move(ids)}; }
};

// The queries of the card search and of the answer-type lists. Each returns the card ids it found, in
// the list's order, never rows: a list of the whole collection stays small. Reads only; deck ids reach
// SQL as integers, search text only as bound LIKE patterns that match it literally.
class CardSearchService
{
public:
    // The keyword results, the review-log listings (per statement) and the answer lists stop here.
    static constexpr int kResultCap = 10000;
    // Longer search text is refused before anything is read.
    static constexpr int kMaxSearchText = 1000;
    // The code of a refusal; its message is meant for the user.
    static constexpr int kRefused = 4030;
    static const QString& tooLongMessage();

    explicit CardSearchService(DbService& db, CardSearchScope scope = {});

    // How many connections the note scan of a keyword search spreads over; 0 decides by the size of the
    // collection.
    void setScanParts(int parts) { m_scanParts = parts; }
    // Where the scan's other connections come from: a screen's warm ones, else new ones each search.
    void setConnections(std::shared_ptr<WorkerConnections> connections) { m_connections = std::move(connections); }

    // The tab's cards in the sort's order (tabs 0 "all", 1 study record, 2 new, 3 learning, 4 mastered,
    // 5 difficult, 6 suspended; sorts 0 creation, 1 sort field, 2 card change, 3 note change, 4 due,
    // 5 reviews, 6 interval). Tab 1 lists a card once per review.
    Expected<QList<qint64>> listing(int tab, int sortType, const QString& sortOrder);
    // The tab's cards whose note holds `text` ("#" first: whose tags hold the rest), unordered.
    Expected<QList<qint64>> keyword(int tab, const QString& text);
    // The cards meeting `condition`, a condition over the columns of `cards` built by CardFilter (fixed
    // fragments and numbers only, never user text).
    Expected<QList<qint64>> funnel(const QString& condition);

    // Tab 0 to 3 of an answer-type page: kind 0 by answer ease, 1 by flag colour, any other by state.
    Expected<QList<qint64>> answerTypeList(int kind, int tab);
    // The cards of that tab whose note's fields hold `text`.
    Expected<QList<qint64>> answerTypeKeyword(int kind, int tab, const QString& text);

    // The refusal of a search text, if it gets one.
    static std::optional<Error> refusal(const QString& text);
    static bool isRefusal(const Error& error) { return error.code == kRefused; }

private:
    // Statements that drive from `notes` in id order and find each note's cards by their index.
    struct NoteScan
    {
        QString extraJoin;
        QStringList conditions;
        QVariantList args;
        bool distinct = false;
    };
    Expected<QList<qint64>> scanNotes(const NoteScan& scan);
    // How many connections a keyword scan spreads over, and into how many slices it cuts the notes
    // after the first: both from the size of the collection.
    struct ScanPlan
    {
        int parts = 1;
        int slices = 1;
    };
    ScanPlan scanPlan();
    Expected<QList<qint64>> concat(const QStringList& statements);
    QString scopeCondition(const QString& column) const;
    bool findsNothing() const { return m_scope.deckIds && m_scope.deckIds->isEmpty(); }

    DbService& m_db;
    CardSearchScope m_scope;
    int m_scanParts = 0;
    std::shared_ptr<WorkerConnections> m_connections;
};
