/*
 * Exercises CardRowList filled from plain rows and from a RowBlock, checking both what the list
 * holds and what it signals. Callers name a row by its card id while rowChanged and rowRemoved
 * report a position, so a change is checked from both sides. Plain rows and a block replace one
 * another as the source, and reading gives equal rows from either.
 */
#include "QtPrinters.h"
#include "study/CardRowList.h"

#include <gtest/gtest.h>

namespace {

TEST(CardRowList, OpenerSeesChangedAndRemovedRows)
{
    CardRowList list({Row{{"id", 1}, {"queue", 0}}, Row{{"id", 2}, {"queue", 2}}, Row{{"id", 3}, {"queue", 1}}});
    QList<std::pair<int, Row>> changed;
    QList<std::pair<int, qint64>> removed;
    QObject::connect(&list, &CardRowList::rowChanged, [&](int i, const Row& r) { changed.append({i, r}); });
    QObject::connect(&list, &CardRowList::rowRemoved, [&](int i, qint64 id) { removed.append({i, id}); });

    // The given fields are merged into the row: queue is overwritten and flags, which card 2 did
    // not have, is added. The id is 2 but the signal carries position 1.
    EXPECT_TRUE(list.updateRow(2, Row{{"queue", -1}, {"flags", 3}}));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0].first, 1);
    EXPECT_EQ(list.at(1).value("queue").toInt(), -1);
    EXPECT_EQ(list.at(1).value("flags").toInt(), 3);

    EXPECT_TRUE(list.updateRow(3, Row{{"queue", 0}, {"type", 0}}));
    EXPECT_EQ(list.at(2).value("type").toInt(), 0);

    EXPECT_TRUE(list.removeRow(1));
    // Id 42 is not in the list, so both calls return false, and removed still holds the one entry
    // {0, 1}.
    EXPECT_FALSE(list.removeRow(42));
    EXPECT_FALSE(list.updateRow(42, Row{{"queue", 0}}));
    EXPECT_EQ(removed, (QList<std::pair<int, qint64>>{{0, 1}}));
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(list.indexOfId(3), 1);
}

TEST(CardRowList, ACopyOfTheRowsIsNotTheSharedList)
{
    CardRowList list({Row{{"id", 1}, {"queue", 0}}});
    RowList copy = list.rows();
    copy[0].insert("queue", 2);
    EXPECT_EQ(list.at(0).value("queue").toInt(), 0);
}

TEST(CardRowList, RowsOfABlockAreBuiltWhenReadAndBehaveAsPlainRows)
{
    // The values run row by row across the two columns, so six values make three rows: (1, 0), (2,
    // 2) and (3, 1).
    const RowBlock block({"id", "queue"}, {qint64(1), qint64(0), qint64(2), qint64(2), qint64(3), qint64(1)});
    CardRowList list;
    int resets = 0;
    QList<std::pair<int, qint64>> removed;
    QObject::connect(&list, &CardRowList::reset, [&] { ++resets; });
    QObject::connect(&list, &CardRowList::rowRemoved, [&](int i, qint64 id) { removed.append({i, id}); });
    list.setRowBlock(block);
    EXPECT_EQ(resets, 1);
    ASSERT_EQ(list.size(), 3);

    // Ids are found in rows not built yet.
    EXPECT_EQ(list.indexOfId(3), 2);
    EXPECT_EQ(list.indexOfId(42), -1);
    EXPECT_EQ(list.at(1), (Row{{"id", qint64(2)}, {"queue", qint64(2)}}));
    EXPECT_TRUE(list.updateRow(3, Row{{"queue", -1}}));
    EXPECT_EQ(list.at(2), (Row{{"id", qint64(3)}, {"queue", -1}}));
    EXPECT_TRUE(list.removeRow(1));
    EXPECT_EQ(removed, (QList<std::pair<int, qint64>>{{0, 1}}));
    EXPECT_EQ(list.indexOfId(3), 1) << "an unbuilt row keeps its place after a removal before it";
    EXPECT_EQ(list.rows(),
              (RowList{Row{{"id", qint64(2)}, {"queue", qint64(2)}}, Row{{"id", qint64(3)}, {"queue", -1}}}));

    list.setRowBlock(block);
    EXPECT_EQ(list.rows(), block.toRows());
    list.setRows({Row{{"id", 9}}});
    EXPECT_EQ(list.size(), 1);
    EXPECT_EQ(list.indexOfId(9), 0) << "plain rows replace the block";
    list.setRowBlock(RowBlock());
    EXPECT_TRUE(list.isEmpty());
}

} // namespace
