// The picture and video importer: the two field forms, picks kept where they are until the run, the
// refusals, and the ZIP import over archives made here.

#include "CompressibleMedia.h"
#include "HomeFixture.h"
#include "PngBytes.h"
#include "TestFiles.h"
#include "Wait.h"
#include "XlsxFiles.h"

#include "component/PhotoSource.h"
#include "component/SelectPhotoDialog.h"
#include "page/home/import/QVImageImportWidget.h"
#include "page/home/import/QVImageImportWidgetState.h"
#include "service/FileService.h"
#include "service/import/MediaCardFields.h"

#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTest>
#include <QtEndian>

#include <atomic>

namespace {

// The tests take pictures, videos and archives through the importer and check three results: the
// text of the notes it adds, the files it puts in the user files folder, and the notices it shows.
// The fixture records the files and the highest note id before a test, so newFiles and
// importFields report just what came after. A run works in the background, so the run helper
// starts it and waits for its end before anything is read. Tables cover the field forms and the
// archives, and single tests cover picking, replacing, refusing and leaving midway.
struct FieldCase
{
    const char* name;
    const char* file;
    const char* field;
};

void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << c.name;
}

class ImageImportFields : public testing::TestWithParam<FieldCase>
{
};

TEST_P(ImageImportFields, TakeTheFormTheEndingAsksFor)
{
    EXPECT_EQ(MediaCardFields::fieldFor(QString::fromUtf8(GetParam().file)), QString::fromUtf8(GetParam().field));
}

// The argument must be a string literal already in its escaped form, because it is joined to its
// neighbours at compile time. The space after the closing tag belongs to the expected text, as the
// comparison is exact.
#define IMAGE_FIELD(name) "<figure class=\"image\"><img src=\"" name "\"></figure> "
#define VIDEO_FIELD(heading, name)                                                                                     \
    "<span style=\"font-size: 36px;\"> " heading " </span><video controls style=\"width: 100%; height: "               \
    "auto;background-color: black;\"> \n<source src=\"" name "\">\n </video>"

// The ending is not simply lower-cased before the choice: my.clip.mp4 and x.MOV take the video
// form, but a.Mp4 takes the picture form. The heading is the name up to its first dot, so
// my.clip.mp4 is headed "my", and both heading and name are escaped.
INSTANTIATE_TEST_SUITE_P(
    Endings, ImageImportFields,
    testing::Values(FieldCase{"upperMkvIsAPicture", "clip.MKV", IMAGE_FIELD("clip.MKV")},
                    FieldCase{"mixedCaseMp4IsAPicture", "a.Mp4", IMAGE_FIELD("a.Mp4")},
                    FieldCase{"webmIsAVideo", "a.webm", VIDEO_FIELD("a", "a.webm")},
                    FieldCase{"upperMovIsAVideo", "x.MOV", VIDEO_FIELD("x", "x.MOV")},
                    FieldCase{"headingStopsAtTheFirstDot", "my.clip.mp4", VIDEO_FIELD("my", "my.clip.mp4")},
                    FieldCase{"nameIsEscaped", "a\"<&.png", IMAGE_FIELD("a&quot;&lt;&amp;.png")},
                    FieldCase{"videoNameIsEscaped", "<b>.mp4", VIDEO_FIELD("&lt;b&gt;", "&lt;b&gt;.mp4")}),
    [](const auto& info) { return std::string(info.param.name); });

// The head of an ISO media file (an MP4 video) and a little more: what the importer checks.
QByteArray mp4Bytes(char tag = 'v')
{
    // The length 24 is passed because the text holds zero bytes, at which a plain C string would
    // end. The literal is split before "ftyp" since f is a hex digit and would otherwise be read
    // as part of the escape \x18. The tag fills the tail, so two videos can differ in their bytes.
    return QByteArray("\x00\x00\x00\x18"
                      "ftypmp42"
                      "\x00\x00\x00\x00"
                      "mp42isom",
                      24) +
           QByteArray(64, tag);
}

class ImageImport : public HomeFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the paths and the database used below come from it. The
        // snapshots are taken last, so whatever the set-up itself created is not counted as
        // imported.
        HomeFixture::SetUp();
        userFiles = FileService::getUserFilePath().valueOr(QString());
        filesBefore = filesIn(userFiles);
        QDir().mkpath(pathIn(QStringLiteral("picked")));
        // With no notes at all max(id) is null, which reads as 0, so every later note still counts
        // as new.
        notesBefore = db->rawQuery(QStringLiteral("SELECT max(id) AS m FROM notes"))
                          .valueOr({})
                          .value(0)
                          .value(u8("m"))
                          .toLongLong();
    }

    static QStringList filesIn(const QString& folder)
    {
        // Hidden files and subfolders are included, so a leftover cannot escape notice. Names are
        // relative and sorted to be comparable between calls, and a folder that does not exist
        // gives an empty list.
        QStringList names;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            names.append(QDir(folder).relativeFilePath(it.next()));
        names.sort();
        return names;
    }
    QStringList newFiles() const
    {
        // Names alone are compared, so a file overwritten in place does not appear here. A test
        // that cares about this must read the bytes itself.
        QStringList now = filesIn(userFiles);
        for (const QString& old : filesBefore)
            now.removeAll(old);
        return now;
    }
    QStringList importFields()
    {
        // The join leaves out a note that has no card and repeats a note that has several, so a
        // list of the expected length also shows that each note got one card. Ordering by id gives
        // the order in which the notes were made.
        QStringList out;
        const auto rows = db->rawQuery(QStringLiteral("SELECT n.flds, n.sfld, c.did FROM notes n JOIN cards c ON "
                                                      "c.nid = n.id WHERE n.id > ? ORDER BY n.id"),
                                       {notesBefore});
        for (const Row& row : rows.valueOr({}))
            out.append(row.value(u8("flds")).toString());
        return out;
    }
    QString tempFolder(const QString& name) const
    {
        return FileService::getTempPath().valueOr(QString()) + QStringLiteral("/Morvane/") + name;
    }
    QString picture(const QString& name, const QColor& colour = Qt::red)
    {
        const QString path = pathIn(QStringLiteral("picked/") + name);
        // The bytes are a PNG image whatever the name says, and the colour makes them differ
        // between files.
        writeFile(path, pngOf(8, 8, colour));
        return path;
    }
    void run(QVImageImportWidgetState& state, const std::function<void()>& start)
    {
        // The call must set isRunning before it returns, otherwise the wait would end at once and
        // the checks would read an unfinished import. A timeout fails the test but leaves just
        // this helper, so the caller's next checks still run.
        start();
        ASSERT_TRUE(waitFor([&] { return !state.isRunning(); }, 30000));
        settle();
    }

    QString userFiles;
    QStringList filesBefore;
    qint64 notesBefore = 0;
};

TEST_F(ImageImport, PickedFilesBecomeCardsUnderNamesOfTheirPickTime)
{
    QVImageImportWidgetState state;
    state.targets.chooseDeck(deckEntry(1));
    // The name has no suffix while its folder has a dot, which would give a wrong suffix if the
    // whole path were searched for the last dot.
    const QString first = picture(u8("a.b/pic"));
    const QString video = pathIn(QStringLiteral("picked/clip.mp4"));
    writeFile(video, mp4Bytes());
    state.picked(first, QVImageImportWidgetState::kAppend);
    // The manual clock stands still until it is advanced, so this is the exact time of the first
    // pick, and the second pick comes one millisecond later.
    const qint64 firstAt = clock.nowMilliseconds();
    clock.advance(1);
    state.picked(video, QVImageImportWidgetState::kAppend);
    EXPECT_TRUE(newFiles().isEmpty()) << "nothing enters the user files folder before the run";
    run(state, [&] { state.creatImageCards(); });

    const QString firstName = QVImageImportWidgetState::pickName(firstAt, first);
    const QString videoName = QVImageImportWidgetState::pickName(firstAt + 1, video);
    EXPECT_FALSE(firstName.contains(u8("."))) << "a folder's dot is no suffix";
    EXPECT_TRUE(videoName.endsWith(u8(".mp4")));
    EXPECT_EQ(importFields(),
              (QStringList{MediaCardFields::imageField(firstName), MediaCardFields::videoField(videoName)}));
    // newFiles is sorted by name while the cards follow the picks, so the expected names are
    // sorted before comparing.
    QStringList placed{firstName, videoName};
    placed.sort();
    EXPECT_EQ(newFiles(), placed);
    // On an empty list the index is -1, for which value() gives an empty string, so a missing
    // toast fails the check instead of crashing.
    EXPECT_EQ(notices->toasts.value(notices->toasts.size() - 1), u8("批量制卡成功"));
    EXPECT_EQ(state.imagePathList.size(), 2) << "the list stays as it was";
}

TEST_F(ImageImport, AMultiFilePickAddsEveryFileInTheOrderPicked)
{
    struct Answers
    {
        // The picker's answer is global and outlives the test. Clearing it in a destructor also
        // covers an early return from a failed assertion, and the fixture's own clean-up resets a
        // different answer.
        ~Answers() { FilePicker::answerFilesWith(nullptr); }
    } answers;
    auto* page = new QVImageImportWidget({});
    app->routerPush(window->routeStack()->root(), page);
    QVImageImportWidgetState& state = page->state();
    state.targets.chooseDeck(deckEntry(1));
    const auto pickThroughTheChooser = [&](int index, const QStringList& picked) {
        // The list is captured by value because the picker keeps this function after the lambda
        // has returned.
        FilePicker::answerFilesWith([picked](const QString&) { return picked; });
        state.addImage(index);
        auto* chooser = qobject_cast<SelectPhotoDialog*>(window->routeStack()->top()->content());
        ASSERT_TRUE(chooser);
        chooser->option(1)->click(); // the library: pictures and videos, as picked
        settle();
        EXPECT_EQ(window->routeStack()->top()->content(), page) << "the chooser closed";
    };
    const QString c = picture(u8("c.png"), Qt::red);
    const QString b = picture(u8("b.png"), Qt::blue);
    const QString a = picture(u8("a.png"), Qt::green);
    // The names run against the alphabet and one file does not exist, so the result shows both
    // that the picks are not sorted and that the file after the missing one is still taken.
    pickThroughTheChooser(QVImageImportWidgetState::kAppend, {c, pathIn(u8("picked/gone.png")), b, a});
    EXPECT_EQ(state.imagePathList, (QStringList{c, b, a}));
    EXPECT_EQ(notices->toasts, QStringList{u8("无法读取文件~")}) << "only the unreadable one is left out";
    // Three pictures and the tile for adding more.
    EXPECT_EQ(page->tiles().size(), 4);

    // On a tile, the first file takes its place and the others follow it.
    const QString d = picture(u8("d.png"), Qt::yellow);
    const QString e = picture(u8("e.png"), Qt::cyan);
    // Index 1 is the tile of b: d replaces it and e goes in behind, which turns c, b, a into c, d,
    // e, a.
    pickThroughTheChooser(1, {d, e});
    const QStringList picked{c, d, e, a};
    ASSERT_EQ(state.imagePathList, picked);

    // The cards follow the same order, each naming a copy of its own file.
    run(state, [&] { state.creatImageCards(); });
    const QStringList fields = importFields();
    ASSERT_EQ(fields.size(), picked.size());
    static const QRegularExpression source(QStringLiteral("src=\"([^\"]+)\""));
    // The name in each field leads to the stored copy, whose bytes must equal the picked file at
    // the same place. The distinct colours make a swapped pair fail.
    for (qsizetype i = 0; i < picked.size(); ++i) {
        SCOPED_TRACE(fields[i].toStdString());
        const QString name = source.match(fields[i]).captured(1);
        ASSERT_FALSE(name.isEmpty());
        EXPECT_EQ(readFile(QDir(userFiles).filePath(name)), readFile(picked[i]));
    }
}

TEST_F(ImageImport, TwoPicksInOneMillisecondKeepBothFiles)
{
    QVImageImportWidgetState state;
    state.targets.chooseDeck(deckEntry(1));
    // The clock is not advanced between the two picks and both files end in .png, so a name made
    // from the time and the suffix would be the same for both.
    state.picked(picture(u8("one.png"), Qt::red), QVImageImportWidgetState::kAppend);
    state.picked(picture(u8("two.png"), Qt::green), QVImageImportWidgetState::kAppend);
    run(state, [&] { state.creatImageCards(); });
    EXPECT_EQ(newFiles().size(), 2);
    EXPECT_EQ(importFields().size(), 2);
    // Two files and two notes could still mean that both notes name one picture, so the fields
    // must differ as well.
    EXPECT_NE(importFields().value(0), importFields().value(1));
}

TEST_F(ImageImport, AReplacedCropAndAPageLeftWithoutARunLeaveNoFile)
{
    const QString crops = PhotoSource::scratchFolder();
    {
        // The inner block destroys the state without a run, as leaving the page would, and the
        // checks after it look at what remains on disk.
        QVImageImportWidgetState state;
        state.targets.chooseDeck(deckEntry(1));
        writeFile(crops + u8("/crop-1.jpg"), pngOf(8, 8, Qt::red));
        state.picked(crops + u8("/crop-1.jpg"), QVImageImportWidgetState::kAppend);
        writeFile(crops + u8("/crop-2.jpg"), pngOf(8, 8, Qt::green));
        // Index 0 chooses again for the first tile, so the file kept for the first crop has to go
        // when the second comes in.
        state.picked(crops + u8("/crop-2.jpg"), 0);
        ASSERT_EQ(state.imagePathList.size(), 1) << "a tile's new choice replaces it";
        EXPECT_EQ(filesIn(tempFolder(u8("import"))).size(), 1) << "only the second crop is kept";
    }
    EXPECT_TRUE(newFiles().isEmpty());
    // The crops are scratch files, so the originals have to disappear too, not just the importer's
    // own copies.
    EXPECT_TRUE(filesIn(crops).isEmpty());
    EXPECT_TRUE(filesIn(tempFolder(u8("import"))).isEmpty());
}

TEST_F(ImageImport, RefusesWithoutADeckAFileOrAReadablePick)
{
    QVImageImportWidgetState state;
    // The five calls that are refused give the five expected toasts in order. The first three fail
    // for want of a deck, each at its own entry point. Once a deck is chosen, the fourth fails
    // because nothing was picked and the fifth because the file does not exist.
    state.creatImageCards();
    state.importFromZip();
    state.addImage(QVImageImportWidgetState::kAppend);
    state.targets.chooseDeck(deckEntry(1));
    state.creatImageCards();
    state.picked(pathIn(u8("picked/gone.png")), QVImageImportWidgetState::kAppend);
    EXPECT_EQ(notices->toasts, (QStringList{u8("请选择一个记忆库"), u8("请先选择一个记忆库"), u8("请先选择一个记忆库"),
                                            u8("请先添加图片/视频"), u8("无法读取文件~")}));
    EXPECT_TRUE(state.imagePathList.isEmpty());
    EXPECT_TRUE(importFields().isEmpty());
}

struct ZipCase
{
    // The rows of the table fill these members by position, so their order matters and a new one
    // belongs at the end with a default.
    const char* name;
    XlsxFiles::Entries entries;
    // Names of the entries that should become cards, in card order. The test turns them into field
    // texts and also expects exactly these names as the new files.
    QStringList fields;
    // An empty toast means that the toast is not checked at all.
    const char* toast;
    // An empty error is a real expectation: no error may be shown.
    const char* error;
    const char* archiveName = "pics.zip";
    // Zero leaves the importer's own limit in place.
    qint64 maxEntryBytes = 0;
    // Written in place of an archive of `entries` (a damaged one).
    QByteArray (*damage)(const QByteArray& archive) = nullptr;
    // Entries after `entries` that take long to make: made when the row runs, since every test of the
    // program makes the table.
    XlsxFiles::Entries (*madeLater)() = nullptr;
};

void PrintTo(const ZipCase& c, std::ostream* os)
{
    *os << c.name;
}

class ImageZip : public ImageImport, public testing::WithParamInterface<ZipCase>
{
};

QByteArray zipPng(int colour)
{
    // The number serves as the hue, so entries with different numbers hold different bytes and
    // equal numbers give identical files.
    return pngOf(4, 4, QColor::fromHsv(colour, 200, 200));
}

// A picture beside entries of exactly 1 MiB of zeros; declaring 20 MiB each (declaringEach), each passes
// the entry's ratio cap while together they inflate the archive past 1 GiB and a thousandfold.
XlsxFiles::Entries besideMebibytesOfZeros(int count)
{
    XlsxFiles::Entries entries{{"1.png", zipPng(1)}};
    // The array is implicitly shared, so the entries refer to one mebibyte in memory instead of
    // one each.
    const QByteArray zeros(qsizetype(1) << 20, '\0');
    for (int i = 0; i < count; ++i)
        entries.append({"z" + QByteArray::number(i) + ".png", zeros});
    return entries;
}

// The archive with every entry whose name starts with `prefix` declaring `size` bytes (both headers).
QByteArray declaringEach(QByteArray archive, const QByteArray& prefix, quint32 size)
{
    // The casts to an unsigned byte matter where char is signed, since a value from 128 up would
    // otherwise become negative and spoil the length.
    const auto u16 = [&archive](qsizetype at) { return int(quint8(archive[at])) | int(quint8(archive[at + 1])) << 8; };
    const auto put32 = [&archive, size](qsizetype at) { qToLittleEndian(size, archive.data() + at); };
    // The size is stored twice, before the entry's data and in the directory at the end, so both
    // are rewritten to agree. Here the name's length is read at 26, the name starts at 30 and the
    // size is at 22; in the directory these are 28, 46 and 24. The archive was passed by value, so
    // the caller's bytes stay as they are.
    for (qsizetype at = archive.indexOf("PK\x03\x04"); at >= 0; at = archive.indexOf("PK\x03\x04", at + 4))
        if (archive.mid(at + 30, u16(at + 26)).startsWith(prefix)) put32(at + 22);
    for (qsizetype at = archive.indexOf("PK\x01\x02"); at >= 0; at = archive.indexOf("PK\x01\x02", at + 4))
        if (archive.mid(at + 46, u16(at + 28)).startsWith(prefix)) put32(at + 24);
    return archive;
}

TEST_P(ImageZip, MakesACardPerUsableEntryOrSaysWhyNot)
{
    const ZipCase& c = GetParam();
    QVImageImportWidgetState state;
    state.targets.chooseDeck(deckEntry(1));
    if (c.maxEntryBytes > 0) state.zipLimits.maxEntryBytes = c.maxEntryBytes;
    const QString path = pathIn(u8("picked/") + u8(c.archiveName));
    // The archive is always written whole first. A damaging row then gets these bytes back and its
    // result replaces the file, so the damage applies to a real archive.
    ASSERT_TRUE(XlsxFiles::writeZip(path, c.madeLater ? c.entries + c.madeLater() : c.entries));
    if (c.damage) writeFile(path, c.damage(readFile(path)));
    run(state, [&] { state.loadZip(path); });

    // Compared in card order, unlike the files below. For naturalOrder the cards must be 1, 2, 10,
    // while the sorted file names are 1.png, 10.png, 2.png.
    QStringList expected;
    for (const QString& name : c.fields)
        expected.append(MediaCardFields::fieldFor(name));
    EXPECT_EQ(importFields(), expected);
    if (*c.toast) {
        EXPECT_EQ(notices->toasts.value(notices->toasts.size() - 1), u8(c.toast));
    }
    EXPECT_EQ(notices->errors, *c.error ? QStringList{u8(c.error)} : QStringList());
    EXPECT_EQ(newFiles(), [&] {
        QStringList sorted = c.fields;
        sorted.sort();
        return sorted;
    }());
    EXPECT_TRUE(filesIn(tempFolder(u8("import"))).isEmpty()) << "the working folder goes after the run";
    // This searches the whole temporary folder of the program, above the working folder, where an
    // entry named ../evil.jpg would land if its path were followed.
    EXPECT_TRUE(filesIn(tempFolder(QString())).filter(u8("evil")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Archives, ImageZip,
    testing::Values(
        ZipCase{"oneTopFolder",
                {{"pics/", ""}, {"pics/1.png", zipPng(1)}, {"pics/clip.mp4", mp4Bytes()}},
                {u8("1.png"), u8("clip.mp4")},
                "批量制卡成功",
                ""},
        ZipCase{"twoTopFoldersAndNoFile",
                {{"a/1.png", zipPng(1)}, {"b/2.png", zipPng(2)}},
                {},
                "压缩包中没有图片或视频~",
                ""},
        ZipCase{"macArchive",
                {{"pics/1.png", zipPng(1)}, {"__MACOSX/pics/._1.png", "mac"}, {"pics/._a.jpg", "mac"}},
                {u8("1.png")},
                "批量制卡成功",
                ""},
        ZipCase{"unsafeNamesSkipped",
                {{"../evil.jpg", zipPng(1)}, {"/abs.jpg", zipPng(2)}, {"C:x.jpg", zipPng(3)}, {"ok.png", zipPng(4)}},
                {u8("ok.png")},
                "",
                "制卡完成，部分内容格式不符合规范"},
        ZipCase{"naturalOrder",
                {{"10.png", zipPng(10)}, {"2.png", zipPng(2)}, {"1.png", zipPng(1)}},
                {u8("1.png"), u8("2.png"), u8("10.png")},
                "批量制卡成功",
                ""},
        ZipCase{"cutAtHalf",
                {{"1.png", zipPng(1)}, {"2.png", zipPng(2)}},
                {},
                "",
                "无法解压文件",
                "pics.zip",
                0,
                [](const QByteArray& archive) { return archive.left(archive.size() / 2); }},
        ZipCase{"notAZip",
                {{"1.png", zipPng(1)}},
                {},
                "",
                "无法解压文件",
                "pics.zip",
                0,
                [](const QByteArray&) { return QByteArray("plain words"); }},
        ZipCase{"upperCaseExtension", {{"1.png", zipPng(1)}}, {}, "", "请导入ZIP文件~", "x.ZIP"},
        ZipCase{"entryOverTheCap", {{"1.png", QByteArray(4000, 'x')}}, {}, "", "文件过大，无法导入~", "pics.zip", 1000},
        // Only pictures and videos a card shows, by their bytes, under names no one else keeps.
        ZipCase{"notPicturesOrVideos",
                {{"1.png", zipPng(1)},
                 {"2.png", "plain words"},
                 {"3.jpg", "<html><script>alert(1)</script></html>"},
                 {"4.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"},
                 {"5.png", QByteArray("\x7f"
                                      "ELF\x02\x01\x01",
                                      7) +
                               QByteArray(64, '\0')},
                 {"6.gif", QByteArray("BM this is a text", 17)},
                 {"7.mp4", zipPng(7)},
                 {"8.png", mp4Bytes()},
                 {"9.mov", mp4Bytes('m')},
                 {"10.avi", QByteArray("RIFF\x00\x00\x00\x00"
                                       "AVI LIST",
                                       16)}},
                {u8("1.png"), u8("9.mov")},
                "",
                "制卡完成，部分内容格式不符合规范"},
        ZipCase{"reservedNames",
                {{"viewer.html", zipPng(1)},
                 {"card_template.html", zipPng(2)},
                 {"collection.anki2", zipPng(3)},
                 {"JQUERY.MIN.JS", zipPng(4)},
                 {"ok.png", zipPng(5)}},
                {u8("ok.png")},
                "",
                "制卡完成，部分内容格式不符合规范"},
        // A slide saved as a bitmap deflates hundreds of times over and is a picture all the same.
        ZipCase{"aBitmapSlide",
                {{"1.png", zipPng(1)}},
                {u8("1.png"), u8("2.bmp")},
                "批量制卡成功",
                "",
                "pics.zip",
                0,
                nullptr,
                [] {
                    // The lambda captures nothing, which lets it convert to the plain function
                    // pointer the table holds.
                    return XlsxFiles::Entries{{"2.bmp", bmpSlide()}};
                }},
        ZipCase{"manyMebibytesOfZeros",
                besideMebibytesOfZeros(70),
                {},
                "",
                "压缩包解压后体积异常~",
                "pics.zip",
                0,
                [](const QByteArray& archive) { return declaringEach(archive, "z", 20 << 20); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageImport, AnArchiveEntryNamedLikeAMediaFileIsReusedOrRenamed)
{
    // Each name meets one case: same.png has the same bytes as its entry in the archive, and
    // other.png has different ones.
    writeFile(QDir(userFiles).filePath(u8("same.png")), zipPng(1));
    writeFile(QDir(userFiles).filePath(u8("other.png")), zipPng(2));
    // The snapshot is taken again so that the two files just written count as old.
    filesBefore = filesIn(userFiles);
    QVImageImportWidgetState state;
    state.targets.chooseDeck(deckEntry(1));
    const QString path = pathIn(u8("picked/pics.zip"));
    ASSERT_TRUE(XlsxFiles::writeZip(path, {{"other.png", zipPng(3)}, {"same.png", zipPng(1)}}));
    run(state, [&] { state.loadZip(path); });

    const QStringList added = newFiles();
    ASSERT_EQ(added.size(), 1) << "identical bytes are reused";
    EXPECT_TRUE(added[0].startsWith(u8("other_"))) << added[0].toStdString();
    // The card must name the renamed file, not the entry's own name, or it would show the picture
    // that was there before.
    EXPECT_EQ(importFields(),
              (QStringList{MediaCardFields::imageField(added[0]), MediaCardFields::imageField(u8("same.png"))}));
    // The new name alone does not prove that the old file survived, since newFiles would not
    // report an overwrite.
    EXPECT_EQ(readFile(QDir(userFiles).filePath(u8("other.png"))), zipPng(2));
}

TEST_F(ImageImport, LeavingWhileAnArchiveUnpacksLeavesNothingBehind)
{
    const QString path = pathIn(u8("picked/big.zip"));
    // Large entries of known size let the probe tell from the byte count which entry is being
    // written.
    const QByteArray bytes(256 * 1024, 'p');
    ASSERT_TRUE(XlsxFiles::writeZip(path, {{"1.png", bytes}, {"2.png", bytes}, {"3.png", bytes}}));
    const QDir workFolders(tempFolder(u8("import")));
    // Escape leaves the page; the window closing destroys the page's state without one.
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "escape" : "destroyed");
        int done = 0;
        // The page is deleted by the window and not by the test, so a guarded pointer is used,
        // which becomes null when that happens.
        QPointer<QVImageImportWidget> page;
        std::unique_ptr<QVImageImportWidgetState> ownState;
        if (byEscape) {
            page = new QVImageImportWidget([&done] { ++done; });
            app->routerPush(window->routeStack()->root(), page);
        } else {
            ownState = std::make_unique<QVImageImportWidgetState>();
        }
        QVImageImportWidgetState& state = byEscape ? page->state() : *ownState;
        state.targets.chooseDeck(deckEntry(1));
        std::atomic_bool reached = false;
        QSemaphore resume;
        // Held inside the second entry, once the first is whole on disk.
        state.unzipProbe = [&](qint64 written, qint64) {
            // Above 262144 bytes the first entry is done and the second has begun. The exchange
            // lets the probe stop the worker once, and the time limit frees it even if the test
            // gives up before releasing.
            if (written > bytes.size() && !reached.exchange(true)) resume.tryAcquire(1, 10000);
        };
        const int dismissals = notices->dismissals;
        state.loadZip(path);
        ASSERT_TRUE(waitFor([&] { return reached.load(); }));
        ASSERT_TRUE(state.isRunning());
        // Files must exist at this point, otherwise finding the folder empty later would prove no
        // clean-up.
        ASSERT_FALSE(workFolders.isEmpty());

        if (byEscape)
            QTest::keyClick(window.get(), Qt::Key_Escape);
        else
            ownState.reset();
        // Counted after leaving but before the worker goes on, so any status added from here on
        // would be the overlay coming back.
        const qsizetype statuses = notices->statuses.size();
        resume.release();
        // The worker may still be unwinding after its release, so the clean-up is waited for. The
        // state is gone by now and must not be touched through its reference.
        EXPECT_TRUE(waitFor([&] { return workFolders.isEmpty(); })) << "the unpacked files and the folder go";
        settle();
        EXPECT_GT(notices->dismissals, dismissals) << "the progress overlay goes at once";
        EXPECT_EQ(notices->statuses.size(), statuses) << "and does not come back";
        EXPECT_EQ(notices->toasts, QStringList{u8("解压资源中请稍等")});
        EXPECT_TRUE(notices->errors.isEmpty());
        EXPECT_TRUE(importFields().isEmpty());
        EXPECT_TRUE(newFiles().isEmpty());
        if (byEscape) {
            // The page's callback must run exactly once, and the page itself must have been
            // deleted.
            EXPECT_EQ(done, 1);
            EXPECT_TRUE(page.isNull());
        }
        // Both passes share the recorder and compare the whole list of toasts, so the second has
        // to start empty.
        notices->toasts.clear();
    }
}

TEST_F(ImageImport, AMissingArchiveOpensTheClosableNotice)
{
    QVImageImportWidgetState state;
    state.targets.chooseDeck(deckEntry(1));
    // The refusal comes before any background work starts, so the results can be read at once
    // without the run helper.
    state.loadZip(pathIn(u8("picked/gone.zip")));
    ASSERT_NE(routes().top(), nullptr);
    auto* text = routes().top()->content()->findChild<QLabel*>(u8("reasonText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), u8("文件不存在"));
    EXPECT_FALSE(state.isRunning());
    EXPECT_TRUE(importFields().isEmpty());
}

TEST_F(ImageImport, ThePageShowsATileForEachFileThenTheAddTile)
{
    auto* page = new QVImageImportWidget({});
    app->routerPush(window->routeStack()->root(), page);
    page->state().targets.chooseDeck(deckEntry(1));
    page->state().picked(picture(u8("a.png")), QVImageImportWidgetState::kAppend);
    // The file holds PNG bytes under a video name. Its tile shows the name as text, so the tile's
    // form follows the ending and not the content.
    page->state().picked(picture(u8("talk.mp4")), QVImageImportWidgetState::kAppend);
    const QList<QWidget*> tiles = page->tiles();
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_EQ(tiles[0]->height(), 170);
    EXPECT_EQ(static_cast<QLabel*>(tiles[1])->text(), u8("talk.mp4"));
    // The last tile carries the append index instead of a position, which marks it as the one that
    // adds a file.
    EXPECT_EQ(tiles[2]->property("tileIndex").toInt(), QVImageImportWidgetState::kAppend);
    EXPECT_FALSE(static_cast<QLabel*>(tiles[2])->pixmap().isNull());
}

} // namespace
