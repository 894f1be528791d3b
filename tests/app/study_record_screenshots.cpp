// Draws the study record on a collection with a year of answers into PNG files, for looking at it:
//   morvane_study_record_screenshots OUTPUT_FOLDER
// The first picture is the page as it opens (today's cards), the second after a tap on an earlier day.
// It works in the home MORVANE_HOME names, or in a temporary one.

#include "App.h"
#include "AppRoutes.h"
#include "MyApp.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/TimeUtil.h"
#include "page/home/QVEasyStudyDataWidget.h"
#include "page/home/QVHeatMapWidget.h"
#include "service/DbService.h"
#include "service/FileService.h"
#include "study/CardRowList.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

// The run fills the collection with 24 cards and 330 days of answers inside one transaction, then
// opens the study page on it and clicks a day in the heat map. answersOnDay is the single source
// for the counts: it decides how many rows are written, which day is clicked and how many cards
// the page should then list, so a change there carries through to all three. This helper waits on
// a condition that never holds, which simply runs the event loop for the full time before the
// grab.
void saveWindow(QWidget& window, const QString& path)
{
    waitFor([] { return false; }, 300);
    window.grab().save(path);
    qInfo("%s", qPrintable(path));
}

// A spread of days: most with a few answers, some with many, some without any.
int answersOnDay(int daysAgo)
{
    // Days 4, 13, 22 and so on, and days 7, 20, 33 and so on, stay empty.
    if (daysAgo % 9 == 4 || daysAgo % 13 == 7) return 0;
    // Gives 1 to 85; the added 1 keeps a day that is not skipped above from coming out empty. Day
    // 0 gives 1, day 1 gives 38 and day 21 gives 777 % 85 + 1 = 13.
    return (daysAgo * 37) % 85 + 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    AppRoutes::define();
    if (argc < 2) {
        qWarning("usage: morvane_study_record_screenshots OUTPUT_FOLDER");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);
    QTemporaryDir temporaryHome;
    // A home set by the caller is kept; the temporary folder takes over when the variable is unset
    // or empty. This has to come before the App is initialised.
    if (qEnvironmentVariableIsEmpty(FileService::kHomeVariable))
        qputenv(FileService::kHomeVariable, temporaryHome.path().toUtf8());

    App app;
    app.init();
    AppState::instance().languageCode = QStringLiteral("zh");
    DbService* db = app.db();
    if (!db) {
        qWarning("no collection");
        return 1;
    }
    // The same zone serves for today's date and for the start of each day below, so the answers
    // fall on local calendar days.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDate today = QDateTime::fromMSecsSinceEpoch(TimeUtil::nowMilliseconds(), zone).date();
    (void)db->execute(QStringLiteral("BEGIN"));
    const QStringList fronts = {QStringLiteral("光合作用"), QStringLiteral("ephemeral"),
                                QStringLiteral("勾股定理"), QStringLiteral("mitochondria"),
                                QStringLiteral("山谷"),     QStringLiteral("serendipity")};
    QList<qint64> cardIds;
    for (int i = 0; i < 24; ++i) {
        // Steps of 10 leave room for the card id at note + 1, so note and card ids never meet:
        // 1700000000000 and ...001, then ...010 and ...011.
        const qint64 note = 1700000000000LL + i * 10;
        // The six fronts repeat, and the number keeps them apart: i = 6 takes the first front
        // again with " 7" after it.
        const QString front = fronts.at(i % fronts.size()) + QStringLiteral(" %1").arg(i + 1);
        (void)db->insert(QStringLiteral("notes"), Row{{"id", note},
                                                      {"guid", QStringLiteral("shot%1").arg(i)},
                                                      {"mid", 1000000000000LL},
                                                      {"mod", 0},
                                                      {"usn", 0},
                                                      {"tags", ""},
                                                      {"flds", front + QChar(0x1f) + QStringLiteral("answer")},
                                                      {"sfld", front},
                                                      {"csum", 0},
                                                      {"flags", 0},
                                                      {"data", ""}});
        (void)db->insert(QStringLiteral("cards"), Row{{"id", note + 1},
                                                      {"nid", note},
                                                      {"did", 1},
                                                      {"ord", 0},
                                                      {"mod", 0},
                                                      {"usn", 0},
                                                      {"type", 2},
                                                      {"queue", 2},
                                                      {"due", 0},
                                                      {"ivl", 3},
                                                      {"factor", 2500},
                                                      {"reps", 3},
                                                      {"lapses", 0},
                                                      {"left", 0},
                                                      {"odue", 0},
                                                      {"odid", 0},
                                                      {"flags", 0},
                                                      {"data", ""}});
        cardIds.append(note + 1);
    }
    int written = 0;
    // These thousands of inserts stay inside the transaction begun above, so that they are not
    // committed one by one.
    for (int daysAgo = 0; daysAgo < 330; ++daysAgo) {
        // Nine hours after the start of the day. Answers follow a minute apart, so even 85 of them
        // end 84 minutes later, on the same day and with distinct ids. startOfDay also copes with
        // zones where a clock change skips midnight.
        const qint64 start = today.addDays(-daysAgo).startOfDay(zone).toMSecsSinceEpoch() + 9 * 3600000LL;
        for (int i = 0; i < answersOnDay(daysAgo); ++i)
            (void)db->insert(QStringLiteral("revlog"), Row{{"id", start + i * 60000LL},
                                                           {"cid", cardIds.at((daysAgo + i) % cardIds.size())},
                                                           {"usn", 0},
                                                           {"ease", 3},
                                                           {"ivl", 1},
                                                           {"lastIvl", 0},
                                                           {"factor", 2500},
                                                           {"time", 5},
                                                           {"type", 1}});
        written += answersOnDay(daysAgo);
    }
    (void)db->execute(QStringLiteral("COMMIT"));
    qInfo("%d answers written", written);

    MyApp window;
    window.setHome(new QWidget);
    window.resize(420, 860);
    window.show();
    auto* page = new QVEasyStudyDataWidget(QStringLiteral("您在Morvane学习的第330天，共学习了24张卡片"));
    app.routerPush(nullptr, page);
    // The heat map and the day's cards load separately, and the first picture needs both.
    waitFor([page] { return page->state().heatLoaded() && page->state().dayCardsLoaded(); });
    saveWindow(window, QDir(output).filePath(QStringLiteral("study_record_today.png")));

    // A tap on a day three weeks back with many answers.
    QDate tapped = today.addDays(-21);
    // Steps back in time until a day has at least 8 answers. Day 21 has 13, so the loop ends at
    // once as the formula stands; an empty day such as 22 would be passed over.
    while (answersOnDay(int(tapped.daysTo(today))) < 8)
        tapped = tapped.addDays(-1);
    const QRect cell = page->heatMap()->dayRect(tapped);
    // A scroll area takes mouse events on its viewport, so the click is sent there and not to the
    // heat map itself.
    QTest::mouseClick(page->heatMap()->viewport(), Qt::LeftButton, {}, cell.center());
    // Cards are dealt out in turn, so 13 answers over 24 cards repeat none, and the number of
    // answers is also the number of cards. It differs from the single card of today, so the wait
    // below cannot be met by the list already loaded.
    const int expected = answersOnDay(int(tapped.daysTo(today)));
    waitFor([page, expected] { return page->state().dayCards().size() == expected; });
    qInfo("tapped %s: %d cards", qPrintable(tapped.toString(Qt::ISODate)), int(page->state().dayCards().size()));
    saveWindow(window, QDir(output).filePath(QStringLiteral("study_record_tapped_day.png")));
    return 0;
}
