// The storage that card pages write through their channel: only well-formed changes of strings are
// taken, and an area never passes its quota whatever a page sends.

#include "QtPrinters.h"
#include "service/CardStorageArea.h"

#include <gtest/gtest.h>

namespace {

// One item as a page sends it: a list of exactly two, key first.
QVariantList pair(const QVariant& key, const QVariant& value)
{
    return {key, value};
}

// The parameters are untyped on purpose of the refusals below: a number can stand where a flag
// belongs, or a map where a list does.
QVariantMap change(const QVariant& area, const QVariant& clear, const QVariant& items)
{
    return {{QStringLiteral("area"), area}, {QStringLiteral("clear"), clear}, {QStringLiteral("items"), items}};
}

TEST(CardStorageChange, TakesOnlyStringsInWellFormedChanges)
{
    const QString s = QStringLiteral("s");
    // At two bytes a unit, this value alone is two bytes past the quota, before its key is
    // counted.
    const QString tooLong(int(CardStorageArea::kQuotaBytes / 2 + 1), QLatin1Char('x'));
    struct Case
    {
        const char* name;
        QVariant message;
    };
    // Each row breaks one rule. The number 1 is not taken as a flag, nor a number as a string. The
    // last row repeats a single small pair 100001 times, so its count refuses it and not the space
    // it would fill. Wrapping an inner list in QVariant keeps it one element of the outer list.
    const Case refused[] = {
        {"notAMap", QVariant(QStringLiteral("x"))},
        {"unknownArea", change(QStringLiteral("cookies"), false, QVariantList{})},
        {"clearNotABool", change(QStringLiteral("local"), 1, QVariantList{})},
        {"itemsNotAList", change(QStringLiteral("local"), false, QVariantMap{})},
        {"itemNotAPair", change(QStringLiteral("local"), false, QVariantList{QVariant(QVariantList{s})})},
        {"numberKey", change(QStringLiteral("local"), false, QVariantList{QVariant(pair(1, s))})},
        {"numberValue", change(QStringLiteral("session"), false, QVariantList{QVariant(pair(s, 2))})},
        {"objectValue", change(QStringLiteral("session"), false, QVariantList{QVariant(pair(s, QVariantMap{}))})},
        {"valuePastTheQuota", change(QStringLiteral("session"), false, QVariantList{QVariant(pair(s, tooLong))})},
        {"tooManyItems", change(QStringLiteral("session"), false, QVariantList(100001, QVariant(pair(s, s))))},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(CardStorageChange::read(c.message).has_value());
    }

    // Null arrives in two shapes, a wrapped nullptr and an invalid variant. Both must read as an
    // item without a value, which means removal, and not as an empty string.
    const auto taken =
        CardStorageChange::read(change(QStringLiteral("local"), true,
                                       QVariantList{QVariant(pair(QStringLiteral("a"), QStringLiteral("1"))),
                                                    QVariant(pair(QStringLiteral("b"), QVariant::fromValue(nullptr))),
                                                    QVariant(pair(QStringLiteral("c"), QVariant()))}));
    ASSERT_TRUE(taken.has_value());
    EXPECT_TRUE(taken->local);
    EXPECT_TRUE(taken->clear);
    // The size is asserted because the lines below index the items directly.
    ASSERT_EQ(taken->items.size(), 3);
    EXPECT_EQ(taken->items[0].second, QStringLiteral("1"));
    EXPECT_FALSE(taken->items[1].second.has_value()) << "null removes";
    EXPECT_FALSE(taken->items[2].second.has_value());
}

// A page that skips its own check still cannot fill an area past 5 MiB counted as UTF-16; replacing an
// item counts only the difference, and a clear starts over.
TEST(CardStorageArea, KeepsItsQuotaWhateverThePageSends)
{
    CardStorageArea area;
    const qsizetype units = CardStorageArea::kQuotaBytes / 2;
    // This character takes two bytes in UTF-16 but three in UTF-8, so an area that counted UTF-8
    // would refuse the replacement below.
    const QString half(int(units / 2), QChar(0x4E2D));
    ASSERT_TRUE(area.set(QStringLiteral("a"), half));
    // The new value is units - 2 long and the key adds one, which leaves a single unit, or two
    // bytes. Adding it to the old value instead of replacing that would overshoot.
    EXPECT_TRUE(area.set(QStringLiteral("a"), half + half.left(int(units / 2 - 1) - 1))) << "a replacement fits";
    EXPECT_EQ(area.bytes(), CardStorageArea::kQuotaBytes - 2);
    // Keys count too: two letters need four bytes where two remain. The one-letter key that
    // follows fits exactly.
    EXPECT_FALSE(area.set(QStringLiteral("bc"), QString()));
    EXPECT_TRUE(area.set(QStringLiteral("b"), QString()));
    EXPECT_EQ(area.bytes(), CardStorageArea::kQuotaBytes);

    // The item needs four bytes in an area that is now full. Without a clear it is refused and
    // leaves no trace; with one, the old items go first and it fits.
    CardStorageChange overfull{.local = false, .clear = false, .items = {{QStringLiteral("c"), QStringLiteral("x")}}};
    EXPECT_FALSE(overfull.applyTo(area));
    EXPECT_FALSE(area.items().contains(QStringLiteral("c")));
    overfull.clear = true;
    EXPECT_TRUE(overfull.applyTo(area));
    EXPECT_EQ(area.items().keys(), QStringList{QStringLiteral("c")});
    EXPECT_EQ(area.bytes(), 4);
}

} // namespace
