// What card pages may send through their channels, and which files they may reach.

#include "QtPrinters.h"
#include "Utf8.h"
#include "service/CardChannelMessages.h"
#include "service/CardFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Table rows live outside the unnamed namespace so that their printer is found.
struct CardFileCase
{
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // nothing but letters, digits and underscores, as gtest asks of parameter names.
    const char* name;
    const char* file;
    const char* path; // nullptr: refused
};

// gtest looks this up by the type of its argument when it prints a parameter. Without it a failing
// row would be shown as the raw bytes of the struct.
void PrintTo(const CardFileCase& c, std::ostream* os)
{
    *os << c.name;
}

// The payload is a pattern, not a finished message: %1 stands where the key name goes, so that one
// row can be run against two readers that look for different keys.
struct ChannelWordCase
{
    const char* name;
    const char* payload;
    const char* word; // nullptr: refused
};

void PrintTo(const ChannelWordCase& c, std::ostream* os)
{
    *os << c.name;
}

namespace {

namespace M = CardChannelMessages;

// Nothing here creates this folder. The table still expects paths beneath it, so resolving a name
// must not depend on the file being there.
const QString kRoot = QStringLiteral("/home/u/support");

class CardFileNames : public testing::TestWithParam<CardFileCase>
{
};

// The rows fix the rule by example. A bare name lands in the root and a name under HTML/ lands in
// that folder. Refused are another folder, a "." or ".." part, an empty part as in
// "HTML//card.css", an absolute path, a backslash, a drive prefix and the empty name.
// "HTML/../../x" shows that starting with the permitted folder is not enough.
TEST_P(CardFileNames, StayInTheMediaFolderOrTheBundleFolder)
{
    const std::optional<QString> resolved = CardFiles::resolve(kRoot, u(GetParam().file));
    // A refused row is compared with nullopt itself, so an empty path returned in place of a
    // refusal would fail.
    if (GetParam().path)
        EXPECT_EQ(resolved, u(GetParam().path));
    else
        EXPECT_EQ(resolved, std::nullopt);
}

// Works on real files, because a link cannot be judged by its name: "out.png" has the same form as
// the accepted media names in the table, yet its target lies in another temporary folder.
TEST(CardFileLinks, OnlyFilesThatReallyLieInsideTheFolderAreServed)
{
    QTemporaryDir outside;
    QTemporaryDir folder;
    ASSERT_TRUE(outside.isValid() && folder.isValid());
    const QString secret = outside.filePath(u("secret.txt"));
    const QString inside = folder.filePath(u("cat.png"));
    for (const QString& path : {secret, inside}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // The folder has to exist before the link to out.css can be made in it.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u("HTML")));
    ASSERT_TRUE(QFile::link(secret, folder.filePath(u("out.png"))));
    ASSERT_TRUE(QFile::link(secret, folder.filePath(u("HTML/out.css"))));
    // A link as such is no reason to refuse. This one ends at cat.png in the same folder and has
    // to be served.
    ASSERT_TRUE(QFile::link(inside, folder.filePath(u("alias.png"))));
    const struct
    {
        const char* name;
        bool served;
    } cases[] = {
        {"out.png", false}, {"HTML/out.css", false}, {"alias.png", true}, {"cat.png", true}, {"missing.png", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Just the presence of a path is checked, not its text. "missing.png" counts as served
        // since resolve says where a file would be; a name with no file behind it still gets a
        // path.
        EXPECT_EQ(CardFiles::resolve(folder.path(), u(c.name)).has_value(), c.served);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CardFileNames,
                         testing::Values(CardFileCase{"mediaFile", "cat 1.png", "/home/u/support/cat 1.png"},
                                         CardFileCase{"bundleFile", "HTML/card.css", "/home/u/support/HTML/card.css"},
                                         CardFileCase{"parent", "../secret.txt", nullptr},
                                         CardFileCase{"parentInBundle", "HTML/../../x", nullptr},
                                         CardFileCase{"dotPart", "./cat.png", nullptr},
                                         CardFileCase{"emptyPart", "HTML//card.css", nullptr},
                                         CardFileCase{"absolute", "/etc/passwd", nullptr},
                                         CardFileCase{"backslash", "..\\secret.txt", nullptr},
                                         CardFileCase{"drive", "C:secret.txt", nullptr},
                                         CardFileCase{"otherFolder", "backup/1.anki2", nullptr},
                                         CardFileCase{"empty", "", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// The channel hands over a QVariant, so the type has to be checked as well as the content. An
// empty string is valid text and comes back as an empty string, which is different from the
// nullopt of a refusal.
TEST(CardChannelMessages, AlertTakesAnyTextButOnlyText)
{
    EXPECT_EQ(M::alertText(u("保存成功")), u("保存成功"));
    EXPECT_EQ(M::alertText(u("")), u(""));
    // A QVariant converts a number to text readily, so this fails if the reader relies on
    // toString() without looking at the type.
    EXPECT_EQ(M::alertText(QVariant(42)), std::nullopt);
    EXPECT_EQ(M::alertText(QVariant(QVariantMap{{u("a"), 1}})), std::nullopt);
    // One character over the limit. The text is refused whole, not cut down to the permitted
    // length.
    EXPECT_EQ(M::alertText(QString(M::kMaxTextLength + 1, QLatin1Char('x'))), std::nullopt);
}

class WordMessages : public testing::TestWithParam<ChannelWordCase>
{
};

// Both readers must give the same answer for the same form of message; they differ in the key
// alone. A word of blanks, a number, a list and text that is not JSON are refused, while the inner
// blank of "apple pie" is kept.
TEST_P(WordMessages, NeedAnObjectWithAWord)
{
    const QString payload = u(GetParam().payload);
    const std::optional<QString> expected = GetParam().word ? std::optional<QString>(u(GetParam().word)) : std::nullopt;
    // The key is filled in here. In the "otherKey" row "word%1" becomes "wordplayWordId", and
    // "wordwordId" on the next line, so a reader that matched part of a key would fail.
    EXPECT_EQ(M::playWord(payload.arg(u("playWordId"))), expected);
    EXPECT_EQ(M::checkWord(payload.arg(u("wordId"))), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, WordMessages,
                         testing::Values(ChannelWordCase{"word", "{\"%1\": \"apple pie\"}", "apple pie"},
                                         ChannelWordCase{"number", "{\"%1\": 7}", nullptr},
                                         ChannelWordCase{"blank", "{\"%1\": \"  \"}", nullptr},
                                         ChannelWordCase{"otherKey", "{\"word%1\": \"apple\"}", nullptr},
                                         ChannelWordCase{"list", "[\"%1\"]", nullptr},
                                         ChannelWordCase{"notJson", "%1 apple", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CardChannelMessages, ImagesAreBareNamesInTheUserFolderOrWebAddresses)
{
    // Local names arrive percent-encoded. "my%20b.png" is decoded to "my b.png" and then put below
    // the root, in the list and in the current picture alike.
    const auto click = M::imageClick(u("{\"all\":[\"a.png\",\"my%20b.png\"],\"current\":\"my%20b.png\"}"), kRoot);
    ASSERT_TRUE(click);
    EXPECT_EQ(click->all, (QStringList{u("/home/u/support/a.png"), u("/home/u/support/my b.png")}));
    EXPECT_EQ(click->current, u("/home/u/support/my b.png"));

    // Web pictures stay addresses, loaded from the network.
    const auto web = M::imageClick(
        u("{\"all\":[\"https://img.test/a%20b.png\",\"a.png\"],\"current\":\"HTTP://img.test/c.png\"}"), kRoot);
    ASSERT_TRUE(web);
    // One list may mix both kinds: the web address keeps its %20 as sent, while the bare name is
    // turned into a path.
    EXPECT_EQ(web->all, (QStringList{u("https://img.test/a%20b.png"), u("/home/u/support/a.png")}));
    // The scheme is recognised in capitals too, and the address is handed on unchanged. The
    // current picture need not be in the list: c.png is not.
    EXPECT_EQ(web->current, u("HTTP://img.test/c.png"));

    // One bad entry refuses the whole message, even when the current picture is fine, as in the
    // first row. Names are judged after decoding: "%2e%2e/x.png" is "../x.png". "HTML%2fx.png" is
    // refused although CardFiles::resolve accepts names under HTML/, because pictures must be bare
    // names. An address with no host, other schemes, a list entry that is a number, a list given
    // as a string and a missing current picture are refused as well.
    for (const char* refused :
         {"{\"all\":[\"a.png\",\"../x.png\"],\"current\":\"a.png\"}",
          "{\"all\":[\"a.png\"],\"current\":\"%2e%2e/x.png\"}", "{\"all\":[\"a.png\"],\"current\":\"..%2fx.png\"}",
          "{\"all\":[\"sub/x.png\"],\"current\":\"a.png\"}", "{\"all\":[\"a.png\"],\"current\":\"HTML%2fx.png\"}",
          "{\"all\":[\"http://\"],\"current\":\"a.png\"}", "{\"all\":[\"ftp://host/x.png\"],\"current\":\"a.png\"}",
          "{\"all\":[\"file:///etc/x.png\"],\"current\":\"a.png\"}", "{\"all\":[3],\"current\":\"a.png\"}",
          "{\"all\":\"a.png\",\"current\":\"a.png\"}", "{\"all\":[\"a.png\"]}"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(M::imageClick(u(refused), kRoot));
    }
}

TEST(CardChannelMessages, CardIdsMustBeWholeNumbers)
{
    // Ids may come as JSON strings or as JSON numbers, here both in one list. They are
    // milliseconds-sized values beyond 32 bits, so they have to be read as qint64.
    const auto link = M::cardLink(u("{\"card_Id\":\"1715738400001\",\"all_Id\":[\"1715738400000\",1715738400001]}"));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->cardId, 1715738400001LL);
    EXPECT_EQ(link->allIds, (QList<qint64>{1715738400000LL, 1715738400001LL}));

    // Ids of the list that are not whole numbers are left out.
    const auto mixed = M::cardLink(u("{\"card_Id\":\"12\",\"all_Id\":[\"13x\",\"12\",-4,\"12 OR 1=1\",14]}"));
    ASSERT_TRUE(mixed);
    // "13x", -4 and "12 OR 1=1" drop out, and the string "12" and the number 14 stay in their
    // order.
    EXPECT_EQ(mixed->allIds, (QList<qint64>{12, 14}));

    // The card's own id is treated more strictly than the list: if it is missing, empty, negative,
    // fractional or followed by other text, there is no link at all. A list that is not an array
    // also refuses the message, although bad entries inside an array are merely dropped.
    for (const char* refused : {"{\"card_Id\":\"12 OR 1=1\",\"all_Id\":[]}", "{\"card_Id\":\"-12\",\"all_Id\":[]}",
                                "{\"card_Id\":1.5,\"all_Id\":[]}", "{\"card_Id\":\"12\",\"all_Id\":\"12\"}",
                                "{\"card_Id\":\"\",\"all_Id\":[]}", "{\"all_Id\":[\"12\"]}"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(M::cardLink(u(refused)));
    }
}

} // namespace
