#pragma once

#include "common/Expected.h"
#include "common/Result.h"
#include "common/Row.h"

#include <QList>
#include <QString>

class ColRowOwner;

// Today's lists of a deck page: what was studied and added since local midnight, and the answers that
// went badly in the last 24 hours.
struct DeckPageLists
{
    // One row per review since midnight, so a card reviewed twice is listed twice.
    RowList studyRecordList;
    RowList todayAddCardList;
    // Ease 1 answers, then ease 2 answers on review-type log rows; one row per answer.
    RowList hardCardList;
    int todayStudyMinutes = 0;
};

// The deck page's own reads and its one write (the temporary increase). The subtree arrives as the
// model's id text and is parsed to integers before it reaches SQL.
class DeckPageService
{
public:
    // The record and difficulty statements stop here, whatever the deck holds.
    static constexpr int kListCap = 10000;
    static constexpr int kRandomPracticeCap = 100;

    explicit DeckPageService(ColRowOwner& owner) : m_owner(owner) {}

    // The deck ids of a "1,2,3" text; anything that is not a whole number is dropped.
    static QList<qint64> parseIds(const QString& subIdsStr);
    // The start of the local calendar day of now, in epoch milliseconds (a daylight-saving day included).
    qint64 localMidnight() const;

    Expected<DeckPageLists> todayLists(const QString& subIdsStr);
    // Up to 100 cards of the subtree in random order, whatever their state.
    Expected<RowList> randomPractice(const QString& subIdsStr);
    // The favourites tab: the cards of these decks whose note carries the whole tag "marked", in the
    // database's order.
    Expected<RowList> favouriteCards(const QList<qint64>& deckIds);

    // Lets n more new and r more review cards into today's lists: both counters become
    // [today, today's count − n]. The texts must be whole numbers from 0 to 9999; otherwise nothing is
    // written and the result says "请输入数字".
    Result increaseToday(qint64 deckId, const QString& newCards, const QString& reviewCards);

private:
    ColRowOwner& m_owner;
};
