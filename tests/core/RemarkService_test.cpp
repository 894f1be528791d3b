/*
 * Follows a note's remark through saving, loading and emptying. The row belongs to the note, so
 * the fixture makes one note with two cards, and the tests save through one card and go on through
 * the other. save() is given the row the caller last saw and returns the row as it now stands, or
 * nothing once it is gone; each result is the input for the next call.
 */
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "study/RemarkService.h"

namespace {

class RemarkTest : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        note = addNote();
        first = addCard({.nid = note});
        second = addCard({.nid = note});
    }
    // Counts the whole table, so a second row made by mistake for the other card would show.
    qint64 rows() { return db->count("remarks").value(); }

    qint64 note = 0, first = 0, second = 0;
};

TEST_F(RemarkTest, FirstTextCreatesTheRowThatEveryCardOfTheNoteShares)
{
    RemarkService remarks(*db, &clock);
    auto none = remarks.save(first, note, std::nullopt, QString());
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->has_value());
    EXPECT_EQ(rows(), 0) << "an empty text without a row stores nothing";

    auto made = remarks.save(first, note, std::nullopt, QStringLiteral("  mnemonic\nline two "));
    ASSERT_TRUE(made.ok() && made->has_value());
    // Two layers are unwrapped: the result of the call, then the optional row inside it.
    const Row row = **made;
    EXPECT_EQ(row.value("id").toLongLong(), first);
    EXPECT_EQ(row.value("cid").toLongLong(), first);
    EXPECT_EQ(row.value("nid").toLongLong(), note);
    EXPECT_EQ(row.value("marks").toString(), QStringLiteral("  mnemonic\nline two ")) << "saved as typed";
    EXPECT_EQ(row.value("voices").toString(), QString());
    EXPECT_EQ(row.value("data").toString(), QString());
    EXPECT_EQ(row.value("mod").toLongLong(), clock.nowMilliseconds());

    // Loading goes by note id alone, so the second card gets the row that carries the first card's
    // id.
    auto onSecond = remarks.load(note);
    ASSERT_TRUE(onSecond.ok() && onSecond->has_value());
    EXPECT_EQ((**onSecond).value("id").toLongLong(), first);
}

TEST_F(RemarkTest, SameTextWritesNothingAChangedTextUpdatesAndEmptyDeletes)
{
    RemarkService remarks(*db, &clock);
    auto loaded = remarks.save(first, note, std::nullopt, QStringLiteral("a"));
    ASSERT_TRUE(loaded.ok());
    const qint64 madeAt = clock.nowMilliseconds();
    // The clock moves on before the next save, so an unchanged mod proves that the same text wrote
    // nothing.
    clock.advance(5000);
    auto same = remarks.save(second, note, *loaded, QStringLiteral("a"));
    EXPECT_EQ((**same).value("mod").toLongLong(), madeAt);

    auto changed = remarks.save(second, note, *loaded, QStringLiteral("b"));
    ASSERT_TRUE(changed.ok() && changed->has_value());
    EXPECT_EQ((**changed).value("marks").toString(), QStringLiteral("b"));
    EXPECT_EQ((**changed).value("mod").toLongLong(), clock.nowMilliseconds());
    // Saved through the second card, yet the id is still the first card's: the row was updated,
    // not made anew.
    EXPECT_EQ((**changed).value("id").toLongLong(), first);

    auto gone = remarks.save(second, note, *changed, QString());
    ASSERT_TRUE(gone.ok());
    EXPECT_FALSE(gone->has_value());
    EXPECT_EQ(rows(), 0);
}

TEST_F(RemarkTest, RowWithVoicesStaysWhenItsTextIsEmptied)
{
    // Inserted directly, since save() takes only a text and leaves voices empty.
    ASSERT_TRUE(db->insert("remarks", Row{{"id", first},
                                          {"cid", first},
                                          {"nid", note},
                                          {"marks", "m"},
                                          {"voices", "clip.mp3"},
                                          {"data", ""},
                                          {"mod", 1}})
                    .ok());
    RemarkService remarks(*db, &clock);
    auto loaded = remarks.load(note);
    auto kept = remarks.save(first, note, *loaded, QString());
    ASSERT_TRUE(kept.ok() && kept->has_value());
    // The row stays with an empty text, because deleting it would lose its voices entry too.
    EXPECT_EQ((**kept).value("marks").toString(), QString());
    EXPECT_EQ(rows(), 1);
}

} // namespace
