// The note editor's media: which chosen files are taken, how files land in the user files folder
// (never over another file), pasted images, recordings and the sheets' hand-over.

#include "AppFixture.h"
#include "FakeAudioPlayer.h"
#include "FakeAudioRecorder.h"
#include "HeldRecovery.h"
#include "PngBytes.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "TestFiles.h"
#include "Utf8.h"
#include "Wait.h"
#include "common/CryptoUtil.h"
#include "page/edit/EditorMedia.h"
#include "page/edit/EditorPageHost.h"
#include "page/edit/QVCreatCardsWidgetState.h"
#include "page/study/QVStudyRecordWidget.h"
#include "page/study/QVStudyRecordWidgetState.h"
#include "service/FileService.h"
#include "service/import/ImportJournal.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The editor page as a script: it records what it is asked to run and answers at once.
class MediaScriptedPage : public EditorPageHost
{
public:
    // The callback runs inside the call and gets an invalid QVariant. Steps chained on a script's
    // answer are therefore finished when the state's method returns, and the tests need no
    // waiting.
    void runScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        scripts.append(script);
        if (done) done(QVariant());
    }
    // A second registration under the same name replaces the first.
    void registerHandler(const QString& name, Handler handler) override { handlers.insert(name, std::move(handler)); }

    // Keeps only the insertCustom calls, in the order they ran, so cursor and focus scripts do not
    // disturb the comparisons.
    QStringList inserts() const
    {
        QStringList found;
        for (const QString& script : scripts) {
            if (script.startsWith(u("insertCustom"))) found.append(script);
        }
        return found;
    }

    // Grows over the whole test; a test that checks several steps one by one clears it in between.
    QStringList scripts;
    QHash<QString, Handler> handlers;
};

struct KindCase
{
    const char* name;
    const char* file;
    EditorMedia::Kind kind;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditorMediaKinds : public testing::TestWithParam<KindCase>
{
};

// Compares the end of the name with exact spellings: x.JPG is an image and x.Jpg is nothing, while
// xmp4 is a video because no dot is required.
TEST_P(EditorMediaKinds, ByTheCaseSensitiveEndingWithOrWithoutADot)
{
    EXPECT_EQ(EditorMedia::kindOf(u(GetParam().file)), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Table, EditorMediaKinds,
                         testing::Values(KindCase{"upperJpg", "x.JPG", EditorMedia::Kind::Image},
                                         KindCase{"mixedJpg", "x.Jpg", EditorMedia::Kind::None},
                                         KindCase{"lowerFlac", "x.flac", EditorMedia::Kind::Audio},
                                         KindCase{"upperFlac", "x.FLAC", EditorMedia::Kind::None},
                                         KindCase{"mp4WithoutDot", "xmp4", EditorMedia::Kind::Video},
                                         KindCase{"upperBmpOnlyLower", "x.BMP", EditorMedia::Kind::None},
                                         KindCase{"m4aIsAudio", "1715767200000.m4a", EditorMedia::Kind::Audio},
                                         KindCase{"upperAviIsVideo", "clip.AVI", EditorMedia::Kind::Video},
                                         KindCase{"text", "notes.txt", EditorMedia::Kind::None}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs the real editor state against the scripted page, with two folders kept apart: outside holds
// the files a user might choose, and folder is the user files folder they are copied to. A test
// writes with source(), calls the state and then compares the page's scripts, the stored bytes and
// the toasts.
class EditorMediaFiles : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        // After the application, which installs its own notices.
        Notices::install(&notices);
        folder = *FileService::getUserFilePath();
        state = std::make_unique<QVCreatCardsWidgetState>(std::nullopt, std::nullopt, std::function<void()>(),
                                                          EditorServices{.clock = &clock});
        // Attaching also registers the page's handlers, which is how the paste test finds
        // handlePastedFiles without any further call.
        state->attachPage(&page);
        outside = QDir(home()).filePath(u("outside"));
        QDir().mkpath(outside + u("/b"));
    }
    void TearDown() override
    {
        // The state holds pointers to the page and the clock, so it is detached and destroyed
        // before the base fixture is torn down.
        state->attachPage(nullptr);
        state.reset();
        AppFixture::TearDown();
    }

    static QString home() { return qEnvironmentVariable(FileService::kHomeVariable); }
    // Writes a file to choose and returns its path. Only the outside folder and its subfolder b
    // exist, so any other subfolder makes the open fail. The file is closed on return and is
    // complete when the state reads it.
    QString source(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = QDir(outside).filePath(relative);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A missing file and an empty one both read as no bytes, so only a comparison with non-empty
    // bytes proves that the file exists.
    QByteArray stored(const QString& name) const
    {
        QFile file(QDir(folder).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList mediaFiles() const { return QDir(folder).entryList(QDir::Files); }

    RecordingNotices notices;
    MediaScriptedPage page;
    std::unique_ptr<QVCreatCardsWidgetState> state;
    QString folder;
    QString outside;
};

TEST_F(EditorMediaFiles, AChosenFileIsCopiedUnderItsOwnNameAndInsertedByKind)
{
    const struct
    {
        const char* file;
        const char* script;
    } cases[] = {{"b/c.png", R"(insertCustomImage({"imageUrl":"c.png"}))"},
                 {"b/voice.flac", R"(insertCustomAudio({"audio":"voice.flac"}))"},
                 {"b/film.MOV", R"(insertCustomVideo({"video":"film.MOV"}))"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Leaves only this round's insert to compare with.
        page.scripts.clear();
        const QString path = source(u(c.file), QByteArray("bytes of ") + c.file);
        state->insertChosenFile(path);
        EXPECT_EQ(page.inserts(), QStringList{u(c.script)});
        EXPECT_EQ(stored(QFileInfo(path).fileName()), QByteArray("bytes of ") + c.file);
        EXPECT_TRUE(QFile::exists(path)) << "the chosen file stays where it was";
    }
    EXPECT_TRUE(notices.toasts.isEmpty());
}

TEST_F(EditorMediaFiles, ARefusedKindCopiesNothingAndSaysSo)
{
    for (const char* file : {"b/x.Jpg", "b/x.FLAC", "b/readme.txt"}) {
        SCOPED_TRACE(file);
        state->insertChosenFile(source(u(file), "data"));
    }
    // The refused files do exist in the outside folder; what stays empty is the user files folder.
    EXPECT_TRUE(mediaFiles().isEmpty());
    EXPECT_TRUE(page.inserts().isEmpty());
    EXPECT_EQ(notices.toasts, QStringList(3, u("不支持的文件格式")));
}

TEST_F(EditorMediaFiles, ANameClashReusesIdenticalBytesAndGivesOtherBytesANewName)
{
    {
        // The inner scope closes the file, so its bytes are on disk before the state compares
        // them.
        QFile existing(QDir(folder).filePath(u("c.png")));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("first picture");
    }
    state->insertChosenFile(source(u("c.png"), "first picture"));
    EXPECT_EQ(page.inserts(), QStringList{u(R"(insertCustomImage({"imageUrl":"c.png"}))")});
    EXPECT_EQ(mediaFiles(), QStringList{u("c.png")});

    page.scripts.clear();
    state->insertChosenFile(source(u("b/c.png"), "another picture"));
    // The name for other bytes is the old base name, an underscore, the first eight digits of the
    // MD5 of the new content and the old ending. It depends on the content alone, so the test can
    // work it out beforehand.
    const QString fresh = u("c_") + CryptoUtil::generateMd5(u("another picture")).left(8) + u(".png");
    EXPECT_EQ(page.inserts(), QStringList{u(R"(insertCustomImage({"imageUrl":")") + fresh + u(R"("}))")});
    EXPECT_EQ(stored(u("c.png")), "first picture") << "the note that shows c.png keeps its picture";
    EXPECT_EQ(stored(fresh), "another picture");
}

TEST_F(EditorMediaFiles, AMissingSourceShowsTheFailureAndInsertsNothing)
{
    // The ending is an accepted one, so the kind check passes and the failure comes from the copy;
    // hence a different toast from the one for a refused kind.
    state->insertChosenFile(QDir(outside).filePath(u("gone.png")));
    EXPECT_EQ(notices.toasts, QStringList{u("插入失败～")});
    EXPECT_TRUE(page.inserts().isEmpty());
    EXPECT_TRUE(mediaFiles().isEmpty());
}

TEST_F(EditorMediaFiles, APastedPngLandsAsJpgNamedByTheTimeAndTwoPastesNeverShareAFile)
{
    const QByteArray png = pngOf(4, 3, Qt::red);
    // The page hands a paste over as JSON text with the picture as a data URL. The part before the
    // comma must not end up in the stored file.
    const QString payload =
        QString::fromStdString(Json{{"base64", "data:image/png;base64," + png.toBase64().toStdString()}}.dump());
    ASSERT_TRUE(page.handlers.contains(u("handlePastedFiles")));
    ASSERT_TRUE(page.handlers.value(u("handlePastedFiles"))({payload}));
    // The name is the MD5 of the clock's milliseconds as decimal text, and it ends in .jpg
    // although the content is PNG.
    const QString name = CryptoUtil::generateMd5(QString::number(kNow)) + u(".jpg");
    EXPECT_EQ(page.inserts(), QStringList{u(R"(insertCustomImage({"imageUrl":")") + name + u(R"("}))")});
    EXPECT_EQ(stored(name), png) << "the bytes as pasted";

    // Another picture within the same millisecond: a fresh name, the first file untouched.
    state->insertImageBytes("other bytes");
    // The clock has not moved, so the time alone would give the same name again; with different
    // bytes the second picture must get another.
    ASSERT_EQ(page.inserts().size(), 2);
    // The quotes make the search match the complete file name in the script and not a part of a
    // longer one.
    EXPECT_FALSE(page.inserts().last().contains(u("\"") + name + u("\"")));
    EXPECT_EQ(stored(name), png);
    EXPECT_EQ(mediaFiles().size(), 2);
    // Where the write keeps its media-* scratch files before they reach the user files folder.
    const QString scratch = QDir(*FileService::getTempPath()).filePath(u("Morvane"));
    EXPECT_TRUE(QDir(scratch).entryList({u("media-*")}, QDir::Files).isEmpty()) << "no scratch file left";
}

TEST_F(EditorMediaFiles, TheStockSheetOpensAfterTheFirstPositionAndTheBlur)
{
    bool opened = false;
    // The count inside the callback proves the order: both scripts have already run when the sheet
    // may open. The local flag can be captured by reference because the page answers at once.
    state->prepareStockSheet([&] {
        opened = true;
        EXPECT_EQ(page.scripts.size(), 2);
    });
    EXPECT_TRUE(opened);
    ASSERT_EQ(page.scripts.size(), 2);
    EXPECT_EQ(page.scripts[0], u("setCkeditorFirstPosition()"));
    EXPECT_TRUE(page.scripts[1].contains(u("document.activeElement.blur();")));
}

TEST_F(EditorMediaFiles, ARecordingLandsAsMillisecondsM4aAndItsScratchFileGoes)
{
    // Both fakes stand before the sheet is built, and they are not handed to it.
    FakeAudioRecorders recorders;
    FakeAudioPlayers players;
    QWidget* root = plainRoot();
    QVCreatCardsWidgetState* target = state.get();
    auto* sheet =
        new QVStudyRecordWidget(std::nullopt, [target](const QString& path) { target->insertAudioFile(path); }, {});
    app->modalPage(root, sheet, SheetOptions{.height = QVStudyRecordWidget::kSheetHeight});
    sheet->tapCentre();
    ASSERT_EQ(sheet->state().status(), QVStudyRecordWidgetState::Recording);
    const QString scratch = sheet->state().filePath();
    ASSERT_TRUE(QFile::exists(scratch));
    // Read now, because saving removes the scratch file and the bytes could not be compared
    // afterwards.
    const QByteArray recorded = [&] {
        QFile f(scratch);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    timers.fire(1000);
    sheet->tapRight();
    // The clock moves between the two taps, so the expected kNow + 5 shows that the name takes the
    // time of the second tap and not that of the start.
    clock.advance(5);
    sheet->tapRight();
    settle();

    const QString name = QString::number(kNow + 5) + u(".m4a");
    EXPECT_EQ(page.inserts(), QStringList{u(R"(insertCustomAudio({"audio":")") + name + u(R"("}))")});
    EXPECT_EQ(stored(name), recorded);
    EXPECT_FALSE(QFile::exists(scratch)) << "the recording's scratch file is removed once copied";
}

// A start recovers a killed import's files beside the first window, so the editor may take one of them
// meanwhile: a picture equal to a leftover is reused, and the note naming it is saved only after the
// recovery has read the notes. Each file the editor took stays; the leftovers it did not take go.
TEST_F(EditorMediaFiles, AFileTakenWhileAKilledImportIsRecoveredStays)
{
    const QByteArray voice("a recorded voice");
    // The name the editor will give to b/d.png, since d.png is taken by other bytes. The leftover
    // under it holds the same picture and is therefore reused.
    const QString renamed = u("d_") + CryptoUtil::generateMd5(u("second picture")).left(8) + u(".png");
    // insertAudioFile names a file by the clock's milliseconds and keeps the ending of its source,
    // here .flac.
    const QString recording = QString::number(kNow) + u(".flac");
    const struct
    {
        QString name;
        QByteArray bytes; // what the import left; empty: listed, but the kill came before it took its name
    } leftovers[] = {{u("c.png"), "first picture"},
                     {u("d.png"), "not the editor's"},
                     {renamed, "second picture"},
                     {recording, QByteArray()},
                     {u("orphan.png"), "nobody's"}};
    // A heading line, then one line per file with its size, a space and its name, such as "13
    // c.png" for the 13 bytes of "first picture".
    QByteArray journal("morvane import journal 1\n");
    for (const auto& leftover : leftovers) {
        // The file that never got its name is listed with the 16 bytes of the voice. The editor's
        // recording later has both the listed name and the listed size, so neither tells it from a
        // leftover.
        const qint64 size = leftover.bytes.isEmpty() ? voice.size() : leftover.bytes.size();
        journal += QByteArray::number(size) + ' ' + leftover.name.toUtf8() + '\n';
        if (!leftover.bytes.isEmpty()) {
            ASSERT_TRUE(writeFile(QDir(folder).filePath(leftover.name), leftover.bytes));
        }
    }
    QDir().mkpath(QFileInfo(ImportJournal::pathFor(folder)).absolutePath());
    ASSERT_TRUE(writeFile(ImportJournal::pathFor(folder), journal));

    JournalRecovery recovery;
    // Must exist before the start, so that the recovery stops where the test can insert files in
    // the middle of it.
    HeldRecovery held;
    ASSERT_TRUE(recovery.start(*app->db(), folder));
    ASSERT_TRUE(waitFor([&] { return held.entered(); }));
    // The three ways a listed name is taken while the recovery waits: c.png is reused as it is,
    // d.png leads to the renamed picture, and the recording is written new under a listed name.
    state->insertChosenFile(source(u("c.png"), "first picture"));
    state->insertChosenFile(source(u("b/d.png"), "second picture"));
    state->insertAudioFile(source(u("b/voice.flac"), voice));
    EXPECT_EQ(page.inserts(), (QStringList{u(R"(insertCustomImage({"imageUrl":"c.png"}))"),
                                           u(R"(insertCustomImage({"imageUrl":")") + renamed + u(R"("}))"),
                                           u(R"(insertCustomAudio({"audio":")") + recording + u(R"("}))")}));

    held.release();
    ASSERT_TRUE(waitFor([&] { return !recovery.running(); }, 60000));
    // No note in this test names these three files, so they stay only because the editor took
    // them.
    EXPECT_EQ(stored(u("c.png")), "first picture");
    EXPECT_EQ(stored(renamed), "second picture");
    EXPECT_EQ(stored(recording), voice);
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(u("d.png")))) << "a leftover the editor did not take";
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(u("orphan.png"))));
    EXPECT_FALSE(QFileInfo::exists(ImportJournal::pathFor(folder)));
}

} // namespace
