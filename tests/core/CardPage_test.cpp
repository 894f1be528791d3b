// Whole card pages from rows in memory: assembly of front and back, media lists, random covers.

#include "CardRows.h"
#include "QtPrinters.h"
#include "Utf8.h"
#include "common/StringUtil.h"
#include "service/CardService.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Renders from rows held in memory, with no database. A failed render is reported here and gives
// an empty map, so the checks that follow fail on missing values.
QVariantMap render(const Json& model, const QStringList& values, int ord, const ViewCardOptions& options)
{
    const Result result =
        CardService::renderViewCard(CardRows::card(ord), CardRows::note(values), model, u("Default"), options);
    EXPECT_TRUE(result.ok()) << result.message().toStdString();
    return result.data().value_or(QVariantMap());
}

// The templates and the field values go in, and both pages are expected as complete strings, so
// the wrapping div elements and the line break before the back count too.
struct PageCase
{
    const char* name;
    const char* qfmt;
    const char* afmt;
    const char* front;
    const char* back;
    bool backToFront;
    const char* frontPage;
    const char* backPage;
};

void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << c.name;
}

class PageAssembly : public testing::TestWithParam<PageCase>
{
};

TEST_P(PageAssembly, BuildsBothSides)
{
    const PageCase& c = GetParam();
    // Type 0 with a single template, which the position 0 passed to render selects.
    const Json model = CardRows::noteType(0, {u("Front"), u("Back")}, {{u(c.qfmt), u(c.afmt)}});
    const QVariantMap data = render(model, {u(c.front), u(c.back)}, 0, {.backToFrontEnabled = c.backToFront});
    EXPECT_EQ(data.value(u("qfmt")).toString(), u(c.frontPage));
    EXPECT_EQ(data.value(u("afmt")).toString(), u(c.backPage));
}

// "{{FrontSide}}" is a marker of the template alone: blanks inside the braces are allowed and each
// occurrence is filled, but the same text coming from a field value stays as typed. The last row
// holds "$1", "\\1", "$&" and "%1", which a regular expression replacement or QString::arg could
// read as placeholders; the front has to come through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, PageAssembly,
    testing::Values(
        PageCase{"emptyFrontField", "{{Front}}", "{{FrontSide}}<hr id=answer>{{Back}}", "", "b", false,
                 "<div id=\"front\"></div>", "<div id=\"back\"><div id=\"front\"></div><hr id=answer>b</div>"},
        PageCase{"frontThenBack", "{{Front}}", "{{FrontSide}}<hr id=answer>{{Back}}", "f", "b", false,
                 "<div id=\"front\">f</div>", "<div id=\"back\"><div id=\"front\">f</div><hr id=answer>b</div>"},
        PageCase{"backAsQuestion", "{{Front}}", "{{FrontSide}}<hr id=answer>{{Back}}", "f", "b", true, "b</div>",
                 "<div id=\"front\">b</div><hr id=answer>\n<div id=\"back\"> f</div>"},
        PageCase{"backAsQuestionKeepsALaterFrontSide", "{{Front}}", "{{Back}}{{FrontSide}}", "f", "b", true,
                 "<div id=\"front\">b{{FrontSide}}</div>",
                 "<div id=\"front\"><div id=\"front\">b{{FrontSide}}</div><hr id=answer>\n<div id=\"back\"> f</div>"},
        PageCase{"frontSideWithBlanks", "{{Front}}", "{{ FrontSide }}|{{Back}}", "f", "b", false,
                 "<div id=\"front\">f</div>", "<div id=\"back\"><div id=\"front\">f</div>|b</div>"},
        PageCase{"frontSideTwice", "{{Front}}", "{{FrontSide}}{{FrontSide}}", "f", "b", false,
                 "<div id=\"front\">f</div>",
                 "<div id=\"back\"><div id=\"front\">f</div><div id=\"front\">f</div></div>"},
        PageCase{"valueHoldingFrontSideStays", "{{Front}}", "{{Back}}", "f", "{{FrontSide}}", false,
                 "<div id=\"front\">f</div>", "<div id=\"back\">{{FrontSide}}</div>"},
        PageCase{"backAsQuestionValueHoldingFrontSide", "{{Front}}", "{{Back}}", "{{ FrontSide }}", "x", true,
                 "<div id=\"front\">x</div>",
                 "<div id=\"front\"><div id=\"front\">x</div><hr id=answer>\n<div id=\"back\"> {{ FrontSide }}</div>"},
        PageCase{"frontInsertedLiterally", "{{Front}}", "{{FrontSide}}", "$1 \\1 $& %1", "b", false,
                 "<div id=\"front\">$1 \\1 $& %1</div>",
                 "<div id=\"back\"><div id=\"front\">$1 \\1 $& %1</div></div>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CardPage, MediaListsFollowTheSideAskedAndTypeInputsComeFromTheFront)
{
    // The first template is a decoy: the card's position is 1, so anything of "x" or "y" would
    // show that the wrong one was used. Each side has its own sound file, so that the lists can be
    // told apart.
    const Json model = CardRows::noteType(
        0, {u("Front"), u("Back")},
        {{u("x"), u("y")}, {u("[sound:q.mp3]{{type:Back}}"), u("{{FrontSide}}[sound:a.mp4]{{type:Back}}")}},
        u(".card { color: red }"));
    for (const bool backToFront : {false, true}) {
        SCOPED_TRACE(backToFront ? "back as question" : "front as question");
        const QVariantMap data = render(model, {u("f"), u("b")}, 1, {.backToFrontEnabled = backToFront});
        const QStringList question{u("q.mp3")}, answer{u("a.mp4")};
        // The lists go by what is shown as the question, not by the template they stem from, so
        // they change places when the back is asked first.
        EXPECT_EQ(data.value(u("frontMediaList")).toStringList(), backToFront ? answer : question);
        EXPECT_EQ(data.value(u("backMediaList")).toStringList(), backToFront ? question : answer);
        const QVariantMap typeList = data.value(u("typeList")).toMap();
        // Both sides hold "{{type:Back}}", yet there is one entry. Its "answer" flag is false and
        // its value is the text of the Back field.
        ASSERT_EQ(typeList.size(), 1);
        EXPECT_FALSE(typeList.first().toMap().value(u("answer")).toBool());
        EXPECT_EQ(typeList.first().toMap().value(u("value")).toString(), u("b"));
        // The class counts templates from one, so position 1 gives "card2".
        EXPECT_EQ(data.value(u("class")).toString(), u("card card2"));
        EXPECT_EQ(data.value(u("css")).toString(), u(".card { color: red }"));
        EXPECT_EQ(data.value(u("note")).toMap().value(u("id")).toLongLong(), 4001);
    }
}

TEST(CardPage, TemplateIsChosenByOrdOnlyForStandardTypes)
{
    struct ChoiceCase
    {
        const char* name;
        int type;
        int ord;
        const char* front;
    };
    // A position of 2 with two templates and a position of -1 both lie outside the range 0 to 1
    // and fall back to the first. A type of 1 takes the first even for a position that exists.
    const std::vector<ChoiceCase> rows = {
        {"standardByOrd", 0, 1, "<div id=\"front\">two</div>"},
        {"standardOrdBeyondTemplates", 0, 2, "<div id=\"front\">one</div>"},
        {"standardNegativeOrd", 0, -1, "<div id=\"front\">one</div>"},
        {"clozeAlwaysFirst", 1, 1, "<div id=\"front\">one</div>"},
    };
    for (const ChoiceCase& c : rows) {
        SCOPED_TRACE(c.name);
        const Json model = CardRows::noteType(c.type, {u("Front")}, {{u("one"), QString()}, {u("two"), QString()}});
        EXPECT_EQ(render(model, {u("f")}, c.ord, {}).value(u("qfmt")).toString(), u(c.front));
    }
}

TEST(CardPage, CardLinksAreTheSpansAsTheEditorWritesThem)
{
    // Three spans: the first has a further attribute after the id, the second has class and id the
    // other way round, and the third repeats the first target.
    const QString flds = u("first") + QChar(0x1f) +
                         u("see <span class=\"qz-card\" data-card-id=\"42\" contenteditable=\"false\">@Title</span>, "
                           "<span data-card-id=\"7\" class=\"qz-card\">@Other</span> and "
                           "<span class=\"qz-card\" data-card-id=\"42\">@Again</span>");
    // The span with its attributes in another order is not found, so 7 is missing; the repeated 42
    // is kept.
    EXPECT_EQ(CardService::findCardLinks(flds), (QStringList{u("42"), u("42")}));
    // An id that does not consist of digits makes no link.
    EXPECT_TRUE(CardService::findCardLinks(u("<span class=\"qz-card\" data-card-id=\"x1\">@T</span>")).isEmpty());
}

// Random covering of field values, replayed with a second generator of the same seed.
struct CoverCase
{
    const char* name;
    QString value;
    // A function and not a string, since the result depends on random draws. It must draw from the
    // generator in the same order as the code under test, or the two get out of step.
    std::function<QString(QRandomGenerator&)> expected;
    bool mustCover; // the row only shows something when the seed covers at least once
};

QString cloze(QRandomGenerator& random, const char* text)
{
    return StringUtil::generateCloze(u(text), random);
}

TEST(RandomCover, CoversTheFirstOccurrenceOfEachTextLine)
{
    // Lines are taken from the text without markup and then looked for literally in the value.
    // "b&nbsp;c" therefore stays, as the stored text holds the entity, and "Two <b>x</b>" stays
    // because a tag splits it. Quotes around a line are left outside the cover, but the inner one
    // in a"b within quotes is covered along.
    const std::vector<CoverCase> rows = {
        {"plainLine", u("hello world"), [](QRandomGenerator& r) { return cloze(r, "hello world"); }, true},
        {"linesOfDivs", u("<div>One</div><div>Two <b>x</b></div>"),
         [](QRandomGenerator& r) { return u("<div>") + cloze(r, "One") + u("</div><div>Two <b>x</b></div>"); }, true},
        {"quotesAtTheEndsDropped", u("<div>\"quoted\"</div>"),
         [](QRandomGenerator& r) { return u("<div>\"") + cloze(r, "quoted") + u("\"</div>"); }, true},
        {"innerQuoteKept", u("\"a\"b\""), [](QRandomGenerator& r) { return u("\"") + cloze(r, "a\"b") + u("\""); },
         true},
        {"firstQuoteAnywhere", u("a\"b"), [](QRandomGenerator&) { return u("a\"b"); }, false},
        {"entityIsNotLiteral", u("b&nbsp;c"), [](QRandomGenerator&) { return u("b&nbsp;c"); }, false},
        {"emptyValue", QString(), [](QRandomGenerator&) { return QString(); }, false},
        // A line's text is looked for in the value's text, never inside markup.
        {"textAlsoInATagName", u("<b>b</b>"), [](QRandomGenerator& r) { return u("<b>") + cloze(r, "b") + u("</b>"); },
         true},
        {"textAlsoInAnEarlierCover", u("<div>x</div><div>span</div>"),
         [](QRandomGenerator& r) {
             // Kept in a variable of its own because C++ does not fix the order in which the
             // operands of + are evaluated; with both calls in one expression the second line
             // could draw first.
             const QString first = cloze(r, "x");
             return u("<div>") + first + u("</div><div>") + cloze(r, "span") + u("</div>");
         },
         true},
        {"repeatedLineCoversTheNextOccurrence", u("<div>ab</div><div>ab</div>"),
         [](QRandomGenerator& r) {
             // The first line has to draw first here as well. The second "ab" must be found after
             // the first cover and not inside it.
             const QString first = cloze(r, "ab");
             return u("<div>") + first + u("</div><div>") + cloze(r, "ab") + u("</div>");
         },
         true},
    };
    for (const CoverCase& c : rows) {
        SCOPED_TRACE(c.name);
        // Two generators with one seed give the same sequence: one is used up by the code, the
        // other by the expected value.
        QRandomGenerator random(11), replay(11);
        const QString expected = c.expected(replay);
        if (c.mustCover) {
            // A seed under which nothing is covered would let the comparison below pass without
            // proving anything, so such a row stops here.
            ASSERT_TRUE(expected.contains(u("qz-cover-random"))) << "the seed covers nothing";
        }
        EXPECT_EQ(CardService::coverRandomly(c.value, random), expected);
    }
}

TEST(RandomCover, AppliesOnlyInCoverMode)
{
    const Json model = CardRows::noteType(0, {u("Front"), u("Back")}, {{u("{{Front}}"), u("{{Back}}")}});
    const QStringList values{u("hello"), u("<div>line one</div>")};
    // The one generator serves both renders below, while replay is used for the covered one alone.
    // The plain render must therefore draw nothing, or the covered result would no longer match.
    QRandomGenerator random(11), replay(11);

    const QVariantMap plain = render(model, values, 0, {.random = &random});
    EXPECT_EQ(plain.value(u("qfmt")).toString(), u("<div id=\"front\">hello</div>"));

    const QVariantMap covered = render(model, values, 0, {.randomCoverMode = true, .random = &random});
    // The front is replayed before the back, which is the order in which the page has to draw for
    // both comparisons to hold.
    const QString front = CardService::coverRandomly(values[0], replay);
    const QString back = CardService::coverRandomly(values[1], replay);
    // Makes sure that the seed covers something on at least one side; otherwise covered and plain
    // pages would look alike.
    ASSERT_NE(front + back, values.join(QString()));
    EXPECT_EQ(covered.value(u("qfmt")).toString(), u("<div id=\"front\">") + front + u("</div>"));
    EXPECT_EQ(covered.value(u("afmt")).toString(), u("<div id=\"back\">") + back + u("</div>"));
}

} // namespace
