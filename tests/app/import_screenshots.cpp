// Draws the importer pages with scripted picks into PNG files, for looking at them:
//   morvane_import_screenshots OUTPUT_FOLDER
// It works in a temporary home (MORVANE_HOME) over the tab shell, and answers the open-file dialog itself.
// Each importer adds a function of its own pictures below and calls it from main.

#include "App.h"
#include "MyApp.h"
#include "PdfFiles.h"
#include "PngBytes.h"
#include "QVTabBarView.h"
#include "QtPdfPages.h"
#include "Wait.h"
#include "XlsxFiles.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "component/ConfirmRoute.h"
#include "component/FilePicker.h"
#include "component/PhotoCropDialog.h"
#include "component/QVNoticeOverlay.h"
#include "component/RouteStack.h"
#include "page/edit/QVImageCoverEditorWidget.h"
#include "page/home/import/QVExcelImportWidget.h"
#include "page/home/import/QVImageImportWidget.h"
#include "page/home/import/QVImportDeckRow.h"
#include "page/home/import/QVImporterTargetRows.h"
#include "page/home/import/QVPDFImportWidget.h"
#include "page/home/import/QVTextImportWidget.h"
#include "service/FileService.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

namespace {

// The window and where its pictures go.
struct ImportShots
{
    App& app;
    MyApp& window;
    QDir output;

    void save(const char* name, int settleMs = 400)
    {
        spin(settleMs);
        const QString path = output.filePath(QString::fromLatin1(name));
        window.grab().save(path);
        qInfo("%s", qPrintable(path));
    }
    QWidget* root() const { return window.routeStack()->root(); }
};

// Tells the deck list to count again, as its own callback does after an importer page closed.
void reloadDeckList()
{
    EventBusUtils::getInstance().fire(QStringLiteral("refreshDecks"));
}

// The text page: the question-and-answer hint, a loaded GBK file, a 50 000-entry run and its end, and
// the deck list with the new cards.
void shootTextImport(ImportShots& shots, const QTemporaryDir& scratch)
{
    TextImportOptions options;
    // Slowed a little, so that the progress overlay is on screen long enough to be taken.
    options.itemProbe = [](qint64) { QThread::usleep(40); };
    auto* page = new QVTextImportWidget(reloadDeckList, nullptr, options);
    shots.app.routerPush(shots.root(), page);
    spin(400);
    // The deck row's first tap takes the first deck; the picker is left without another choice.
    page->targetRows()->tapDeckRow();
    spin(400);
    shots.app.pop();
    shots.save("text_hint.png");

    const QString gbk = QDir(scratch.path()).filePath(QStringLiteral("poems-gbk.txt"));
    QFile file(gbk);
    if (file.open(QIODevice::WriteOnly))
        // "静夜思**李白\r\n//\r\n春晓**孟浩然\r\n" in GBK.
        file.write(
            "\xBE\xB2\xD2\xB9\xCB\xBC**\xC0\xEE\xB0\xD7\r\n//\r\n\xB4\xBA\xCF\xFE**\xC3\xCF\xBA\xC6\xC8\xBB\r\n");
    file.close();
    FilePicker::answerWith([gbk](const QString&) { return gbk; });
    page->loadButton()->click();
    shots.save("text_gbk_file.png");

    QStringList entries;
    for (int k = 0; k < 50000; ++k)
        entries.append(QStringLiteral("question %1**answer %1").arg(k));
    page->textArea()->setPlainText(entries.join(QStringLiteral("\n//\n")));
    page->startButton()->click();
    auto* bar = shots.window.noticeOverlay()->findChild<QProgressBar*>();
    waitFor([bar] { return bar && bar->isVisible() && bar->value() >= bar->maximum() / 3; }, 60000);
    shots.save("text_progress.png", 0);
    waitFor([page] { return !page->state().isRunning(); }, 120000);
    shots.save("text_done.png", 300);

    shots.app.pop();
    shots.save("deck_list.png", 1200);
}

// The spreadsheet page: two workbooks loaded, the sample pictures with one failing, the notice for a
// truncated workbook, and the deck list after a run.
void shootExcelImport(ImportShots& shots, const QTemporaryDir& scratch)
{
    const QDir folder(scratch.path());
    XlsxFiles::Book book;
    book.sharedStrings = "<sst><si><t>《静夜思》的作者是谁？</t></si><si><t>李白</t></si>"
                         "<si><t>《春晓》的作者是谁？</t></si><si><t>孟浩然</t></si></sst>";
    book.sheets = {XlsxFiles::worksheet("<row><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c></row>"
                                        "<row><c t=\"s\"><v>2</v></c><c t=\"s\"><v>3</v></c></row>")};
    const QString poems = folder.filePath(QStringLiteral("poems.xlsx"));
    const QString more = folder.filePath(QStringLiteral("more poems, second file.xlsx"));
    XlsxFiles::writeZip(poems, XlsxFiles::parts(book));
    XlsxFiles::writeZip(more, XlsxFiles::parts(book));
    const QString truncated = folder.filePath(QStringLiteral("truncated.xlsx"));
    QFile::copy(poems, truncated);
    QFile cut(truncated);
    if (cut.open(QIODevice::ReadWrite)) cut.resize(cut.size() / 2);
    cut.close();

    // The samples from "the service's storage": the packaged drawings, but the third cannot be fetched.
    ExcelSamplePictures pictures;
    pictures.folder = QStringLiteral("http://127.0.0.1:9/samples");
    pictures.fetch = [](QObject*, const QString& url, StockImageClient::OnBytes done) {
        QFile drawing(QStringLiteral(":/assets/images/") + QUrl(url).fileName());
        if (url.endsWith(QLatin1String("_3.png")) || !drawing.open(QIODevice::ReadOnly))
            done(Error{1, QStringLiteral("unreachable")});
        else
            done(drawing.readAll());
    };
    auto* page = new QVExcelImportWidget(reloadDeckList, nullptr, {}, pictures);
    shots.app.routerPush(shots.root(), page);
    spin(400);
    page->targetRows()->tapDeckRow();
    spin(400);
    shots.app.pop();
    for (const QString& file : {poems, more}) {
        FilePicker::answerWith([file](const QString&) { return file; });
        page->uploadButton()->click();
        waitFor([page] { return !page->state().isReading(); }, 20000);
    }
    shots.save("excel_two_files.png");

    if (auto* scroll = page->findChild<QScrollArea*>()) scroll->ensureWidgetVisible(page->samplePictures()[3]);
    shots.save("excel_samples.png");

    FilePicker::answerWith([truncated](const QString&) { return truncated; });
    page->uploadButton()->click();
    waitFor([page] { return !page->state().isReading(); }, 20000);
    shots.save("excel_truncated.png", 200);

    page->startButton()->click();
    waitFor([page] { return !page->state().isRunning(); }, 60000);
    spin(2500);
    shots.app.pop();
    shots.save("excel_deck_list.png", 1200);
}

// The PDF page: a three-page file on its second page, the quick make's confirmation and progress, then
// the per-page mode's crop step and the cover editor.
void shootPdfImport(ImportShots& shots, const QTemporaryDir& scratch)
{
    const QString pdf = QDir(scratch.path()).filePath(QStringLiteral("lecture-notes.pdf"));
    writePdf(pdf, 3);
    auto* page = new QVPDFImportWidget(reloadDeckList);
    shots.app.routerPush(shots.root(), page);
    FilePicker::answerWith([pdf](const QString&) { return pdf; });
    page->state().readPDF();
    waitFor([page] { return page->state().pageCount == 3; }, 10000);
    page->turnPage(1);
    waitFor([page] { return page->state().currentPage == 1; }, 10000);
    shots.save("pdf_page2.png", 800);

    page->quickButton()->click();
    shots.save("pdf_confirm.png");
    auto* confirm = qobject_cast<ConfirmRoute*>(shots.window.routeStack()->top());
    if (confirm) confirm->confirmButton()->click();
    spin(60);
    shots.save("pdf_progress.png", 0);
    waitFor([page] { return !page->state().isRunning(); }, 60000);
    shots.save("pdf_done.png", 300);

    page->state().makeCurrentPage();
    shots.save("pdf_crop.png");
    if (auto* crop = shots.window.routeStack()->top()->content()->findChild<PhotoCropDialog*>(); crop)
        crop->confirmButton()->click();
    else if (auto* direct = qobject_cast<PhotoCropDialog*>(shots.window.routeStack()->top()->content()))
        direct->confirmButton()->click();
    shots.save("pdf_cover_editor.png", 600);
    shots.app.pop();
    spin(300);
    shots.app.pop();
    spin(600);
}

// The picture page with two pictures, a video and the add tile.
void shootImageImport(ImportShots& shots, const QTemporaryDir& scratch)
{
    const QDir folder(scratch.path());
    auto* page = new QVImageImportWidget(reloadDeckList);
    shots.app.routerPush(shots.root(), page);
    spin(300);
    page->deckRow()->tap();
    spin(400);
    shots.app.pop();
    const QList<std::pair<QString, QColor>> pictures{{QStringLiteral("sunrise.png"), QColor(0xF2, 0x99, 0x4A)},
                                                     {QStringLiteral("forest.png"), QColor(0x27, 0xAE, 0x60)}};
    for (const auto& [name, colour] : pictures) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::WriteOnly)) file.write(pngOf(480, 300, colour));
        file.close();
        page->state().picked(folder.filePath(name), QVImageImportWidgetState::kAppend);
    }
    QFile video(folder.filePath(QStringLiteral("lecture-clip.mp4")));
    if (video.open(QIODevice::WriteOnly)) video.write(QByteArray(64, '\0'));
    video.close();
    page->state().picked(video.fileName(), QVImageImportWidgetState::kAppend);
    shots.save("image_page.png", 600);
    if (auto* scroll = page->findChild<QScrollArea*>()) scroll->ensureWidgetVisible(page->tiles().last());
    shots.save("image_page_add_tile.png", 400);
    page->startButton()->click();
    waitFor([page] { return !page->state().isRunning(); }, 60000);
    shots.save("image_done.png", 300);
    shots.app.pop();
    spin(600);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    if (argc < 2) {
        qWarning("usage: morvane_import_screenshots OUTPUT_FOLDER");
        return 2;
    }
    QDir output(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(output.path());
    QTemporaryDir home;
    QTemporaryDir scratch;
    qputenv(FileService::kHomeVariable, home.path().toUtf8());

    App app;
    app.init();
    AppState::instance().languageCode = QStringLiteral("zh");
    AppState::instance().todayDateString = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    MyApp window;
    window.resize(480, 860);
    window.show();
    window.setHome(new QVTabBarWidget);
    spin(600);

    ImportShots shots{app, window, output};
    shootTextImport(shots, scratch);
    shootExcelImport(shots, scratch);
    QtPdfPages::install();
    shootPdfImport(shots, scratch);
    shootImageImport(shots, scratch);
    FilePicker::answerWith(nullptr);
    return 0;
}
