// The card view's page text: template, typed-answer comparison, and the results of its page scripts.

#include "QtPrinters.h"
#include "Utf8.h"
#include "service/CardMarkup.h"
#include "service/CardViewPage.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

// Table rows live outside the unnamed namespace so that their printer is found.
struct TypedAnswerCase
{
    const char* name;
    const char* typed;
    const char* correct;
    // Both lines use the notation of spans(): a colour letter, then the character it colours, so
    // "gagbrd" is a and b in green followed by d in red.
    const char* firstLine;
    const char* secondLine;
};

void PrintTo(const TypedAnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

struct PageSpeechCase
{
    const char* name;
    QVariant result;
    // Empty when there is no page result at all. A page that did answer, but with no text, expects
    // an empty string instead, so the two must not be merged.
    std::optional<QString> text;
};

void PrintTo(const PageSpeechCase& c, std::ostream* os)
{
    *os << c.name;
}

struct PageScrollCase
{
    const char* name;
    QVariant position;
    bool down;
    // Compared exactly, without a tolerance, so rows need values a double holds exactly, such as
    // 170.5.
    double target;
};

void PrintTo(const PageScrollCase& c, std::ostream* os)
{
    *os << c.name;
}

namespace {

// "g", "r" or "s" (grey) before each character: the spans of one comparison line.
QString spans(const QString& marked)
{
    // Works on code points, not on UTF-16 units, so an emoji counts as one character. "g😀rx" gives
    // four elements here although the QString has five units.
    const QList<uint> points = marked.toUcs4();
    QString out;
    // Takes the points in pairs of marker and character. An empty string gives no spans, and a
    // marker without a character after it is dropped.
    for (qsizetype i = 0; i + 1 < points.size(); i += 2) {
        // Anything other than g or r falls through to grey, so a mistyped marker shows up as a
        // grey span and not as an error.
        const char* colour = points[i] == 'g' ? "#00ff00" : points[i] == 'r' ? "#ff0000" : "#cccccc";
        // The length of 1 matters, as a single code point has no terminator after it. The escaping
        // comes from CardMarkup, so a row can hold a plain "<" as its character.
        out += QStringLiteral("<span style=\"background:%1;\">").arg(QLatin1String(colour)) +
               CardMarkup::escapeHtml(QString::fromUcs4(reinterpret_cast<const char32_t*>(&points[i + 1]), 1)) +
               QStringLiteral("</span>");
    }
    return out;
}

QString comparison(const QString& first, const QString& second)
{
    // The two lines differ in style: the first has a bottom margin and the second has none. The
    // result is compared as a whole string, so a change to one attribute of the real markup fails
    // all the rows.
    return QStringLiteral("<div style=\"font-size:26px;font-weight:bold;text-align:center;margin-bottom:10px;\">") +
           spans(first) + QStringLiteral("</div><div style=\"font-size:26px;font-weight:bold;text-align:center;\">") +
           spans(second) + QStringLiteral("</div>");
}

class TypedAnswer : public testing::TestWithParam<TypedAnswerCase>
{
};

TEST_P(TypedAnswer, MarksEachCharacterAndShowsTheCorrectAnswer)
{
    const TypedAnswerCase& c = GetParam();
    EXPECT_EQ(CardViewPage::compareTypedAnswer(u(c.typed), u(c.correct)), comparison(u(c.firstLine), u(c.secondLine)));
}

// In each row the second line is the whole correct answer in green. In the first line a typed
// character that matches is green and a wrong one red, while what is missing or surplus is grey:
// "ab" against "abc" adds a grey c from the answer, and "abcd" against "abc" ends in a grey d as
// typed. Letters that differ in case alone count as equal but keep the typed case.
INSTANTIATE_TEST_SUITE_P(Table, TypedAnswer,
                         testing::Values(TypedAnswerCase{"oneWrong", "abd", "abc", "gagbrd", "gagbgc"},
                                         TypedAnswerCase{"caseIgnored", "ABC", "abc", "gAgBgC", "gagbgc"},
                                         TypedAnswerCase{"tooShort", "ab", "abc", "gagbsc", "gagbgc"},
                                         TypedAnswerCase{"tooLong", "abcd", "abc", "gagbgcsd", "gagbgc"},
                                         TypedAnswerCase{"nothingTyped", "", "abc", "sasbsc", "gagbgc"},
                                         TypedAnswerCase{"markupTypedIsEscaped", "<b", "ab", "r<gb", "gagb"},
                                         TypedAnswerCase{"wideCharactersStayWhole", "😀x", "😀y", "g😀rx", "g😀gy"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TypedAnswerOnTheBack, ReplacesEveryInputOfItsFieldWithTheComparison)
{
    // This exact markup is both the map key and part of the page below, line breaks included, so
    // the two cannot drift apart.
    const QString input =
        u("<input\n  id=\"type_answer\"\n  style=\"font-size:20px;width:80%;padding:6px;margin:10px 0;\"\n/>\n");
    const QVariantMap typeList{{input, QVariantMap{{u("key"), u("answer")}, {u("value"), u("abc")}}}};
    // The input occurs twice, once in the repeated front and once after the answer rule, which is
    // why two comparisons are expected.
    const QString back =
        u("<div id=\"back\"><div id=\"front\">") + input + u("</div><hr id=answer>") + input + u("</div>");

    // A typed text that begins with a double quote is compared without any of its quotes.
    const QString compared = CardViewPage::applyTypedAnswers(back, typeList, {{u("answer"), u("\"ab\"d")}});
    EXPECT_FALSE(compared.contains(u("<input")));
    // Without its quotes the typed text is abd, so against abc the a and b are green and the d is
    // red.
    EXPECT_EQ(compared.count(comparison(u("gagbrd"), u("gagbgc"))), 2);

    // A page without the input gave an empty text: everything grey.
    EXPECT_TRUE(CardViewPage::applyTypedAnswers(back, typeList, {}).contains(comparison(u("sasbsc"), u("gagbgc"))));
    // The first character here is a letter, so the quotes further on are part of the answer and
    // stay.
    EXPECT_EQ(CardViewPage::normalizeTyped(u("a\"b\"")), u("a\"b\""));
}

TEST(TypedAnswerScript, LooksUpTheRawFieldNameInAnEscapedStringAndDecodesTheTexts)
{
    // The second field name holds a single quote, a backslash and a closing script tag, the three
    // things that could end the string or the script early.
    const QString script = CardViewPage::typedAnswersScript({u("answer"), u("it's \\ </script>")});
    EXPECT_TRUE(script.contains(u("'type_answer'")));
    EXPECT_TRUE(script.contains(u("'type_it\\'s \\\\ <\\/script>'"))) << script.toStdString();

    // Two texts for three fields: the list is filled up with empty strings to the number asked
    // for, so callers can index it by field.
    EXPECT_EQ(CardViewPage::typedAnswers(u("[\"abd\",\"\"]"), 3), (QStringList{u("abd"), u(""), u("")}));
    EXPECT_EQ(CardViewPage::typedAnswers(QVariant(), 2), (QStringList{u(""), u("")}));
}

TEST(PageTemplate, FillsEveryPlaceholderOnceWithoutReadingWhatComesIn)
{
    // The content itself contains "::style::", which must come out as it is. If inserted text were
    // searched again, the paragraph would read ".a{}" instead. The content placeholder stands
    // twice in the template and both places are filled.
    const QString page = CardViewPage::build(u("<style>::style2::</style><style>::style::</style>"
                                               "<body class=\"::class:: ::class2::\">::content::|::content::</body>"),
                                             {.style2 = u("S2"),
                                              .style = u(".a{}"),
                                              .cssClass = u("card card2"),
                                              .class2 = u("ck-back"),
                                              .content = u("<p>::style::</p>")});
    EXPECT_EQ(page, u("<style>S2</style><style>.a{}</style><body class=\"card card2 ck-back\">"
                      "<p>::style::</p>|<p>::style::</p></body>"));

    const Expected<QString>& packaged = CardViewPage::pageTemplate();
    // Has to stop the test on failure, because the checks below reach into the value.
    ASSERT_TRUE(packaged.ok());
    for (const char* placeholder : {"::style2::", "::style::", "::class::", "::class2::", "::content::"})
        EXPECT_TRUE(packaged->contains(u(placeholder))) << placeholder;
    EXPECT_TRUE(packaged->contains(u("HTML/card.css")));

    EXPECT_EQ(CardViewPage::sideClass(true, true), u("ck-front"));
    EXPECT_EQ(CardViewPage::sideClass(false, true), u("ck-back"));
    EXPECT_EQ(CardViewPage::sideClass(false, false), u("ck-front"));
}

class PageSpeechText : public testing::TestWithParam<PageSpeechCase>
{
};

TEST_P(PageSpeechText, DecodesAndPreparesThePageText)
{
    EXPECT_EQ(CardViewPage::speechText(GetParam().result), GetParam().text);
}

// In plain text the double space becomes a full stop and single spaces become commas, so "good
// day 你 好" turns into "good.day,你,好". A result that is one JSON string is decoded instead, and its
// spaces stay. The last row begins and ends with a quote but does not parse as one string, so it
// takes the plain text path and keeps its quotes.
INSTANTIATE_TEST_SUITE_P(
    Table, PageSpeechText,
    testing::Values(PageSpeechCase{"scriptFailed", QVariant(), std::nullopt},
                    PageSpeechCase{"emptyPage", QVariant(u("")), u("")},
                    PageSpeechCase{"plainText", QVariant(u("good  day 你 好")), u("good.day,你,好")},
                    PageSpeechCase{"jsonLiteral", QVariant(u(" \"a b\\n\\u4e2d\" ")), u("a b\n中")},
                    PageSpeechCase{"quotesButNoLiteral", QVariant(u("\"a\" or \"b\"")), u("\"a\",or,\"b\"")}),
    [](const auto& info) { return std::string(info.param.name); });

class PageScroll : public testing::TestWithParam<PageScrollCase>
{
};

TEST_P(PageScroll, MovesFiftyPixelsNeverAboveTheTop)
{
    EXPECT_EQ(CardViewPage::scrollTarget(GetParam().position, GetParam().down), GetParam().target);
}

// Going up, 30 - 50 would be -20 and stops at 0, while 120 - 50 gives 70. The position may arrive
// inside quotes: "120.5" is read as a number and gives 170.5. What is not a number, or no result
// at all, counts as position 0, so a step down ends at 50.
INSTANTIATE_TEST_SUITE_P(Table, PageScroll,
                         testing::Values(PageScrollCase{"upNearTheTop", u("30"), false, 0},
                                         PageScrollCase{"upFurtherDown", u("120"), false, 70},
                                         PageScrollCase{"upFromFifty", u("50"), false, 0},
                                         PageScrollCase{"downQuoted", u("\"120.5\""), true, 170.5},
                                         PageScrollCase{"notANumber", u("NaN"), true, 50},
                                         PageScrollCase{"noResult", QVariant(), true, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageScroll, ScriptTakesThePosition)
{
    EXPECT_EQ(CardViewPage::scrollScript(70), u("window.scrollTo(0, 70)"));
}

TEST(PageAudioSources, AreTheScriptsListOfTexts)
{
    // The space in the second name must survive, as the texts are list elements and not words.
    // Broken JSON and a missing result both give an empty list below.
    EXPECT_EQ(CardViewPage::audioSources(u("[\"a.mp3\",\"my b.mp3\"]")), (QStringList{u("a.mp3"), u("my b.mp3")}));
    EXPECT_TRUE(CardViewPage::audioSources(u("not json")).isEmpty());
    EXPECT_TRUE(CardViewPage::audioSources(QVariant()).isEmpty());
}

} // namespace
