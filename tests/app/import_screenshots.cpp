// Draws the importer pages with scripted picks into PNG files, for looking at them:
//   morvane_import_screenshots OUTPUT_FOLDER
// It works in a temporary home (MORVANE_HOME) over the tab shell, and answers the open-file dialog itself.
// Each importer adds a function of its own pictures below and calls it from main.

#include "App.h"
#include "MyApp.h"
#include "QVTabBarView.h"
#include "Wait.h"
#include "XlsxFiles.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "component/FilePicker.h"
#include "component/QVChoiceMenuWidget.h"
#include "component/QVNoticeOverlay.h"
#include "component/RouteStack.h"
#include "page/home/import/QVExcelImportWidget.h"
#include "page/home/import/QVImporterTargetRows.h"
#include "page/home/import/QVOPMLCreatWidget.h"
#include "page/home/import/QVTextImportWidget.h"
#include "page/home/import/QVWordViewWidget.h"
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
#include <QTest>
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

// The outline page with a picked file and level 4, its level sheet, the deck list with the tree the run
// made, and the Word page (which shows no document).
void shootOutlineImport(ImportShots& shots, const QTemporaryDir& scratch)
{
    const QString path = QDir(scratch.path()).filePath(QStringLiteral("学习计划.opml"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><opml version=\"2.0\"><head><title>plan</title></head>"
                   "<body><outline text=\"世界地理\"><outline text=\"亚洲\"><outline text=\"东亚\">"
                   "<outline text=\"中国\"><outline text=\"北京\"/><outline text=\"上海\"/></outline>"
                   "<outline text=\"日本\"><outline text=\"东京\"/></outline></outline>"
                   "<outline text=\"南亚\"><outline text=\"印度\"/></outline></outline>"
                   "<outline text=\"欧洲\"><outline text=\"西欧\"><outline text=\"法国\"><outline text=\"巴黎\"/>"
                   "</outline></outline></outline></outline></body></opml>");
    file.close();

    auto* page = new QVOPMLCreatWidget(reloadDeckList);
    shots.app.routerPush(shots.root(), page);
    spin(400);
    FilePicker::answerWith([path](const QString&) { return path; });
    QTest::mouseClick(page->fileRow(), Qt::LeftButton);
    QVChoiceMenuWidget* sheet = page->showNumberPicker();
    shots.save("opml_level_sheet.png", 600);
    sheet->choose(2);
    shots.save("opml_level4.png", 900);

    page->startButton()->click();
    waitFor([page] { return !page->state().isRunning(); }, 20000);
    spin(2500);
    shots.app.pop();
    shots.save("opml_deck_list.png", 1200);

    auto* word = new QVWordViewWidget(reloadDeckList);
    shots.app.routerPush(shots.root(), word);
    waitFor([word] { return word->state().bundleLoaded(); }, 10000);
    word->batchButton()->click();
    shots.save("word_page.png", 600);
    shots.app.pop();
    spin(400);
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
    shootOutlineImport(shots, scratch);
    FilePicker::answerWith(nullptr);
    return 0;
}
