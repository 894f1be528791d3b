#pragma once

#include "TempHome.h"
#include "common/Json.h"
#include "service/ColRowOwner.h"
#include "service/DecksService.h"

#include <QTimeZone>

// A fresh collection with a controllable clock and time zone, its col-row owner and a deck service,
// plus builders for the rows tests need.
class CollectionFixture : public TempHome
{
protected:
    // 2024-05-15 10:00 in Shanghai (no daylight saving): the collection's day 0.
    static constexpr qint64 kCreated = 1715738400000LL;

    void SetUp() override;
    void TearDown() override;

    QTimeZone zone() const { return QTimeZone(QByteArrayLiteral("Asia/Shanghai")); }
    qint64 nowSeconds() const { return clock.nowMilliseconds() / 1000; }
    // Moves the clock on by whole days.
    void advanceDays(int days) { clock.advance(qint64(days) * 86400000LL); }

    // Creates a deck through the service and returns its id.
    qint64 addDeck(const QString& fullName);
    Json deckEntry(qint64 id);
    Json decksDocument();
    Json dconfDocument();
    // Changes one group or deck entry in place (for limits and counters).
    void editDocument(const QString& column, const std::function<void(Json&)>& edit);

    struct CardSpec
    {
        qint64 did = 1;
        int queue = 0;
        int type = 0;
        qint64 due = 0;
        int ivl = 0;
        int lapses = 0;
        QString data;
        qint64 nid = 0; // 0: a new note of its own
    };
    // Inserts a card (and its note unless `nid` is given); returns the card id.
    qint64 addCard(const CardSpec& spec);
    qint64 addNote(const QString& tags = QString());
    // A review-log row of `cardId` with the given id (now in ms when 0).
    void addReview(qint64 cardId, qint64 id = 0);
    // The `cards` rows as stored now, in the order of `ids`.
    Row stored(qint64 cardId) const;
    RowList rowsOf(const QList<qint64>& ids) const;

    ManualClock clock{kCreated};
    std::unique_ptr<DbService> db;
    std::unique_ptr<ColRowOwner> owner;
    std::unique_ptr<DecksService> decks;

private:
    qint64 m_nextId = 1000;
};
