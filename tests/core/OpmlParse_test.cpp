// Reading outline files into a tree of titles, and the refusal of hostile or broken files without a
// request to anywhere.

#include "CpuTime.h"
#include "FakeService.h"
#include "QtPrinters.h"
#include "service/import/OpmlOutline.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/resource.h>
#endif

namespace {

// "R(A(a1,a2),B)": titles with their children in brackets.
QString outlineShape(const OpmlOutline::Nodes& nodes)
{
    // A leaf is written bare and only a node with children gets brackets, so the text shows both
    // order and nesting and one string comparison checks the whole tree.
    QStringList parts;
    for (const OpmlOutline::Node& node : nodes)
        parts.append(node.children.empty() ? node.title : node.title + u'(' + outlineShape(node.children) + u')');
    return parts.join(u',');
}

// The prolog lands between the XML declaration and the root element, because a DOCTYPE has to come
// before the root.
QByteArray opmlBody(const QByteArray& outlines, const QByteArray& prolog = {})
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + prolog +
           "<opml version=\"2.0\"><head><title>t</title></head><body>" + outlines + "</body></opml>";
}

// Each entity names the one before it ten times, so l9 stands for 10^9 copies of "ha", about 2 GB
// of text, declared in less than a kilobyte.
QByteArray billionLaughs()
{
    QByteArray dtd = "<!DOCTYPE opml [<!ENTITY l0 \"ha\">";
    for (int i = 1; i < 10; ++i)
        dtd += QByteArray("<!ENTITY l") + QByteArray::number(i) + " \"" +
               QByteArray("&l").append(QByteArray::number(i - 1)).append(';').repeated(10) + "\">";
    dtd += "]>";
    return opmlBody("<outline text=\"&l9;\"/>", dtd);
}

// One entity of 4 000 characters (under the reader's own limit for one entity) referenced 200 000 times.
QByteArray wideExpansion()
{
    // The file is only about 600 KB, as "&w;" takes three bytes, but fully expanded it would be
    // 4000 * 200000 = 800 million characters. No entity refers to another here, so a limit on
    // nesting alone would not catch it.
    const QByteArray dtd = "<!DOCTYPE opml [<!ENTITY w \"" + QByteArray(4000, 'w') + "\">]>";
    return opmlBody("<outline text=\"R\">" + QByteArray("&w;").repeated(200000) + "</outline>", dtd);
}

// Builds one chain of nested outlines, each with a single child, so `levels` is also the depth of
// the document.
QByteArray deepNesting(int levels)
{
    return opmlBody(QByteArray("<outline text=\"n\">").repeated(levels) + QByteArray("</outline>").repeated(levels));
}

struct OpmlCase
{
    const char* name;
    // `%PORT%` stands for the fake service's port.
    QByteArray file;
    // The tree read, or "" when the file is refused with `notice`.
    const char* shape;
    // Stays empty for the cases that are read, since it is compared only when the file is refused.
    const char* notice = "";
    // The size limit handed to readFile; a case lowers it so that a small file can exceed it.
    qint64 maxBytes = OpmlOutline::kMaxFileBytes;
};

void PrintTo(const OpmlCase& c, std::ostream* os)
{
    *os << c.name;
}

// gtest makes a new fixture for each case, so the request count starts at zero and no outline file
// is left over from the case before.
class OpmlParse : public testing::TestWithParam<OpmlCase>
{
protected:
    FakeService peer;
    QTemporaryDir folder;
};

TEST_P(OpmlParse, ReadsTheTreeOrRefusesTheFileWithoutFetchingAnything)
{
    const OpmlCase& c = GetParam();
    QByteArray bytes = c.file;
    // The table is built before any fixture exists, so the port can only be filled in here. Files
    // without the placeholder pass through unchanged.
    bytes.replace("%PORT%", QByteArray::number(peer.port()));
    const QString path = folder.filePath(QStringLiteral("outline.opml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

#ifdef __linux__
    // On Linux ru_maxrss is the peak of the whole process so far, in kilobytes. It never falls, so
    // the difference taken later is how far this read pushed the peak up.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
#endif
    const long long cpuBefore = CpuTime::threadMs();
    const Expected<OpmlOutline::Nodes> read = OpmlOutline::readFile(path, c.maxBytes);
    // An empty shape selects the refusal branch, so a case cannot expect a tree without nodes.
    if (*c.shape) {
        ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
        EXPECT_EQ(outlineShape(*read), QString::fromUtf8(c.shape));
    } else {
        // The streamed text is evaluated only when the assertion fails, that is when a tree was
        // read after all, so *read is valid there. It is cut to 200 characters because an expanded
        // entity could be huge.
        ASSERT_FALSE(read.ok()) << outlineShape(*read).left(200).toStdString();
        EXPECT_EQ(OpmlOutline::noticeFor(read.error()), QString::fromUtf8(c.notice));
    }
    // Refused at the declaration, long before an expansion could take memory or time (CPU time: a busy
    // machine does not stretch it).
    EXPECT_LT(CpuTime::threadMs() - cpuBefore, 3000);
#ifdef __linux__
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 200 * 1024) << "peak memory grew by more than 200 MB";
#endif
    // The addresses in the table point at this peer, so a fetch of a DTD, an entity or a feed
    // would raise its count.
    EXPECT_EQ(peer.requestCount(), 0u) << "nothing is fetched for a DTD or an entity";
}

const char* const kBad = OpmlOutline::kBadContentText;

// SameTitleSiblingsMergedRecursively shows the merge order: the second T joins the first one,
// ahead of U. Its b is new and goes after a, while its own a joins the existing a, whose children
// become x and y. A title attribute wins over text, and a node with neither is called Untitled.
// OverTheCap holds 2000 characters against a limit of 1024 bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, OpmlParse,
    testing::Values(
        OpmlCase{"NodesInDocumentOrder",
                 opmlBody("<outline text=\"R\"><outline text=\"A\"><outline text=\"a1\"/><outline text=\"a2\"/>"
                          "</outline><outline text=\"B\"/></outline>"),
                 "R(A(a1,a2),B)"},
        OpmlCase{"TitleThenTextThenUntitled",
                 opmlBody("<outline title=\"T\" text=\"X\"/><outline text=\"X\"/><outline type=\"note\"/>"),
                 "T,X,Untitled"},
        OpmlCase{"SameTitleSiblingsMergedRecursively",
                 opmlBody("<outline text=\"T\"><outline text=\"a\"><outline text=\"x\"/></outline></outline>"
                          "<outline text=\"U\"/>"
                          "<outline text=\"T\"><outline text=\"b\"/><outline text=\"a\"><outline text=\"y\"/>"
                          "</outline></outline>"),
                 "T(a(x,y),b),U"},
        OpmlCase{"FeedEntriesArePlainNodes",
                 opmlBody("<outline text=\"Feeds\"><outline text=\"News\" type=\"rss\" "
                          "xmlUrl=\"http://127.0.0.1:%PORT%/feed\"/></outline>"),
                 "Feeds(News)"},
        OpmlCase{"OnlyTheFirstBodyAndOnlyDirectOutlines",
                 "<opml><head><outline text=\"head\"/></head><body><outline text=\"R\"><note><outline "
                 "text=\"hidden\"/></note><outline text=\"A\"/></outline></body><body><outline text=\"S\"/>"
                 "</body></opml>",
                 "R(A)"},
        OpmlCase{"ExternalDtdNamedOnlyIsNotFetched",
                 opmlBody("<outline text=\"R\"/>", "<!DOCTYPE opml SYSTEM \"http://127.0.0.1:%PORT%/opml.dtd\">"), "R"},
        OpmlCase{"NestedEntities", billionLaughs(), "", kBad},
        OpmlCase{"OneEntityReferencedOftenRefusedAtTheDtd", wideExpansion(), "", kBad},
        OpmlCase{"ExternalEntityInAnAttribute",
                 opmlBody("<outline text=\"&x;\"/>", "<!DOCTYPE opml [<!ENTITY x SYSTEM "
                                                     "\"http://127.0.0.1:%PORT%/x\">]>"),
                 "", kBad},
        OpmlCase{"ExternalEntityInContent",
                 opmlBody("<outline text=\"R\">&x;</outline>", "<!DOCTYPE opml [<!ENTITY x SYSTEM "
                                                               "\"http://127.0.0.1:%PORT%/x\">]>"),
                 "", kBad},
        OpmlCase{"ParameterEntityToAPeer",
                 opmlBody("<outline text=\"R\"/>",
                          "<!DOCTYPE opml [<!ENTITY % p SYSTEM \"http://127.0.0.1:%PORT%/p.dtd\"> %p;]>"),
                 "", kBad},
        OpmlCase{"NotUtf8", opmlBody("<outline text=\"caf\xE9\"/>"), "", kBad},
        OpmlCase{"NotXml", "R\n  A\n  B\n", "", kBad},
        OpmlCase{"Unclosed", "<opml><body><outline text=\"R\">", "", kBad},
        OpmlCase{"NoBody", "<opml><head><title>t</title></head></opml>", "", kBad},
        OpmlCase{"EmptyBody", opmlBody(""), "", kBad},
        OpmlCase{"OverTheCap", opmlBody("<outline text=\"" + QByteArray(2000, 'x') + "\"/>"), "",
                 OpmlOutline::kTooLargeText, 1024}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpmlParseDepth, DeepNestingIsReadWithoutBuildingTheLevelsNoImportUses)
{
    // Text is parsed directly, so the file size limit plays no part. The 100000 levels are
    // accepted and the tree stops at kKeptLevels: the deeper ones are dropped, not treated as an
    // error. Code that recursed once per level of the input could run out of stack here.
    const Expected<OpmlOutline::Nodes> read = OpmlOutline::parseOpml(QString::fromLatin1(deepNesting(100000)));
    ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
    EXPECT_EQ(OpmlOutline::depthOf(*read), OpmlOutline::kKeptLevels);
}

} // namespace
