/*
 * Runs batch imports against a SQLite collection and a media folder, and checks what is kept, what
 * is undone and what the user is told. A test describes its items through item() and input(), ties
 * the job to the fixture's database, owner and clock with options(), and hands it to runJob(),
 * which starts it and waits for the end. The outcome is then compared with the recorded notices
 * and the stored rows. SQL triggers and option hooks inject the failures. A snapshot() taken after
 * a test's own preparation and before its run shows whether anything was left behind.
 */
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Wait.h"

#include "service/import/BatchImportJob.h"
#include "service/import/PackageMergeService.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <memory>

namespace {

class BatchImportJobRun : public CollectionFixture
{
protected:
    // Notes written by a run carry this model id, so storedFields() can filter on it and leave
    // other notes out.
    static constexpr qint64 kModel = 4242;

    void SetUp() override
    {
        // The base fixture goes first because the steps below use what it sets up.
        CollectionFixture::SetUp();
        clock.advance(60000);
        media = pathIn(QStringLiteral("media"));
        ASSERT_TRUE(QDir().mkpath(media));
    }

    // An item whose one field is `text` in paragraph form; "" makes a blank item.
    static BatchImportItem item(const QString& text, QList<BatchImportItem::File> files = {})
    {
        // The job calls this with the names of the item's files and the count of notes written so
        // far, which is ignored here. The text is the first field and each file adds one: "page"
        // with page.png gives a paragraph, the 0x1F separator and an img element. The text is
        // captured by value because the call comes after item() has returned.
        return {files, [text](const QStringList& names, qint64) {
                    QStringList values{ImporterRows::paragraphForm(text)};
                    for (const QString& name : names)
                        values.append(QStringLiteral("<img src=\"%1\">").arg(name));
                    return ImporterRows::join(values);
                }};
    }
    static BatchImportInput input(std::vector<BatchImportItem> items, qint64 deckId = 1)
    {
        BatchImportInput in;
        // An id of 0 together with a deckName asks the run to make a deck; the default of 1 makes
        // none.
        in.deckId = deckId;
        in.modelId = kModel;
        // The job takes a callable rather than a list. It holds its own copy of the items, since
        // the parameter is gone once input() returns.
        in.items = [items] { return items; };
        in.successText = QStringLiteral("批量制卡成功");
        in.emptyText = QStringLiteral("请输入内容");
        return in;
    }
    BatchImportJob::Options options()
    {
        // The database, owner and clock are passed as plain pointers and stay owned by the
        // fixture, so a job has to be destroyed before the fixture is.
        BatchImportJob::Options o;
        o.db = db.get();
        o.owner = owner.get();
        o.userFilesFolder = media;
        o.clock = &clock;
        return o;
    }
    BatchImportOutcome runJob(BatchImportJob& job)
    {
        bool finished = false;
        // Connected before start() so that a run that ends quickly cannot finish unnoticed.
        QObject::connect(&job, &BatchImportJob::finished, [&finished] { finished = true; });
        job.start();
        // An ASSERT macro returns without a value and would not compile in a function that returns
        // an outcome, so a timeout is recorded and the outcome is still handed back.
        EXPECT_TRUE(waitFor([&] { return finished; }, 20000));
        return job.outcome();
    }
    QString source(const QString& name, const QByteArray& content)
    {
        // The file lies beside the media folder, not in it, so it does not show up in a snapshot's
        // file list.
        QFile file(pathIn(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The content is flushed when the QFile is destroyed on return, before a job gets to read
        // it.
        return file.fileName();
    }

    // State that a rolled back run has to leave equal. The file list holds names without contents,
    // so a test that cares about the bytes of a file has to read it as well.
    struct Snapshot
    {
        qint64 notes = 0;
        qint64 cards = 0;
        QString col;
        QStringList files;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot()
    {
        Snapshot s;
        // A failed count becomes -1, which cannot be mistaken for an empty table.
        s.notes = db->count(QStringLiteral("notes")).valueOr(-1);
        s.cards = db->count(QStringLiteral("cards")).valueOr(-1);
        // Making a deck changes the decks column, so a deck left behind shows up here even when no
        // note or card does.
        auto col = db->rawQuery(QStringLiteral("SELECT mod || ':' || decks AS c FROM col"));
        s.col = col && !col->isEmpty() ? col->first().value(QStringLiteral("c")).toString() : QString();
        // Sorted by name so that two listings compare equal whatever order the file system gives.
        s.files = QDir(media).entryList(QDir::Files, QDir::Name);
        return s;
    }
    QStringList storedFields()
    {
        QStringList out;
        auto rows = db->rawQuery(QStringLiteral("SELECT flds FROM notes WHERE mid = ? ORDER BY id"), {kModel});
        for (const Row& row : rows.valueOr({}))
            out.append(row.value(QStringLiteral("flds")).toString());
        return out;
    }

    // gtest builds a new fixture for each test, so the lists start empty; a test with two runs
    // clears the toasts in between.
    RecordingNotices notices;
    QString media;
};

TEST_F(BatchImportJobRun, AFailedItemGoesAloneAndTheRunEndsPartly)
{
    // The trigger can look up the note's fields because the note is inserted before its card.
    // ABORT undoes the failing statement and leaves the transaction open, so the job itself has to
    // take back the note already written.
    ASSERT_TRUE(db->execute(QStringLiteral(
        "CREATE TRIGGER refuse_second BEFORE INSERT ON cards WHEN (SELECT flds FROM notes WHERE id = NEW.nid) "
        "LIKE '%second%' BEGIN SELECT RAISE(ABORT, 'injected'); END")));
    const QString colBefore = snapshot().col;
    BatchImportInput in = input({});
    // Each item numbers itself by the notes written before it, as the AI page does.
    in.items = [] {
        std::vector<BatchImportItem> items;
        for (const char* text : {"first", "second", "third"})
            items.push_back({{}, [text](const QStringList&, qint64 written) {
                                 // The first item sees 0 notes and becomes "1 first". The second
                                 // sees 1, but its card is refused and its note removed, so the
                                 // third sees 1 again and becomes "2 third".
                                 return ImporterRows::join({QStringLiteral("%1 %2").arg(written + 1).arg(text)});
                             }});
        return items;
    };
    BatchImportJob job(in, options());
    const BatchImportOutcome outcome = runJob(job);

    // One failed item does not fail the run: the kind stays Committed, and the failure shows in
    // the count and in the error notice.
    EXPECT_EQ(outcome.kind, BatchImportOutcome::Kind::Committed);
    EXPECT_EQ(outcome.written, 2);
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(outcome.blank, 0);
    EXPECT_EQ(outcome.createdDeckId, 0);
    EXPECT_EQ(outcome.notice, PackageMergeService::kPartly);
    EXPECT_EQ(notices.errors, QStringList{PackageMergeService::kPartly});
    EXPECT_EQ(storedFields(), (QStringList{QStringLiteral("1 first"), QStringLiteral("2 third")}));
    auto orphans = db->rawQuery(QStringLiteral("SELECT id FROM notes WHERE id NOT IN (SELECT nid FROM cards)"));
    EXPECT_TRUE(orphans.valueOr({}).isEmpty()) << "the failed item's note went with its card";
    EXPECT_EQ(snapshot().col, colBefore) << "no deck was made, so the col row is untouched";
    EXPECT_FALSE(preferences().getString(QStringLiteral("syncStates")).has_value());
}

// One way for a run to fail as a whole. The last two flags default to false, so a table row names
// them just where it needs them.
struct BatchRollbackCase
{
    const char* name;
    // The beforeCommit hook returns an error after the items have been written.
    bool failCommit;
    // A stop is requested once two of the four items are done.
    bool stopAfterSecond;
    // The second item's card is refused and its note cannot be deleted: keeping the run would leave a
    // note without a card.
    bool noteCannotBeTakenBack = false;
    // The sources are scratch copies that the run moves in rather than copies.
    bool moved = false;
};

void PrintTo(const BatchRollbackCase& c, std::ostream* os)
{
    *os << c.name;
}

class BatchImportJobRollback : public BatchImportJobRun, public testing::WithParamInterface<BatchRollbackCase>
{
};

TEST_P(BatchImportJobRollback, LeavesRowsColAndFilesAsTheyWere)
{
    // A file of that name with other bytes is already there: the run's copy takes a fresh name.
    QFile kept(QDir(media).filePath(QStringLiteral("pic.png")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("the user's own picture");
    kept.close();
    // Taken after pic.png is placed, so the user's picture counts as part of the state to be kept.
    const Snapshot before = snapshot();
    if (GetParam().noteCannotBeTakenBack) {
        // The pattern matches the second of the four items, as they are numbered 0 to 3.
        ASSERT_TRUE(db->execute(QStringLiteral(
            "CREATE TRIGGER refuse_card BEFORE INSERT ON cards WHEN (SELECT flds FROM notes WHERE id = NEW.nid) "
            "LIKE '%item 1%' BEGIN SELECT RAISE(ABORT, 'injected'); END")));
        // This blocks the deletion of a single note, but not a rollback of the transaction, which
        // fires no triggers.
        ASSERT_TRUE(db->execute(QStringLiteral(
            "CREATE TRIGGER keep_notes BEFORE DELETE ON notes BEGIN SELECT RAISE(ABORT, 'injected'); END")));
    }

    std::vector<BatchImportItem> items;
    // The four items ask for the same stored name with different bytes, so they clash with each
    // other as well as with the user's picture.
    for (int i = 0; i < 4; ++i)
        items.push_back(
            item(QStringLiteral("item %1").arg(i), {{source(QStringLiteral("src%1.png").arg(i), QByteArray::number(i)),
                                                     QStringLiteral("pic.png"), GetParam().moved}}));
    // Deck id 0 makes the run create a deck, which gives the rollback a col row to restore too.
    BatchImportInput in = input(items, 0);
    in.deckName = QStringLiteral("From the run");
    BatchImportJob::Options o = options();
    // The probe needs the job, but the options are handed to the job's constructor. The probe
    // therefore refers to this pointer, which is set after construction and before the run starts.
    BatchImportJob* running = nullptr;
    if (GetParam().failCommit) o.beforeCommit = [] { return Expected<void>(Error{19, QStringLiteral("disk full")}); };
    if (GetParam().stopAfterSecond)
        o.itemProbe = [&running](qint64 done) {
            if (done == 2) running->requestStop();
        };
    BatchImportJob job(in, o);
    running = &job;
    const BatchImportOutcome outcome = runJob(job);

    EXPECT_EQ(outcome.kind, BatchImportOutcome::Kind::Failed);
    // The count tells what was kept, so it is 0 even though items had been written before the
    // failure.
    EXPECT_EQ(outcome.written, 0);
    EXPECT_EQ(outcome.createdDeckId, 0);
    EXPECT_EQ(notices.errors, QStringList{PackageMergeService::kFailed});
    const Snapshot after = snapshot();
    EXPECT_EQ(after.notes, before.notes);
    EXPECT_EQ(after.cards, before.cards);
    EXPECT_EQ(after.col, before.col) << "the deck the run made is gone too";
    EXPECT_EQ(after.files, before.files);
    // An overwritten picture would keep its name and pass the file list check, so its bytes are
    // compared.
    QFile again(QDir(media).filePath(QStringLiteral("pic.png")));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("the user's own picture"));
}

INSTANTIATE_TEST_SUITE_P(Table, BatchImportJobRollback,
                         testing::Values(BatchRollbackCase{"failedCommit", true, false},
                                         BatchRollbackCase{"stopAfterTheSecondItem", false, true},
                                         BatchRollbackCase{"aCardRefusedWhoseNoteStays", false, false, true},
                                         BatchRollbackCase{"failedCommitOfMovedFiles", true, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchImportJobRun, MakesTheDeckWithPlacedFilesAndRefusesWhenBothNamesAreTaken)
{
    BatchImportInput in =
        input({item(QStringLiteral("page"), {{source(QStringLiteral("a.png"), "A"), QStringLiteral("page.png")}})}, 0);
    in.deckName = QStringLiteral("Notes");
    BatchImportJob first(in, options());
    const BatchImportOutcome made = runJob(first);
    ASSERT_EQ(made.kind, BatchImportOutcome::Kind::Committed);
    ASSERT_NE(made.createdDeckId, 0);
    EXPECT_EQ(notices.toasts, QStringList{QStringLiteral("批量制卡成功")});
    EXPECT_EQ(deckEntry(made.createdDeckId)["name"], "Notes");
    EXPECT_EQ(storedFields(), QStringList{QStringLiteral("<p>page</p>") + QChar(0x1F) + "<img src=\"page.png\">"});
    EXPECT_TRUE(QFile::exists(QDir(media).filePath(QStringLiteral("page.png"))));
    auto cached = owner->colRowCache();
    ASSERT_TRUE(cached.has_value());
    EXPECT_TRUE(cached->value(QStringLiteral("decks")).toString().contains(QStringLiteral("\"Notes\"")))
        << "the screen's owner was reloaded after the commit";

    // "Notes" and "Notes" + the current second are both taken now; the run's new picture must not stay.
    addDeck(QStringLiteral("Notes") + QString::number(clock.nowMilliseconds() / 1000));
    // The capture writes b.png as soon as the lambda is made, so the file exists before the run
    // asks for its items.
    in.items = [src = source(QStringLiteral("b.png"), "B")] {
        return std::vector<BatchImportItem>{item(QStringLiteral("page"), {{src, QStringLiteral("other.png")}})};
    };
    const Snapshot before = snapshot();
    notices.toasts.clear();
    BatchImportJob second(in, options());
    const BatchImportOutcome refused = runJob(second);
    // A taken name is an outcome of its own, told as a toast, unlike the Failed runs above that
    // report an error.
    EXPECT_EQ(refused.kind, BatchImportOutcome::Kind::Refused);
    EXPECT_EQ(refused.notice, QString::fromUtf8("已经存在同名记忆库"));
    EXPECT_EQ(notices.toasts, QStringList{QString::fromUtf8("已经存在同名记忆库")});
    EXPECT_EQ(snapshot(), before);
}

TEST_F(BatchImportJobRun, BlankItemsMakeNoNoteAndOnlyBlanksMakeNoDeck)
{
    // An empty text and one of bare line breaks both count as blank. Blanks are not failures, so
    // the run still ends with the success toast.
    BatchImportJob job(
        input({item(QStringLiteral("a")), item(QString()), item(QStringLiteral("\n\n")), item(QStringLiteral("b"))}),
        options());
    const BatchImportOutcome outcome = runJob(job);
    EXPECT_EQ(outcome.kind, BatchImportOutcome::Kind::Committed);
    EXPECT_EQ(outcome.written, 2);
    EXPECT_EQ(outcome.blank, 2);
    EXPECT_EQ(outcome.failed, 0);
    EXPECT_EQ(notices.toasts, QStringList{QStringLiteral("批量制卡成功")});
    EXPECT_TRUE(notices.errors.isEmpty());
    EXPECT_EQ(storedFields(), (QStringList{QStringLiteral("<p>a</p>"), QStringLiteral("<p>b</p>")}));

    const Snapshot before = snapshot();
    notices.toasts.clear();
    // Deck id 0 with a name would make a deck, but with no note to put in it the run ends as Empty
    // before anything stays in the collection.
    BatchImportInput blanks = input({item(QString()), item(QString())}, 0);
    blanks.deckName = QStringLiteral("Never made");
    BatchImportJob empty(blanks, options());
    const BatchImportOutcome nothing = runJob(empty);
    EXPECT_EQ(nothing.kind, BatchImportOutcome::Kind::Empty);
    EXPECT_EQ(nothing.blank, 2);
    EXPECT_EQ(notices.toasts, QStringList{QStringLiteral("请输入内容")});
    EXPECT_EQ(snapshot(), before);
}

TEST_F(BatchImportJobRun, ProgressRisesToOneWhileTheCallingThreadKeepsRunning)
{
    std::vector<BatchImportItem> items;
    // Enough rows for the run to last while the one millisecond timer fires.
    for (int i = 0; i < 3000; ++i)
        items.push_back(item(QStringLiteral("question %1").arg(i)));
    BatchImportJob::Options o = options();
    // No pause is asked for between reports, so that the run yields the three or more fractions
    // checked below.
    o.progressIntervalMs = 0;
    BatchImportJob job(input(items), o);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(1);
    // -1 marks that no fraction above 0 has come yet. The first one stores the tick count, so a
    // higher count at the end proves that the event loop ran on during the writing.
    int ticksAtFirstProgress = -1;
    QObject::connect(&job, &BatchImportJob::progressChanged, [&](double fraction) {
        if (fraction > 0 && ticksAtFirstProgress < 0) ticksAtFirstProgress = ticks;
    });
    const BatchImportOutcome outcome = runJob(job);
    EXPECT_EQ(outcome.written, 3000);
    // Fatal on purpose: first() and last() below need a list that is not empty.
    ASSERT_GE(notices.fractions.size(), 3);
    EXPECT_EQ(notices.fractions.first(), 0.0);
    EXPECT_EQ(notices.fractions.last(), 1.0);
    for (qsizetype i = 1; i < notices.fractions.size(); ++i)
        EXPECT_GE(notices.fractions[i], notices.fractions[i - 1]) << i;
    EXPECT_GT(ticks, ticksAtFirstProgress) << "the timer fired while the rows were written";
    EXPECT_GE(notices.dismissals, 1) << "the progress went away before the notice";
}

} // namespace
