// The custom card order in cards.data: the write pass keeps what else the column holds, and the
// ordering key survives data that is not JSON.

#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "service/CustomCardOrder.h"
#include "service/DbService.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Writes positions through writePositions, then checks both what each card's row holds and the
// order a query by sortKey() returns.
class CustomOrder : public CollectionFixture
{
protected:
    // Text that is not a JSON object parses to an empty object here, so a bad write shows up as
    // missing keys rather than a parse error.
    QJsonObject dataOf(qint64 cardId) const
    {
        return QJsonDocument::fromJson(stored(cardId).value("data").toString().toUtf8()).object();
    }
    // The given cards as the custom order lists them.
    QList<qint64> inCustomOrder(const QList<qint64>& among) const
    {
        QList<qint64> ids;
        // sortKey() goes into the ORDER BY as SQL. The whole table is read and filtered
        // afterwards, so cards outside `among` don't affect the comparison.
        const auto rows = db->query("cards", {.orderBy = CustomCardOrder::sortKey() + " ASC"});
        EXPECT_TRUE(rows.ok());
        for (const Row& row : rows.valueOr(RowList()))
            if (among.contains(row.value("id").toLongLong())) ids.append(row.value("id").toLongLong());
        return ids;
    }
};

TEST_F(CustomOrder, APassNumbersInListOrderAndKeepsEveryOtherDataKey)
{
    const struct
    {
        const char* name;
        QString data;
        // The keys besides sort_id that must remain.
        QJsonObject kept;
    } cases[] = {
        {"empty", "", {}},
        {"anImportedObject", R"({"pos":3,"sort_id":1,"src":"deck.apkg"})", {{"pos", 3}, {"src", "deck.apkg"}}},
        {"notJson", "garbage{", {}},
        {"aJsonArray", "[1,2]", {}},
    };
    QList<qint64> ids;
    // Prepending reverses the list against creation order, so numbering by creation instead of
    // list position would fail.
    for (const auto& c : cases)
        ids.prepend(addCard({.data = c.data}));
    clock.advance(90000);
    // Read after the advance, because the pass is expected to number from the clock's current
    // milliseconds.
    const qint64 base = clock.nowMilliseconds();
    const auto written = CustomCardOrder::writePositions(*db, clock, ids);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(*written, 4);
    for (int i = 0; i < ids.size(); ++i) {
        // Undoes the prepend: with four cards, ids[0] belongs to cases[3] and ids[3] to cases[0].
        const auto& c = cases[ids.size() - 1 - i];
        SCOPED_TRACE(c.name);
        QJsonObject expected = c.kept;
        expected.insert("sort_id", base + i);
        EXPECT_EQ(dataOf(ids[i]), expected) << stored(ids[i]).value("data").toString().toStdString();
        EXPECT_EQ(stored(ids[i]).value("mod").toLongLong(), nowSeconds());
    }
    EXPECT_EQ(inCustomOrder(ids), ids);
}

TEST_F(CustomOrder, DataThatIsNotJsonStillListsAndSortsByItsId)
{
    const qint64 a = addCard({});
    const qint64 broken = addCard({.data = "not json"});
    const qint64 c = addCard({});
    // Positions smaller than every id put the numbered cards first.
    ASSERT_TRUE(CustomCardOrder::writePositions(*db, ManualClock(1), {c}).ok());
    // c was numbered from a clock at 1, so it sorts before the two cards that fall back to their
    // ids.
    EXPECT_EQ(inCustomOrder({a, broken, c}), (QList<qint64>{c, a, broken}));
}

TEST_F(CustomOrder, AMissingCardIsNotCountedAndAnEmptyListWritesNothing)
{
    const qint64 a = addCard({});
    EXPECT_EQ(CustomCardOrder::writePositions(*db, clock, {}).value(), 0);
    // No card has id 424242, so two ids give a count of 1. The card a, first in the list, gets the
    // clock's value with nothing added.
    EXPECT_EQ(CustomCardOrder::writePositions(*db, clock, {a, 424242}).value(), 1);
    EXPECT_EQ(dataOf(a).value("sort_id").toInteger(), clock.nowMilliseconds());
}

} // namespace
