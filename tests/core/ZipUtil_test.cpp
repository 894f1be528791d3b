/*
 * Tests how zip archives are written, unpacked to a folder and read entry by entry in memory. A
 * typical test builds an archive in a temporary folder, unpacks it with extractZipArchive and
 * compares the files, the skipped names or the error code. Where an archive is refused,
 * EntryReader often has to refuse it too, with the same code. Archives that libzip would not write
 * are made by patching or assembling bytes at the fixed offsets of the zip records, after the file
 * is closed and before it is opened again.
 */
#include "LogCapture.h"
#include "QtPrinters.h"
#include "common/ZipEntryReader.h"
#include "common/ZipUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>
#include <zip.h>

namespace {

// Holds the temporary folder and the helpers for files in it. The helpers are const, and their
// EXPECT checks record a failure without stopping the test.
class ZipUtilTest : public testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Creates missing parent folders first, so a name may be a relative path such as "one/a.txt".
    // The file is closed when the function returns, so its bytes can be read from the returned
    // path.
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }

    // A file that cannot be opened reads as empty, so a comparison with non-empty bytes also shows
    // that the file exists.
    static QByteArray readFile(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // An archive with entries named exactly as given, the way a hostile or careless tool writes them.
    QString writeArchive(const QString& name, const QList<std::pair<QByteArray, QByteArray>>& entries) const
    {
        const QString file = path(name);
        int code = 0;
        // ZIP_TRUNCATE drops the entries of an earlier archive of this name, which ZIP_CREATE
        // alone would keep.
        zip_t* archive = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        EXPECT_NE(archive, nullptr);
        for (const auto& [entryName, bytes] : entries) {
            // libzip copies nothing until close, so the bytes must outlive the loop.
            m_keep.append(bytes);
            // The last argument, 0, leaves the buffer in the caller's hands. When the list grows,
            // its QByteArray objects may move but their heap buffers do not, so the pointers given
            // for earlier entries stay valid.
            zip_source_t* source = zip_source_buffer(archive, m_keep.last().constData(), m_keep.last().size(), 0);
            EXPECT_GE(zip_file_add(archive, entryName.constData(), source, ZIP_FL_ENC_UTF_8), 0);
        }
        // The entries are read from their buffers and the file is written here. A source that
        // cannot be read also shows up here rather than when it was added.
        EXPECT_EQ(zip_close(archive), 0);
        return file;
    }

    // Lists the files below a folder as sorted relative paths, calling itself for each subfolder.
    // Empty folders leave no trace and a missing folder gives an empty list, so an empty result
    // means that no file was left behind, not that the folder was never made.
    static QStringList filesUnder(const QString& folder)
    {
        QStringList found;
        QDir dir(folder);
        for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (info.isDir())
                for (const QString& inner : filesUnder(info.filePath()))
                    found.append(info.fileName() + QStringLiteral("/") + inner);
            else
                found.append(info.fileName());
        }
        found.sort();
        return found;
    }

    QTemporaryDir m_dir;
    // Mutable because the const helper writeArchive fills it. As a member it outlives each archive
    // a test builds, and that is what libzip needs.
    mutable QList<QByteArray> m_keep;
};

TEST_F(ZipUtilTest, RoundTripKeepsBytesAndNamesEntriesByBaseName)
{
    // The pattern runs through the values 0 to 250, zero bytes included: i = 1 gives 7919 % 251 =
    // 138. The largest product is about 554 million and fits an int.
    QByteArray binary(70000, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919) % 251);
    const QString text = writeFile(QStringLiteral("one/卡片.txt"), QByteArrayLiteral("正面\x1f背面"));
    const QString bin = writeFile(QStringLiteral("two/deep/sound.mp3"), binary);

    auto created = ZipUtil::createZipArchive({text, bin}, path(QStringLiteral("out.zip")));
    ASSERT_TRUE(created.ok()) << created.error().message.toStdString();
    EXPECT_EQ(*created, path(QStringLiteral("out.zip")));

    auto extracted = ZipUtil::extractZipArchive(*created, path(QStringLiteral("unpacked")));
    ASSERT_TRUE(extracted.ok()) << extracted.error().message.toStdString();
    // The folders one and two/deep are gone from the entry names, and the entries keep the order
    // in which the files were given.
    EXPECT_EQ(extracted->written, (QStringList{QStringLiteral("卡片.txt"), QStringLiteral("sound.mp3")}));
    EXPECT_EQ(readFile(path(QStringLiteral("unpacked/卡片.txt"))), QByteArrayLiteral("正面\x1f背面"));
    EXPECT_EQ(readFile(path(QStringLiteral("unpacked/sound.mp3"))), binary);
}

TEST_F(ZipUtilTest, NothingToEncodeGivesAnEmptyPathAndNoFile)
{
    // An empty list is a success and not an error, so a caller has to look at the path before
    // using the archive.
    auto created = ZipUtil::createZipArchive({}, path(QStringLiteral("out.zip")));
    ASSERT_TRUE(created.ok());
    EXPECT_TRUE(created->isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.zip"))));
}

TEST_F(ZipUtilTest, CreationFailsWithoutWritingForAMissingFileOrTwoFilesOfOneName)
{
    // The target exists already, so the test can show that a failed call leaves the earlier
    // archive untouched.
    const QString earlier = writeFile(QStringLiteral("out.zip"), QByteArrayLiteral("the earlier archive"));
    const QString a1 = writeFile(QStringLiteral("one/a.txt"), QByteArrayLiteral("1"));
    const QString a2 = writeFile(QStringLiteral("two/a.txt"), QByteArrayLiteral("2"));
    const QString b = writeFile(QStringLiteral("b.txt"), QByteArrayLiteral("b"));

    struct Case
    {
        const char* name;
        QStringList files;
        const char* messagePart;
    };
    // A usable file comes first in both cases, so code that wrote while it was still checking
    // would have begun by the time it met the bad one.
    const Case cases[] = {
        {"sameBaseName", {a1, b, a2}, "a.txt"},
        {"missingFile", {b, path(QStringLiteral("gone.txt"))}, "gone.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto created = ZipUtil::createZipArchive(c.files, earlier);
        ASSERT_FALSE(created.ok());
        EXPECT_TRUE(created.error().message.contains(QString::fromUtf8(c.messagePart)))
            << created.error().message.toStdString();
        EXPECT_EQ(readFile(earlier), QByteArrayLiteral("the earlier archive"));
    }
    // Lists the whole folder, so a partly written or temporary file left beside the target would
    // show up as an extra name.
    EXPECT_EQ(filesUnder(m_dir.path()), (QStringList{QStringLiteral("b.txt"), QStringLiteral("one/a.txt"),
                                                     QStringLiteral("out.zip"), QStringLiteral("two/a.txt")}));
}

TEST_F(ZipUtilTest, ExtractionRefusesAFileThatIsNoArchiveBeforeWriting)
{
    // The literal keeps its embedded NUL, because QByteArrayLiteral takes the length from the
    // array and not from the first zero byte.
    const QString notZip = writeFile(QStringLiteral("deck.apkg"), QByteArrayLiteral("SQLite format 3\0 nothing else"));
    auto extracted = ZipUtil::extractZipArchive(notZip, path(QStringLiteral("unpacked")));
    ASSERT_FALSE(extracted.ok());
    EXPECT_TRUE(extracted.error().message.contains(QStringLiteral("not a readable zip archive")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("unpacked"))));
}

TEST_F(ZipUtilTest, EntriesThatCouldLeaveTheFolderAreSkipped)
{
    // The target lies two levels deep, so a climbing name would still land inside the temporary
    // folder: from target/inner, "../x" leads to target/x and "a/../../y" to target/y. The two
    // listings below would show either one.
    const QString archive = writeArchive(QStringLiteral("evil.zip"), {
                                                                         {"../x", "parent"},
                                                                         {"/abs", "absolute"},
                                                                         {"C:x", "drive"},
                                                                         {"a/../../y", "climbs"},
                                                                         {"dir\\..\\..\\z", "backslashes"},
                                                                         {"media:stream", "colon"},
                                                                         {"ok.txt", "fine"},
                                                                     });
    auto extracted = ZipUtil::extractZipArchive(archive, path(QStringLiteral("target/inner")));
    ASSERT_TRUE(extracted.ok()) << extracted.error().message.toStdString();
    EXPECT_EQ(extracted->written, QStringList{QStringLiteral("ok.txt")});
    // Six of the seven entries are refused and the call still succeeds: a bad name costs its own
    // entry, not the archive.
    EXPECT_EQ(extracted->skipped.size(), 6);
    EXPECT_EQ(filesUnder(path(QStringLiteral("target"))), QStringList{QStringLiteral("inner/ok.txt")});
    EXPECT_EQ(filesUnder(m_dir.path()),
              (QStringList{QStringLiteral("evil.zip"), QStringLiteral("target/inner/ok.txt")}));
}

TEST_F(ZipUtilTest, FoldersOnTheWayAreCreatedAndTheFilterDecidesPerEntry)
{
    const QString archive = writeArchive(QStringLiteral("media.zip"), {
                                                                          {"a/b/c.txt", "nested"},
                                                                          {"folder/", ""},
                                                                          {"plain.png", "image"},
                                                                      });
    auto all = ZipUtil::extractZipArchive(archive, path(QStringLiteral("all")));
    ASSERT_TRUE(all.ok());
    EXPECT_EQ(readFile(path(QStringLiteral("all/a/b/c.txt"))), QByteArrayLiteral("nested"));
    EXPECT_EQ(filesUnder(path(QStringLiteral("all"))),
              (QStringList{QStringLiteral("a/b/c.txt"), QStringLiteral("plain.png")}));

    // The same archive with a filter: a nested path is no plain name and is skipped, where the
    // call before created its folders.
    auto plain = ZipUtil::extractZipArchive(archive, path(QStringLiteral("media")), ZipUtil::isPlainName);
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain->written, QStringList{QStringLiteral("plain.png")});
    // The entry "folder/" is missing from this list: an entry that is just a folder is not
    // reported as skipped.
    EXPECT_EQ(plain->skipped, QStringList{QStringLiteral("a/b/c.txt")});
}

// An archive of thousands of refused entries names a few of them in the log and counts the rest in one
// line; the caller still gets every skipped name.
TEST_F(ZipUtilTest, ThousandsOfSkippedEntriesTakeAFewLogLines)
{
    QList<std::pair<QByteArray, QByteArray>> entries{{"keep.png", "image"}};
    for (int i = 0; i < 3000; ++i)
        entries.append({"sub/e" + QByteArray::number(i), "x"});
    const QString archive = writeArchive(QStringLiteral("many.zip"), entries);
    // Has to exist before the call, since it captures the lines logged from then on.
    LogCapture log("morvane.app");
    auto plain = ZipUtil::extractZipArchive(archive, path(QStringLiteral("media")), ZipUtil::isPlainName);
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain->written, QStringList{QStringLiteral("keep.png")});
    EXPECT_EQ(plain->skipped.size(), 3000);
    int named = 0;
    bool counted = false;
    for (const QString& line : log.lines()) {
        // The match counts as 1 or 0, so this adds up the lines that name a single entry.
        named += line.contains(QLatin1String("zip entry skipped:"));
        // 2990 is what remains of the 3000 skipped entries after 10 have been named.
        counted = counted || line.contains(QLatin1String("2990"));
    }
    EXPECT_GT(named, 0);
    EXPECT_LE(named, 10);
    EXPECT_TRUE(counted) << log.lines().join('\n').toStdString();
}

TEST_F(ZipUtilTest, AnOversizedEntryFailsTheCallBeforeAnythingIsWritten)
{
    const QString archive = writeArchive(QStringLiteral("big.zip"), {
                                                                        {"small.txt", "12345"},
                                                                        {"big.bin", QByteArray(4096, 'x')},
                                                                    });
    ZipUtil::Limits limits;
    // The limit is one byte below the 4096 of big.bin. small.txt comes first and fits, so it would
    // be on disk already if sizes were checked entry by entry while unpacking.
    limits.maxEntryBytes = 4095;
    auto extracted = ZipUtil::extractZipArchive(archive, path(QStringLiteral("unpacked")), {}, limits);
    ASSERT_FALSE(extracted.ok());
    EXPECT_TRUE(extracted.error().message.contains(QStringLiteral("big.bin")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("unpacked"))));

    // Each entry now fits its own limit, but 5 + 4096 = 4101 bytes together exceed the total by
    // one.
    limits.maxEntryBytes = 4096;
    limits.maxTotalBytes = 4100;
    EXPECT_FALSE(ZipUtil::extractZipArchive(archive, path(QStringLiteral("unpacked")), {}, limits).ok());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("unpacked"))));
}

TEST_F(ZipUtilTest, ExtractionReplacesAnExistingFile)
{
    // The old content is longer than the new, so overwriting without cutting the file would leave
    // a tail of old bytes.
    writeFile(QStringLiteral("unpacked/plain.png"), QByteArrayLiteral("old bytes that are longer"));
    const QString archive = writeArchive(QStringLiteral("media.zip"), {{"plain.png", "new"}});
    ASSERT_TRUE(ZipUtil::extractZipArchive(archive, path(QStringLiteral("unpacked"))).ok());
    EXPECT_EQ(readFile(path(QStringLiteral("unpacked/plain.png"))), QByteArrayLiteral("new"));
}

} // namespace

namespace {

// Rewrites every declared uncompressed size of the archive (local headers and the central directory)
// to `declared`, as a hostile tool would; the compressed bytes stay as they are.
void lieAboutSizes(const QString& file, quint32 declared)
{
    // The ASSERT checks end this helper and not the test that calls it.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    // Writes the four bytes from the lowest up at a fixed distance from each signature: 100
    // becomes 64 00 00 00 in hexadecimal. The search goes on 4 bytes later, just past the
    // signature it found.
    auto patch = [&](const QByteArray& signature, int offset) {
        for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4))
            for (int i = 0; i < 4; ++i)
                bytes[at + offset + i] = char((declared >> (8 * i)) & 0xff);
    };
    // The uncompressed size stands 22 bytes into a local header and 24 bytes into a directory
    // entry. Both are changed so that the two records still agree with each other.
    patch(QByteArrayLiteral("PK\x03\x04"), 22);
    patch(QByteArrayLiteral("PK\x01\x02"), 24);
    // The length has not changed, so writing from the start replaces the whole file.
    f.seek(0);
    f.write(bytes);
}

TEST_F(ZipUtilTest, CapsCountWhatIsWrittenAndARefusalLeavesNothingBehind)
{
    const QByteArray zeros(200000, '\0');
    // Already true before the call, so a request to stop has to be seen before any file is
    // finished.
    const std::atomic_bool stop = true;
    // The archive and the limits are functions, so each archive is written when its turn comes,
    // and each case changes just the limits it is about.
    struct Case
    {
        const char* name;
        std::function<QString()> archive;
        std::function<void(ZipUtil::Limits&)> limits;
        int code;
    };
    const Case cases[] = {
        {"declaredSizesLie",
         [&] {
             // Two entries declaring 100 bytes each pass any check of the declared sizes. The
             // refusal has to come from counting the bytes as they inflate, 200,000 for each
             // entry.
             const QString a = writeArchive(QStringLiteral("lie.zip"), {{"a.bin", zeros}, {"b.bin", zeros}});
             lieAboutSizes(a, 100);
             return a;
         },
         [](ZipUtil::Limits&) {}, ZipUtil::kOverLimits},
        {"honestSizesOverTheTotal",
         [&] {
             // The sizes are true, and 400,000 declared bytes are above the allowed 300,000.
             return writeArchive(QStringLiteral("total.zip"), {{"a.bin", zeros}, {"b.bin", zeros}});
         },
         [](ZipUtil::Limits& l) { l.maxTotalBytes = 300000; }, ZipUtil::kOverLimits},
        {"tooLittleFreeSpace",
         [&] {
             return writeArchive(QStringLiteral("space.zip"), {{"a.bin", zeros}});
         },
         [](ZipUtil::Limits& l) {
             // Without the margin the needed space is exactly the entry's 200,000 bytes, and one
             // byte less is reported as free.
             l.freeSpaceMargin = 0;
             l.bytesAvailable = [](const QString&) { return qint64(199999); };
         },
         ZipUtil::kNoSpace},
        {"stopRequested",
         [&] {
             return writeArchive(QStringLiteral("stop.zip"), {{"a.bin", zeros}, {"b.bin", zeros}});
         },
         [&](ZipUtil::Limits& l) { l.cancel = &stop; }, ZipUtil::kCancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = path(QStringLiteral("out_") + QLatin1String(c.name));
        ZipUtil::Limits limits;
        c.limits(limits);
        auto extracted = ZipUtil::extractZipArchive(c.archive(), target, {}, limits);
        ASSERT_FALSE(extracted.ok());
        EXPECT_EQ(extracted.error().code, c.code);
        // In the first case unpacking may have begun before the refusal, so a partly written file
        // would have to be removed again.
        EXPECT_EQ(filesUnder(target), QStringList());
    }
    // Unpacks space.zip, which the third case has written, with exactly 200,000 bytes free: a
    // space equal to the need is enough.
    ZipUtil::Limits roomy;
    roomy.freeSpaceMargin = 0;
    roomy.bytesAvailable = [](const QString&) { return qint64(200000); };
    EXPECT_TRUE(
        ZipUtil::extractZipArchive(path(QStringLiteral("space.zip")), path(QStringLiteral("fits")), {}, roomy).ok());
}

// Bytes that deflate hardly at all, so an entry of them passes any ratio cap.
QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The seed is fixed, so each call gives the same sequence and a shorter result is the
    // beginning of a longer one. It must not be zero, because shifts and exclusive-ors of zero
    // stay zero and the bytes would then compress to almost nothing.
    quint32 state = 2463534242u;
    for (char& c : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        c = char(state);
    }
    return bytes;
}

TEST_F(ZipUtilTest, BombsAndRepeatedNamesRefuseTheArchiveBeforeAnythingIsWritten)
{
    // 2 MiB of zeros deflate to a few kilobytes, enough for a ratio in the hundreds.
    const QByteArray zeros(qsizetype(2) << 20, '\0');
    struct Case
    {
        const char* name;
        QList<std::pair<QByteArray, QByteArray>> entries;
        quint32 declared; // rewrites every declared size when not 0
        int code;         // 0: unpacked
        // An entry written under a stand-in name is renamed in the bytes (one archive writer cannot
        // write two entries of one name): stand-in and name are of one length.
        std::pair<QByteArray, QByteArray> rename = {};
    };
    // The two bombs hold the same bytes and differ in what they declare. 3 GiB is an absurd ratio
    // on paper and is refused as abnormal, while 1000 bytes look harmless and are caught when the
    // output outgrows them. In the spelling case, "xl\.\workbook.xml" comes to the same path as
    // "xl/workbook.xml" once backslashes and the dot step are resolved.
    const Case cases[] = {
        // A bitmap slide or a silent recording compresses a thousandfold and is read.
        {"zerosPastTheOldFloor", {{"a.png", "png"}, {"b.png", zeros}}, 0, 0},
        {"ratioBombDeclaringThreeGibibytes", {{"b.png", zeros}}, quint32(3) << 30, ZipUtil::kInflatesAbnormally},
        {"ratioBombDeclaringLittle", {{"b.png", zeros}}, 1000, ZipUtil::kOverLimits},
        {"zerosUnderTheFloor", {{"a.bin", QByteArray(1 << 20, '\0')}}, 0, 0},
        {"incompressibleAboveTheFloor", {{"a.bin", noise(qsizetype(2) << 20)}}, 0, 0},
        {"nameTwice",
         {{"collection.anki2", "one"}, {"media", "{}"}, {"collection.ankiX", "two"}},
         0,
         ZipUtil::kRepeatedName,
         {"collection.ankiX", "collection.anki2"}},
        {"nameTwiceBySpelling", {{"xl/workbook.xml", "a"}, {"xl\\.\\workbook.xml", "b"}}, 0, ZipUtil::kRepeatedName},
        {"folderEntryBesideItsFiles", {{"xl/", ""}, {"xl/a.xml", "a"}, {"xl/b.xml", "b"}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString archive = writeArchive(QLatin1String(c.name) + QStringLiteral(".zip"), c.entries);
        if (c.declared) lieAboutSizes(archive, c.declared);
        // Replaces the name in the local header and in the directory alike. The equal length keeps
        // each recorded offset right. writeFile takes a path relative to the folder, so the
        // folder's own path and the slash after it are cut off.
        if (!c.rename.first.isEmpty())
            writeFile(archive.mid(m_dir.path().size() + 1), readFile(archive).replace(c.rename.first, c.rename.second));
        const QString target = path(QStringLiteral("out_") + QLatin1String(c.name));
        auto extracted = ZipUtil::extractZipArchive(archive, target);
        auto reader = ZipUtil::EntryReader::open(archive);
        if (c.code == 0) {
            EXPECT_TRUE(extracted.ok()) << extracted.error().message.toStdString();
            ASSERT_TRUE(reader.ok());
            for (const auto& [name, bytes] : c.entries) {
                // A folder entry has no content to compare.
                if (name.endsWith('/')) continue;
                // The cap of 4 MiB is above the largest entry here, 2 MiB, so it never decides the
                // outcome.
                auto read = reader->read(QString::fromUtf8(name), qint64(4) << 20);
                ASSERT_TRUE(read.ok()) << name.toStdString();
                EXPECT_EQ(*read, bytes);
            }
            continue;
        }
        ASSERT_FALSE(extracted.ok());
        EXPECT_EQ(extracted.error().code, c.code);
        EXPECT_EQ(filesUnder(target), QStringList());
        // The entry reader refuses the same archives, on opening or on reading the bomb.
        if (!reader.ok()) {
            EXPECT_EQ(reader.error().code, c.code);
        } else {
            // Repeated names have to be refused on opening. With two entries of one name, a read
            // could not tell which is meant.
            EXPECT_NE(c.code, ZipUtil::kRepeatedName);
            // The cases that get this far are the bombs, and both name their entry b.png.
            auto bomb = reader->read(QStringLiteral("b.png"), qint64(4) << 20);
            ASSERT_FALSE(bomb.ok());
            EXPECT_EQ(bomb.error().code, c.code);
        }
    }
}

// Entries of exactly 1 MiB of zeros each pass the entry's ratio cap; by the dozen they inflate the
// archive a thousandfold.
TEST_F(ZipUtilTest, EntriesThatTogetherInflatePastTheRatioRefuseTheArchiveBeforeAnythingIsWritten)
{
    const QByteArray mebibyteOfZeros(qsizetype(1) << 20, '\0');
    const QByteArray mebibyteOfNoise = noise(qsizetype(1) << 20);
    // Numbered names keep the entries from being refused as repeated.
    auto entries = [](int count, const QByteArray& bytes) {
        QList<std::pair<QByteArray, QByteArray>> out;
        for (int i = 0; i < count; ++i)
            out.append({QByteArray::number(i) + ".png", bytes});
        return out;
    };
    constexpr qint64 kSmallFloor = qint64(4) << 20;
    constexpr qint64 kServiceFloor = qint64(64) << 20;
    struct Case
    {
        const char* name;
        QList<std::pair<QByteArray, QByteArray>> entries;
        qint64 floor; // of the whole archive's ratio cap; 0: the default 1 GiB
        bool filterOutAll;
        bool refused;
    };
    // 70 MiB lie above the 64 MiB floor but far below the default of 1 GiB, so the same entries
    // are refused in one case and read in the other. Likewise 5 MiB pass the 4 MiB floor and 3 MiB
    // do not. Noise above the floor is read, because its ratio is close to 1. The floor only
    // decides from what size on the ratio counts.
    const Case cases[] = {
        {"seventyMebibytesOfZeros", entries(70, mebibyteOfZeros), kServiceFloor, false, true},
        {"leftOutEntriesStillCount", entries(70, mebibyteOfZeros), kServiceFloor, true, true},
        // Below the application's floor, a deck of slides that compress well is read.
        {"seventyMebibytesOfZerosUnderTheDefaultFloor", entries(70, mebibyteOfZeros), 0, false, false},
        {"zerosPastASmallFloor", entries(5, mebibyteOfZeros), kSmallFloor, false, true},
        {"zerosUnderTheFloor", entries(3, mebibyteOfZeros), kSmallFloor, false, false},
        {"incompressiblePastTheFloor", entries(5, mebibyteOfNoise), kSmallFloor, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZipUtil::Limits limits;
        // Zero leaves the default in place; it does not set a floor of zero.
        if (c.floor) limits.wholeRatioFloorBytes = c.floor;
        const QString archive = writeArchive(QLatin1String(c.name) + QStringLiteral(".zip"), c.entries);
        const QString target = path(QStringLiteral("out_") + QLatin1String(c.name));
        // With filterOutAll no entry would be unpacked, yet the archive must be refused: the ratio
        // is taken over all its entries, not just the chosen ones. The lambda refers to c and must
        // not outlive this round.
        const ZipUtil::EntryFilter filter = [&c](const QString&) { return !c.filterOutAll; };
        auto extracted = ZipUtil::extractZipArchive(archive, target, filter, limits);
        auto reader = ZipUtil::EntryReader::open(archive, limits);
        if (c.refused) {
            ASSERT_FALSE(extracted.ok());
            EXPECT_EQ(extracted.error().code, ZipUtil::kInflatesAbnormally);
            EXPECT_EQ(filesUnder(target), QStringList());
            ASSERT_FALSE(reader.ok());
            EXPECT_EQ(reader.error().code, ZipUtil::kInflatesAbnormally);
        } else {
            ASSERT_TRUE(extracted.ok()) << extracted.error().message.toStdString();
            // Shows that the archive was accepted whole, with no entry dropped in silence.
            EXPECT_EQ(extracted->written.size(), c.entries.size());
            ASSERT_TRUE(reader.ok());
            EXPECT_EQ(reader->names().size(), c.entries.size());
        }
    }
}

// Bombs of gigabytes from a few megabytes, in one entry or spread over entries each under the entry's
// floor: refused from what the archive declares, before one byte is inflated, however large.
TEST_F(ZipUtilTest, GigabyteBombsAreRefusedBeforeAnythingInflates)
{
    // Noise gives real compressed bytes of about the size asked for, so the ratio of a case is set
    // by the size declared afterwards.
    auto entries = [](int count, qsizetype each) {
        QList<std::pair<QByteArray, QByteArray>> out;
        for (int i = 0; i < count; ++i)
            out.append({QByteArray::number(i) + ".png", noise(each)});
        return out;
    };
    struct Case
    {
        const char* name;
        QList<std::pair<QByteArray, QByteArray>> entries;
        quint32 declared; // by every entry
    };
    // The second case declares 50 times 59 MiB, about 2.9 GiB, from 50 times 68 KiB. Each entry
    // claims roughly 888 times its stored size, and the single entries about 1024 and 870 times.
    const Case cases[] = {
        {"threeGibibytesInOneEntry", entries(1, 3 << 20), quint32(3) << 30},
        {"twoPointNineGibibytesFromThreePointFourMegabytes", entries(50, 68 << 10), quint32(59) << 20},
        {"twoGigabytesFromTwoPointThreeMegabytes", entries(1, 2300000), 2000000000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString archive = writeArchive(QLatin1String(c.name) + QStringLiteral(".zip"), c.entries);
        lieAboutSizes(archive, c.declared);
        // Each declared total is above both floors, 1 GiB and 64 MiB, so the verdict must be the
        // same for either.
        for (const qint64 floor : {qint64(1) << 30, qint64(64) << 20}) {
            SCOPED_TRACE(floor);
            ZipUtil::Limits limits;
            limits.wholeRatioFloorBytes = floor;
            // Raised above the 3 GiB that the first case declares, so that the limit on one
            // entry's size does not answer first with another code.
            limits.maxEntryBytes = qint64(4) << 30;
            bool inflated = false;
            const QString target = path(QStringLiteral("out_") + QLatin1String(c.name));
            // The progress callback is the witness: it must not have run by the time of the
            // refusal, or some data was already being unpacked.
            auto extracted = ZipUtil::extractZipArchive(archive, target, {}, limits,
                                                        [&inflated](qint64, qint64) { inflated = true; });
            ASSERT_FALSE(extracted.ok());
            EXPECT_EQ(extracted.error().code, ZipUtil::kInflatesAbnormally) << extracted.error().message.toStdString();
            EXPECT_FALSE(inflated);
            EXPECT_EQ(filesUnder(target), QStringList());
            auto reader = ZipUtil::EntryReader::open(archive, limits);
            ASSERT_FALSE(reader.ok());
            EXPECT_EQ(reader.error().code, ZipUtil::kInflatesAbnormally);
        }
    }
}

// Points the directory entry of `name` at the header of the archive's first entry, so both entries read
// the same compressed bytes.
void pointAtFirstEntry(const QString& file, const QByteArray& name)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    bool patched = false;
    for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0; at = bytes.indexOf("PK\x01\x02", at + 4)) {
        // The length of the name is a 16-bit number, low byte first, 28 bytes into the directory
        // entry. The name itself starts at byte 46.
        const int nameLength = quint8(bytes[at + 28]) | (quint8(bytes[at + 29]) << 8);
        if (bytes.mid(at + 46, nameLength) != name) continue;
        // The field at 42 holds the position of the entry's local header. The first header stands
        // at the very start of the file, so its position is zero.
        for (int i = 0; i < 4; ++i)
            bytes[at + 42 + i] = 0;
        patched = true;
    }
    // Without a match the archive would stay sound, and the test using it would fail for a
    // misleading reason.
    ASSERT_TRUE(patched);
    f.seek(0);
    f.write(bytes);
}

TEST_F(ZipUtilTest, EntriesThatShareTheirBytesRefuseTheArchive)
{
    const QByteArray bytes = noise(4096);
    const QList<std::pair<QByteArray, QByteArray>> entries{{"a.png", bytes}, {"b.png", bytes}, {"c.png", bytes}};
    // The control: three entries of equal content, each with its own copy of the bytes, are
    // accepted. The refusal below therefore comes from the shared position and not from equal
    // data.
    const QString apart = writeArchive(QStringLiteral("apart.zip"), entries);
    ASSERT_TRUE(ZipUtil::extractZipArchive(apart, path(QStringLiteral("apart"))).ok());

    const QString shared = writeArchive(QStringLiteral("shared.zip"), entries);
    // Now a.png and c.png lead to one header while b.png keeps its own, so a single overlapping
    // pair has to be enough.
    pointAtFirstEntry(shared, "c.png");
    const QString target = path(QStringLiteral("shared"));
    auto extracted = ZipUtil::extractZipArchive(shared, target);
    ASSERT_FALSE(extracted.ok());
    EXPECT_EQ(extracted.error().code, ZipUtil::kInflatesAbnormally);
    EXPECT_EQ(filesUnder(target), QStringList());
    auto reader = ZipUtil::EntryReader::open(shared);
    ASSERT_FALSE(reader.ok());
    EXPECT_EQ(reader.error().code, ZipUtil::kInflatesAbnormally);
}

// Two entries on one header behind the end record that every reader takes, and in its comment a directory
// of the same two entries apart, ended by a record naming disk 1, which a reader that ignores disk fields
// takes as the last end record while libzip refuses it and reads the first.
QByteArray withDecoyDirectory(const QByteArray& archive)
{
    auto le = [](QByteArray& out, quint64 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(char((value >> (8 * i)) & 0xff));
    };
    // The input archive has no comment, so its end record is the last 22 bytes and the directory
    // lies right before it.
    const qsizetype endAt = archive.lastIndexOf("PK\x05\x06");
    quint32 directorySize = 0;
    // The size is stored low byte first at offset 12, so it is put together from the highest byte
    // down.
    for (int i = 3; i >= 0; --i)
        directorySize = (directorySize << 8) | quint8(archive[endAt + 12 + i]);
    const qsizetype directoryAt = endAt - directorySize;
    const QByteArray apart = archive.mid(directoryAt, directorySize);
    QByteArray shared = apart;
    // Starting at 4 passes over the signature of the first entry, so this finds the second.
    const qsizetype second = shared.indexOf("PK\x01\x02", 4);
    shared.replace(second + 42, 4, QByteArray(4, '\0'));

    QByteArray decoyEnd = archive.mid(endAt, 22);
    // Bytes 4 and 5 hold the number of the disk, here 1 with its low byte first.
    decoyEnd.replace(4, 2, QByteArray("\x01\x00", 2));
    QByteArray offset;
    // The decoy directory starts right after the real end record. The changed directory is as long
    // as the one it replaces, so that record stays at endAt and the decoy begins 22 bytes on.
    le(offset, quint64(endAt + 22), 4);
    decoyEnd.replace(16, 4, offset);
    // Leaves out the last two bytes, the length of the comment, and writes a new one that covers
    // the decoy directory and its end record. The whole decoy is thereby valid comment text.
    QByteArray end = archive.mid(endAt, 20);
    le(end, quint64(apart.size() + decoyEnd.size()), 2);
    return archive.left(directoryAt) + shared + end + apart + decoyEnd;
}

// The directory entry of "b.png" named "b\0png", which libzip reads as another name.
QByteArray withNulInSecondName(const QByteArray& archive)
{
    QByteArray changed = archive;
    const qsizetype second = changed.lastIndexOf("PK\x01\x02");
    // The name starts at byte 46, so this is its second character, the dot. The local header keeps
    // the right name, and the length field still says five.
    changed[second + 46 + 1] = '\0';
    return changed;
}

// Two readings of one directory: the check of shared bytes must walk the one that is unpacked.
TEST_F(ZipUtilTest, AnArchiveThatReadsOtherwiseThanLibzipReadsItIsRefused)
{
    const QByteArray bytes = noise(4096);
    // Both variants come from this one archive. Its entries have equal content but separate
    // copies, so nothing in it would be refused before the change.
    const QByteArray plain = readFile(writeArchive(QStringLiteral("plain.zip"), {{"a.png", bytes}, {"b.png", bytes}}));
    struct Case
    {
        const char* name;
        QByteArray archive;
    };
    const Case cases[] = {
        {"decoyEndRecordInTheComment", withDecoyDirectory(plain)},
        {"nameLibzipReadsOtherwise", withNulInSecondName(plain)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = writeFile(QLatin1String(c.name) + QStringLiteral(".zip"), c.archive);
        int code = 0;
        // Shows first that libzip opens the changed file and finds two entries, so the refusal
        // below is not just libzip's own.
        zip_t* archive = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &code);
        ASSERT_NE(archive, nullptr) << "libzip reads both entries: " << code;
        EXPECT_EQ(zip_get_num_entries(archive, 0), 2);
        // Closes the archive without writing anything back.
        zip_discard(archive);

        const QString target = path(QLatin1String(c.name));
        auto extracted = ZipUtil::extractZipArchive(file, target);
        ASSERT_FALSE(extracted.ok());
        EXPECT_EQ(extracted.error().code, ZipUtil::kDamaged) << extracted.error().message.toStdString();
        EXPECT_EQ(filesUnder(target), QStringList());
        auto reader = ZipUtil::EntryReader::open(file);
        ASSERT_FALSE(reader.ok());
        EXPECT_EQ(reader.error().code, ZipUtil::kDamaged);
    }
}

// An archive stored whole as the last entry brings its own end record within the outer one's reach, and a
// comment may say anything: neither is a second directory.
TEST_F(ZipUtilTest, AnArchiveStoredInsideAnotherAndACommentStillOpen)
{
    const QString inner = writeArchive(QStringLiteral("inner.zip"), {{"x.txt", QByteArray("inner")}});
    const QString outer = path(QStringLiteral("outer.zip"));
    // The inner archive's bytes have to stay alive until the outer one is closed.
    m_keep.append(readFile(inner));
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(outer).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    zip_source_t* source = zip_source_buffer(archive, m_keep.last().constData(), m_keep.last().size(), 0);
    const zip_int64_t index = zip_file_add(archive, "inner.zip", source, 0);
    ASSERT_GE(index, 0);
    // Stored and not deflated, so the inner archive's records appear unchanged among the outer
    // one's bytes. Compression would hide them and the test would lose its point.
    ASSERT_EQ(zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0), 0);
    const char comment[] = "made by hand";
    // The length leaves out the closing NUL of the literal.
    ASSERT_EQ(zip_set_archive_comment(archive, comment, zip_uint16_t(sizeof comment - 1)), 0);
    ASSERT_EQ(zip_close(archive), 0);
    ASSERT_TRUE(readFile(outer).contains(QByteArray("PK\x05\x06\0\0", 6))) << "the inner end record lies open";

    auto extracted = ZipUtil::extractZipArchive(outer, path(QStringLiteral("outer")));
    ASSERT_TRUE(extracted.ok()) << extracted.error().message.toStdString();
    // Nothing has been added to m_keep since, so its last element is still the inner archive.
    EXPECT_EQ(readFile(path(QStringLiteral("outer/inner.zip"))), m_keep.last());
}

// Writes an archive of `count` empty stored entries by hand, its end record counting them in 16 bits and no
// 64-bit end behind it, as some writers leave an archive of exactly 65,535 entries.
void writeEmptyEntries(const QString& file, int count)
{
    QByteArray local;
    QByteArray directory;
    auto le = [](QByteArray& out, quint64 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(char((value >> (8 * i)) & 0xff));
    };
    for (int i = 0; i < count; ++i) {
        const QByteArray name = QByteArray::number(i) + ".txt";
        // Taken before the header is added, because the directory has to name where it starts. A
        // local header is 30 bytes and its name: "0.txt" takes 35 bytes, so the second entry
        // starts at 35.
        const qsizetype offset = local.size();
        // Written low byte first, this number gives the bytes PK, 3, 4.
        le(local, 0x04034b50, 4);
        le(local, 20, 2);
        local.append(QByteArray(20, '\0')); // flags, method, time, date, crc and both sizes: all zero
        le(local, quint64(name.size()), 2);
        le(local, 0, 2);
        local.append(name);
        le(directory, 0x02014b50, 4);
        le(directory, 20, 2);
        le(directory, 20, 2);
        // The zero sizes and checksum are right for empty content, so the entries are valid
        // although no data follows the headers.
        directory.append(QByteArray(20, '\0'));
        le(directory, quint64(name.size()), 2);
        directory.append(QByteArray(12, '\0')); // extra, comment, disk, attributes
        le(directory, quint64(offset), 4);
        directory.append(name);
    }
    QByteArray end;
    le(end, 0x06054b50, 4);
    le(end, 0, 4);
    // The count stands twice, for this disk and for the whole archive, and the two must agree.
    le(end, quint64(count), 2);
    le(end, quint64(count), 2);
    le(end, quint64(directory.size()), 4);
    // The directory follows the local headers directly, so its position is their total length.
    le(end, quint64(local.size()), 4);
    le(end, 0, 2);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(local + directory + end);
}

TEST_F(ZipUtilTest, AnArchiveFillingTheSixteenBitCountWithoutA64BitEndOpens)
{
    const QString archive = path(QStringLiteral("full16.zip"));
    // 65,535 is the largest 16-bit number and also the mark by which a record points to a 64-bit
    // end. With no such end behind it, it has to be taken as the plain count.
    writeEmptyEntries(archive, 0xffff);
    auto reader = ZipUtil::EntryReader::open(archive);
    ASSERT_TRUE(reader.ok()) << reader.error().message.toStdString();
}

// A recording of silence deflates a thousandfold; the writer stores it, so that a reader holding every
// entry to the ratio cap (whatever its floors) takes the archive, while other files stay deflated.
TEST_F(ZipUtilTest, TheWriterStoresAnEntryThatWouldInflatePastTheRatio)
{
    // Sixteen header bytes and 2 MiB of zeros, which would deflate to a tiny fraction of that.
    const QByteArray silence = QByteArrayLiteral("RIFF....WAVEfmt ") + QByteArray(qsizetype(2) << 20, '\0');
    QByteArray text;
    for (int k = 0; k < 500; ++k)
        text += "question " + QByteArray::number(k * 7919) + " answer " + QByteArray::number(k * k) + '\n';
    const QString wav = writeFile(QStringLiteral("in/silence.wav"), silence);
    const QString txt = writeFile(QStringLiteral("in/card.txt"), text);
    const QString out = path(QStringLiteral("media.zip"));
    ASSERT_TRUE(ZipUtil::createZipArchive({wav, txt}, out).ok());
    // The name with ".writing" must be gone once the call has succeeded.
    EXPECT_FALSE(QFile::exists(out + QStringLiteral(".writing")));

    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(out).constData(), ZIP_RDONLY, &code);
    ASSERT_NE(archive, nullptr);
    zip_stat_t stat;
    ASSERT_EQ(zip_stat(archive, "silence.wav", 0, &stat), 0);
    // The method is chosen for each entry: this one is stored while its neighbour in the same
    // archive is deflated.
    EXPECT_EQ(stat.comp_method, ZIP_CM_STORE);
    ASSERT_EQ(zip_stat(archive, "card.txt", 0, &stat), 0);
    EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE);
    EXPECT_LT(stat.comp_size, stat.size);
    zip_close(archive);

    // With both floors at zero the ratio counts from the first byte, so neither entry can pass
    // just by being small.
    ZipUtil::Limits strict;
    strict.ratioFloorBytes = 0;
    strict.wholeRatioFloorBytes = 0;
    auto extracted = ZipUtil::extractZipArchive(out, path(QStringLiteral("unpacked")), {}, strict);
    ASSERT_TRUE(extracted.ok()) << extracted.error().message.toStdString();
    EXPECT_EQ(readFile(path(QStringLiteral("unpacked/silence.wav"))), silence);
    EXPECT_EQ(readFile(path(QStringLiteral("unpacked/card.txt"))), text);
}

TEST_F(ZipUtilTest, TheUnpackedSizeAndAQuarterGibibyteMustBeFree)
{
    // Noise keeps the ratio near 1, which leaves the free space as the one thing that decides.
    const QByteArray bytes = noise(300000);
    const QString archive = writeArchive(QStringLiteral("space.zip"), {{"a.bin", bytes}, {"b.bin", bytes}});
    // 256 MiB are 268,435,456 bytes, so 269,035,456 must be free. Here the default margin is at
    // work, as freeSpaceMargin is not set.
    const qint64 needed = 600000 + (qint64(256) << 20);
    // One byte too few and exactly enough: the limit itself is still accepted.
    for (const qint64 free : {needed - 1, needed}) {
        SCOPED_TRACE(free);
        ZipUtil::Limits limits;
        limits.bytesAvailable = [free](const QString&) { return free; };
        const QString target = path(QStringLiteral("out_%1").arg(free));
        auto extracted = ZipUtil::extractZipArchive(archive, target, {}, limits);
        if (free < needed) {
            ASSERT_FALSE(extracted.ok());
            EXPECT_EQ(extracted.error().code, ZipUtil::kNoSpace);
            EXPECT_EQ(filesUnder(target), QStringList());
        } else {
            ASSERT_TRUE(extracted.ok());
            EXPECT_EQ(filesUnder(target), (QStringList{"a.bin", "b.bin"}));
        }
    }
}

TEST_F(ZipUtilTest, TheEntryReaderReadsNamedEntriesInMemoryWithinTheirCaps)
{
    const QByteArray zeros(200000, '\0');
    const QString archive =
        writeArchive(QStringLiteral("parts.zip"), {{"xl/workbook.xml", "<workbook/>"}, {"big.bin", zeros}});
    {
        // The block closes this reader before the archive is rewritten on disk below.
        auto reader = ZipUtil::EntryReader::open(archive);
        ASSERT_TRUE(reader.ok());
        EXPECT_EQ(reader->names(), (QStringList{"xl/workbook.xml", "big.bin"}));
        auto part = reader->read(QStringLiteral("xl/workbook.xml"), 1024);
        ASSERT_TRUE(part.ok());
        EXPECT_EQ(*part, QByteArrayLiteral("<workbook/>"));
        auto missing = reader->read(QStringLiteral("xl/missing.xml"), 1024);
        ASSERT_FALSE(missing.ok());
        EXPECT_EQ(missing.error().code, ZipUtil::kMissingEntry);
        // The cap given to read() holds for this one call: 200,000 bytes are refused at 100,000,
        // although the archive opened without complaint.
        auto overCap = reader->read(QStringLiteral("big.bin"), 100000);
        ASSERT_FALSE(overCap.ok());
        EXPECT_EQ(overCap.error().code, ZipUtil::kOverLimits);
    }
    // An entry declaring 100 bytes that inflates to 200 000: stopped while it inflates.
    lieAboutSizes(archive, 100);
    // Opening succeeds, because the sizes as declared look harmless and nothing has been inflated
    // yet.
    auto lying = ZipUtil::EntryReader::open(archive);
    ASSERT_TRUE(lying.ok());
    // The cap of 1 MiB is well above the 200,000 real bytes, so the refusal comes from the
    // declared 100.
    auto bomb = lying->read(QStringLiteral("big.bin"), qint64(1) << 20);
    ASSERT_FALSE(bomb.ok());
    EXPECT_EQ(bomb.error().code, ZipUtil::kOverLimits);

    auto notAnArchive = ZipUtil::EntryReader::open(writeFile(QStringLiteral("plain.txt"), "no archive"));
    ASSERT_FALSE(notAnArchive.ok());
    EXPECT_EQ(notAnArchive.error().code, ZipUtil::kDamaged);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), (QStringList{"parts.zip", "plain.txt"}))
        << "nothing is unpacked";
}

} // namespace
