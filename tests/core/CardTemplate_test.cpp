// The card template language, rendered from rows in memory.

#include "CardRows.h"
#include "QtPrinters.h"
#include "Utf8.h"
#include "common/CryptoUtil.h"
#include "common/StringUtil.h"
#include "service/CardService.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Fields = std::vector<std::pair<const char*, const char*>>;

// Names and values are decoded as UTF-8, which lets the tables hold Chinese field names as plain
// literals.
FieldMap fieldMap(const Fields& fields)
{
    FieldMap map;
    for (const auto& [name, value] : fields)
        map.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    return map;
}

// The markup a page should hold, written out independently of the renderer.
QString cover(const QString& text)
{
    // A click switches the text between transparent and the inherited colour. The line breaks
    // belong to the expected text.
    return u("<span class=\"qz-cover\"\n onclick=\"this.style.color=this.style.color=='inherit'?'rgba(0,0,0,0)':"
             "'inherit';\">\n") +
           text + u("\n</span>\n");
}

// The source goes in as given, so the caller passes a name already escaped for an attribute.
// Blanks count, because results are compared as whole strings.
QString audioPlayer(const QString& src)
{
    return u("        <div class=\"audio-player\" style=\"margin: 8px 0;\">\n          <audio controls "
             "preload=\"none\" "
             "style=\"width:100%;\n          min-width:120px;\n        min-height:40px;\n        display:block;\n      "
             "  z-index:9999;\">\n            <source src=\"") +
           src +
           u("\" type=\"audio/mpeg\">\n            您的内置浏览器不支持音频播放。\n          </audio>\n        "
             "</div>\n      ");
}

// The name is needed in two spellings: one inside a script string within onclick, the other in
// plain attributes. They differ as soon as it holds a quote, a backslash or a line end.
QString replayLink(const QString& script, const QString& attribute)
{
    return u("<a class=\"replaybutton\" href=\" \" onclick=\"playSound('") + script +
           u("')\"><span><svg viewBox=\"0 0 32 32\"><polygon points=\"11,25 25,16 11,7\"/>Replay</svg></span></a "
             "><audio id=\"") +
           attribute + u("\" src=\"") + attribute + u("\"></audio>");
}

// Both forms keep the browser's controls; the setting only adds the style.
QString video(const QString& src, bool playControl)
{
    return playControl
               ? u("<video src=\"") + src + u("\" controls style=\"max-width:100%; border-radius:8px;\"></video>")
               : u("<video src=\"") + src + u("\" controls></video>");
}

QString typeInput(const QString& id)
{
    return u("<input\n  id=\"type_") + id +
           u("\"\n  style=\"font-size:20px;width:80%;padding:6px;margin:10px 0;\"\n/>\n");
}

// Renders for the first card and keeps just the text, dropping the media and type lists. Tests
// that check those call changeQfmt themselves.
QString renderText(const QString& tmpl, const FieldMap& fields, bool back = false, bool playControl = false)
{
    return CardService::changeQfmt(tmpl, fields, CardRows::card(0), back, 0, playControl).qfmt;
}

struct TemplateCase
{
    const char* name;
    const char* tmpl;
    Fields fields;
    bool back;
    const char* expected;
};

void PrintTo(const TemplateCase& c, std::ostream* os)
{
    *os << c.name;
}

class TemplateText : public testing::TestWithParam<TemplateCase>
{
};

TEST_P(TemplateText, RendersAsWritten)
{
    const TemplateCase& c = GetParam();
    EXPECT_EQ(renderText(u(c.tmpl), fieldMap(c.fields), c.back), u(c.expected));
}

// Shared by the tables of several structs, as it needs no more than a name member. GoogleTest
// builds test names from it, so names must be unique within a table and use ASCII letters, digits
// or underscores.
auto caseName = [](const auto& info) { return std::string(info.param.name); };

// A block stays when its field is not empty; a blank or a lone <br> is enough. Blocks are not
// evaluated inside one another: with Extra filled and Back empty, the inner tags just vanish and
// [in] remains. A block ends at its first closing tag, so {{#A}}1{{/A}}2{{/A}} with A empty loses
// the 1, keeps the 2 and drops the stray tag. Names with a blank or Chinese letters form no block,
// so their tags vanish and the text stays.
INSTANTIATE_TEST_SUITE_P(
    Conditionals, TemplateText,
    testing::Values(TemplateCase{"keptWhenFieldHasText", "<{{#Extra}}x{{/Extra}}>", {{"Extra", "e"}}, false, "<x>"},
                    TemplateCase{"droppedWhenFieldEmpty", "<{{#Extra}}x{{/Extra}}>", {{"Extra", ""}}, false, "<>"},
                    TemplateCase{"droppedWhenFieldMissing", "<{{#Extra}}x{{/Extra}}>", {}, false, "<>"},
                    TemplateCase{"keptForABlank", "<{{#Extra}}x{{/Extra}}>", {{"Extra", " "}}, false, "<x>"},
                    TemplateCase{"keptForMarkupOnly", "<{{#Extra}}x{{/Extra}}>", {{"Extra", "<br>"}}, false, "<x>"},
                    TemplateCase{"contentSpansLines", "{{#Extra}}a\nb{{/Extra}}", {{"Extra", "e"}}, false, "a\nb"},
                    TemplateCase{"endsAtFirstClosingTag", "{{#A}}1{{/A}}2{{/A}}", {{"A", ""}}, false, "2"},
                    TemplateCase{"nestedInKeptBlockShowsItsText",
                                 "{{#Extra}}[{{#Back}}in{{/Back}}]{{/Extra}}",
                                 {{"Extra", "e"}, {"Back", ""}},
                                 false,
                                 "[in]"},
                    TemplateCase{"nestedInDroppedBlockGoes",
                                 "{{#Extra}}[{{#Back}}in{{/Back}}]{{/Extra}}",
                                 {{"Extra", ""}, {"Back", "b"}},
                                 false,
                                 ""},
                    TemplateCase{"blocksSideBySide", "{{#A}}a{{/A}}{{#B}}b{{/B}}", {{"A", "1"}, {"B", ""}}, false, "a"},
                    TemplateCase{"keptBlockFillsItsFields", "{{#A}}<{{A}}>{{/A}}", {{"A", "v"}}, false, "<v>"},
                    TemplateCase{"nameWithSpaceNotRecognised", "{{#My Field}}x{{/My Field}}", {}, false, "x"},
                    TemplateCase{"chineseNameNotRecognised", "{{#释义}}x{{/释义}}", {{"释义", ""}}, false, "x"},
                    TemplateCase{"closingTagOfAnotherCase", "{{#A}}x{{/a}}", {{"A", ""}}, false, "x"}),
    caseName);

// The inverted mark is not evaluated: its tags vanish and the text stays, whether the field is
// empty or filled.
INSTANTIATE_TEST_SUITE_P(
    Inverted, TemplateText,
    testing::Values(
        TemplateCase{"keepsTextWhenFieldEmpty", "<{{^Extra}}x{{/Extra}}>", {{"Extra", ""}}, false, "<x>"},
        TemplateCase{"keepsTextWhenFieldHasText", "<{{^Extra}}x{{/Extra}}>", {{"Extra", "e"}}, false, "<x>"},
        TemplateCase{"insideAKeptBlock", "{{#A}}{{^B}}y{{/B}}{{/A}}", {{"A", "1"}, {"B", "1"}}, false, "y"}),
    caseName);

// Filled values are not scanned again, so a value of {{Back}} appears as written. A delimiter tag
// is dropped without changing the delimiters. On the back, FrontSide stays in its braces for a
// later step unless a field has that name. The z-index change reaches template and values alike,
// so it must follow the filling.
INSTANTIATE_TEST_SUITE_P(
    Tags, TemplateText,
    testing::Values(
        TemplateCase{"fieldValueAsHtml", "[{{Front}}]", {{"Front", "<b>f</b>"}}, false, "[<b>f</b>]"},
        TemplateCase{"blanksInsideBraces", "[{{  Front }}]", {{"Front", "f"}}, false, "[f]"},
        TemplateCase{"unknownName", "[{{Nope}}]", {}, false, "[]"},
        TemplateCase{"delimiterChangeGoesDelimitersStay", "{{=<% %>=}}<%Front%>", {{"Front", "f"}}, false, "<%Front%>"},
        TemplateCase{"commentTag", "{{!note}}a", {}, false, "a"},
        TemplateCase{"strayClosingTag", "a{{/Back}}", {{"Back", "b"}}, false, "a"},
        TemplateCase{"frontSideOnTheFront", "[{{FrontSide}}]", {}, false, "[]"},
        TemplateCase{"frontSideOnTheBackAsWritten", "[{{ FrontSide }}]", {}, true, "[{{ FrontSide }}]"},
        TemplateCase{"fieldNamedFrontSideWins", "[{{FrontSide}}]", {{"FrontSide", "fs"}}, true, "[fs]"},
        TemplateCase{
            "valueHoldingATagShownAsWritten", "{{Front}}", {{"Front", "{{Back}}"}, {"Back", "b"}}, false, "{{Back}}"},
        TemplateCase{"valueHoldingABlockShownAsWritten",
                     "{{Front}}",
                     {{"Front", "{{#Back}}x{{/Back}}"}},
                     false,
                     "{{#Back}}x{{/Back}}"},
        TemplateCase{"valueHoldingADelimiterTag", "{{Front}}", {{"Front", "{{=a b=}}"}}, false, "{{=a b=}}"},
        TemplateCase{"valueHoldingSubstitutionSyntax", "{{Front}}", {{"Front", "\\1 $1 $& %1"}}, false, "\\1 $1 $& %1"},
        TemplateCase{"tagDoesNotSpanLines", "{{Fr\nont}}", {{"Front", "f"}}, false, "{{Fr\nont}}"},
        TemplateCase{"adjacentTags", "{{A}}{{B}}", {{"A", "a"}, {"B", "b"}}, false, "ab"},
        TemplateCase{"sunkenLayersRaised",
                     "<i style=\"z-index:-1\">{{Front}}</i>",
                     {{"Front", "<b style=\"z-index:-1\">"}},
                     false,
                     "<i style=\"z-index:0\"><b style=\"z-index:0\"></i>"}),
    caseName);

// Only the first prefix is cut off and the rest is looked up as a name: {{text:cloze:Text}} asks
// for a field called cloze:Text and shows nothing. The text prefix leaves markup in place, and an
// unknown prefix gives the plain value. A hint for an empty field leaves no link behind.
INSTANTIATE_TEST_SUITE_P(
    Prefixes, TemplateText,
    testing::Values(
        TemplateCase{"textPrefixGivesTheValue", "{{text:Front}}", {{"Front", "<b>f</b>"}}, false, "<b>f</b>"},
        TemplateCase{"anyOtherPrefixGivesTheValue",
                     "{{kana:Front}}{{furigana:Front}}{{edit:Front}}{{x:Front}}",
                     {{"Front", "f"}},
                     false,
                     "ffff"},
        TemplateCase{"chainedPrefixLooksUpTheRest", "[{{text:cloze:Text}}]", {{"Text", "{{c1::x}}"}}, false, "[]"},
        TemplateCase{"prefixOfAMissingField", "[{{text:Nope}}]", {}, false, "[]"},
        TemplateCase{"hintOfAnEmptyField", "[{{hint:Extra}}]", {{"Extra", ""}}, false, "[]"},
        TemplateCase{"clozeOfAMissingField", "[{{cloze:Nope}}]", {}, false, "[]"}),
    caseName);

TEST(TemplatePrefixes, HintHidesTheValueBehindALink)
{
    const QString value = u("<i>e</i>");
    // The element id comes from the value, not from the field name.
    const QString id = u("hint_") + CryptoUtil::generateMd5(value);
    const QString hint =
        u("<a class=\"hint\" href=\" \" onclick=\"this.style.display='none';document.getElementById('") + id +
        u("').style.display='block';return false;\">\n  显示 Extra\n</a >\n<div id=\"") + id +
        u("\" class=\"hint\" style=\"display:none;\">\n  <i>e</i>\n</div>\n");
    // Two fields with one value therefore share an id, and the second hint differs from the first
    // in its label alone. The copy is needed because replace changes the string in place.
    EXPECT_EQ(renderText(u("{{hint:Extra}}|{{hint:Again}}"), {{u("Extra"), value}, {u("Again"), value}}),
              hint + u("|") + QString(hint).replace(u("显示 Extra"), u("显示 Again")));
}

TEST(TemplatePrefixes, HintFieldNamesAreTextNotMarkup)
{
    // A field name is shown in the hint's label, so its markup characters have to arrive there as
    // entities.
    const struct
    {
        const char* name;
        const char* fieldName;
        const char* shown;
    } cases[] = {
        {"script", "</script><script>alert(1)</script>", "&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"tag", "<b onmouseover=x>", "&lt;b onmouseover=x&gt;"},
        {"quoteAndAmpersand", "a\"&b", "a&quot;&amp;b"},
        {"plain", "Extra", "Extra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name goes into both the tag and the map, so the lookup succeeds and the hint is
        // drawn.
        const QString rendered = renderText(u("{{hint:") + u(c.fieldName) + u("}}"), {{u(c.fieldName), u("v")}});
        EXPECT_TRUE(rendered.contains(u("显示 ") + u(c.shown))) << rendered.toStdString();
        // Plain names look the same before and after escaping, so the raw form may be ruled out
        // just for those with an angle bracket.
        if (QByteArray(c.fieldName).contains('<')) {
            EXPECT_FALSE(rendered.contains(u(c.fieldName)));
        }
    }
}

TEST(TemplatePrefixes, TypeInputRecordsItsFieldOnce)
{
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back" : "front");
        // The same field twice and one missing field, to show how repeats and gaps are recorded.
        const RenderedTemplate rendered =
            CardService::changeQfmt(u("{{type:Back}}{{type:Back}}{{type:Gone}}"), {{u("Back"), u("<b>b</b>")}},
                                    CardRows::card(0), back, 0, false);
        EXPECT_EQ(rendered.qfmt, typeInput(u("Back")) + typeInput(u("Back")) + typeInput(u("Gone")));
        // The list is keyed by the input's markup, so two inputs for Back make one entry. The
        // missing field still gets its input, with an empty value. The answer flag follows the
        // side being rendered.
        const QVariantMap expected{
            {typeInput(u("Back")), QVariantMap{{"key", u("Back")}, {"value", u("<b>b</b>")}, {"answer", back}}},
            {typeInput(u("Gone")), QVariantMap{{"key", u("Gone")}, {"value", QString()}, {"answer", back}}}};
        EXPECT_EQ(rendered.typeList, expected);
    }
}

// An empty ord means that the card row lacks the column, and an empty type that the note type does
// not say; neither is the same as 0.
struct ClozeCase
{
    const char* name;
    std::optional<int> ord;
    std::optional<int> type;
    const char* value;
    const char* expected; // "[[x]]" stands for the cover span around x
};

void PrintTo(const ClozeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClozeByOrd : public testing::TestWithParam<ClozeCase>
{
};

TEST_P(ClozeByOrd, CoversTheCardsOwnDeletions)
{
    const ClozeCase& c = GetParam();
    Row card = CardRows::card(0);
    // The helper's row already carries an ordinal, so the absent case has to take it out.
    if (c.ord)
        card.insert(u("ord"), *c.ord);
    else
        card.remove(u("ord"));
    static const QRegularExpression marker(u("\\[\\[(.*?)\\]\\]"));
    QString expected = u(c.expected);
    // Each replacement shifts the offsets after it, so the search starts again from the beginning.
    // It ends because the cover markup holds no double brackets.
    for (QRegularExpressionMatch m = marker.match(expected); m.hasMatch(); m = marker.match(expected))
        expected.replace(m.capturedStart(), m.capturedLength(), cover(m.captured(1)));
    EXPECT_EQ(CardService::renderCloze(card, c.type, u(c.value)), expected);
}

// Ordinal n covers deletion n + 1. A cloze value whose deletions all belong to other cards renders
// as nothing: ordinal 2 with c1 and c2, or ordinal 0 with c11. A value without a recognised
// deletion is shown as it is, and one that spans lines is not recognised. The part after a second
// :: stays inside the cover, so answer::hint appears whole. Other note types keep their braces.
INSTANTIATE_TEST_SUITE_P(
    Table, ClozeByOrd,
    testing::Values(
        ClozeCase{"firstCardCoversC1", 0, 1, "{{c1::alpha}} and {{c2::beta}}", "[[alpha]] and {{c2::beta}}"},
        ClozeCase{"secondCardCoversC2", 1, 1, "{{c1::alpha}} and {{c2::beta}}", "{{c1::alpha}} and [[beta]]"},
        ClozeCase{"clozeCardWithoutItsDeletionIsEmpty", 2, 1, "{{c1::alpha}} and {{c2::beta}}", ""},
        ClozeCase{"standardTypeKeepsTheValue", 2, 0, "{{c1::alpha}}", "{{c1::alpha}}"},
        ClozeCase{"absentTypeKeepsTheValue", 2, std::nullopt, "{{c1::alpha}}", "{{c1::alpha}}"},
        ClozeCase{"valueWithoutDeletionsShownAsIs", 0, 1, "plain <b>text</b>", "plain <b>text</b>"},
        ClozeCase{"leadingColonDropped", 0, 1, "{{c1:::x}}", "[[x]]"},
        ClozeCase{"hintPartShownWhole", 0, 1, "{{c1::answer::hint}}", "[[answer::hint]]"},
        ClozeCase{"c1DoesNotMatchC11", 0, 1, "{{c11::x}}", ""},
        ClozeCase{"repeatedDeletion", 0, 1, "{{c1::a}}-{{c1::b}}", "[[a]]-[[b]]"},
        ClozeCase{"deletionOverLinesIsNoDeletion", 0, 1, "{{c1::a\nb}}", "{{c1::a\nb}}"},
        ClozeCase{"valueWithSubstitutionSyntax", 0, 1, "{{c1::$1 \\1}} $&", "[[$1 \\1]] $&"},
        ClozeCase{"emptyValue", 0, 1, "", ""},
        ClozeCase{"absentOrdIsCardOne", std::nullopt, 1, "{{c1::a}}{{c2::b}}", "[[a]]{{c2::b}}"}),
    caseName);

// Values pair with fields by position, and the two lists may differ in length.
struct DictionaryCase
{
    const char* name;
    int type;
    QStringList fields;
    QStringList values;
    int ord;
    const char* deck;
    Fields expected;
};

void PrintTo(const DictionaryCase& c, std::ostream* os)
{
    *os << c.name;
}

class FieldDictionary : public testing::TestWithParam<DictionaryCase>
{
};

TEST_P(FieldDictionary, HoldsWhatTheTemplateMayShow)
{
    const DictionaryCase& c = GetParam();
    const Json model = CardRows::noteType(c.type, c.fields, {{u("{{Text1}}"), QString()}});
    const FieldMap fields = CardService::buildFieldMap(
        model, CardRows::card(c.ord), CardRows::note(c.values, u("a::b")), c.values, u(c.deck), u("Card 1"));
    // Just the listed names are checked; the map may hold more.
    for (const auto& [name, value] : c.expected) {
        SCOPED_TRACE(name);
        // Asked separately, because looking up a missing name would also give an empty string and
        // pass for a blanked field.
        ASSERT_TRUE(fields.contains(u(name)));
        EXPECT_EQ(fields.value(u(name)), u(value));
    }
}

// Text has no number on purpose: it must survive while its numbered neighbours are blanked.
const QStringList kTextFields = {u("Text1"), u("Text2"), u("Text"), u("Extra")};
const QStringList kTextValues = {u("t1"), u("t2"), u("t"), u("e")};

// On a cloze type, a card with its own Text field sees that one and loses the other longer names
// that start with Text. Ordinal 1 owns Text2, so Text1 is blanked while Text and Extra stay;
// ordinal 4 finds no Text5 and keeps everything. The match is by beginning, so Textual goes and
// Tex stays. Deck, Subdeck, Tags, Card and Title replace fields of the same name. Missing values
// become empty and surplus ones are ignored.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldDictionary,
    testing::Values(
        DictionaryCase{"secondCardSeesOnlyText2",
                       1,
                       kTextFields,
                       kTextValues,
                       1,
                       "D",
                       {{"Text1", ""}, {"Text2", "t2"}, {"Text", "t"}, {"Extra", "e"}}},
        DictionaryCase{"firstCardSeesOnlyText1",
                       1,
                       kTextFields,
                       kTextValues,
                       0,
                       "D",
                       {{"Text1", "t1"}, {"Text2", ""}, {"Text", "t"}, {"Extra", "e"}}},
        DictionaryCase{"noOwnTextFieldKeepsAll",
                       1,
                       kTextFields,
                       kTextValues,
                       4,
                       "D",
                       {{"Text1", "t1"}, {"Text2", "t2"}, {"Text", "t"}}},
        DictionaryCase{"standardTypeKeepsAll", 0, kTextFields, kTextValues, 1, "D", {{"Text1", "t1"}, {"Text2", "t2"}}},
        DictionaryCase{"everyLongerTextNameBlanked",
                       1,
                       {u("Text1"), u("Textual"), u("TextA"), u("Tex")},
                       {u("1"), u("2"), u("3"), u("4")},
                       0,
                       "D",
                       {{"Text1", "1"}, {"Textual", ""}, {"TextA", ""}, {"Tex", "4"}}},
        DictionaryCase{
            "specialNamesOverrideFields",
            0,
            {u("Title"), u("Deck"), u("Tags"), u("Card"), u("Subdeck")},
            {u("x"), u("x"), u("x"), u("x"), u("x")},
            0,
            "Lang::Japanese",
            {{"Title", ""}, {"Deck", "Lang::Japanese"}, {"Subdeck", "Japanese"}, {"Tags", "a::b"}, {"Card", "Card 1"}}},
        DictionaryCase{
            "fewerValuesThanFields", 0, {u("A"), u("B"), u("C")}, {u("a")}, 0, "D", {{"A", "a"}, {"B", ""}, {"C", ""}}},
        DictionaryCase{"moreValuesThanFields", 0, {u("A")}, {u("a"), u("b"), u("c")}, 0, "D", {{"A", "a"}}},
        DictionaryCase{"deckMissing", 0, {u("A")}, {u("a")}, 0, "", {{"Deck", ""}, {"Subdeck", ""}}}),
    caseName);

// One expected text serves both player settings, since its marks are expanded separately for each.
struct SoundCase
{
    const char* name;
    const char* tmpl;
    Fields fields;
    const char* expected; // "«A:n»" stands for audio n, "«V:n»" for video n
    QStringList media;
};

void PrintTo(const SoundCase& c, std::ostream* os)
{
    *os << c.name;
}

class SoundTags : public testing::TestWithParam<SoundCase>
{
};

TEST_P(SoundTags, BecomeAudioOrVideoMarkup)
{
    const SoundCase& c = GetParam();
    static const QRegularExpression marker(u("«([AV]):(.*?)»"));
    // The setting changes the markup alone; the media list must be the same either way.
    for (const bool playControl : {true, false}) {
        SCOPED_TRACE(playControl ? "player control" : "replay link");
        QString expected = u(c.expected);
        for (QRegularExpressionMatch m = marker.match(expected); m.hasMatch(); m = marker.match(expected)) {
            const QString name = m.captured(2);
            // Video is decided by the name before the setting counts. The table's names need no
            // escaping, so one spelling serves both arguments of the link.
            const QString markup = m.captured(1) == u("V") ? video(name, playControl)
                                   : playControl           ? audioPlayer(name)
                                                           : replayLink(name, name);
            expected.replace(m.capturedStart(), m.capturedLength(), markup);
        }
        const RenderedTemplate rendered =
            CardService::changeQfmt(u(c.tmpl), fieldMap(c.fields), CardRows::card(0), false, 0, playControl);
        EXPECT_EQ(rendered.qfmt, expected);
        EXPECT_EQ(rendered.mediaList, c.media);
    }
}

// The ending decides, dot or not, so clipwmv is video. Case matters unevenly: MOV counts as video
// while MKV and Mp4 fall to audio, as does an ending that is not listed. Tags are read after the
// fields are filled, so [sound:{{Audio}}] with k.flv gives a video. A name runs to the first
// closing bracket and cannot be empty. The media list keeps the order of the page.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundTags,
    testing::Values(
        SoundCase{"mp3IsAudio", "[sound:a.mp3]", {}, "«A:a.mp3»", {u("a.mp3")}},
        SoundCase{"upperMp3IsAudio", "[sound:b.MP3]", {}, "«A:b.MP3»", {u("b.MP3")}},
        SoundCase{"upperMkvIsAudio", "[sound:c.MKV]", {}, "«A:c.MKV»", {u("c.MKV")}},
        SoundCase{"mixedCaseMp4IsAudio", "[sound:d.Mp4]", {}, "«A:d.Mp4»", {u("d.Mp4")}},
        SoundCase{"upperMovIsVideo", "[sound:e.MOV]", {}, "«V:e.MOV»", {u("e.MOV")}},
        SoundCase{"listedEndingsAreVideo",
                  "[sound:f.mp4][sound:g.webm][sound:h.avi][sound:i.mpeg]",
                  {},
                  "«V:f.mp4»«V:g.webm»«V:h.avi»«V:i.mpeg»",
                  {u("f.mp4"), u("g.webm"), u("h.avi"), u("i.mpeg")}},
        SoundCase{"noDotNeeded", "[sound:clipwmv]", {}, "«V:clipwmv»", {u("clipwmv")}},
        SoundCase{"emptyNameIsNoTag", "[sound:]", {}, "[sound:]", {}},
        SoundCase{"tagInAFieldValue", "{{Front}}", {{"Front", "x[sound:j.mp3]"}}, "x«A:j.mp3»", {u("j.mp3")}},
        SoundCase{"templateAroundAField", "[sound:{{Audio}}]", {{"Audio", "k.flv"}}, "«V:k.flv»", {u("k.flv")}},
        SoundCase{"nameEndsAtTheFirstBracket", "[sound:l.mp3]]", {}, "«A:l.mp3»]", {u("l.mp3")}},
        SoundCase{"mediaInOrder", "[sound:2.mp3]x[sound:1.mkv]", {}, "«A:2.mp3»x«V:1.mkv»", {u("2.mp3"), u("1.mkv")}}),
    caseName);

TEST(SoundTags, NamesAreEscapedInAttributesAndScripts)
{
    // One media name in three spellings: as stored, as attribute text, and as a script string
    // inside an attribute.
    struct EscapeCase
    {
        const char* name;
        QString media;
        QString attribute;
        QString script;
    };
    // The script spelling is escaped twice, first for the script and then for HTML, because the
    // browser decodes the attribute before it runs the code. A single quote becomes \' and then
    // \&#39;, which the script reads as a quote within the string. Escaping for HTML alone would
    // let it end the string. A line end turns into \n there but stays itself in an attribute.
    const std::vector<EscapeCase> rows = {
        {"quoteBreakout", u("x' onerror='alert(1).mp3"), u("x&#39; onerror=&#39;alert(1).mp3"),
         u("x\\&#39; onerror=\\&#39;alert(1).mp3")},
        {"tagBreakout", u("\"><script>.mp3"), u("&quot;&gt;&lt;script&gt;.mp3"), u("\\&quot;&gt;&lt;script&gt;.mp3")},
        {"scriptEnd", u("a</script>&.mp3"), u("a&lt;/script&gt;&amp;.mp3"), u("a&lt;\\/script&gt;&amp;.mp3")},
        {"backslashAndLineEnd", u("a\\b\nc.mp3"), u("a\\b\nc.mp3"), u("a\\\\b\\nc.mp3")},
    };
    for (const EscapeCase& row : rows) {
        SCOPED_TRACE(row.name);
        const FieldMap fields{{u("Front"), row.media}};
        const RenderedTemplate on =
            CardService::changeQfmt(u("[sound:{{Front}}]"), fields, CardRows::card(0), false, 0, true);
        EXPECT_EQ(on.qfmt, audioPlayer(row.attribute));
        // The list keeps the name unescaped, as it names the file and is not markup.
        EXPECT_EQ(on.mediaList, QStringList{row.media});
        const RenderedTemplate off =
            CardService::changeQfmt(u("[sound:{{Front}}]"), fields, CardRows::card(0), false, 0, false);
        // This setting is the one that uses both spellings: the script form in onclick, the
        // attribute form in id and src.
        EXPECT_EQ(off.qfmt, replayLink(row.script, row.attribute));
        EXPECT_EQ(off.mediaList, QStringList{row.media});
    }
    // Video markup holds no script, so the attribute spelling is enough.
    const FieldMap video{{u("V"), u("\"><b>.mp4")}};
    EXPECT_EQ(renderText(u("[sound:{{V}}]"), video), u("<video src=\"&quot;&gt;&lt;b&gt;.mp4\" controls></video>"));
    // The name becomes part of the input's id and is escaped there too, even though no such field
    // exists.
    EXPECT_EQ(renderText(u("{{type:a\"b'<}}"), {}), typeInput(u("a&quot;b&#39;&lt;")));
}

} // namespace
