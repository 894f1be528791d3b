/*
 * Tests adding a tag to a note, finding cards by tag, and listing the tags of the collection. Tags
 * are stored in one text column of the note, joined by "::", so the cases turn on where one tag
 * ends and the next begins. The tests write notes through the fixture or by raw SQL, call
 * TagService, and compare its answer or the stored row.
 */
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "service/TagService.h"

namespace {

using TagTest = CollectionFixture;

// A duplicate means a whole equal tag: "a" is refused beside "a::b" but accepted beside "abc",
// where it is only part of another tag.
TEST_F(TagTest, AddingPutsTheTagFirstAndRefusesADuplicate)
{
    TagService tags(*db, &clock);
    const struct
    {
        const char* before;
        const char* added;
        const char* after; // nullptr: refused, nothing written
    } cases[] = {
        {"a::b", "c", "c::a::b"},
        {"", "c", "c"},
        {"a::b", "a", nullptr},
        {"abc", "a", "a::abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.added);
        const qint64 note = addNote(QString::fromUtf8(c.before));
        // Two seconds pass between creating the note and tagging it, so mod equals the current
        // time only if addTag() wrote the row. The refused case relies on the same gap to show
        // that nothing was written.
        clock.advance(2000);
        const Result r = tags.addTag(note, QString::fromUtf8(c.added));
        const Row row = db->queryOne("notes", "id = ?", {.whereArgs = {note}})->value();
        if (c.after) {
            ASSERT_TRUE(r.ok());
            EXPECT_EQ(row.value("tags").toString(), QString::fromUtf8(c.after));
            EXPECT_EQ(row.value("mod").toLongLong(), nowSeconds());
        } else {
            EXPECT_EQ(r.message(), QStringLiteral("已添加相同标签"));
            EXPECT_EQ(row.value("tags").toString(), QString::fromUtf8(c.before));
            EXPECT_NE(row.value("mod").toLongLong(), nowSeconds());
        }
    }
}

TEST_F(TagTest, TagCardsMatchWholeTagsLiterally)
{
    TagService tags(*db, &clock);
    const qint64 a = addCard({.nid = addNote("a")});
    const qint64 ab = addCard({.nid = addNote("x::a::y")});
    addCard({.nid = addNote("abc")});
    // "%" and "_" are wildcards in SQL LIKE: unescaped, "100%" would also find "1000", and "a_b"
    // would also find "axb". The notes without a named card are these near misses.
    const qint64 percent = addCard({.nid = addNote("100%")});
    addCard({.nid = addNote("1000")});
    const qint64 under = addCard({.nid = addNote("a_b")});
    addCard({.nid = addNote("axb")});
    const struct
    {
        const char* tag;
        QList<qint64> cards;
    } cases[] = {{"a", {a, ab}}, {"100%", {percent}}, {"a_b", {under}}, {"b", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        auto rows = tags.tagCards(QString::fromUtf8(c.tag));
        ASSERT_TRUE(rows.ok()) << rows.error().message.toStdString();
        QList<qint64> ids;
        for (const Row& r : *rows)
            ids.append(r.value("id").toLongLong());
        // Row order is not part of the check; the expected lists are in ascending id order.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.cards);
    }
}

// The sheet's list is read from the stored bytes: the tags must come out as the texts compare, with
// their case, past odd separators, and once even where broken text converts to the same string.
TEST_F(TagTest, CollectionTagsListsEachTagOnceAsItsTextCompares)
{
    // A new collection starts with guide notes that carry tags of their own.
    ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM notes")).ok());
    addNote(QStringLiteral("Verb::verb::动词"));
    // Splitting runs from the left, so "a:::b" gives "a" and then ":b", with the third colon kept
    // in the tag. The second "a" is dropped as a repeat.
    addNote(QStringLiteral("动词::a:::b::a"));
    const qint64 blob = addNote(QStringLiteral("x"));
    // Neither 0xFF nor 0xFE is valid UTF-8, and both convert to the replacement character, so two
    // different stored texts must yield one entry. The raw updates are needed because a QString
    // cannot carry such bytes.
    const qint64 brokenFf = addNote(QStringLiteral("x"));
    const qint64 brokenFe = addNote(QStringLiteral("x"));
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE notes SET tags = x'7a7a' WHERE id = %1").arg(blob)).ok());
    ASSERT_TRUE(
        db->execute(QStringLiteral("UPDATE notes SET tags = CAST(x'ff' AS TEXT) WHERE id = %1").arg(brokenFf)).ok());
    ASSERT_TRUE(
        db->execute(QStringLiteral("UPDATE notes SET tags = CAST(x'fe' AS TEXT) WHERE id = %1").arg(brokenFe)).ok());

    auto tags = TagService(*db).collectionTags();
    ASSERT_TRUE(tags.ok()) << tags.error().message.toStdString();
    EXPECT_EQ(*tags, (QStringList{QStringLiteral("Verb"), QStringLiteral("verb"), QStringLiteral("动词"),
                                  QStringLiteral("a"), QStringLiteral(":b"), QString(QChar::ReplacementCharacter)}))
        << "a stored blob is no tag text";
}

} // namespace
