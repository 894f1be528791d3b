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

    EXPECT_TRUE(list.updateRow(2, Row{{"queue", -1}, {"flags", 3}}));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0].first, 1);
    EXPECT_EQ(list.at(1).value("queue").toInt(), -1);
    EXPECT_EQ(list.at(1).value("flags").toInt(), 3);

    EXPECT_TRUE(list.updateRow(3, Row{{"queue", 0}, {"type", 0}}));
    EXPECT_EQ(list.at(2).value("type").toInt(), 0);

    EXPECT_TRUE(list.removeRow(1));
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

} // namespace
