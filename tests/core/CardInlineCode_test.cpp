// The inline code a card page's HTML carries, read as the browser's parser reads it: what it reads is
// what the page's policy lets run, by hash.

#include "QtPrinters.h"
#include "Utf8.h"
#include "service/CardInlineCode.h"

#include <gtest/gtest.h>

namespace {

// One page and what must be found in it. Both lists are compared whole, so the order in the
// document and the number of finds count as well as the text.
struct InlineCase
{
    const char* name;
    const char* html;
    QStringList scripts;
    QStringList handlers;
};

// Has to stay in the same namespace as InlineCase, which is where gtest's lookup by argument type
// searches.
void PrintTo(const InlineCase& c, std::ostream* os)
{
    *os << c.name;
}

class CardInlineCodeRead : public testing::TestWithParam<InlineCase>
{
};

TEST_P(CardInlineCodeRead, FindsTheScriptsAndHandlersTheParserRuns)
{
    // The text must match to the character, since a hash of anything else would not fit what the
    // browser runs. That is why "a\r\nb\rc" is expected as "a\nb\nc": an HTML parser normalises
    // line ends before it sees a script.
    const CardInlineCode::Code code = CardInlineCode::read(u(GetParam().html));
    EXPECT_EQ(code.scripts, GetParam().scripts);
    // Handlers are expected after character references are decoded, including "&amp" without its
    // semicolon. An attribute that merely contains "onclick", such as data-onclick, and a bare
    // "on" are not handlers.
    EXPECT_EQ(code.handlers, GetParam().handlers);
}

// The last row goes through two rounds: the srcdoc value is decoded to markup first, then read as
// a document of its own, which yields the script inner("x") and the handler b(). The row with
// "</scripts>" shows that an end tag needs the full name and nothing more, so the script runs on
// to the real end tag.
INSTANTIATE_TEST_SUITE_P(
    Table, CardInlineCodeRead,
    testing::Values(
        InlineCase{"scriptsWithAndWithoutAttributes",
                   "<p>a</p><script>go(1)</script><SCRIPT type=\"text/javascript\">go(2)</SCRIPT >",
                   {u("go(1)"), u("go(2)")},
                   {}},
        InlineCase{"lineEndsAsTheParserSeesThem", "<script>a\r\nb\rc</script>", {u("a\nb\nc")}, {}},
        InlineCase{"anEndTagMustEndTheName", "<script>x = '</scripts>';</script>", {u("x = '</scripts>';")}, {}},
        InlineCase{"noScriptInACommentOrATextElement",
                   "<!-- <script>no()</script> --><textarea><script>no()</textarea><title><script></title>"
                   "<script>yes()</script>",
                   {u("yes()")},
                   {}},
        InlineCase{"handlersQuotedUnquotedAndInCapitals",
                   "<b onclick=\"a()\" ONMOUSEOVER='b()' onblur=c() title=\"x\">t</b>",
                   {},
                   {u("a()"), u("b()"), u("c()")}},
        InlineCase{"referencesInHandlersDecoded",
                   "<i onclick=\"say(&quot;hi&quot;) &amp;&amp; say(&#39;a&#x27;) &amp stop()\">",
                   {},
                   {u("say(\"hi\") && say('a') & stop()")}},
        InlineCase{"attributesThatOnlyMentionHandlers",
                   "<a data-onclick=\"x()\" title=\"onclick=bad()\" on=\"y\">onclick=\"z()\"</a>",
                   {},
                   {}},
        InlineCase{"aScriptLeftOpenRunsToTheEnd", "<script>tail()", {u("tail()")}, {}},
        InlineCase{"aFramesInlineDocument",
                   "<iframe srcdoc=\"&lt;script>inner(&quot;x&quot;)&lt;/script>&lt;b onclick='b()'>\"></iframe>",
                   {u("inner(\"x\")")},
                   {u("b()")}}),
    [](const auto& info) { return std::string(info.param.name); });

// The single quotes and the "sha256-" prefix belong to the expected value, as a content security
// policy writes a hash source in that form.
TEST(CardInlineCode, NamesCodeByTheSha256OfItsUtf8)
{
    EXPECT_EQ(CardInlineCode::hashSource(QString()), u("'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='"));
    // Guards the conversion to bytes: an encoding that lost the accent would give both texts one
    // hash.
    EXPECT_NE(CardInlineCode::hashSource(u("é")), CardInlineCode::hashSource(u("e")));
}

} // namespace
