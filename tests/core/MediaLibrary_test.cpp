/*
 * Checks the media folder functions on real files in a temporary home, and the search for file
 * names in the texts of a collection. The folder tests write files, call MediaLibrary and compare
 * both the returned value and what then lies on disk; calls that depend on time get a fixed one,
 * so batch names and ages do not follow the clock. The usage tests store one text in a note, a
 * note type or a remark and ask MediaUsage which of the given names occur there. The last test
 * sends many names and notes through one call and follows its progress.
 */
#include "CardRows.h"
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "service/DbService.h"
#include "service/MediaLibrary.h"
#include "service/MediaUsage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Makes the parent folders first, since opening a QFile does not create them. ASSERT_TRUE needs a
// void function and returns from this helper only: after a failed open the test is marked as
// failed but its body goes on.
void putMediaFile(const QString& path, const QByteArray& bytes = QByteArrayLiteral("x"))
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList listedNames(const QString& folder)
{
    QStringList names;
    for (const Row& row : MediaLibrary::listMedia(folder))
        names.append(row.value(QStringLiteral("fileName")).toString());
    return names;
}

class MediaLibraryFolder : public TempHome
{
protected:
    // The fixture does not create this folder itself; it appears with the first putMediaFile below
    // it.
    QString media() const { return pathIn(QStringLiteral("media")); }
    QString inMedia(const QString& name) const { return QDir(media()).filePath(name); }
};

TEST_F(MediaLibraryFolder, ListsNeitherTheImageCacheNorTheTrash)
{
    // 5000 bytes give a size with a fraction to round: 5000 / 1024 = 4.8828, shown as 4.88KB.
    putMediaFile(inMedia(QStringLiteral("a.png")), QByteArray(5000, 'a'));
    putMediaFile(inMedia(QStringLiteral("libCachedImageData.db")));
    putMediaFile(inMedia(QStringLiteral("viewer.html")));
    putMediaFile(inMedia(QStringLiteral("media_trash/20240515-100000/b.png")));

    // Four files were written but one is listed: viewer.html is left out along with the cache and
    // the trash.
    EXPECT_EQ(listedNames(media()), QStringList{QStringLiteral("a.png")});
    const RowList rows = MediaLibrary::listMedia(media());
    EXPECT_EQ(rows.first().value(QStringLiteral("fileSize")).toString(), QStringLiteral("4.88KB"));
    EXPECT_EQ(rows.first().value(QStringLiteral("hasUse")), QVariant(false));
    // The clean-up may take the image cache, never the viewer's files.
    QStringList candidates;
    for (const auto& candidate : MediaLibrary::candidates(media()))
        candidates.append(candidate.name);
    EXPECT_EQ(candidates, (QStringList{QStringLiteral("a.png"), QStringLiteral("libCachedImageData.db")}));
}

TEST(MediaLibrarySize, HasTwoDecimalsInKilobytesUpToOneMebibyte)
{
    // The unit changes strictly above 1048576 bytes: that size is still 1048576 / 1024 =
    // 1024.00KB, and one byte more is shown in M. 3000000 / 1048576 = 2.861 gives 2.86M.
    const std::pair<qint64, const char*> table[] = {
        {0, "0.00KB"}, {5000, "4.88KB"}, {1048576, "1024.00KB"}, {1048577, "1.00M"}, {3000000, "2.86M"}};
    for (const auto& [bytes, text] : table) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(MediaLibrary::sizeText(bytes), QString::fromLatin1(text));
    }
}

TEST_F(MediaLibraryFolder, MovesFilesIntoOneDatedBatchAndLinksAsLinks)
{
    putMediaFile(inMedia(QStringLiteral("a.png")));
    putMediaFile(inMedia(QStringLiteral("b.mp3")));
    putMediaFile(pathIn(QStringLiteral("outside/target.png")), QByteArrayLiteral("kept"));
    ASSERT_TRUE(QFile::link(pathIn(QStringLiteral("outside/target.png")), inMedia(QStringLiteral("link.png"))));
    const QDateTime now(QDate(2024, 5, 15), QTime(10, 0, 0));

    // Two of the four names cannot be moved: gone.png does not exist and ../x points out of the
    // folder. Neither stops the others, and both result lists keep the order of the request.
    const auto move = MediaLibrary::moveToTrash(
        media(),
        {QStringLiteral("a.png"), QStringLiteral("link.png"), QStringLiteral("gone.png"), QStringLiteral("../x")}, now);

    EXPECT_EQ(move.batch, QStringLiteral("media_trash/20240515-100000"));
    EXPECT_EQ(move.moved, (QStringList{QStringLiteral("a.png"), QStringLiteral("link.png")}));
    EXPECT_EQ(move.failed, (QStringList{QStringLiteral("gone.png"), QStringLiteral("../x")}));
    EXPECT_TRUE(QFileInfo(inMedia(QStringLiteral("media_trash/20240515-100000/a.png"))).isFile());
    // isSymLink looks at the entry itself, while isFile follows a link, so only this check tells a
    // moved link from a copy of its target.
    EXPECT_TRUE(QFileInfo(inMedia(QStringLiteral("media_trash/20240515-100000/link.png"))).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(pathIn(QStringLiteral("outside/target.png"))));
    EXPECT_EQ(listedNames(media()), QStringList{QStringLiteral("b.mp3")});

    // A second move in the same second gets a folder of its own.
    EXPECT_EQ(MediaLibrary::moveToTrash(media(), {QStringLiteral("b.mp3")}, now).batch,
              QStringLiteral("media_trash/20240515-100000-1"));
}

TEST_F(MediaLibraryFolder, PurgesBatchesOlderThanThirtyDaysWithoutFollowingLinks)
{
    const QDateTime now(QDate(2024, 5, 15), QTime(10, 0, 0));
    const QString trash = inMedia(QStringLiteral("media_trash"));
    // Builds the folder name a batch of that age would have. Counted back from 15 May 2024, 31
    // days give 20240414-100000 and 29 days give 20240416-100000, one on each side of the limit.
    auto batch = [&](int daysAgo) { return now.addDays(-daysAgo).toString(QStringLiteral("yyyyMMdd-HHmmss")); };
    putMediaFile(QDir(trash).filePath(batch(31) + QStringLiteral("/old.png")));
    putMediaFile(QDir(trash).filePath(batch(29) + QStringLiteral("/recent.png")));
    // A folder whose name is not a batch time has no age to judge, so the purge must leave it
    // alone.
    putMediaFile(QDir(trash).filePath(QStringLiteral("notOurs/kept.png")));
    putMediaFile(pathIn(QStringLiteral("outside/target.png")));
    ASSERT_TRUE(QDir().mkpath(QDir(trash).filePath(batch(40))));
    // The link sits in a batch old enough to go. Deleting through it would empty the outside
    // folder, which the last check of this test would notice.
    ASSERT_TRUE(QFile::link(pathIn(QStringLiteral("outside")),
                            QDir(trash).filePath(batch(40) + QStringLiteral("/folderLink"))));

    // The two are the batches of 31 and 40 days.
    EXPECT_EQ(MediaLibrary::purgeTrash(media(), now), 2);

    // Digits sort before letters, so the dated folder comes before notOurs.
    EXPECT_EQ(QDir(trash).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{batch(29), QStringLiteral("notOurs")}));
    EXPECT_TRUE(QFileInfo::exists(pathIn(QStringLiteral("outside/target.png"))));
}

// Which names the collection still uses, by where and how a text names them.
struct UsageCase
{
    const char* label;
    const char* file;
    // The last three values are also the column names of the remarks row that the test fills.
    const char* where; // "note", "css", "template", "marks", "voices", "data"
    const char* text;
    bool used;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// UsageCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const UsageCase& c, std::ostream* os)
{
    *os << c.label;
}

class MediaUsageTable : public CollectionFixture, public testing::WithParamInterface<UsageCase>
{
};

TEST_P(MediaUsageTable, FindsTheNameInAnySpellingCaseAndPlace)
{
    const UsageCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const QString where = QString::fromLatin1(c.where);
    // Every case has an unrelated note, so a hit never comes from an empty collection.
    const qint64 other = addNote();
    if (where == QLatin1String("note")) {
        // The text becomes the second field, after "q" and the separator, which shifts each byte
        // position in it by two.
        ASSERT_TRUE(db->update(QStringLiteral("notes"),
                               Row{{"flds", CardRows::joinFields({QStringLiteral("q"), text})}},
                               QStringLiteral("id = ?"), {other}));
    } else if (where == QLatin1String("css") || where == QLatin1String("template")) {
        // Changes the first note type only; one place that names the file is enough to count as
        // used.
        editDocument(QStringLiteral("models"), [&](Json& models) {
            Json& model = models.begin().value();
            if (where == QLatin1String("css"))
                model["css"] = text.toStdString();
            else
                model["tmpls"][0]["qfmt"] = text.toStdString();
        });
    } else {
        // Each text column starts empty and the insert below overwrites the one under test, so a
        // hit can come from that column alone.
        Row remark{{"id", 1}, {"cid", 1}, {"nid", other}, {"marks", ""}, {"voices", ""}, {"data", ""}, {"mod", 0}};
        remark.insert(where, text);
        ASSERT_TRUE(db->insert(QStringLiteral("remarks"), remark));
    }
    const QString file = QString::fromUtf8(c.file);

    // The second name occurs in no case, so a search that answered with each name it was given
    // would fail.
    auto used = MediaUsage::usedNames(*db, {file, QStringLiteral("unrelated-name.png")});

    ASSERT_TRUE(used) << used.error().message.toStdString();
    EXPECT_EQ(used->contains(file), c.used);
    EXPECT_FALSE(used->contains(QStringLiteral("unrelated-name.png")));
}

// The false cases mark the limits of the match. Read as an SQL LIKE pattern, 100%_x.png would
// match 100ab_x.png, with % taking "ab" and _ the underscore. Case is ignored for ASCII letters
// only, so Ü and ü stay different. In aab.png the search must start again at the second "a" to
// find ab.png, which also shows that a name counts when it is the tail of a longer one.
INSTANTIATE_TEST_SUITE_P(
    Table, MediaUsageTable,
    testing::Values(
        UsageCase{"otherCase", "a.jpg", "note", "<img src=\"A.JPG\">", true},
        UsageCase{"htmlEscaped", "it's.png", "note", "<img src=\"it&#39;s.png\">", true},
        UsageCase{"percentEncoded", "my pic.png", "note", "<img src=\"my%20pic.png\">", true},
        UsageCase{"noteTypeStyle", "font.ttf", "css", "@font-face { src: url('font.ttf'); }", true},
        UsageCase{"noteTypeTemplate", "bg.png", "template", "{{Front}}<img src=bg.png>", true},
        UsageCase{"ownNoteVoice", "v.mp3", "voices", "[\"v.mp3\"]", true},
        UsageCase{"ownNoteData", "d.png", "data", "{\"img\":\"d.png\"}", true},
        UsageCase{"ownNoteMarks", "m.png", "marks", "<img src=\"m.png\">", true},
        UsageCase{"wildcardsAreLiteral", "100%_x.png", "note", "<img src=\"100ab_x.png\">", false},
        UsageCase{"nonAsciiCaseKept", "Ünï.png", "note", "<img src=\"üNÏ.png\">", false},
        UsageCase{"namedNowhere", "lost.png", "note", "<img src=\"found.png\">", false},
        UsageCase{"afterAFalseStart", "ab.png", "note", "<img src=\"aab.png\">", true},
        UsageCase{"atTheTextsEnd", "end.png", "note", "x end.png", true},
        UsageCase{"nameBeginsAtAWordsLastByte", "zz.png", "note", "1234567zz.png 0123456789", true},
        UsageCase{"oneByteName", "q", "note", "<img src=\"q\">", true},
        UsageCase{"oneByteNameEndsTheText", "q", "note", "<img src=q", true},
        UsageCase{"pastLongPlainText", "zz.png", "note", "<p>0123456789 0123456789 0123456789</p>zz.png", true},
        // The field follows the first one and its separator: the name begins at the 16th and
        // the 32nd byte, the last of a block of sixteen, with its second byte in the next.
        UsageCase{"nameBeginsAtABlocksLastByte", "zz.png", "note", "0123456789abczz.png 0123456789abcdef", true},
        UsageCase{"nameBeginsAtTheSecondBlocksLastByte", "zz.png", "note",
                  "0123456789abcdef0123456789abczz.png 0123456789abcdef", true}),
    [](const auto& info) { return std::string(info.param.label); });

class MediaUsageScan : public CollectionFixture
{
};

TEST_F(MediaUsageScan, AnswersManyNamesInOnePassWithItsProgress)
{
    QStringList names;
    for (int i = 0; i < 3000; ++i)
        names.append(QStringLiteral("img_%1.jpg").arg(i));
    for (int i = 0; i < 40; ++i) {
        const qint64 id = addNote();
        // Every seventh name is used, from img_0.jpg to img_273.jpg, which leaves 2960 of the 3000
        // names without a note.
        ASSERT_TRUE(db->update(QStringLiteral("notes"),
                               Row{{"flds", QStringLiteral("<img src=\"img_%1.jpg\">").arg(i * 7)}},
                               QStringLiteral("id = ?"), {id}));
    }
    QList<double> fractions;

    auto used = MediaUsage::usedNames(*db, names, [&](double f) { fractions.append(f); });

    ASSERT_TRUE(used);
    QSet<QString> expected;
    // "img_1.jpg" is no part of "img_14.jpg": the dot ends the name.
    for (int i = 0; i < 40; ++i)
        expected.insert(QStringLiteral("img_%1.jpg").arg(i * 7));
    EXPECT_EQ(*used, expected);
    ASSERT_FALSE(fractions.isEmpty());
    // is_sorted accepts equal neighbours, so a fraction may be reported twice but may not fall.
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_DOUBLE_EQ(fractions.last(), 1.0);
}

} // namespace
