// Draws the importer pages with scripted picks into PNG files, for looking at them:
//   morvane_import_screenshots OUTPUT_FOLDER
// It works in a temporary home (MORVANE_HOME) over the tab shell, and answers the open-file dialog itself.
// Each importer adds a function of its own pictures below and calls it from main.

#include "App.h"
#include "MyApp.h"
#include "QVTabBarView.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "component/FilePicker.h"
#include "component/QVNoticeOverlay.h"
#include "component/RouteStack.h"
#include "page/home/import/QVImporterTargetRows.h"
#include "page/home/import/QVTextImportWidget.h"
#include "service/FileService.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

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
    FilePicker::answerWith(nullptr);
    return 0;
}
