// Where a page's content security policy is placed: the HTML parser must take it before anything the
// page itself controls, however the page tries to look like it already began its head.

#include "CardUrlScheme.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// One page and the part of it that has to stay in front of the policy; an empty before means that
// the policy goes first.
struct PlaceCase
{
    const char* name;
    const char* html;
    // What stays in front of the policy.
    const char* before;
};

// Names the case in a failure message, where GoogleTest would otherwise dump the bytes of its
// pointers.
void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class PolicyPlace : public testing::TestWithParam<PlaceCase>
{
};

TEST_P(PolicyPlace, ComesBeforeTheFirstThingThePageControls)
{
    const QByteArray html(GetParam().html);
    // policyPlace returns a byte offset. Cutting the page there and comparing the text in front
    // shows in a failure what was skipped, which a bare number would not.
    EXPECT_EQ(html.left(CardUrlScheme::policyPlace(html)), QByteArray(GetParam().before));
}

// Only a byte order mark, white space, comments and a doctype may be passed over; the first other
// thing fixes the place. In commentsAroundADoctype all of it up to <html> is skipped, while text,
// a script or an XML declaration at the start gives offset 0. Comments must end just where an HTML
// parser ends them: "<!-->" is already complete, and "--!>" closes one too. An unclosed comment
// swallows the whole page, so the policy lands at its end, where no markup is left to run.
INSTANTIATE_TEST_SUITE_P(
    Table, PolicyPlace,
    testing::Values(PlaceCase{"plainPage", "<html><head><title>t</title></head></html>", ""},
                    PlaceCase{"noHeadAtAll", "<p>text</p><script>1</script>", ""}, PlaceCase{"emptyDocument", "", ""},
                    PlaceCase{"byteOrderMarkStaysFirst", "\xEF\xBB\xBF<html><head>", "\xEF\xBB\xBF"},
                    PlaceCase{"whiteSpace", " \t\r\n\f<html>", " \t\r\n\f"},
                    PlaceCase{"doctypeInAnyCase", "<!DocType html>\n<html><head>", "<!DocType html>\n"},
                    PlaceCase{"doctypeEndsAtItsFirstBracketEvenInQuotes", "<!DOCTYPE html PUBLIC \"a>b\"><head>",
                              "<!DOCTYPE html PUBLIC \"a>"},
                    PlaceCase{"commentHoldingAHead", "<!-- <head> --><html><head><script>1</script>",
                              "<!-- <head> -->"},
                    PlaceCase{"commentsAroundADoctype", "<!--a--> <!DOCTYPE html><!--b-->\n<html>",
                              "<!--a--> <!DOCTYPE html><!--b-->\n"},
                    PlaceCase{"commentClosedByBang", "<!-- x --!><head>", "<!-- x --!>"},
                    PlaceCase{"emptyCommentsEndAtOnce", "<!--><!---><!----><p>", "<!--><!---><!---->"},
                    PlaceCase{"commentHoldingADoubleDash", "<!-- a -- b --><p>", "<!-- a -- b -->"},
                    PlaceCase{"commentsEndingInARunOfDashes", "<!-- a ---><!-- b ---!><p>", "<!-- a ---><!-- b ---!>"},
                    PlaceCase{"unclosedComment", "<!-- <head><script>1</script>", "<!-- <head><script>1</script>"},
                    PlaceCase{"scriptStringHoldingAHead", "<script>var s = '<head>';</script><head>", ""},
                    PlaceCase{"attributeHoldingAHead", "<html data-x=\"<head>\"><head>", ""},
                    PlaceCase{"processingInstructionIsTheDocumentsOwn", "<?xml version=\"1.0\"?><html><head>", ""},
                    PlaceCase{"bogusCommentStaysBehind", "<!-<head>", ""},
                    PlaceCase{"textBeforeAnything", "x<!-- -->", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PagePolicy, IsInsertedWholeAtItsPlaceAndNothingElseChanges)
{
    // Two false heads, one in a comment and one in a script string, stand around the real one. A
    // plain search for "<head>" would stop inside the comment, where the policy would have no
    // effect.
    const QByteArray html = "<!DOCTYPE html><!-- <head> --><html><head><script>var s = '<head>';</script>";
    const QByteArray element = CardUrlScheme::policyElement(QStringLiteral("default-src 'none'"));
    EXPECT_EQ(element, QByteArray("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'\">"));
    // The expected page is the skipped part, the element and the untouched rest joined together,
    // so a lost or doubled byte would show.
    EXPECT_EQ(CardUrlScheme::withPolicy(html, QStringLiteral("default-src 'none'")),
              "<!DOCTYPE html><!-- <head> -->" + element + "<html><head><script>var s = '<head>';</script>");
}

} // namespace
