/*
 * Runs package imports end to end through ImportDialogState and ImportDialog against a real
 * collection, then checks the database, the user's files, the deck settings and the drawn text.
 * start() builds a state on the fixture's database, timers and clock, and records its signals and
 * its onDone call in fixture members that the tests compare. The worker goes on while a test
 * waits, but the import stops at delays of 1000 and 2000 until timers.fire() releases them. A
 * refusal with a reason also waits, until its notice is closed. Tests that build their own state
 * or dialog pass the same kind of options by hand.
 */
#include "AppFixture.h"
#include "AppTranslator.h"
#include "FakeService.h"
#include "PackageWriter.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Wait.h"

#include "common/AppState.h"
#include "common/EventBus.h"
#include "common/net/DioManager.h"
#include "component/ImportDialog.h"
#include "component/ImportDialogState.h"
#include "component/Route.h"
#include "service/DbService.h"
#include "service/FileService.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

using namespace PackageWriter;
using Outcome = ImportDialogState::Outcome;

// One import at a time lives in state. Each start() replaces it but keeps the collection, so a
// test that imports twice sees the rows of its first run.
class ImportDialogTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use
        // app->db() without checking it again.
        ASSERT_TRUE(app->db());
        // After the window: its overlay installs itself as the notices first.
        notices = std::make_unique<RecordingNotices>();
        userFiles = *FileService::getUserFilePath();
        plainRoot();
    }

    // Reverse order of SetUp: the state holds pointers to the database, timers and clock, so it
    // has to go before the base fixture takes those down.
    void TearDown() override
    {
        state.reset();
        notices.reset();
        AppFixture::TearDown();
    }

    // The sample gives every note two cards, so the default package of 3 notes brings 6 cards. The
    // tests count on both figures. A failed write is reported by EXPECT, and the path is returned
    // all the same.
    QString samplePackage(const QString& name, int notes = 3, int media = 2)
    {
        SampleOptions o;
        o.notes = notes;
        o.media = media;
        const QString path = pathIn(name);
        EXPECT_TRUE(writeSamplePackage(path, Generation::Legacy2, o).ok());
        return path;
    }

    // Writes the bytes unchanged, which allows files that are no archive at all. The QFile closes
    // when it leaves scope, so the content is on disk before the caller uses the path.
    QString fileWith(const QString& name, const QByteArray& bytes)
    {
        QFile file(pathIn(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // The signals are connected between construction and onCreate(), so nothing that onCreate()
    // emits is lost. probe is read here and has to be set before the call. statuses starts afresh
    // on each call, while reasons, doneCalls and doneOutcome carry over.
    void start(const QString& path)
    {
        ImportDialogState::Options o;
        o.db = app->db();
        o.userFilesFolder = userFiles;
        o.tempRoot = pathIn(QStringLiteral("work"));
        o.timers = &timers;
        o.clock = &clock;
        o.workerStatusProbe = probe;
        // On a second start() the new state is built before the assignment destroys the previous
        // one, so an earlier import should have ended by then.
        state = std::make_unique<ImportDialogState>(
            [this](ImportDialogState::Outcome outcome) {
                ++doneCalls;
                doneOutcome = outcome;
            },
            path, o);
        // The first status is set during construction, before anything is connected, so it is put
        // into the list by hand. Without this, statuses would lack "Loading~".
        statuses = QStringList{state->status()};
        QObject::connect(state.get(), &ImportDialogState::statusChanged,
                         [this](const QString& text) { statuses.append(text); });
        QObject::connect(state.get(), &ImportDialogState::reasonNotice,
                         [this](const QString& text) { reasons.append(text); });
        state->onCreate();
    }

    // Lets the worker finish its step, firing the two pauses when they are asked for.
    bool runToEnd()
    {
        // The summary's reading time is also a delay of 2000, so the same fire() releases it, and
        // only then does a successful run leave Running. Firing a delay that nothing waits for
        // does no harm, so both are tried on every poll. False means the 60 seconds ran out.
        return waitFor(
            [this] {
                if (state->outcome() != Outcome::Running) return true;
                timers.fire(1000);
                timers.fire(2000);
                return false;
            },
            60000);
    }

    // Returns the first column of the first row, or -1 when the query fails or yields no row,
    // which keeps a failed count apart from a count of 0.
    qint64 scalar(const QString& sql)
    {
        auto rows = app->db()->rawQuery(sql);
        return rows && !rows->isEmpty() ? rows->first().first().toLongLong() : -1;
    }

    // Sorted by name and limited to plain files, so two snapshots can be compared directly as
    // lists.
    QStringList userFileNames() const { return QDir(userFiles).entryList(QDir::Files, QDir::Name); }

    std::unique_ptr<RecordingNotices> notices;
    std::unique_ptr<ImportDialogState> state;
    // Passed to the next start() and called with status texts, which lets a test act at an exact
    // point of the merge.
    std::function<void(const QString&)> probe;
    QString userFiles;
    QStringList statuses;
    // Not cleared by start(): a test that loops over imports has to empty it, or an old reason
    // would end its wait at once.
    QStringList reasons;
    int doneCalls = 0;
    Outcome doneOutcome = Outcome::Running;
};

TEST_F(ImportDialogTest, EveryPathCallsOnDoneOnceAndTellsItsOutcome)
{
    // The three ways a run can report itself: Reason arrives by the reasonNotice signal and holds
    // onDone back until the notice is closed, Error goes to the recorded notices, and Done shows
    // neither.
    enum class Ending { Reason, Error, Done };
    struct Case
    {
        const char* name;
        // A function rather than a path, so that each package is written when its case runs and
        // not while the table is being built.
        std::function<QString()> file;
        Ending ending;
        QString notice;
        Outcome outcome;
    };
    const Case cases[] = {
        {"noFile", [this] { return pathIn(QStringLiteral("missing.apkg")); }, Ending::Reason,
         QStringLiteral("文件不存在"), Outcome::Refused},
        {"capitalExtension", [this] { return samplePackage(QStringLiteral("upper.APKG")); }, Ending::Error,
         QStringLiteral("请导入apkg文件~"), Outcome::Refused},
        {"notAZip", [this] { return fileWith(QStringLiteral("text.apkg"), "plain text, not an archive"); },
         Ending::Reason, QStringLiteral("无法解压文件"), Outcome::Refused},
        {"newestFormat",
         [this] {
             const QString path = pathIn(QStringLiteral("newest.apkg"));
             auto entries = newestStandInEntries(sampleCollection({}));
             // The && keeps *entries from being read when building the entries failed.
             EXPECT_TRUE(entries.ok() && writeArchive(path, *entries).ok());
             return path;
         },
         Ending::Reason,
         QStringLiteral("此文件为新版Anki格式，暂不支持导入。请在Anki导出时勾选“支持旧版本Anki”后重试~"),
         Outcome::Refused},
        {"success", [this] { return samplePackage(QStringLiteral("good.colpkg")); }, Ending::Done, QString(),
         Outcome::Imported},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices->errors.clear();
        reasons.clear();
        doneCalls = 0;
        // Taken afresh for each case because they share one collection. Only the difference
        // counts: 3 for the imported sample, 0 for every refusal.
        const qint64 notesBefore = scalar(QStringLiteral("SELECT count(*) FROM notes"));
        start(c.file());
        // runToEnd() is not used because a refusal with a reason waits for its notice, so the
        // arrival of a reason has to end the wait as well.
        ASSERT_TRUE(waitFor(
            [&] {
                timers.fire(1000);
                timers.fire(2000);
                return state->outcome() != Outcome::Running || !reasons.isEmpty();
            },
            60000));
        if (c.ending == Ending::Reason) {
            EXPECT_EQ(reasons, QStringList{c.notice});
            EXPECT_EQ(doneCalls, 0) << "onDone waits for the notice's button";
            state->reasonNoticeClosed();
        } else if (c.ending == Ending::Error) {
            EXPECT_EQ(notices->errors, QStringList{c.notice});
        } else {
            EXPECT_TRUE(notices->errors.isEmpty()) << notices->errors.join(' ').toStdString();
        }
        EXPECT_EQ(state->outcome(), c.outcome);
        // For the Reason cases this is a second close, and for the others there was no notice to
        // close. Either way onDone must still have been called exactly once.
        state->reasonNoticeClosed();
        settle();
        EXPECT_EQ(doneCalls, 1);
        EXPECT_EQ(doneOutcome, c.outcome) << "onDone is told the outcome";
        // The query is static and not tied to one state, so a run that failed to release it would
        // still show as running in the cases after it.
        EXPECT_FALSE(ImportDialogState::importRunning());
        const qint64 added = scalar(QStringLiteral("SELECT count(*) FROM notes")) - notesBefore;
        EXPECT_EQ(added, c.outcome == Outcome::Imported ? 3 : 0);
    }
}

TEST_F(ImportDialogTest, StatusRunsThroughThePhasesAndThePausesGoThroughTheTimers)
{
    start(samplePackage(QStringLiteral("sample.apkg")));
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("Loading~"), QStringLiteral("读取文件")}));
    // The first pending delay marks the end of unpacking. Nothing is fired in this wait, so the
    // import is still standing at that pause when the checks below run.
    ASSERT_TRUE(waitFor([this] { return !timers.pendingDelays().isEmpty(); }, 30000));
    EXPECT_EQ(timers.pendingDelays(), QList<int>{1000});
    EXPECT_DOUBLE_EQ(state->progress(), 1.0) << "unpacking ends full";
    // fire() returns how many timers it released. The second pause is requested within this call,
    // which is why the next line can see it without waiting.
    EXPECT_EQ(timers.fire(1000), 1);
    EXPECT_EQ(timers.pendingDelays(), QList<int>{2000});
    // Gives the event loop time to run, so a merge that had wrongly started would have changed the
    // status by now.
    spin(50);
    EXPECT_EQ(state->status(), QStringLiteral("读取文件")) << "nothing is merged before the second pause";
    EXPECT_EQ(timers.fire(2000), 1);
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(state->outcome(), Outcome::Imported);
    EXPECT_EQ(doneCalls, 1);
    // Fatal, because statuses[2] is read next. Entries 0 and 1 are the two texts checked above, so
    // entry 2 is the first one from the merge.
    ASSERT_GE(statuses.size(), 6);
    EXPECT_EQ(statuses[2], QStringLiteral("正在导入第1个笔记"));
    EXPECT_TRUE(statuses.contains(QStringLiteral("正在导入第1个卡片")));
    EXPECT_TRUE(statuses.contains(QStringLiteral("正在导入媒体～")));
    EXPECT_TRUE(statuses.contains(QStringLiteral("正在处理第 1 个媒体文件")));
    // The outcome stays on the dialog a while before it closes: the success and what was new.
    EXPECT_EQ(statuses.last(), ImportDialogState::summary(3, 6));
    // The line above ties the dialog to summary(), and this one pins the wording itself: 3 notes
    // with 2 cards each make 6 cards.
    EXPECT_EQ(statuses.last(), QStringLiteral("导入成功～\n新笔记：3 · 新卡片：6"));
    // The last of the three notes is announced before the first card, so the notes are finished
    // before the cards begin.
    EXPECT_LT(statuses.indexOf(QStringLiteral("正在导入第3个笔记")),
              statuses.indexOf(QStringLiteral("正在导入第1个卡片")));
}

TEST_F(ImportDialogTest, TheOutcomeStaysReadableBeforeTheDialogClosesAndSaysWhenNothingWasNew)
{
    const QString path = samplePackage(QStringLiteral("twice.apkg"));
    // The same package is imported twice into one collection: the first run adds 3 notes and 6
    // cards, the second finds them all present and has to show the other text.
    for (const char* status : {"导入成功～\n新笔记：3 · 新卡片：6", "导入成功～\n没有新内容，都已存在"}) {
        SCOPED_TRACE(status);
        doneCalls = 0;
        start(path);
        // The pauses before the merge are fired until the outcome shows, and no further.
        ASSERT_TRUE(waitFor(
            [this] {
                // The outcome text has a line break and the progress texts have none, so the break
                // tells that the merge is over. Firing once more after that would close the dialog
                // too early for the checks below.
                if (state->status().contains(QLatin1Char('\n'))) return true;
                timers.fire(1000);
                timers.fire(2000);
                return false;
            },
            60000));
        EXPECT_EQ(state->status(), QString::fromUtf8(status));
        // Not closed yet: the summary is there to be read.
        EXPECT_EQ(doneCalls, 0);
        EXPECT_EQ(state->outcome(), Outcome::Running);
        EXPECT_EQ(timers.pendingDelays(), QList<int>{2000});
        // onDone is called from within this fire(), so the count and the outcome can be checked
        // straight away.
        timers.fire(2000);
        EXPECT_EQ(doneCalls, 1);
        EXPECT_EQ(state->outcome(), Outcome::Imported);
    }
}

TEST_F(ImportDialogTest, AFailedMergeRollsBackAndFailsOnce)
{
    // Aborts every insert into notes, so unpacking succeeds and the failure comes inside the
    // merge, where the rollback has to undo what was already done.
    ASSERT_TRUE(app->db()->execute(QStringLiteral(
        "CREATE TRIGGER refuse_notes BEFORE INSERT ON notes BEGIN SELECT RAISE(ABORT, 'injected'); END")));
    const qint64 mod = scalar(QStringLiteral("SELECT mod FROM col"));
    const QStringList files = userFileNames();
    start(samplePackage(QStringLiteral("sample.apkg")));
    ASSERT_TRUE(runToEnd());
    settle();
    EXPECT_EQ(state->outcome(), Outcome::Failed);
    EXPECT_EQ(notices->errors, QStringList{QStringLiteral("导入失败，未写入任何内容~")});
    EXPECT_EQ(doneCalls, 1);
    // An unchanged mod shows that the collection's own row was rolled back too, and the file list
    // shows that no media stayed behind.
    EXPECT_EQ(scalar(QStringLiteral("SELECT mod FROM col")), mod);
    EXPECT_EQ(userFileNames(), files);
}

TEST_F(ImportDialogTest, AStopDuringTheMergeLeavesCollectionAndFilesAsTheyWere)
{
    // A file the user already had. It has to survive when the stopped import takes back the media
    // it placed.
    QFile mine(QDir(userFiles).filePath(QStringLiteral("mine.png")));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("local bytes");
    mine.close();
    const QStringList filesBefore = userFileNames();
    const qint64 notes = scalar(QStringLiteral("SELECT count(*) FROM notes"));
    const qint64 cards = scalar(QStringLiteral("SELECT count(*) FROM cards"));
    const qint64 mod = scalar(QStringLiteral("SELECT mod FROM col"));
    // Stopped once the notes and cards are written and the first media file is placed.
    probe = [this](const QString& text) {
        // state is looked up when the probe runs, because it does not exist yet when the lambda is
        // assigned. The prefix fits the status of any media file, so the first one already asks
        // for the stop.
        if (text.startsWith(QStringLiteral("正在处理第"))) state->requestStop();
    };
    // With four media files, a stop at the first leaves more work to do, so the run cannot simply
    // finish before the request is noticed.
    start(samplePackage(QStringLiteral("sample.apkg"), 40, 4));
    ASSERT_TRUE(runToEnd());
    settle();
    EXPECT_EQ(state->outcome(), Outcome::Failed);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM notes")), notes);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM cards")), cards);
    EXPECT_EQ(scalar(QStringLiteral("SELECT mod FROM col")), mod);
    EXPECT_EQ(userFileNames(), filesBefore);
}

TEST_F(ImportDialogTest, AStopDuringTheUnpackEndsQuietlyAndLeavesNoWorkingFiles)
{
    const qint64 notes = scalar(QStringLiteral("SELECT count(*) FROM notes"));
    const QStringList filesBefore = userFileNames();
    start(samplePackage(QStringLiteral("sample.apkg"), 20, 60));
    // Asked before the worker reaches its first chunk, as a quit right after the dialog opened.
    state->requestStop();
    ASSERT_TRUE(runToEnd());
    settle();
    // A stop counts as Failed and still calls onDone once, but unlike a failed merge it shows
    // neither a reason nor an error.
    EXPECT_EQ(state->outcome(), Outcome::Failed);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_TRUE(reasons.isEmpty());
    EXPECT_TRUE(notices->errors.isEmpty()) << notices->errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM notes")), notes);
    EXPECT_EQ(userFileNames(), filesBefore);
    // The folder that start() passes as tempRoot. It may be missing or empty. NoDotAndDotDot is
    // needed because "." and ".." would otherwise make every folder look occupied.
    QDir work(pathIn(QStringLiteral("work")));
    EXPECT_TRUE(!work.exists() || work.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
        << work.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).join(QLatin1Char(' ')).toStdString();
}

TEST_F(ImportDialogTest, ARefreshDuringTheImportReloadsOnlyAfterOnDone)
{
    QStringList order;
    QObject home;
    // The listener does not reload by itself but hands the reload to whenIdle(), which holds it
    // back while an import runs.
    EventBusUtils::getInstance().listen(&home, [&](const EventFn& event) {
        if (event.name() == QStringLiteral("refreshDecks"))
            ImportDialogState::whenIdle(&home, [&] { order.append(QStringLiteral("reload")); });
    });
    ImportDialogState::Options o;
    o.db = app->db();
    o.userFilesFolder = userFiles;
    o.timers = &timers;
    o.clock = &clock;
    // Built by hand instead of by start(), so that onDone writes into the same list as the reload.
    // The callback refers to a local variable, so the import has to end before the test returns.
    state =
        std::make_unique<ImportDialogState>([&](ImportDialogState::Outcome) { order.append(QStringLiteral("onDone")); },
                                            samplePackage(QStringLiteral("sample.apkg")), o);
    state->onCreate();
    EventBusUtils::getInstance().fire(QStringLiteral("refreshDecks"));
    settle();
    // The event has been delivered by now and the import is still held at its pauses, so an empty
    // list means that the reload was deferred.
    EXPECT_TRUE(order.isEmpty());
    ASSERT_TRUE(runToEnd());
    settle();
    EXPECT_EQ(order, (QStringList{QStringLiteral("onDone"), QStringLiteral("reload")}));
    EventBusUtils::getInstance().fire(QStringLiteral("refreshDecks"));
    settle();
    EXPECT_EQ(order.size(), 3) << "with no import running a refresh reloads at once";
}

TEST_F(ImportDialogTest, TheStateReadsAndClearsThePendingCoverAndHandsItToTheMerge)
{
    FakeService fake;
    // The service is set up for user 7, the same id that is put into AppState below. Both this and
    // the base URL have to be in place before the import posts its settings.
    serveCoverSettings(fake, "7");
    DioManager::getInstance().setBaseUrl(fake.baseUrl());
    AppState::instance().userIdString = QStringLiteral("7");
    ImportDialogState::pendingDeckCover() = QStringLiteral("https://example.invalid/cover.png");
    start(samplePackage(QStringLiteral("sample.apkg")));
    // The pending cover is one static slot. The state takes it during start() and empties it, so
    // the next import cannot pick up the same cover.
    EXPECT_EQ(ImportDialogState::pendingDeckCover(), QString());
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(state->coverImage(), QStringLiteral("https://example.invalid/cover.png"));
    ASSERT_NE(state->coverDeckId(), 0);
    // Reads the settings anew on each call. With exceptions switched off, missing or malformed
    // text gives a discarded value instead of a throw.
    const auto stored = [&] {
        return Json::parse(app->sp()->getString(QStringLiteral("deckSet")).value_or(QString()).toStdString(), nullptr,
                           false);
    };
    const std::string key = std::to_string(state->coverDeckId());
    EXPECT_EQ(stored()[key], (Json{{"cover", "https://example.invalid/cover.png"}, {"colorIndex", 10086}}))
        << "a first entry carries the never-chosen colour";
    // The copy held in memory has to match the stored text, or later readers of AppState would
    // work with old settings.
    EXPECT_EQ(AppState::instance().deckSetJson, app->sp()->getString(QStringLiteral("deckSet")));
    const auto posted = [&](const char* cover) {
        for (const LoggedRequest& r : fake.requests())
            if (r.path == "/api/resource/ResourceCoverImageSetup" && r.body.find(cover) != std::string::npos)
                return true;
        return false;
    };
    // The request goes out separately from the import's end, so the log is polled rather than
    // checked once.
    EXPECT_TRUE(waitFor([&] { return posted("cover.png"); })) << "the service gets the settings too";

    // A second store import into a collection that has settings: colour 0, the other entries kept.
    ImportDialogState::pendingDeckCover() = QStringLiteral("https://example.invalid/second.png");
    start(samplePackage(QStringLiteral("sample.apkg")));
    ASSERT_TRUE(runToEnd());
    const std::string second = std::to_string(state->coverDeckId());
    EXPECT_EQ(stored()[second], (Json{{"cover", "https://example.invalid/second.png"}, {"colorIndex", 0}}));
    // If both imports report the same deck, the second entry replaces the first under one key.
    // Only with different ids is there an older entry that must have been kept.
    if (second != key) {
        EXPECT_TRUE(stored().contains(key));
    }
}

TEST_F(ImportDialogTest, AnImportWithoutAStoreCoverOrThatFailsWritesNoDeckSettings)
{
    start(samplePackage(QStringLiteral("sample.apkg")));
    ASSERT_TRUE(runToEnd());
    EXPECT_FALSE(app->sp()->getString(QStringLiteral("deckSet")).has_value());

    ImportDialogState::pendingDeckCover() = QStringLiteral("https://example.invalid/cover.png");
    start(fileWith(QStringLiteral("broken.apkg"), "not a zip archive"));
    // The result is not asserted: this refusal raises a notice that the test never closes, and
    // onDone waits for that.
    runToEnd();
    EXPECT_FALSE(app->sp()->getString(QStringLiteral("deckSet")).has_value());
    EXPECT_EQ(ImportDialogState::pendingDeckCover(), QString()) << "the cover went with the refused import";
}

// The outcome of a real run, as the dialog draws it in English and German: every line fits across the
// status, the status is as tall as its lines, the card holds the status, and the window shows the card's
// last line where it is (nothing laid over it, nothing outside the window).
TEST_F(ImportDialogTest, TheOutcomeLineIsShownWholeInEnglishAndGerman)
{
    // 73 notes of two cards each: "New notes: 73 · New cards: 146".
    const QString path = samplePackage(QStringLiteral("many.apkg"), 73, 0);
    // The language code and the installed translator are application-wide, so each pass puts both
    // back before the next language begins.
    const QString languageBefore = AppState::instance().languageCode;
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        AppTranslator table{QString::fromLatin1(language)};
        QCoreApplication::installTranslator(&table);
        AppState::instance().languageCode = QString::fromLatin1(language);
        ImportDialogState::Options o;
        o.db = app->db();
        o.userFilesFolder = userFiles;
        o.tempRoot = pathIn(QStringLiteral("work"));
        o.timers = &timers;
        o.clock = &clock;
        auto* dialog = new ImportDialog([](ImportDialogState::Outcome) { App::app().pop(); }, path, o);
        app->dialog(window.get(), dialog);
        ASSERT_TRUE(waitFor(
            [&] {
                if (dialog->statusLabel()->text().contains(QLatin1Char('\n'))) return true;
                timers.fire(1000);
                timers.fire(2000);
                return false;
            },
            60000));
        settle();
        QLabel* label = dialog->statusLabel();
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[1].contains(QStringLiteral("146"))) << lines[1].toStdString();
        // A line too wide for the card wraps between words: every word fits across, and every wrapped
        // line is within the status's height.
        const QFontMetrics metrics(label->font());
        // Checked word by word because a line may wrap between words, but a single word wider than
        // the label would be cut.
        for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+"))))
            EXPECT_LE(metrics.horizontalAdvance(word), label->contentsRect().width()) << word.toStdString();
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "no line below the status is cut";
        EXPECT_TRUE(dialog->rect().contains(label->geometry())) << "the card holds the status";
        // A point in the middle of the last text line: with a label 60 high and a line height of
        // 20, y is 50.
        const QPoint lastLine(label->width() / 2, label->height() - metrics.height() / 2);
        EXPECT_TRUE(window->rect().contains(label->mapTo(window.get(), lastLine)));
        // widgetAt() returns the topmost widget at that screen point, so anything lying over the
        // status would be returned in place of the label.
        EXPECT_EQ(QApplication::widgetAt(label->mapToGlobal(lastLine)), label) << "the last line is there to see";

        // The widest counts a collection can reach fit the same way.
        Q_EMIT dialog->state().statusChanged(ImportDialogState::summary(123456, 7654321));
        // Lets the layout take in the longer text, since the heights read below would otherwise
        // belong to the previous one.
        settle();
        for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+"))))
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(word), label->contentsRect().width())
                << word.toStdString();
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        EXPECT_TRUE(dialog->rect().contains(label->geometry()));

        // Ends the summary's reading time. onDone then pops the dialog, so neither dialog nor
        // label is used after this.
        timers.fire(2000);
        settle();
        EXPECT_TRUE(routes().routes().isEmpty());
        QCoreApplication::removeTranslator(&table);
        AppState::instance().languageCode = languageBefore;
        // A second run into the same collection would add nothing: each language reads a fresh import.
        ASSERT_TRUE(app->db()->execute(QStringLiteral("DELETE FROM cards")).ok());
        ASSERT_TRUE(app->db()->execute(QStringLiteral("DELETE FROM notes")).ok());
    }
}

// The stand-in families for Chinese draw curly quotes a full square wide; in a Latin sentence they keep
// the width of a Latin quote, and a Chinese sentence keeps its own full-width ones.
TEST_F(ImportDialogTest, CurlyQuotesOfALatinReasonAreDrawnNarrow)
{
    const struct
    {
        const char* name;
        const char* text;
        bool narrow;
    } cases[] = {
        {"english",
         "This file uses the newer Anki format, which cannot be imported yet. Export it again in Anki with "
         "\u201CSupport older Anki versions\u201D ticked, then try again.",
         true},
        {"chinese", "此文件为新版Anki格式，暂不支持导入。请在Anki导出时勾选\u201C支持旧版本Anki\u201D后重试~", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf8(c.text);
        // Opens the notice directly, so no import has to be refused to get its text on screen.
        Route* route = ImportDialog::openReasonNotice(window.get(), text);
        ASSERT_TRUE(route);
        settle();
        auto* label = route->findChild<QLabel*>(QStringLiteral("reasonText"));
        ASSERT_NE(label, nullptr);
        label->ensurePolished();
        // The label's markup is laid out again in a separate document with the same font, because
        // single character positions can be measured there.
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        EXPECT_EQ(document.toPlainText(), text) << "the words are shown as they are";
        document.setTextWidth(100000); // one line, so that neighbouring positions share it
        document.size();               // lays the text out
        const QTextBlock block = document.firstBlock();
        ASSERT_TRUE(block.layout() && block.layout()->lineCount() == 1);
        const QTextLine line = block.layout()->lineAt(0);
        // The width of one character is the distance between the cursor positions before and after
        // it: positions 80 and 86 give 6.
        const auto advance = [&](qsizetype at) { return line.cursorToX(int(at) + 1) - line.cursorToX(int(at)); };
        const qreal em = QFontInfo(label->font()).pixelSize();
        for (const QChar quote : {QChar(0x201C), QChar(0x201D)}) {
            const qsizetype at = text.indexOf(quote);
            ASSERT_GE(at, 0);
            // A full-width quote takes about one em, so at 20 pixels the limit is 12 and such a
            // quote fails. The Chinese case measures no width and checks only that the text is
            // unchanged and has both quotes.
            if (c.narrow) {
                EXPECT_LT(advance(at), 0.6 * em) << "a quote as wide as " << advance(at) << " of " << em;
            }
        }
        app->pop();
        settle();
    }
}

TEST_F(ImportDialogTest, TheDialogShowsTheReasonNoticeAndItsButtonEndsTheImport)
{
    int done = 0;
    auto* dialog = new ImportDialog(
        [&done](ImportDialogState::Outcome) {
            ++done;
            App::app().pop();
        },
        pathIn(QStringLiteral("gone.apkg")));
    app->dialog(window.get(), dialog);
    EXPECT_EQ(dialog->size(), QSize(246, 160));
    EXPECT_EQ(dialog->statusLabel()->text(), QStringLiteral("Loading~"));
    // The merge's longest texts fit the card whole.
    for (const QString& status :
         {QStringLiteral("正在处理第 14500 个媒体文件"), QStringLiteral("正在导入第29997个卡片")}) {
        // The status is emitted by hand, with no merge behind it. The loop does not settle, so the
        // refusal of the missing file cannot replace these texts while they are measured.
        Q_EMIT dialog->state().statusChanged(status);
        QLabel* label = dialog->statusLabel();
        EXPECT_EQ(label->text(), status);
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(status), label->contentsRect().width())
            << status.toStdString();
    }
    settle();
    // The dialog and the notice above it. Fatal, because the checks below look inside the top
    // route.
    ASSERT_EQ(routes().routes().size(), 2);
    EXPECT_FALSE(dialog->isVisible()) << "its last status does not show under the refusal";
    auto* ok = routes().top()->findChild<QPushButton*>(QStringLiteral("reasonOk"));
    ASSERT_NE(ok, nullptr);
    auto* text = routes().top()->findChild<QLabel*>(QStringLiteral("reasonText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("文件不存在"));
    EXPECT_FALSE(routes().top()->tapOutside()) << "only its button closes the notice";
    EXPECT_EQ(done, 0);
    QTest::mouseClick(ok, Qt::LeftButton);
    settle();
    EXPECT_EQ(done, 1);
    // onDone pops just one route, so the other one has to have been closed by the button.
    EXPECT_TRUE(routes().routes().isEmpty());
}

} // namespace
