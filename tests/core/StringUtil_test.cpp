/*
 * Tests the functions that reduce HTML to plain text or prepare text for speech, and the generator
 * that hides random stretches of a text behind clickable covers. The text functions run through
 * one table, with small wrappers giving them a common signature. Cloze output depends on a random
 * generator, so it is mostly checked by rules that must hold for each seed: the output is taken
 * apart into plain text and covers, and both are compared with the input and the limits on
 * covering.
 */
#include "QtPrinters.h"
#include "common/StringUtil.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Must match the generator's opening tag character for character, since covers are found by
// searching for it. If the two differed, the tags would be taken for plain text and the comparison
// with the input would fail.
const QString kCoverOpen =
    QStringLiteral("<span class=\"qz-cover-random\" onclick=\"if(this.style.color == 'inherit'){this.style.color = "
                   "'rgba(0, 0, 0, 0)';}else{this.style.color = 'inherit';}\" >");
const QString kCoverClose = QStringLiteral("</span>");

struct TextCase
{
    const char* name;
    // Returns a QVariant because some functions give a list of strings and others a single string;
    // one table can then hold both.
    std::function<QVariant(const QString&)> function;
    const char* input;
    QVariant expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

// Splits at opening block tags and at br, trims each piece and drops empty ones. Escaped tags such
// as "&lt;div&gt;" stay escaped.
QVariant segments(const QString& html)
{
    return StringUtil::extractTextSegments(html);
}
// Removes tags only: white space at the ends and entities are kept, except that "&nbsp;" becomes a
// space.
QVariant stripped(const QString& html)
{
    return StringUtil::removeHtmlTags(html);
}
// Puts one space where a block or break separates text and joins text across inline tags, so
// "wa<b>ter</b>" reads "water".
QVariant preview(const QString& html)
{
    return StringUtil::previewText(html);
}
// Replaces blanks by pauses: a single blank stays between two ASCII letters but becomes a comma
// beside a digit, a Chinese character or "é", and a run of two or more becomes one dot. Blanks at
// the ends, tabs, newlines and wide spaces are left alone.
QVariant speech(const QString& text)
{
    return StringUtil::processStringForTTS(text);
}
// Builds a QStringList so that the QVariant comparison meets the same held type as the result;
// text() does so for single strings.
QVariant list(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out.append(QString::fromUtf8(item));
    return out;
}
QVariant text(const char* value)
{
    return QString::fromUtf8(value);
}

class TextFunctions : public testing::TestWithParam<TextCase>
{
};

TEST_P(TextFunctions, GiveThePlainText)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(c.function(QString::fromUtf8(c.input)), c.expected);
}

// Several rows pin behaviour that is easy to change by accident. Segments break at "<pre>" and
// "<link>" because the names begin like "p" and "li", yet closing tags do not break. When
// stripping, a comment that spans lines ends at its first ">", so "a<!-- x>\ny -->b" leaves "a\ny
// -->b". The last argument turns each name into part of the test's name, so names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, TextFunctions,
    testing::Values(
        TextCase{"segmentsOfTwoDivs", segments, "<div>One</div><div> Two <b>x</b></div>", list({"One", "Two x"})},
        TextCase{"segmentsAtBrWithNbsp", segments, "a<br>b&nbsp;c", list({"a", "b c"})},
        TextCase{"segmentsKeepEscapedTags", segments, "&lt;div&gt;", list({"&lt;div&gt;"})},
        TextCase{"segmentsCommentAcrossLines", segments, "a<!-- x\ny -->b", list({"ab"})},
        TextCase{"segmentsScriptAnyCase", segments, "a<SCRIPT type=x>\nvar b;</script>c", list({"ac"})},
        TextCase{"segmentsBreakAtTagPrefix", segments, "a<pre>b<link rel=x>c<H3>d<LI>e",
                 list({"a", "b", "c", "d", "e"})},
        TextCase{"segmentsClosingTagsDoNotBreak", segments, "a</p>b</div>c<span>d</span>", list({"abcd"})},
        TextCase{"segmentsOtherTagsDoNotBreak", segments, "a<b>b</b><table>c", list({"abc"})},
        TextCase{"segmentsTrimUnicodeBlanks", segments, "<p>\u3000 a\t\u00a0</p><p> </p>", list({"a"})},
        TextCase{"segmentsOfNothing", segments, "", list({})},
        TextCase{"stripBoldAndNbsp", stripped, "a<b>b</b>&nbsp;c", text("ab c")},
        TextCase{"stripCommentOnOneLine", stripped, "a<!-- note -->b", text("ab")},
        TextCase{"stripCommentOverLinesCutAtFirstGt", stripped, "a<!-- x\ny -->b", text("ab")},
        TextCase{"stripCommentOverLinesWithGt", stripped, "a<!-- x>\ny -->b", text("a\ny -->b")},
        TextCase{"stripScriptWithContent", stripped, "a<Script>if (x < 1) y();</sCRIPT>b", text("ab")},
        TextCase{"stripTagOverLines", stripped, "a<span\nclass=x>b", text("ab")},
        TextCase{"stripNoTrimNoEntities", stripped, "  &lt;b&gt; &amp; \n", text("  &lt;b&gt; &amp; \n")},
        TextCase{"previewSeparatesLines", preview, "perro<div>gato</div><div>casa</div>", text("perro gato casa")},
        TextCase{"previewSeparatesBlocksAndBreaks", preview,
                 "<DIV>Guide</DIV><p class=x>1. What</p>a<br/>b<li>c</li><h2>d</h2>e", text("Guide 1. What a b c d e")},
        TextCase{"previewKeepsInlineTagsTogether", preview, "wa<b>ter</b><span>fall</span> <i>x</i>",
                 text("waterfall x")},
        TextCase{"previewTagNamesThatOnlyStartLikeBlocks", preview, "a<pre>b</pre><param>c<bdi>d</bdi>",
                 text("a b cd")},
        TextCase{"previewCollapsesWhiteSpaceAndNbsp", preview, "  a&nbsp;&nbsp;\n\tb  ", text("a b")},
        TextCase{"previewDropsCommentsAndScripts", preview, "a<!-- <div> --><script>x</script>b", text("ab")},
        TextCase{"speechKeepsSpaceBetweenLatinWords", speech, "hello world", text("hello world")},
        TextCase{"speechCommaBetweenChineseWords", speech, "你好 世界", text("你好,世界")},
        TextCase{"speechCommaBesideDigit", speech, "a 1", text("a,1")},
        TextCase{"speechRunBecomesDot", speech, "a  b", text("a.b")},
        TextCase{"speechLongRunBecomesOneDot", speech, "a     b", text("a.b")},
        TextCase{"speechKeepsBlanksAtEnds", speech, " a b ", text(" a b ")},
        TextCase{"speechLeavesOtherWhitespace", speech, "a\tb\nc\u3000d", text("a\tb\nc\u3000d")},
        TextCase{"speechNonAsciiLetterNeighbour", speech, "é b", text("é,b")}),
    [](const auto& info) { return std::string(info.param.name); });

// One cover of generateCloze's output: where it stands and what it covers.
struct Cover
{
    // An offset into the whole output, tags included, not into the plain text.
    qsizetype end; // just past its closing tag
    QString text;
};

// The output without its covers, and the covers.
std::pair<QString, QList<Cover>> parseCovers(const QString& out)
{
    QString plain;
    QList<Cover> covers;
    qsizetype i = 0;
    while (i < out.size()) {
        const qsizetype open = out.indexOf(kCoverOpen, i);
        // No further cover, so the rest is plain text; this also handles output without covers.
        if (open < 0) {
            plain += out.mid(i);
            break;
        }
        plain += out.mid(i, open - i);
        const qsizetype start = open + kCoverOpen.size();
        const qsizetype close = out.indexOf(kCoverClose, start);
        if (close < 0) {
            // Reports the failure but still returns what was gathered, so the caller's comparison
            // with the input runs as well.
            ADD_FAILURE() << "unclosed cover";
            break;
        }
        covers.append({close + kCoverClose.size(), out.mid(start, close - start)});
        // Covered text also goes back into the plain text. For "a", a cover over "b", then "c",
        // plain becomes "abc", which equals the input as long as the generator only inserts tags.
        plain += covers.last().text;
        i = close + kCoverClose.size();
    }
    return {plain, covers};
}

// Runs 7 inputs with 300 seeds each, 2100 outputs in all. The inputs mix Latin and Chinese text,
// circled numbers, digits, punctuation, characters outside the basic plane and texts of one or two
// letters.
TEST(GenerateCloze, CoversOnlyWhatMayBeCoveredAndKeepsTheText)
{
    const QStringList inputs = {
        QStringLiteral("The quick brown fox jumps over the lazy dog"),
        QStringLiteral("床前明月光，疑是地上霜。举头望明月、低头思故乡！"),
        QStringLiteral("①第一步②第二步③第三步⑩最后"),
        QStringLiteral("Version 2.10; call 555-0199? yes!\nnext line"),
        QStringLiteral("emoji 😀😁 and 𠀀𠀁𠀂 ext-B 😀"),
        QStringLiteral("a"),
        QStringLiteral("ab"),
    };
    const QString never = QStringLiteral("，。、,.！？?!；;\n0123456789");
    int covers = 0;
    for (const QString& input : inputs) {
        for (quint32 seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE(testing::Message() << input.toStdString() << " seed " << seed);
            // A new generator for each run lets a failure be repeated from the seed in the trace
            // alone.
            QRandomGenerator random(seed);
            const QString out = StringUtil::generateCloze(input, random);
            const auto [plain, found] = parseCovers(out);
            ASSERT_EQ(plain, input);
            covers += int(found.size());
            for (const Cover& cover : found) {
                ASSERT_FALSE(cover.text.isEmpty());
                for (const QChar c : cover.text)
                    ASSERT_FALSE(never.contains(c)) << "covers " << QString(c).toStdString();
                // The range is ① to ⑩. Only the last character is tested, because a cover may
                // begin with a circled number.
                const char16_t last = cover.text.back().unicode();
                ASSERT_FALSE(last >= 0x2460 && last <= 0x2469) << "ends in a circled number";
                // QString holds UTF-16, so "😀" is two units. A cover that starts on the second or
                // ends on the first would put a tag inside the character and break it.
                ASSERT_FALSE(cover.text.front().isLowSurrogate()) << "starts inside a surrogate pair";
                ASSERT_FALSE(cover.text.back().isHighSurrogate()) << "ends inside a surrogate pair";
                // Two covers may not touch: at least one uncovered character has to follow each,
                // unless the cover ends the output.
                if (cover.end < out.size()) {
                    ASSERT_FALSE(out.mid(cover.end).startsWith(kCoverOpen)) << "no plain char after a cover";
                }
            }
        }
    }
    EXPECT_GT(covers, 1000); // the properties were exercised, not vacuous
}

// Empty text and text made only of digits, punctuation and newlines must come back unchanged,
// without an empty cover.
TEST(GenerateCloze, LeavesTextThatCannotBeCovered)
{
    const QStringList inputs = {QString(), QStringLiteral("，。、,.！？?!；;\n0123456789"), QStringLiteral("12\n34")};
    for (const QString& input : inputs) {
        for (quint32 seed = 1; seed <= 50; ++seed) {
            QRandomGenerator random(seed);
            EXPECT_EQ(StringUtil::generateCloze(input, random), input);
        }
    }
}

// Being random, this need not happen for a given seed; one hit among 300 is enough, and the loop
// stops there. It guards against banning circled numbers from covers altogether.
TEST(GenerateCloze, MayCoverAStretchThatStartsWithACircledNumber)
{
    bool coveredStart = false;
    for (quint32 seed = 1; seed <= 300 && !coveredStart; ++seed) {
        QRandomGenerator random(seed);
        for (const Cover& cover : parseCovers(StringUtil::generateCloze(QStringLiteral("①ab"), random)).second)
            coveredStart = coveredStart || cover.text.startsWith(QStringLiteral("①"));
    }
    EXPECT_TRUE(coveredStart);
}

TEST(GenerateCloze, SameSeedSameCovers)
{
    const QString input = QStringLiteral("spaced repetition works");
    // Two generators with equal seeds, since one used twice could already have moved on by the
    // second call.
    QRandomGenerator a(7), b(7);
    EXPECT_EQ(StringUtil::generateCloze(input, a), StringUtil::generateCloze(input, b));
}

} // namespace
