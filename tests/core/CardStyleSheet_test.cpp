/*
 * Checks the CSS text that defautCss builds from the stored display preferences. Each table row
 * names the preferences to store and the rule expected from them; the test writes just those that
 * are set, then compares the whole string, blanks and line breaks included. The preferences come
 * from the TempHome fixture and are written before the rule is built, since the call reads them at
 * that moment. A separate test covers the call without a preferences object.
 */
#include "QtPrinters.h"
#include "TempHome.h"
#include "service/CardStyleSheet.h"

#include <optional>

namespace {

// An empty optional or a null pointer means that the preference is never stored, which is
// different from storing an empty string.
struct CssCase
{
    const char* name;
    std::optional<double> fontSize;
    const char* align;
    const char* background;
    const char* layout;
    const char* expected;
};

// GoogleTest finds this by argument type, so it has to stay in the same namespace as the struct.
void PrintTo(const CssCase& c, std::ostream* os)
{
    *os << c.name;
}

// TempHome already brings the test base class, so the parameter is added through the interface
// alone; TestWithParam would add a second base.
class DefautCss : public TempHome, public testing::WithParamInterface<CssCase>
{
};

TEST_P(DefautCss, BuildsTheCardRuleFromTheDisplayPreferences)
{
    const CssCase& c = GetParam();
    Preferences& prefs = preferences();
    // A failed ASSERT returns from this lambda only, and the test goes on to the comparison.
    const auto store = [&](const char* key, const char* value) {
        if (value) {
            ASSERT_TRUE(prefs.setString(QString::fromLatin1(key), QString::fromUtf8(value)).ok());
        }
    };
    if (c.fontSize) {
        ASSERT_TRUE(prefs.setDouble(QStringLiteral("settingFontSize"), *c.fontSize).ok());
    }
    store("settingAlignStr", c.align);
    store("settingBackColorStr", c.background);
    store("settingLayoutStr", c.layout);
    EXPECT_EQ(CardStyleSheet::defautCss(&prefs), QString::fromUtf8(c.expected));
}

// The declarations keep one order: font size, alignment, background, layout. Black adds an
// inverting filter, while #FFF8E1 is passed on alone. Top and center have their own alignment and
// bottom gives flex-end. A size of 16 is written as 16.0px.
INSTANTIATE_TEST_SUITE_P(
    Table, DefautCss,
    testing::Values(
        CssCase{"allUnset", std::nullopt, nullptr, nullptr, nullptr, ".card { \n } "},
        CssCase{"everythingSet", 18.5, "center", "#000000", "top",
                ".card { \n font-size: 18.5px; \n text-align: center;  \n background-color: #000000; \n"
                " filter: invert(1);\n display:flex;\n align-items: flex-start;\n min-height:100vh;\n } "},
        CssCase{"wholeFontSizeKeepsItsDecimal", 16.0, nullptr, nullptr, nullptr, ".card { \n font-size: 16.0px; \n } "},
        CssCase{"otherColourAsGiven", std::nullopt, nullptr, "#FFF8E1", nullptr,
                ".card { \n background-color: #FFF8E1; \n } "},
        CssCase{"layoutCenter", std::nullopt, nullptr, nullptr, "center",
                ".card { \n display:flex;\n align-items: center;\n min-height:100vh;\n } "},
        CssCase{"anyOtherLayoutIsBottom", std::nullopt, "left", nullptr, "bottom",
                ".card { \n text-align: left;  \n display:flex;\n align-items: flex-end;\n min-height:100vh;\n } "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DefautCssWithoutPreferences, IsTheEmptyRule)
{
    // A null pointer is accepted and gives the same text as preferences with nothing set.
    EXPECT_EQ(CardStyleSheet::defautCss(nullptr), QStringLiteral(".card { \n } "));
}

} // namespace
