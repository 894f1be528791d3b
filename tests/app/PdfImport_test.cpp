// The PDF importer over the real renderer: the quick make as one job, the files it refuses, the deck it
// falls back to, the per-page mode with its crop and the cover editor, and the file row.

#include "CpuTime.h"
#include "HomeFixture.h"
#include "LogCapture.h"
#include "PdfFiles.h"
#include "ProcessPdfPages.h"
#include "TestFiles.h"
#include "Wait.h"

#include "component/PhotoSource.h"
#include "page/home/import/QVImageCoverEditorWidget.h"
#include "page/home/import/QVImportDeckRow.h"
#include "page/home/import/QVPDFImportWidget.h"
#include "page/home/import/QVPDFImportWidgetState.h"
#include "service/FileService.h"

#include "QuitOnTerminate.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include <csignal>
#include <cstdio>

namespace {

// The crop step: hands back the framed top half of the picture it was given, or reports nothing (a cancel).
class CropAnswer : public PhotoSource
{
public:
    // Installs itself for as long as it lives, so a test declares it before the crop is asked for
    // and keeps it in scope until the answer is in. The destructor leaves no source installed
    // rather than putting an earlier one back.
    CropAnswer() { PhotoSource::install(this); }
    ~CropAnswer() override { PhotoSource::install(nullptr); }

    Permission storagePermission() override { return Permission::Granted; }
    void requestStoragePermission(std::function<void(Permission)> done) override { done(Permission::Granted); }
    // The pickers answer at once with an empty path, meaning nothing was picked, so a caller is
    // not left waiting.
    void pickPhoto(QObject*, OnPath done) override { done(QString()); }
    void pickMedia(QObject*, OnPath done) override { done(QString()); }
    bool hasCamera() override { return false; }
    void takePhoto(QObject*, OnPath done) override { done(QString()); }
    // Answers within the call itself: when it returns, done has either run with the cropped file
    // or will not run at all.
    void crop(const QString& path, OnPath done) override
    {
        const QImage picture(path);
        // Noted before the cancel is decided, so a test can see that the step was reached even
        // when it gives nothing back.
        asked.append(path);
        // A cancel is silence: done is not called, not even with an empty path, so the importer
        // has to clean up without an answer.
        if (cancel || picture.isNull()) return;
        // The same name for each crop, so a later one would overwrite an earlier one still lying
        // there.
        resultPath = scratchFolder() + QStringLiteral("/crop-1.jpg");
        picture.copy(0, 0, picture.width(), picture.height() / 2).save(resultPath, "JPG");
        done(resultPath);
    }

    bool cancel = false;
    QStringList asked;
    // Empty until a crop succeeds; kept so that a test can check that the importer removed the
    // file.
    QString resultPath;
};

// Works by difference: SetUp records the user files, deck names and highest note id, and
// newFiles(), newDecks() and importedRows() report what came after. The tests drive
// QVPDFImportWidgetState directly or through its page, with real PDF files and the real renderer,
// and wait for its flags to drop before they look.
class PdfImport : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        // Puts the real page reader in place; TearDown takes the factory out again so that later
        // tests do not inherit it.
        ProcessPdfPages::install();
        userFiles = FileService::getUserFilePath().valueOr(QString());
        filesBefore = filesIn(userFiles);
        decksBefore = deckNames();
        // NULL from an empty table becomes 0, so importedRows() then matches any note added later.
        notesBefore = db->rawQuery(QStringLiteral("SELECT max(id) AS m FROM notes"))
                          .valueOr({})
                          .value(0)
                          .value(u8("m"))
                          .toLongLong();
    }
    void TearDown() override
    {
        PdfPages::installFactory(nullptr);
        HomeFixture::TearDown();
    }

    QString makePdf(const QString& name, int pages)
    {
        const QString path = pathIn(QStringLiteral("picked/") + name);
        // A failed write is recorded but does not stop the test, since a fatal assertion cannot be
        // used in a function that returns a value.
        EXPECT_TRUE(writePdf(path, pages));
        return path;
    }
    // The quick make from start to end. A refusal that starts nothing passes the wait at once, so
    // this also serves files that are turned away. settle() comes after the flag drops, before the
    // test looks at decks and notices.
    void run(QVPDFImportWidgetState& state)
    {
        state.renderPdfImage();
        ASSERT_TRUE(waitFor([&] { return !state.isRunning(); }, 30000));
        settle();
    }
    // Paths are relative to the folder and sorted, so a file in a subfolder shows as
    // "ImageCoverEditor/name.png". Clock-made names of equal length sort in number order, which is
    // also page order. A folder that does not exist gives an empty list.
    static QStringList filesIn(const QString& folder)
    {
        QStringList names;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            names.append(QDir(folder).relativeFilePath(it.next()));
        names.sort();
        return names;
    }
    // Compares names and not content: a file overwritten in place does not show here, so a test
    // that cares about that reads the bytes as well.
    QStringList newFiles() const
    {
        QStringList now = filesIn(userFiles);
        for (const QString& old : filesBefore)
            now.removeAll(old);
        return now;
    }
    // Sorted, so expected lists are written in alphabetical order and not in the order the decks
    // were made.
    QStringList deckNames()
    {
        QStringList names;
        const Json decks = decksDocument();
        for (const auto& [id, deck] : decks.items())
            names.append(QString::fromStdString(deck.value("name", std::string())));
        names.sort();
        return names;
    }
    QStringList newDecks()
    {
        QStringList now = deckNames();
        for (const QString& old : decksBefore)
            now.removeAll(old);
        return now;
    }
    // One row per card, in note order. A note with two cards would come twice, so the row counts
    // in the tests also pin one card to each page.
    RowList importedRows()
    {
        return db
            ->rawQuery(QStringLiteral("SELECT n.flds, n.sfld, n.mid, c.did, c.ord FROM notes n JOIN cards c ON "
                                      "c.nid = n.id WHERE n.id > ? ORDER BY n.id"),
                       {notesBefore})
            .valueOr({});
    }
    // Where drawn pages lie while a run works on them. Empty both when they were removed and when
    // the folder was never made.
    QStringList scratchFiles() const
    {
        return filesIn(FileService::getTempPath().valueOr(QString()) + QStringLiteral("/Morvane/import"));
    }
    static QString pageField(const QString& name)
    {
        // The text is compared exactly, with the space after the figure. The unit at the end
        // closes the first field and leaves the second one, the answer, empty.
        return u8("<figure class=\"image\"><img src=\"") + name + u8("\"></figure> ") + QChar(0x1F);
    }

    QString userFiles;
    // Names relative to userFiles; a test that plants a file there takes this again so that its
    // own file is not counted.
    QStringList filesBefore;
    QStringList decksBefore;
    qint64 notesBefore = 0;
};

TEST_F(PdfImport, EveryPageBecomesAPictureCardInADeckNamedAfterTheFile)
{
    QVPDFImportWidgetState state;
    state.choose(makePdf(QStringLiteral("three.pdf"), 3));
    // Read just before the run because the pictures are named from the clock: at 1000, three pages
    // give 1000.png, 1001.png and 1002.png. The exact names hold as long as the test's clock
    // stands still during the run.
    const qint64 now = clock.nowMilliseconds();
    run(state);

    const QStringList names{QString::number(now) + u8(".png"), QString::number(now + 1) + u8(".png"),
                            QString::number(now + 2) + u8(".png")};
    EXPECT_EQ(newFiles(), names) << "one picture per page, named by the clock plus the page index";
    // The last page is decoded to show that the file is a real picture and not just a name.
    EXPECT_FALSE(QImage(QDir(userFiles).filePath(names[2])).isNull());
    EXPECT_EQ(newDecks(), QStringList{u8("three.pdf")});
    const RowList rows = importedRows();
    ASSERT_EQ(rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].value(u8("flds")).toString(), pageField(names[i]));
        // The sort field holds the bare file name, while flds carries the markup around it.
        EXPECT_EQ(rows[i].value(u8("sfld")).toString(), names[i]);
        EXPECT_EQ(rows[i].value(u8("mid")).toLongLong(), 1000000000000LL);
        EXPECT_EQ(rows[i].value(u8("ord")).toInt(), 0);
    }
    EXPECT_EQ(notices->toasts.value(notices->toasts.size() - 1), u8("批量制卡成功"));
    // The overlay is gone by now, so its text is looked for among the statuses that were shown.
    EXPECT_TRUE(notices->statuses.contains(u8("制作中～")));
    EXPECT_GT(notices->dismissals, 0) << "the progress overlay goes at the end";
    EXPECT_TRUE(scratchFiles().isEmpty()) << "the drawn pages leave the scratch folder with the run";
    EXPECT_EQ(state.pageCount, 3);
}

// A page scanned at 600 dots per inch asks much of the reader without being hostile: under the bounds the
// application runs with it becomes its card like any page.
TEST_F(PdfImport, AScannedPageAt600DpiImportsUnderTheApplicationsBounds)
{
    // Empty braces stand for the default bounds.
    ProcessPdfPages::setBounds({});
    const QString scan = pathIn(QStringLiteral("picked/scan.pdf"));
    ASSERT_TRUE(writeScannedPagePdf(scan));
    QVPDFImportWidgetState state;
    state.choose(scan);
    const qint64 now = clock.nowMilliseconds();
    run(state);

    const QString name = QString::number(now) + u8(".png");
    EXPECT_EQ(newFiles(), QStringList{name});
    const QImage picture(QDir(userFiles).filePath(name));
    ASSERT_FALSE(picture.isNull());
    // The picture follows the page's size and not the scan's resolution: 893 / 1.5 is about 595
    // points, the width of A4, where 600 dots per inch would give about 4960 pixels. The 2 leaves
    // room for rounding.
    EXPECT_NEAR(picture.width(), 893, 2) << "the page at 1.5";
    const RowList rows = importedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(u8("flds")).toString(), pageField(name));
    EXPECT_EQ(notices->toasts.value(notices->toasts.size() - 1), u8("批量制卡成功"));
}

// One way for a file to be unusable. The makers are lambdas without captures, which is what lets
// them be plain function pointers; what they need comes in through the folder.
struct PdfRefusalCase
{
    const char* name;
    // The chosen file's path in `folder` ("" for none chosen).
    QString (*make)(const QDir& folder);
    const char* notice;
};

void PrintTo(const PdfRefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class PdfImportRefusal : public PdfImport, public testing::WithParamInterface<PdfRefusalCase>
{
};

// Whatever is wrong with the file, the outcome has the same shape: a single toast with the reason,
// and no deck, picture, note or overlay.
TEST_P(PdfImportRefusal, SaysWhyAndWritesNothing)
{
    QVPDFImportWidgetState state;
    const QDir folder(pathIn(QStringLiteral("picked")));
    // Made here because the cases write straight into it, before makePdf() has had any part.
    QDir().mkpath(folder.path());
    const QString path = GetParam().make(folder);
    // Without a choice the state stays as it was built, which is the case of a make started with
    // no file.
    if (!path.isEmpty()) state.choose(path);
    state.renderPdfImage();
    ASSERT_TRUE(waitFor([&] { return !state.isRunning(); }, 30000));
    settle();
    EXPECT_EQ(notices->toasts, QStringList{u8(GetParam().notice)});
    EXPECT_TRUE(newDecks().isEmpty());
    EXPECT_TRUE(newFiles().isEmpty());
    EXPECT_TRUE(importedRows().isEmpty());
    EXPECT_TRUE(notices->statuses.isEmpty()) << "no progress overlay is left up";
}

INSTANTIATE_TEST_SUITE_P(
    Files, PdfImportRefusal,
    testing::Values(PdfRefusalCase{"noFileChosen", [](const QDir&) { return QString(); }, "请先选择PDF文件"},
                    PdfRefusalCase{"notAPdf",
                                   [](const QDir& folder) {
                                       // The suffix is right and the content is not, so it takes
                                       // opening the file to find out.
                                       writeFile(folder.filePath(u8("notes.pdf")), "plain words");
                                       return folder.filePath(u8("notes.pdf"));
                                   },
                                   "无法打开该PDF文件~"},
                    PdfRefusalCase{"cutAtHalf",
                                   [](const QDir& folder) {
                                       // A PDF keeps its cross-reference table and trailer at the
                                       // end, so the first half still begins like a good file but
                                       // lacks what a reader needs to find its objects.
                                       writePdf(folder.filePath(u8("whole.pdf")), 3);
                                       const QByteArray bytes = readFile(folder.filePath(u8("whole.pdf")));
                                       writeFile(folder.filePath(u8("cut.pdf")), bytes.left(bytes.size() / 2));
                                       return folder.filePath(u8("cut.pdf"));
                                   },
                                   "无法打开该PDF文件~"},
                    PdfRefusalCase{"empty",
                                   [](const QDir& folder) {
                                       writeFile(folder.filePath(u8("empty.pdf")), QByteArray());
                                       return folder.filePath(u8("empty.pdf"));
                                   },
                                   "无法打开该PDF文件~"},
                    PdfRefusalCase{"missing", [](const QDir& folder) { return folder.filePath(u8("gone.pdf")); },
                                   "无法打开该PDF文件~"},
                    PdfRefusalCase{"passwordProtected",
                                   [](const QDir&) {
                                       // A file from the source tree and not from the folder,
                                       // since it has to be encrypted already.
                                       return QStringLiteral(MORVANE_SOURCE_DIR
                                                             "/tests/data/pdf/password-protected.pdf");
                                   },
                                   "无法打开该PDF文件~"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PdfImport, APictureNameHeldByOtherBytesGivesTheFieldANewName)
{
    const qint64 now = clock.nowMilliseconds();
    const QString taken = QString::number(now) + u8(".png");
    // Takes the very name that the run would give its first page, with other content.
    ASSERT_TRUE(writeFile(QDir(userFiles).filePath(taken), "another picture"));
    // Taken again so that the planted file does not count as one the run wrote.
    filesBefore = filesIn(userFiles);
    QVPDFImportWidgetState state;
    state.choose(makePdf(QStringLiteral("one.pdf"), 1));
    run(state);

    const QStringList added = newFiles();
    ASSERT_EQ(added.size(), 1);
    EXPECT_NE(added[0], taken);
    EXPECT_TRUE(added[0].startsWith(QString::number(now) + u8("_"))) << added[0].toStdString();
    // The earlier picture may belong to other cards, so it has to keep its bytes; the new card's
    // field must name the new file instead.
    EXPECT_EQ(readFile(QDir(userFiles).filePath(taken)), QByteArray("another picture"));
    ASSERT_EQ(importedRows().size(), 1);
    EXPECT_EQ(importedRows()[0].value(u8("flds")).toString(), pageField(added[0]));
}

TEST_F(PdfImport, ASecondRunOfOneFileMakesADeckNamedWithTheSeconds)
{
    QVPDFImportWidgetState state;
    state.choose(makePdf(QStringLiteral("lecture.pdf"), 1));
    run(state);
    // Moves the second run to another second. The name without a suffix is taken by then, so the
    // second deck gets the clock's seconds after "lecture.pdf".
    clock.advance(5000);
    run(state);
    // The seconds are read after the run, which works because the clock has not moved since it
    // started. The shorter name sorts first.
    EXPECT_EQ(newDecks(), (QStringList{u8("lecture.pdf"), u8("lecture.pdf") + QString::number(nowSeconds())}));
    EXPECT_EQ(importedRows().size(), 2);
}

TEST_F(PdfImport, TheFirstDeckStaysChosenAfterThePickerIsLeft)
{
    auto* page = new QVPDFImportWidget({});
    app->routerPush(window->routeStack()->root(), page);
    // Opening the picker already takes the first deck, and pop() leaves it without a choice being
    // made.
    page->deckRow()->tap();
    settle();
    app->pop();
    settle();
    EXPECT_EQ(page->deckRow()->shownText(), u8("Default"));
    page->state().choose(makePdf(QStringLiteral("notes.pdf"), 2));
    run(page->state());
    // The chosen deck takes the cards, so no deck is named after the file; both rows are expected
    // in deck 1.
    EXPECT_TRUE(newDecks().isEmpty());
    const RowList rows = importedRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(u8("did")).toLongLong(), 1);
}

TEST_F(PdfImport, ACancelledCropLeavesNoFileAndNoDeck)
{
    CropAnswer crop;
    crop.cancel = true;
    QVPDFImportWidgetState state;
    state.choose(makePdf(QStringLiteral("slides.pdf"), 3));
    // No viewer runs here, so the test reports in its place: page 1, counted from 1, of 3.
    state.viewerReported(1, 3);
    state.makeCurrentPage();
    // Waits for the drawing to end and not for the crop, since a cancelled crop gives no sign of
    // its own.
    ASSERT_TRUE(waitFor([&] { return !state.isDrawingPage(); }));
    settle();
    ASSERT_EQ(crop.asked.size(), 1) << "the shown page went to the crop step";
    // The drawn page has to go from both places, the user's files and the scratch folder, although
    // no answer came back.
    EXPECT_TRUE(newFiles().isEmpty()) << newFiles().join(u8(", ")).toStdString();
    EXPECT_TRUE(scratchFiles().isEmpty());
    EXPECT_TRUE(newDecks().isEmpty());
}

TEST_F(PdfImport, ACropOpensTheCoverEditorWhichMakesOneCard)
{
    CropAnswer crop;
    auto* page = new QVPDFImportWidget({});
    app->routerPush(window->routeStack()->root(), page);
    page->state().choose(makePdf(QStringLiteral("slides.pdf"), 3));
    page->state().viewerReported(2, 3);
    const qint64 now = clock.nowMilliseconds();
    page->state().makeCurrentPage();
    ASSERT_TRUE(waitFor([&] { return !page->state().isDrawingPage(); }));
    settle();

    // The cast gives null when another page is on top, so this also checks that the crop opened
    // the editor.
    auto* editor = qobject_cast<QVImageCoverEditorWidget*>(routes().top()->content());
    ASSERT_NE(editor, nullptr);
    const QString name = QString::number(now + 20) + u8(".png");
    EXPECT_EQ(QFileInfo(editor->imagePath()).fileName(), name);
    // Until a card is made the picture exists just as the editor's copy in its own subfolder.
    EXPECT_EQ(newFiles(), QStringList{u8("ImageCoverEditor/") + name});
    EXPECT_FALSE(QFile::exists(crop.resultPath)) << "the cropper's own file goes";
    EXPECT_TRUE(scratchFiles().isEmpty()) << "the drawn page goes";
    EXPECT_TRUE(newDecks().isEmpty()) << "no deck before a card is made";

    editor->startButton()->click();
    // The editor closes itself once its card is made, so the import page coming back on top is the
    // sign that it is done. top() is checked first because it may be null.
    ASSERT_TRUE(waitFor([&] { return routes().top() && routes().top()->content() == page; }, 20000));
    settle();
    EXPECT_EQ(newDecks(), QStringList{u8("slides.pdf")});
    const RowList rows = importedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(u8("flds")).toString(), pageField(name));
    // The path has lost its subfolder: the picture now lies directly among the user's files, where
    // the card's field names it.
    EXPECT_EQ(newFiles(), QStringList{name}) << "the card's picture stays, the editor's copy is gone";

    // A second page of the same visit goes into the deck the first made.
    page->state().makeCurrentPage();
    ASSERT_TRUE(waitFor([&] { return !page->state().isDrawingPage(); }));
    settle();
    editor = qobject_cast<QVImageCoverEditorWidget*>(routes().top()->content());
    ASSERT_NE(editor, nullptr);
    // The first card made the deck, so this editor starts with a real id instead of leaving the
    // deck to be made.
    EXPECT_GT(editor->target().deckId, 0);
    app->pop();
    settle();
    EXPECT_EQ(newFiles(), QStringList{name}) << "an editor closed without a card leaves no copy";
}

TEST_F(PdfImport, TheFileRowShowsThePageAndTheNamesStart)
{
    auto* page = new QVPDFImportWidget({});
    app->routerPush(window->routeStack()->root(), page);
    // The page starts at 1 and the count at 0 until a file has been read; the label stays hidden
    // until then, so "1/0" is not seen.
    EXPECT_EQ(page->state().pageText(), u8("1/0"));
    EXPECT_EQ(page->fileLabel()->text(), u8("上传PDF文件"));
    EXPECT_FALSE(page->pageLabel()->isVisible());

    page->state().choose(makePdf(QStringLiteral("a-very-long-name.pdf"), 3));
    // The row shows the first ten characters, "a-very-lon"; the nine of short.pdf further down fit
    // whole.
    EXPECT_EQ(page->fileLabel()->text(), u8("a-very-lon"));
    EXPECT_TRUE(page->pageLabel()->isVisible());
    // The name shows at once, but the count comes from the reader later, so it has to be waited
    // for.
    ASSERT_TRUE(waitFor([&] { return page->pageLabel()->text() == u8("1/3"); }));
    page->turnPage(1);
    ASSERT_TRUE(waitFor([&] { return page->pageLabel()->text() == u8("2/3"); }));

    // Choosing again while on page 2 starts over at page 1, so 2/3 becomes 1/1 and not 2/1.
    page->state().choose(makePdf(QStringLiteral("short.pdf"), 1));
    EXPECT_EQ(page->fileLabel()->text(), u8("short.pdf"));
    ASSERT_TRUE(waitFor([&] { return page->pageLabel()->text() == u8("1/1"); }));
    EXPECT_FALSE(page->shownPage().isNull());
}

// A small recipe for a file that costs far more to read than its size suggests. write gives false
// when the file could not be made, which ends the test before it starts.
struct PdfBombCase
{
    const char* name;
    bool (*write)(const QString& path);
};

void PrintTo(const PdfBombCase& c, std::ostream* os)
{
    *os << c.name;
}

class PdfImportBomb : public PdfImport, public testing::WithParamInterface<PdfBombCase>
{
};

// A file whose page inflates or draws past its budget, under the bounds the application runs with: the
// viewer refuses it in seconds, and from then on the page shows only the refusal's reason: no page
// count, no name, no per-page mode, no viewer; the quick make repeats the reason without reading the
// file again and writes nothing. The next pick shows its file.
TEST_P(PdfImportBomb, IsRefusedAndThePageOffersNothingForIt)
{
    ProcessPdfPages::setBounds({});
    const QString bomb = pathIn(QStringLiteral("picked/lecture.pdf"));
    ASSERT_TRUE(GetParam().write(bomb));

    auto* page = new QVPDFImportWidget({});
    app->routerPush(window->routeStack()->root(), page);
    // In place before the file is chosen, so that the reader's end is caught.
    LogCapture log("morvane.app");
    // Counts child processes too, because the reading is done in a process of its own and the
    // test's own time would miss it.
    const long long cpuBefore = CpuTime::withChildrenMs();
    // Choosing is enough: the page's viewer starts to read, and the refusal comes from there
    // without any make.
    page->state().choose(bomb);
    ASSERT_TRUE(waitFor([&] { return !page->state().refusal().isEmpty(); }, 60000));
    // In seconds of CPU, which a busy machine does not stretch; the log names what ended the reader.
    EXPECT_LT(CpuTime::withChildrenMs() - cpuBefore, 10000);
    // Exactly one such line also shows that the file was read once and not tried again.
    EXPECT_EQ(log.lines().filter(QStringLiteral("PDF reader ended: past the page budget")).size(), 1)
        << "refused by the page's budget, not by a timeout: " << log.lines().join(QLatin1Char('\n')).toStdString();
    settle();
    EXPECT_EQ(notices->toasts, QStringList{u8("无法打开该PDF文件~")});
    // The path is cleared along with the name, so neither mode has a file left to open.
    EXPECT_TRUE(page->state().filePath.isEmpty());
    EXPECT_TRUE(page->state().fileName.isEmpty());
    EXPECT_EQ(page->fileLabel()->text(), u8("无法打开该PDF文件~"));
    EXPECT_FALSE(page->pageLabel()->isVisible()) << "no \"1/0\"";
    EXPECT_FALSE(page->perPageLabel()->isVisible());
    EXPECT_FALSE(page->viewer()->isVisible());
    EXPECT_TRUE(page->shownPage().isNull());

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "quick make" : "per-page mode");
        if (run == 0)
            page->state().renderPdfImage();
        else
            page->state().makeCurrentPage();
        // Looked at straight after the call, with no wait between: a reading that had begun would
        // still show as running here.
        EXPECT_FALSE(page->state().isRunning()) << "the file is not read again";
        EXPECT_FALSE(page->state().isDrawingPage());
        EXPECT_EQ(notices->toasts.last(), u8("无法打开该PDF文件~"));
    }
    settle();
    EXPECT_TRUE(newDecks().isEmpty());
    EXPECT_TRUE(newFiles().isEmpty());
    EXPECT_TRUE(importedRows().isEmpty());
    EXPECT_TRUE(scratchFiles().isEmpty());
    EXPECT_TRUE(notices->statuses.isEmpty());

    page->state().choose(makePdf(QStringLiteral("next.pdf"), 2));
    // A new choice clears the reason at once, before the new file has been read.
    EXPECT_TRUE(page->state().refusal().isEmpty());
    EXPECT_EQ(page->fileLabel()->text(), u8("next.pdf"));
    ASSERT_TRUE(waitFor([&] { return page->pageLabel()->text() == u8("1/2"); }));
    EXPECT_FALSE(page->shownPage().isNull());
    EXPECT_TRUE(page->viewer()->isVisible());
}

// The sizes are computed in 64 bits because 8 << 30 is 8,589,934,592, more than a 32-bit int
// holds.
INSTANTIATE_TEST_SUITE_P(
    Files, PdfImportBomb,
    testing::Values(
        PdfBombCase{"endlessPaths", [](const QString& path) { return writeEndlessPathsPdf(path, qint64(400) << 20); }},
        PdfBombCase{"doubledFlateOfZeros",
                    [](const QString& path) { return writeInflatingPdf(path, qint64(8) << 30, '\0'); }},
        PdfBombCase{"type3GlyphProcedures", [](const QString& path) { return writeType3GlyphsPdf(path, 20000, 2000); }},
        PdfBombCase{"contentShadowedByALaterObject",
                    [](const QString& path) { return writeShadowedContentPdf(path, 4'000'000); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The quick make of a file refused while it runs: the state forgets the file as the viewer's refusal does,
// and says why on the next try without reading it.
TEST_F(PdfImport, AQuickMakeRefusedFileIsForgotten)
{
    ProcessPdfPages::setBounds({});
    const QString bomb = pathIn(QStringLiteral("picked/lecture.pdf"));
    ASSERT_TRUE(writeEndlessPathsPdf(bomb, qint64(400) << 20));
    QVPDFImportWidgetState state;
    // There is no page and so no viewer here, which leaves it to the quick make to find out.
    state.choose(bomb);
    run(state);
    EXPECT_EQ(notices->toasts, QStringList{u8("无法打开该PDF文件~")});
    EXPECT_EQ(state.refusal(), u8("无法打开该PDF文件~"));
    EXPECT_TRUE(state.filePath.isEmpty());
    EXPECT_EQ(state.fileText(), u8("无法打开该PDF文件~"));
    // Back to 0, so that no count from the refused file stays behind.
    EXPECT_EQ(state.pageCount, 0);
    EXPECT_TRUE(newDecks().isEmpty());
    EXPECT_TRUE(importedRows().isEmpty());

    // Called directly and not through run(), so that the next line can check that nothing was
    // started.
    state.renderPdfImage();
    EXPECT_FALSE(state.isRunning());
    // The first toast came from the failed run and the second from this try, which repeats the
    // kept reason.
    EXPECT_EQ(notices->toasts.size(), 2);
    EXPECT_EQ(notices->toasts.last(), u8("无法打开该PDF文件~"));
}

// A SIGTERM while the page reads an inflating file ends the process promptly: this test runs the probe
// below in a process of its own, with bounds so wide that only the stop can end the reading.
TEST_F(PdfImport, ASigtermWhileAFileIsReadEndsTheProcessPromptly)
{
    const QString bomb = pathIn(QStringLiteral("picked/lecture.pdf"));
    ASSERT_TRUE(writeInflatingPdf(bomb, qint64(3) << 30));
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The path travels in the environment, and its presence is also what makes the probe run
    // instead of skipping itself.
    environment.insert(QStringLiteral("MORVANE_PDF_PROBE"), bomb);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(environment);
    // Errors go straight to this test's own output, while standard output stays readable here for
    // the marker.
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Starts this same test program again, narrowed to the probe by its name, so renaming that
    // test means changing the filter too.
    probe.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PdfImport.ProbeReadsAnInflatingFileUntilStopped")});
    ASSERT_TRUE(probe.waitForStarted(10000));
    // Also ends when the probe dies early, which would otherwise use up the whole wait; the next
    // check tells the two apart.
    ASSERT_TRUE(waitFor(
        [&] { return probe.readAllStandardOutput().contains("PROBE READING") || probe.state() != QProcess::Running; },
        60000));
    ASSERT_EQ(probe.state(), QProcess::Running);
    // Well into the reading.
    spin(1500);
    QElapsedTimer stopping;
    stopping.start();
    ::kill(pid_t(probe.processId()), SIGTERM);
    // Waits longer than the limit checked below, so that an end that is late can be told from one
    // that does not come.
    const bool ended = probe.waitForFinished(20000);
    // Killed before the assertion leaves the test, so that a hanging probe does not live on.
    if (!ended) probe.kill();
    ASSERT_TRUE(ended) << "the process did not end after SIGTERM";
    EXPECT_LT(stopping.elapsed(), 10000);
    // Death by the signal itself would be a crash exit; a normal exit with code 0 means the signal
    // was turned into an ordinary quit.
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
}

TEST_F(PdfImport, ProbeReadsAnInflatingFileUntilStopped)
{
    const QString bomb = qEnvironmentVariable("MORVANE_PDF_PROBE");
    // In an ordinary run of the tests the variable is not set and this one skips itself.
    if (bomb.isEmpty()) GTEST_SKIP() << "run by ASigtermWhileAFileIsReadEndsTheProcessPromptly";
    // Wide enough that no bound ends the reading first: the two timeouts are ten minutes, well
    // beyond the parent's waits.
    ProcessPdfPages::Bounds bounds;
    bounds.pageContentBytes = qint64(1) << 50;
    bounds.pageOperators = qint64(1) << 50;
    bounds.memoryBytes = qint64(64) << 30;
    bounds.openTimeoutMs = 600000;
    bounds.pageTimeoutMs = 600000;
    ProcessPdfPages::setBounds(bounds);
    // Has to be in place before the marker is printed, since the parent sends its signal some time
    // after seeing it.
    QuitOnTerminate::install(qApp);
    auto* page = new QVPDFImportWidget({});
    app->routerPush(window->routeStack()->root(), page);
    page->state().choose(bomb);
    // The viewer reads since the choice and the quick make joins in, so the stop has to reach
    // both.
    page->state().renderPdfImage();
    std::printf("PROBE READING\n");
    // Standard output is a pipe here and would hold the line back, while the parent waits for it
    // before it sends the signal.
    std::fflush(stdout);
    // Runs until the signal makes the application quit, then the test returns and the process ends
    // by itself.
    QCoreApplication::exec();
    // No resume here: the page's own reader, still on a worker, must see the stop as the application's
    // end would leave it; this process ends with the test.
}

} // namespace
