// Draws the importer pages with scripted picks into PNG files, for looking at them:
//   morvane_import_screenshots OUTPUT_FOLDER
// It works in a temporary home (MORVANE_HOME) over the tab shell, and answers the open-file dialog itself.
// The card pages need QTWEBENGINE_DISABLE_SANDBOX=1 where the sandbox cannot start (it sets it when unset).
// Each importer adds a function of its own pictures below and calls it from main.

#include "App.h"
#include "AppRoutes.h"
#include "CardUrlScheme.h"
#include "FakeAiPlatform.h"
#include "MyApp.h"
#include "PdfFiles.h"
#include "PngBytes.h"
#include "ProcessPdfPages.h"
#include "QVTabBarView.h"
#include "Wait.h"
#include "XlsxFiles.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "component/ConfirmRoute.h"
#include "component/FilePicker.h"
#include "component/PhotoCropDialog.h"
#include "component/QVChoiceMenuWidget.h"
#include "component/QVNoticeOverlay.h"
#include "component/RouteStack.h"
#include "page/home/import/AiPairPager.h"
#include "page/home/import/QVAICreatCardsWidget.h"
#include "page/home/import/QVExcelImportWidget.h"
#include "page/home/import/QVImageCoverEditorWidget.h"
#include "page/home/import/QVImageImportWidget.h"
#include "page/home/import/QVImportDeckRow.h"
#include "page/home/import/QVImporterTargetRows.h"
#include "page/home/import/QVOPMLCreatWidget.h"
#include "page/home/import/QVPDFImportWidget.h"
#include "page/home/import/QVTextImportWidget.h"
#include "page/home/import/QVWordViewWidget.h"
#include "page/study/ReviewBrowserLauncher.h"
#include "service/DbService.h"
#include "service/FileService.h"
#include "study/CardRowList.h"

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

#include <algorithm>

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
    options.loadPieceBytes = 256 * 1024;
    options.loadProbe = [](qint64) { QThread::msleep(15); };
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

    // A long tab-separated word list: the page while it loads (the worker slowed a little, so that the bar
    // is caught half way) and once the text is in.
    const QString list = QDir(scratch.path()).filePath(QStringLiteral("word-list.tsv"));
    QFile words(list);
    if (words.open(QIODevice::WriteOnly))
        for (int k = 0; k < 200000; ++k)
            words.write("word" + QByteArray::number(k) + "\tmeaning of word " + QByteArray::number(k) +
                        ", with an example sentence that uses it in a line of its own\n");
    words.close();
    page->fieldSeparatorBox()->setText(QStringLiteral("\t"));
    FilePicker::answerWith([list](const QString&) { return list; });
    page->loadButton()->click();
    waitFor([page] { return page->loadProgressBar()->value() >= 400; }, 60000);
    shots.save("text_large_loading.png", 0);
    waitFor([page] { return !page->state().isLoading(); }, 120000);
    shots.save("text_large_loaded.png");
    page->fieldSeparatorBox()->setText(QStringLiteral("**"));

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

// The AI page against the scripted platform: a file uploading, the analysis with a few pair cards and
// the pager on the last, the saved cards, and the page without the AI settings.
void shootAiCreateCards(ImportShots& shots, const QTemporaryDir& scratch)
{
    FakeService fake;
    FakeAiPlatform platform;
    QStringList lines;
    for (int i = 0; i < 5; ++i)
        lines.append(QString(150, QChar(0x6587 + i)));
    platform.content = lines.join(QLatin1Char('\n')).toStdString();
    auto asked = std::make_shared<std::atomic_int>(0);
    platform.chat = [asked](const LoggedRequest&) {
        static const char* const replies[] = {
            "问题：间隔重复的核心思想是什么？\n答案：在快要遗忘时复习，用最少的次数记得最久。",
            "问题：艾宾浩斯遗忘曲线说明了什么？ 答案：新学的内容在最初几天遗忘得最快，之后逐渐放缓。",
            "问题：主动回忆为什么比重读有效？ 答案：从记忆中提取信息本身就会加强记忆痕迹，而重读只带来熟悉感。",
            "问题：一张好的闪卡应当怎样写？ 答案：一问一答，只问一个知识点，答案简短明确，避免把整段课文抄在背面。",
            "问题：复习间隔如何变化？ 答案：每次答对后间隔按难度系数拉长。"};
        const int k = (*asked)++;
        FakeReply reply = FakeAiPlatform::chatReply({replies[k % 5]});
        reply.delayMs = k < 3 ? 300 : 60000;
        return reply;
    };
    platform.serveOn(fake);
    qputenv("MORVANE_AI_BASE_URL", fake.baseUrl().toUtf8());
    qputenv("MORVANE_AI_KEY_ID", FakeAiPlatform::kKeyId);
    qputenv("MORVANE_AI_SECRET", FakeAiPlatform::kSecret);

    const QString report = QDir(scratch.path()).filePath(QStringLiteral("report.final.pdf"));
    QFile file(report);
    if (file.open(QIODevice::WriteOnly)) file.write("%PDF-1.4 a short report");
    file.close();

    auto* page = new QVAICreatCardsWidget(reloadDeckList);
    shots.app.routerPush(shots.root(), page);
    spin(400);
    // A small file is sent at once, so the frame of a running upload is set as its progress report would.
    QVAICreatCardsWidgetState& state = page->state();
    state.fileName = QVAICreatCardsWidgetState::fileNameOf(report);
    state.uploadProgressText = QStringLiteral("上传42%");
    Q_EMIT state.changed();
    shots.save("ai_uploading.png");

    FilePicker::answerWith([report](const QString&) { return report; });
    page->uploadRow()->click();
    waitFor([&state] { return state.cardPairs.size() >= 3; }, 20000);
    spin(1800);
    shots.save("ai_analysing.png");

    page->saveButton()->click();
    waitFor([&state] { return !state.isCreating(); }, 20000);
    shots.save("ai_saved.png", 300);
    shots.app.pop();
    spin(400);

    qunsetenv("MORVANE_AI_BASE_URL");
    qunsetenv("MORVANE_AI_KEY_ID");
    qunsetenv("MORVANE_AI_SECRET");
    auto* bare = new QVAICreatCardsWidget(reloadDeckList);
    shots.app.routerPush(shots.root(), bare);
    spin(400);
    bare->uploadRow()->click();
    shots.save("ai_not_configured.png", 300);
    shots.app.pop();
    spin(400);
}

// The PDF page: a three-page file on its second page, the quick make's confirmation and progress, then
// the per-page mode's crop step and the cover editor, and the page after a file it refused.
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

    // A file past the page budget: the page keeps only the refusal's reason.
    const QString bomb = QDir(scratch.path()).filePath(QStringLiteral("endless-paths.pdf"));
    writeEndlessPathsPdf(bomb, qint64(400) << 20);
    FilePicker::answerWith([bomb](const QString&) { return bomb; });
    page->state().readPDF();
    waitFor([page] { return !page->state().refusal().isEmpty(); }, 30000);
    shots.save("pdf_refused.png", 300);
    shots.app.pop();
    spin(600);
}

// The picture page with two pictures, a video and the add tile; then the cards the run made of the first
// picture and of the video, as the review browser shows them.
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
    // A real clip, so that the card's player has a first frame to show.
    const QString video = folder.filePath(QStringLiteral("lecture-clip.webm"));
    QFile::copy(QStringLiteral(MORVANE_SOURCE_DIR "/tests/data/video/test-pattern.webm"), video);
    page->state().picked(video, QVImageImportWidgetState::kAppend);
    shots.save("image_page.png", 600);
    if (auto* scroll = page->findChild<QScrollArea*>()) scroll->ensureWidgetVisible(page->tiles().last());
    shots.save("image_page_add_tile.png", 400);
    const qint64 deckId = page->state().currentDeck() ? page->state().currentDeck()->value("id", 0LL) : 0;
    page->startButton()->click();
    waitFor([page] { return !page->state().isRunning(); }, 60000);
    shots.save("image_done.png", 300);
    shots.app.pop();
    spin(600);

    // The run's three cards are the deck's newest.
    auto made = shots.app.db()->rawQuery(QStringLiteral("SELECT * FROM cards WHERE did = ? ORDER BY id DESC LIMIT 3"),
                                         {deckId});
    RowList rows = made ? *made : RowList();
    std::reverse(rows.begin(), rows.end());
    CardRowList cards(rows);
    for (const auto& [index, name] : {std::pair{0, "image_card_picture.png"}, std::pair{2, "image_card_video.png"}}) {
        openReviewBrowser(shots.root(), cards, index);
        shots.save(name, 3500);
        shots.app.pop();
        spin(600);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // As in the application, before the application object: the card pages' web views need both.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    CardUrlScheme::registerScheme();
    QApplication qapp(argc, argv);
    AppRoutes::define();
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
    window.prepareWebSurface();
    window.resize(480, 860);
    window.show();
    window.setHome(new QVTabBarWidget);
    spin(600);

    ImportShots shots{app, window, output};
    shootTextImport(shots, scratch);
    shootExcelImport(shots, scratch);
    shootOutlineImport(shots, scratch);
    shootAiCreateCards(shots, scratch);
    ProcessPdfPages::install();
    shootPdfImport(shots, scratch);
    shootImageImport(shots, scratch);
    FilePicker::answerWith(nullptr);
    return 0;
}
