// The card-link span: how it is written, found and taken out again, and the note write of a link edit.

#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "Utf8.h"
#include "service/CardLinkSpan.h"
#include "service/CardService.h"
#include "service/DbService.h"

#include <gtest/gtest.h>

namespace {

// Builds the span by hand and not with CardLinkSpan::write, so that the reader is tested apart
// from the writer and can be given ids and attributes the writer would not produce. Passing all
// three texts to one arg() call fills them in a single pass, so a "%1" inside a title would stay
// as it is.
QString linkSpanTo(const char* id, const char* title, const char* attributes = "")
{
    return u("<span class=\"qz-card\" data-card-id=\"%1\"%2>@%3</span>").arg(u(id), u(attributes), u(title));
}

TEST(CardLinkSpan, WritesTheSpanWithTheTitleWithoutTagsAndEscapesAngleBrackets)
{
    // The tags go, "&nbsp;" becomes an ordinary blank and "@" is put in front, which is the mark
    // the reader looks for.
    EXPECT_EQ(CardLinkSpan::write(123, u("<b>A</b>&nbsp;B")),
              u("<span class=\"qz-card\" data-card-id=\"123\">@A B</span>"));
    // A bare "<" is no tag; left as it was it would hide the span from the reader.
    const QString span = CardLinkSpan::write(5, u("x > y & a<b"));
    // Angle brackets are escaped but the ampersand stays as it was.
    EXPECT_EQ(span, u("<span class=\"qz-card\" data-card-id=\"5\">@x &gt; y & a&lt;b</span>"));
    EXPECT_EQ(CardLinkSpan::read(span), QList<qint64>{5});
    EXPECT_EQ(CardService::findCardLinks(span), QStringList{u("5")}) << "the renderer reads with the same pattern";
}

TEST(CardLinkSpan, AppendsToTheFirstFieldOnly)
{
    const QString sep(QChar(0x1f));
    // The text goes in just before the first separator; the other fields must not move.
    EXPECT_EQ(CardLinkSpan::appendToFirstField(u("front") + sep + u("back"), u("<s>")),
              u("front<s>") + sep + u("back"));
    // With no separator the whole string is the first field, so the text goes at its end.
    EXPECT_EQ(CardLinkSpan::appendToFirstField(u("only"), u("<s>")), u("only<s>"));
    // An empty first field is still the first field: the text lands before both separators.
    EXPECT_EQ(CardLinkSpan::appendToFirstField(sep + sep, u("<s>")), u("<s>") + sep + sep);
}

// One field string is given to the reader and to the removal. The ids are expected in the order of
// the text, over all fields and with repeats; the removal takes out the links to removeId alone.
struct SpanCase
{
    const char* name;
    QString flds;
    qint64 removeId;
    QList<qint64> read;
    QString afterRemoval;
};

void PrintTo(const SpanCase& c, std::ostream* os)
{
    *os << c.name;
}

class CardLinkSpanText : public testing::TestWithParam<SpanCase>
{
};

// Both functions must have the same idea of what a link is. If the removal missed a span that the
// reader finds, a link would remain after it was taken out; if it matched more, it would alter
// text that was never a link.
TEST_P(CardLinkSpanText, ReaderAndRemovalAgree)
{
    const SpanCase& c = GetParam();
    EXPECT_EQ(CardLinkSpan::read(c.flds), c.read);
    EXPECT_EQ(CardLinkSpan::removeLinksTo(c.flds, c.removeId), c.afterRemoval);
}

// Has to stand above the table, whose rows are put together with it.
const QString kSpanSep(QChar(0x1f));

// Removal strips the tag and leaves its "@title" text. Ids are compared whole, so taking out 7
// leaves 70 and 17. An id of 25 digits does not fit into a qint64, whose largest value has 19, and
// is passed over without stopping the search: the link to 4 after it is still found. A span
// without "@" is left alone by both functions.
INSTANTIATE_TEST_SUITE_P(
    Table, CardLinkSpanText,
    testing::Values(SpanCase{"twoSpansToOneCardBothRemoved",
                             u("x") + linkSpanTo("7", "t") + u(" y ") + linkSpanTo("7", "t2") + kSpanSep + u("b"),
                             7,
                             {7, 7},
                             u("x@t y @t2") + kSpanSep + u("b")},
                    SpanCase{"otherCardsLinksStay",
                             linkSpanTo("7", "a") + linkSpanTo("70", "b") + linkSpanTo("17", "c"),
                             7,
                             {7, 70, 17},
                             u("@a") + linkSpanTo("70", "b") + linkSpanTo("17", "c")},
                    SpanCase{"furtherAttributeFoundAndRemoved", linkSpanTo("8", "t", " data-x=\"1\""), 8, {8}, u("@t")},
                    SpanCase{"titleOverTwoLines", u("a") + linkSpanTo("9", "one\ntwo"), 9, {9}, u("a@one\ntwo")},
                    SpanCase{"linksInEveryField",
                             linkSpanTo("3", "f") + kSpanSep + linkSpanTo("3", "g"),
                             3,
                             {3, 3},
                             u("@f") + kSpanSep + u("@g")},
                    SpanCase{"idOf25DigitsSkipped",
                             linkSpanTo("1234567890123456789012345", "big") + linkSpanTo("4", "s"),
                             4,
                             {4},
                             linkSpanTo("1234567890123456789012345", "big") + u("@s")},
                    SpanCase{"textWithoutAtIsNoLink",
                             u("<span class=\"qz-card\" data-card-id=\"6\">t</span>"),
                             6,
                             {},
                             u("<span class=\"qz-card\" data-card-id=\"6\">t</span>")}),
    [](const auto& info) { return std::string(info.param.name); });

class CardLinkSpanWrite : public CollectionFixture
{
};

TEST_F(CardLinkSpanWrite, ALinkEditStampsTheNotesMod)
{
    const qint64 nid = addNote();
    // Moves the clock away from the time the note was made; otherwise an untouched mod could pass
    // for a fresh stamp.
    advanceDays(1);
    const QString flds = u("q") + linkSpanTo("1", "t");
    const auto written = CardLinkSpan::writeFields(*db, nid, flds, nowSeconds());
    ASSERT_TRUE(written.ok());
    // The value is the number of notes written, which is how a caller tells a vanished note (0,
    // checked at the end) from a failed write.
    EXPECT_EQ(*written, 1);
    const auto note = db->queryOne(u("notes"), u("id = ?"), {.whereArgs = {nid}});
    // Two things can go wrong, the query itself and there being no such row, hence the two checks
    // here and the double dereference below.
    ASSERT_TRUE(note.ok() && note->has_value());
    EXPECT_EQ((**note).value(u("flds")).toString(), flds);
    EXPECT_EQ((**note).value(u("mod")).toLongLong(), nowSeconds());
    EXPECT_EQ(*CardLinkSpan::writeFields(*db, nid + 999, flds, nowSeconds()), 0) << "a note that is gone";
}

} // namespace
