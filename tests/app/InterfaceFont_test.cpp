// The interface font draws each language's text, punctuation included, from that language's own families:
// a CJK family draws curly quotes, apostrophes and ellipses full-width.

#include "Utf8.h"
#include "notifier/ThemeState.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// The group a glyph's font family must belong to. OwnScript only rules out the CJK families; it
// does not ask for a particular one.
enum class Families { OwnScript, Chinese, Japanese, Korean };

struct GlyphCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    const char* language;
    const char* text;
    Families families;
};

// GoogleTest finds this overload through the argument's type and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const GlyphCase& c, std::ostream* os)
{
    *os << c.name;
}

// Works on parts of the family name, so any regional variant of these fonts counts.
bool isCjk(const QString& family)
{
    return family.contains(QLatin1String("CJK")) || family.contains(QLatin1String("Source Han")) ||
           family.contains(QLatin1String("WenQuanYi"));
}

// Kanji such as 直 and 骨 take other shapes in a Chinese family.
bool isJapanese(const QString& family)
{
    // The leading space ties the match to a region suffix: "Noto Sans CJK JP" passes, while "Noto
    // Sans CJK SC" does not, although isCjk() accepts both.
    return family.endsWith(QLatin1String(" JP")) || family.contains(QLatin1String("Yu Gothic")) ||
           family.contains(QLatin1String("Meiryo"));
}

bool isKorean(const QString& family)
{
    return family.endsWith(QLatin1String(" KR")) || family.contains(QLatin1String("Malgun")) ||
           family.contains(QLatin1String("Gothic Neo"));
}

class InterfaceFont : public testing::TestWithParam<GlyphCase>
{
};

// Lays the whole text out once with the language's interface font, then asks the layout which font
// each character's glyphs really came from, after any fallback.
TEST_P(InterfaceFont, DrawsEveryCharacterFromTheLanguagesOwnFamilies)
{
    const GlyphCase& c = GetParam();
    const QString text = u(c.text);
    QTextLayout layout(text, ThemeState::themeFont(QString::fromLatin1(c.language)));
    layout.beginLayout();
    // Only one line is created, so it is made wide enough to hold the whole text; characters left
    // over would belong to no line and have no glyphs to inspect.
    layout.createLine().setLineWidth(100000);
    layout.endLayout();
    // One character at a time, so that a run of mixed families cannot hide a stray glyph.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Spaces say nothing about the look of the text, and a low surrogate is the second half of
        // a character already examined at its first half.
        if (text.at(i).isSpace() || text.at(i).isLowSurrogate()) continue;
        for (const QGlyphRun& run : layout.glyphRuns(int(i), 1)) {
            const QString family = run.rawFont().familyName();
            // Names the character in a failure: the French apostrophe appears as U+2019, padded to
            // four hexadecimal digits.
            SCOPED_TRACE(QStringLiteral("%1 (U+%2) from %3")
                             .arg(text.at(i))
                             .arg(text.at(i).unicode(), 4, 16, QLatin1Char('0'))
                             .arg(family)
                             .toStdString());
            switch (c.families) {
            case Families::OwnScript:
                EXPECT_FALSE(isCjk(family));
                break;
            case Families::Chinese:
                EXPECT_TRUE(isCjk(family));
                break;
            case Families::Japanese:
                EXPECT_TRUE(isJapanese(family));
                break;
            case Families::Korean:
                EXPECT_TRUE(isKorean(family));
                break;
            }
        }
    }
}

// The lambda turns each case's name into the test's suffix, so a single language can be picked
// with a filter such as *frenchApostrophes.
INSTANTIATE_TEST_SUITE_P(
    Table, InterfaceFont,
    testing::Values(GlyphCase{"frenchApostrophes", "fr", "J’ai lu aujourd’hui « l’Historique d’étude »…",
                              Families::OwnScript},
                    GlyphCase{"germanQuotes", "de", "„Lernverlauf“ – heute ‚gelernt‘…", Families::OwnScript},
                    GlyphCase{"englishQuotes", "en", "“Study history” — it’s done…", Families::OwnScript},
                    GlyphCase{"russianDashes", "ru", "«Журнал» — сегодня…", Families::OwnScript},
                    GlyphCase{"arabicQuotes", "ar", "“سجل الدراسة” — اليوم…", Families::OwnScript},
                    GlyphCase{"thaiQuotes", "th", "“ประวัติการเรียน” — วันนี้…", Families::OwnScript},
                    GlyphCase{"chineseQuotes", "zh", "他说：“今天学完了……”", Families::Chinese},
                    GlyphCase{"japaneseQuotes", "ja", "「今日の学習」“完了”…", Families::Japanese},
                    GlyphCase{"japaneseKanji", "ja", "直線と骨格", Families::Japanese},
                    GlyphCase{"koreanText", "ko", "“오늘의 학습” 완료…", Families::Korean}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
