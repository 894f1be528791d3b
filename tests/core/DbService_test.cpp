/*
 * Exercises DbService against real SQLite files in a temporary home: bound values, name checks,
 * value types, counts, transactions, batches, reconnecting, backups and worker connections. The
 * first fixture opens a new collection for each test, and the expected totals build on the three
 * notes and three cards it starts with. The second fixture opens nothing itself; its tests mostly
 * write a file with plain SQLite calls and then see whether DbService::open upgrades or refuses
 * it. Results arrive as Expected values, so many checks use valueOr(-1) to keep a failed call
 * apart from a true count of zero.
 */
#include "QtPrinters.h"
#include "TempHome.h"
#include "service/DbService.h"

#include <QFile>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <stdexcept>
#include <thread>

namespace {

class DbServiceTest : public TempHome
{
protected:
    // The base set-up runs first because the collection is opened inside the home it prepares. A
    // fatal failure here makes the test framework skip the test body, so the tests use db without
    // checking it.
    void SetUp() override
    {
        TempHome::SetUp();
        db = openCollection();
        ASSERT_TRUE(db);
    }

    // Counts rows through the service itself; an empty `where` counts the whole table. A failed
    // count is reported and returned as -1, which no real count can equal.
    qint64 rows(const QString& table, const QString& where = QString())
    {
        auto n = db->count(table, {.where = where});
        EXPECT_TRUE(n.ok());
        return n.valueOr(-1);
    }

    // Builds a notes row whose guid follows from the id, so id 100 gets "g100" and rows with
    // different ids don't share one. The separator 0x1f after sfld ends the first field and leaves
    // an empty second one.
    static Row note(qint64 id, const QString& sfld)
    {
        return Row{{"id", id},
                   {"guid", QStringLiteral("g%1").arg(id)},
                   {"mid", 1000000000000LL},
                   {"mod", 1},
                   {"usn", 0},
                   {"tags", ""},
                   {"flds", sfld + QChar(0x1f)},
                   {"sfld", sfld},
                   {"csum", 0},
                   {"flags", 0},
                   {"data", ""}};
    }

    std::unique_ptr<DbService> db;
};

TEST_F(DbServiceTest, BoundValuesAreNeverSql)
{
    const QStringList hostile = {QStringLiteral("x' OR '1'='1"), QStringLiteral("100%"), QStringLiteral("a_b"),
                                 QStringLiteral("'); DROP TABLE notes; --"), QStringLiteral("\\")};
    qint64 id = 100; // clear of the guide notes' ids
    for (const QString& text : hostile)
        ASSERT_TRUE(db->insert("notes", note(id++, text)).ok());
    for (const QString& text : hostile) {
        SCOPED_TRACE(text.toStdString());
        auto found = db->query("notes", {.where = "sfld = ?", .whereArgs = {text}});
        ASSERT_TRUE(found.ok());
        // Had the text been pasted into the SQL, `x' OR '1'='1` would have matched the whole
        // table; as a bound value it finds its own row.
        ASSERT_EQ(found->size(), 1);
        EXPECT_EQ(found->first().value("sfld").toString(), text);
    }
    // "%" bound into LIKE with an escape matches only the literal sign.
    auto like = db->rawQuery("SELECT id FROM notes WHERE sfld LIKE ? ESCAPE '\\'", {QStringLiteral("%\\%%")});
    // After C++ unescaping the pattern is `%\%%`: anything, a literal percent sign, anything. Of
    // the five texts, "100%" alone contains that sign.
    ASSERT_TRUE(like.ok());
    EXPECT_EQ(like->size(), 1);
    // Three starting notes plus five inserted make 8, which also shows that the DROP TABLE text
    // was stored and not run.
    EXPECT_EQ(rows("notes"), 3 + hostile.size());
}

TEST_F(DbServiceTest, NamesThatAreNotIdentifiersAreRefused)
{
    // SQL has no way to bind a table or column name, so names end up in the statement text and
    // have to be checked before that.
    EXPECT_FALSE(db->insert("notes", Row{{"id) VALUES (1); --", 1}}).ok());
    EXPECT_FALSE(db->update("cards; DELETE FROM cards", Row{{"mod", 1}}).ok());
    // As plain SQL this would be a valid join of two tables, so the refusal has to come from the
    // name check and not from SQLite.
    EXPECT_FALSE(db->query("cards c, notes").ok());
    EXPECT_EQ(rows("cards"), 3);
}

TEST_F(DbServiceTest, ValuesComeBackWithTheirTypes)
{
    // The id is too large for 32 bits and ivl is negative, so narrowing or a lost sign would show
    // in the values read back.
    ASSERT_TRUE(db->insert("revlog", Row{{"id", 1700000000000123LL},
                                         {"cid", 5},
                                         {"usn", 0},
                                         {"ease", 3},
                                         {"ivl", -600},
                                         {"lastIvl", 0},
                                         {"factor", 2500},
                                         {"time", 7},
                                         {"type", 0}})
                    .ok());
    // The explicit length 2 matters: the bytes start with zero, and a length taken from a C string
    // would give an empty array.
    ASSERT_TRUE(db->insert("remarks", Row{{"id", 5},
                                          {"cid", 5},
                                          {"nid", 4},
                                          {"marks", QVariant()},
                                          {"voices", QByteArray("\x00\x01", 2)},
                                          {"data", 1.5},
                                          {"mod", 9}})
                    .ok());
    auto rev = db->queryOne("revlog", "cid = ?", {.whereArgs = {5}});
    // Two separate questions: ok() says the query ran, has_value() says a row matched. Both must
    // hold before the double dereference below.
    ASSERT_TRUE(rev.ok() && rev->has_value());
    EXPECT_EQ((*rev)->value("id").toLongLong(), 1700000000000123LL);
    // Integers come back as 64-bit even when the value, like -600, would fit an int.
    EXPECT_EQ((*rev)->value("ivl").typeId(), QMetaType::LongLong);
    auto remark = db->queryOne("remarks", "id = 5");
    ASSERT_TRUE(remark.ok() && remark->has_value());
    EXPECT_TRUE((*remark)->value("marks").isNull());
    EXPECT_EQ((*remark)->value("voices").toByteArray(), QByteArray("\x00\x01", 2));
}

TEST_F(DbServiceTest, RowsHoldEveryColumnByNameAndTheLaterOfTwoSameNamedColumns)
{
    // A UNION takes its column names from the first SELECT, so the second row is also keyed alpha,
    // mid and zeta. With alpha given twice, the values to keep are 2 and 5, not 1 and 4.
    auto rows = db->rawQuery("SELECT 3 AS zeta, 1 AS alpha, 'x' AS mid, 2 AS alpha UNION ALL SELECT 6, 4, 'y', 5");
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows->size(), 2);
    // Keys are listed alphabetically, not in SELECT order, and the repeated name appears once.
    EXPECT_EQ(rows->at(0).keys(), (QStringList{"alpha", "mid", "zeta"}));
    EXPECT_EQ(rows->at(0).value("alpha").toInt(), 2) << "a join's later column wins, as before";
    EXPECT_EQ(rows->at(0).value("zeta").toInt(), 3);
    EXPECT_EQ(rows->at(1).value("mid").toString(), "y");
    EXPECT_EQ(rows->at(1).value("alpha").toInt(), 5);
}

// Runs the same SQL through rawQuery and rawBlock and takes the rawQuery rows as the reference.
// The block is read in three ways, by row(), toRows() and value(), and they must agree with it.
// Fixed types are checked as well, since two paths with the same mistake would still match each
// other.
TEST_F(DbServiceTest, BlockRowsAreTheRowsOfTheSameQuery)
{
    struct Case
    {
        const char* name;
        const char* sql;
        QVariantList args;
        qsizetype rows;
        QList<QMetaType::Type> types; // of the first row, in key order
    };
    // An empty type list turns off the fixed type check for that case, while the comparison with
    // rawQuery still runs. Types follow key order, so in the two-column duplicate case a single
    // entry stands for the one key `a`.
    const QList<Case> cases = {
        {"integers",
         "SELECT 7 AS b, -600 AS a, 1700000000000123 AS c",
         {},
         1,
         {QMetaType::LongLong, QMetaType::LongLong, QMetaType::LongLong}},
        {"real", "SELECT 1.5 AS a", {}, 1, {QMetaType::Double}},
        {"texts",
         "SELECT 'x' AS a, '' AS b, '中文' AS c",
         {},
         1,
         {QMetaType::QString, QMetaType::QString, QMetaType::QString}},
        {"blob", "SELECT x'0001' AS a", {}, 1, {QMetaType::QByteArray}},
        {"null", "SELECT NULL AS a, 1 AS b", {}, 1, {QMetaType::UnknownType, QMetaType::LongLong}},
        {"later of two same-named columns",
         "SELECT 'x' AS a, 2 AS a UNION ALL SELECT 'y', 3",
         {},
         2,
         {QMetaType::LongLong}},
        {"no rows", "SELECT id FROM cards WHERE id < ?", {0}, 0, {}},
        {"whole table rows", "SELECT * FROM cards WHERE id > ? ORDER BY id", {0}, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto expected = db->rawQuery(QString::fromUtf8(c.sql), c.args);
        auto block = db->rawBlock(QString::fromUtf8(c.sql), c.args);
        ASSERT_TRUE(expected.ok() && block.ok());
        // Both sizes are asserted before the loop, because it indexes both results up to c.rows.
        ASSERT_EQ(block->size(), c.rows);
        ASSERT_EQ(expected->size(), c.rows);
        const RowList rows = block->toRows();
        for (qsizetype i = 0; i < c.rows; ++i) {
            EXPECT_EQ(block->row(i), expected->at(i));
            EXPECT_EQ(rows.at(i).keys(), expected->at(i).keys());
            int column = 0;
            for (auto it = expected->at(i).cbegin(); it != expected->at(i).cend(); ++it, ++column) {
                // Types are compared separately because QVariant equality converts between
                // numbers: an integer 1 and a double 1.0 compare equal.
                EXPECT_EQ(rows.at(i).value(it.key()).typeId(), it.value().typeId()) << it.key().toStdString();
                // For a repeated name, columnIndex() must point at the later column, or this value
                // would differ from the one kept in the row.
                EXPECT_EQ(block->value(i, block->columnIndex(it.key())), it.value());
                // `column` counts keys as the iterator visits them. In the "null" case, key a is
                // column 0 with no type and key b is column 1 with a 64-bit integer.
                if (i == 0 && column < c.types.size()) {
                    EXPECT_EQ(it.value().typeId(), int(c.types.at(column)));
                }
            }
        }
    }
    EXPECT_EQ(db->rawBlock("SELECT 'x' AS a, 2 AS a")->row(0).value("a"), QVariant(qint64(2)));
    EXPECT_FALSE(db->rawBlock("SELECT * FROM missing").ok());
    // SQLite itself would treat an unbound placeholder as NULL and return a row, so the service
    // has to notice the missing argument.
    EXPECT_FALSE(db->rawBlock("SELECT ?", {}).ok()) << "a placeholder without its argument";
}

TEST_F(DbServiceTest, QueryCountAndWriteResults)
{
    auto none = db->queryOne("cards", "id = -1");
    ASSERT_TRUE(none.ok());
    // Finding nothing counts as success with an empty optional, not as an error.
    EXPECT_FALSE(none->has_value());
    EXPECT_EQ(rows("remarks"), 0);
    // An update that matches nothing succeeds with 0; valueOr(-1) would show -1 if the call had
    // failed.
    EXPECT_EQ(db->update("cards", Row{{"flags", 1}}, "id = -1").valueOr(-1), 0);
    // Leaving out the condition updates the whole table. The delete that follows relies on this,
    // since it finds its three cards by flags = 2.
    EXPECT_EQ(db->update("cards", Row{{"flags", 2}}).valueOr(-1), 3);
    EXPECT_EQ(db->deleteRows("cards", "flags = ?", {2}).valueOr(-1), 3);

    // Three notes, skipping one, leave exactly the two that the limit allows.
    auto limited = db->query("notes", {.columns = {"id"}, .orderBy = "id DESC", .limit = 2, .offset = 1});
    ASSERT_TRUE(limited.ok());
    EXPECT_EQ(limited->size(), 2);
    // SQLite's grammar accepts OFFSET only after LIMIT, so an offset alone works only if the
    // service supplies a limit too. Three notes minus two leaves one.
    auto offsetOnly = db->query("notes", {.offset = 2});
    ASSERT_TRUE(offsetOnly.ok());
    EXPECT_EQ(offsetOnly->size(), 1);
}

TEST_F(DbServiceTest, CountWithDistinctCountsDistinctNonNullValues)
{
    // Ids 1 and 2 share cid 10, ids 3 and 4 share cid 20: four values, two of them distinct.
    for (qint64 id : {1, 2, 3, 4})
        ASSERT_TRUE(db->insert("revlog", Row{{"id", id},
                                             {"cid", id <= 2 ? 10 : 20},
                                             {"usn", 0},
                                             {"ease", 1},
                                             {"ivl", 0},
                                             {"lastIvl", 0},
                                             {"factor", 0},
                                             {"time", 0},
                                             {"type", 0}})
                        .ok());
    ASSERT_TRUE(db->insert("remarks", Row{{"id", 1}, {"cid", 1}, {"nid", 1}, {"marks", "a"}}).ok());
    ASSERT_TRUE(db->insert("remarks", Row{{"id", 2}, {"cid", 1}, {"nid", 1}, {"marks", "a"}}).ok());
    ASSERT_TRUE(db->insert("remarks", Row{{"id", 3}, {"cid", 1}, {"nid", 1}, {"marks", QVariant()}}).ok());
    // A named column counts its non-null values: marks holds "a", "a" and null, giving 2, or 1
    // when distinct. With `distinct` but no column the flag has no effect and the four rows are
    // counted. The condition applies before the distinct count, so id > 2 leaves two rows with cid
    // 20, which count as 1.
    const struct
    {
        const char* table;
        DbService::CountArgs args;
        qint64 expected;
    } cases[] = {
        {"revlog", {.countColumn = "cid", .distinct = true}, 2},
        {"revlog", {.countColumn = "cid"}, 4},
        {"revlog", {.distinct = true}, 4},
        {"remarks", {.countColumn = "marks"}, 2},
        {"remarks", {.countColumn = "marks", .distinct = true}, 1},
        {"revlog", {.countColumn = "cid", .distinct = true, .where = "id > 2"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.args.countColumn.toStdString());
        EXPECT_EQ(db->count(c.table, c.args).valueOr(-1), c.expected);
    }
}

TEST_F(DbServiceTest, FailureInsideATransactionRollsEverythingBack)
{
    // The first insert succeeds and the second hits the same primary key. Returning that error
    // from the callback is what undoes the first insert as well.
    auto failed = db->transaction([&](Transaction& tx) -> Expected<qint64> {
        if (auto a = tx->insert("notes", note(100, "a")); !a) return a;
        return tx->insert("notes", note(100, "duplicate id"));
    });
    ASSERT_FALSE(failed.ok());
    // This is SQLite's extended result code, which names the kind of constraint; the plain
    // SQLITE_CONSTRAINT would not match.
    EXPECT_EQ(failed.error().code, SQLITE_CONSTRAINT_PRIMARYKEY);
    EXPECT_EQ(rows("notes", "id = 100"), 0);

    // An exception must not escape transaction(): it rolls back and comes out as an Error carrying
    // the what() text.
    auto thrown = db->transaction([&](Transaction& tx) -> Expected<void> {
        (void)tx->insert("notes", note(101, "b"));
        throw std::runtime_error("the renderer fell over");
    });
    ASSERT_FALSE(thrown.ok());
    EXPECT_EQ(thrown.error().message, QStringLiteral("the renderer fell over"));
    EXPECT_EQ(rows("notes", "id = 101"), 0);
    // A transaction left open after the throw would turn the next call into a nested one, and its
    // row would not be committed by itself.
    EXPECT_FALSE(db->inTransaction());

    auto committed = db->transaction([&](Transaction& tx) { return tx->insert("notes", note(102, "c")); });
    EXPECT_TRUE(committed.ok());
    EXPECT_EQ(rows("notes", "id = 102"), 1);
}

TEST_F(DbServiceTest, NestedTransactionsRollBackOnlyTheirOwnPart)
{
    auto outer = db->transaction([&](Transaction& tx) -> Expected<void> {
        if (auto a = tx->insert("notes", note(200, "outer")); !a) return a.error();
        // The inner call goes through tx.db(), the same connection, so it nests in the open
        // transaction. Its error undoes note 201 and is handed to the callback, which may carry
        // on: returning success below still commits 200 and 202.
        auto inner = tx.db().transaction([&](Transaction& t2) -> Expected<void> {
            (void)t2->insert("notes", note(201, "inner"));
            return Error{1, "inner refused"};
        });
        EXPECT_FALSE(inner.ok());
        auto innerOk = tx.db().transaction([&](Transaction& t2) { return t2->insert("notes", note(202, "kept")); });
        EXPECT_TRUE(innerOk.ok());
        return success();
    });
    ASSERT_TRUE(outer.ok());
    EXPECT_EQ(rows("notes", "id IN (200, 202)"), 2);
    EXPECT_EQ(rows("notes", "id = 201"), 0);

    auto outerFails = db->transaction([&](Transaction& tx) -> Expected<void> {
        // Success of an inner transaction is provisional. Note 300 is accepted here and still
        // disappears when the outer callback returns its error.
        auto inner = tx.db().transaction([&](Transaction& t2) { return t2->insert("notes", note(300, "inner")); });
        EXPECT_TRUE(inner.ok());
        return Error{1, "outer refused"};
    });
    EXPECT_FALSE(outerFails.ok());
    EXPECT_EQ(rows("notes", "id = 300"), 0);
}

TEST_F(DbServiceTest, ExplicitExclusiveTransactionStillWorks)
{
    // This transaction is opened by plain SQL and not by transaction(), so the service has to
    // recognise one it did not begin itself.
    ASSERT_TRUE(db->execute("begin exclusive transaction").ok());
    ASSERT_TRUE(db->insert("notes", note(400, "import")).ok());
    // SQLite refuses a BEGIN inside an open transaction, so this call has to join the existing
    // one.
    auto joined = db->transaction([&](Transaction& tx) { return tx->insert("notes", note(401, "nested")); });
    ASSERT_TRUE(joined.ok());
    // The joined call must not commit the surrounding transaction. The rollback below therefore
    // removes note 401 together with 400.
    EXPECT_TRUE(db->inTransaction());
    ASSERT_TRUE(db->execute("rollback transaction").ok());
    EXPECT_EQ(rows("notes", "id BETWEEN 400 AND 499"), 0);

    ASSERT_TRUE(db->execute("begin exclusive transaction").ok());
    ASSERT_TRUE(db->insert("notes", note(402, "import")).ok());
    ASSERT_TRUE(db->execute("commit transaction").ok());
    EXPECT_EQ(rows("notes", "id = 402"), 1);
}

TEST_F(DbServiceTest, BatchRunsItsStatementsOnCommit)
{
    auto done = db->transaction([&](Transaction& tx) -> Expected<void> {
        Batch batch = tx.batch();
        batch.insertOrReplace("notes", note(500, "first"));
        batch.insertOrReplace("notes", note(500, "replaced"));
        batch.insertOrReplace("notes", note(501, "second"));
        // A connection sees its own uncommitted writes, so a count of 0 inside the transaction
        // means the batch has queued its statements and not run them yet.
        EXPECT_EQ(rows("notes", "id BETWEEN 500 AND 599"), 0);
        // Passing the commit result on lets a failing statement fail, and so roll back, the
        // surrounding transaction.
        return batch.commit();
    });
    ASSERT_TRUE(done.ok());
    auto row = db->queryOne("notes", "id = 500");
    ASSERT_TRUE(row.ok() && row->has_value());
    // Statements run in the order they were added: the second write of id 500 replaces the first,
    // so three statements leave two rows.
    EXPECT_EQ((*row)->value("sfld").toString(), QStringLiteral("replaced"));
    EXPECT_EQ(rows("notes", "id BETWEEN 500 AND 599"), 2);
}

TEST_F(DbServiceTest, ManyDistinctStatementsOutliveTheStatementCache)
{
    // The number is written into the SQL text instead of being bound, which makes 200 different
    // statements, too many to be served by one reused entry.
    for (int i = 0; i < 200; ++i) {
        auto n = db->rawQuery(QStringLiteral("SELECT %1 AS v, count(*) AS c FROM cards").arg(i));
        ASSERT_TRUE(n.ok());
        // The value read back must be this round's own number, so a statement mixed up with an
        // earlier one would be caught.
        ASSERT_EQ(n->first().value("v").toInt(), i);
    }
    EXPECT_EQ(rows("cards"), 3);
}

TEST_F(DbServiceTest, ClosedServiceFailsAtOnceAndReconnectMakesANewCollection)
{
    const QString path = db->path();
    // The second close is deliberate: closing an already closed service must be harmless.
    db->close();
    db->close();
    EXPECT_FALSE(db->query("cards").ok());
    EXPECT_FALSE(db->execute("SELECT 1").ok());
    // Reconnecting uses the path the service still holds and finds the three cards in the existing
    // file.
    ASSERT_TRUE(db->reConnect().ok());
    EXPECT_EQ(rows("cards"), 3);

    // Emptying the table first gives the later count its meaning: three cards can then come only
    // from a newly created collection, not from the old file.
    ASSERT_TRUE(db->deleteRows("cards").ok());
    db->close();
    // The write-ahead log and shared-memory files belong to the old database, so they go with it;
    // otherwise a new file could meet a stale log.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
    ASSERT_TRUE(db->reConnect().ok());
    EXPECT_EQ(rows("cards"), 3);
    EXPECT_EQ(db->userVersion().valueOr(-1), 8);
}

TEST_F(DbServiceTest, BackupIsAConsistentStandaloneCopy)
{
    ASSERT_TRUE(db->insert("notes", note(600, "before backup")).ok());
    const QString target = pathIn("copy.anki2");
    ASSERT_TRUE(db->backupTo(target).ok());
    // Written after the backup, so it must be missing from the copy: three starting notes plus
    // note 600 make the 4 expected below.
    ASSERT_TRUE(db->insert("notes", note(601, "after backup")).ok());
    // No partial file may remain beside the finished backup.
    EXPECT_FALSE(QFile::exists(target + ".part"));

    auto copy = DbService::openReadOnly(target);
    ASSERT_TRUE(copy.ok()) << copy.error().message.toStdString();
    auto check = (*copy)->rawQuery("PRAGMA integrity_check");
    ASSERT_TRUE(check.ok());
    // SQLite answers this check with the single row "ok" when it finds no damage, and with
    // descriptions of the problems otherwise.
    EXPECT_EQ(check->first().value("integrity_check").toString(), QStringLiteral("ok"));
    EXPECT_EQ((*copy)->count("notes").valueOr(-1), 4);
    EXPECT_EQ((*copy)->userVersion().valueOr(-1), 8);
    EXPECT_FALSE((*copy)->insert("notes", note(602, "x")).ok()) << "a read-only open must refuse writes";
}

TEST_F(DbServiceTest, WorkerConnectionSeesCommittedRowsFromItsOwnThread)
{
    auto worker = db->openWorkerConnection();
    ASSERT_TRUE(worker.ok());
    // Inserted after the worker connection was opened, so the worker has to see later commits and
    // not just the state at its opening.
    ASSERT_TRUE(db->insert("notes", note(700, "from the UI")).ok());
    // Separate values tell the failures apart: -1 means the thread never stored a result, -2 that
    // its query failed.
    qint64 seen = -1;
    std::thread thread([&] {
        auto n = (*worker)->count("notes", {.where = "id = 700"});
        seen = n.valueOr(-2);
        (void)(*worker)->insert("notes", note(701, "from the worker"));
        (*worker)->close();
    });
    // Joining comes before reading `seen`, which the thread writes without a lock, and before
    // looking for the row the worker inserted.
    thread.join();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(rows("notes", "id = 701"), 1);
}

// Leaves opening to the tests, so that each can first prepare the file that DbService::open is to
// judge.
class VersionedOpen : public TempHome
{
protected:
    // A database with a marker row; `collection` adds the three tables that make it a collection.
    QString makeFileWithVersion(int version, bool collection = true)
    {
        // The name carries version and kind, for example v5.anki2 or v5_foreign.anki2, so several
        // files can sit in the same home without clashing.
        const QString path = pathIn(QStringLiteral("v%1%2.anki2").arg(version).arg(collection ? "" : "_foreign"));
        // Plain SQLite calls keep the service out of it: none of its hooks touch the file before
        // the test opens it.
        sqlite3* raw = nullptr;
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
        const QString tables = collection ? QStringLiteral("CREATE TABLE col(id); CREATE TABLE cards(id); "
                                                           "CREATE TABLE notes(id); ")
                                          : QString();
        const QByteArray sql = (tables + QStringLiteral("CREATE TABLE marker(x); INSERT INTO marker VALUES (42); "
                                                        "PRAGMA user_version = %1;")
                                             .arg(version))
                                   .toUtf8();
        EXPECT_EQ(sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
        return path;
    }
};

TEST_F(VersionedOpen, NewFileIsCreatedAndReopeningRunsNoHook)
{
    auto db = openCollection();
    ASSERT_TRUE(db);
    EXPECT_EQ(db->userVersion().valueOr(-1), 8);
    // With the notes gone, a create hook that ran a second time would give itself away by putting
    // its starting notes back.
    ASSERT_TRUE(db->deleteRows("notes").ok());
    // Destroys the first service before opening the second; a plain assignment would open the new
    // one while the old was still alive.
    db.reset();
    db = openCollection();
    EXPECT_EQ(db->count("notes").valueOr(-1), 0) << "the create hook ran again on an existing collection";
}

TEST_F(VersionedOpen, OlderVersionOnlyRunsTheUpgradeHook)
{
    const QString path = makeFileWithVersion(5);
    auto db = DbService::open(path, {});
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    // The file was written with version 5, so 8 shows that opening raised it, and the marker value
    // below shows that its content was kept.
    EXPECT_EQ((*db)->userVersion().valueOr(-1), 8);
    EXPECT_EQ((*db)->rawQuery("SELECT x FROM marker")->first().value("x").toInt(), 42);
    EXPECT_EQ((*db)->rawQuery("SELECT name FROM sqlite_master WHERE name = 'revlog'")->size(), 0)
        << "the create hook ran on an older collection";
}

TEST_F(VersionedOpen, RefusedFilesStayByteIdenticalWithoutJournalFiles)
{
    // Versions 0, 5 and 8 without the collection tables are refused as foreign, even though 5 and
    // 8 are accepted numbers. Version 12 without them reports the newer schema instead, so the
    // version decides before the tables do.
    const struct
    {
        const char* name;
        int version;
        bool collection;
        int code;
    } cases[] = {
        {"foreignVersion0", 0, false, DbService::kNotACollection},
        {"foreignVersion5", 5, false, DbService::kNotACollection},
        {"foreignVersion8", 8, false, DbService::kNotACollection},
        {"newerCollection", 9, true, DbService::kNewerSchemaVersion},
        {"newerForeign", 12, false, DbService::kNewerSchemaVersion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = makeFileWithVersion(c.version, c.collection);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        // The second attempt must fail with the same code, which it might not if the first had
        // altered the file.
        for (int attempt = 0; attempt < 2; ++attempt) {
            auto db = DbService::open(path, {});
            ASSERT_FALSE(db.ok());
            EXPECT_EQ(db.error().code, c.code) << db.error().message.toStdString();
            EXPECT_TRUE(db.error().message.contains(QStringLiteral("left unchanged")));
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        file.close();
        // Switching a database to write-ahead logging changes its header and creates these side
        // files, so a refusal has to come before that step.
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-shm")));
    }
}

TEST_F(VersionedOpen, NewerVersionIsRefusedAndTheFileLeftAsItWas)
{
    // Version 9 is one above the 8 that a new collection gets, the smallest step that must be
    // refused.
    const QString path = makeFileWithVersion(9);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    auto db = DbService::open(path, {});
    ASSERT_FALSE(db.ok());
    EXPECT_TRUE(db.error().message.contains(QStringLiteral("newer version"))) << db.error().message.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(VersionedOpen, RandomBytesGiveAClearErrorAndStayUntouched)
{
    const QString path = pathIn("collection.anki2");
    QByteArray noise(64 * 1024, '\0');
    // The fixed seed gives the same 64 KiB on each run, so a failure can be repeated. Random bytes
    // lack the fixed header that starts an SQLite file.
    QRandomGenerator rng(7);
    for (char& c : noise)
        c = char(rng.bounded(256));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(noise);
    file.close();

    auto db = DbService::open(path, {});
    ASSERT_FALSE(db.ok());
    EXPECT_TRUE(db.error().message.contains(QStringLiteral("damaged or is not a database")))
        << db.error().message.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The failed open must not replace the file with a new collection: whatever was there stays
    // byte for byte.
    EXPECT_EQ(file.readAll(), noise);
    // The read-only way in is separate from open() and has to reject the same bytes.
    EXPECT_FALSE(DbService::openReadOnly(path).ok());
}

} // namespace
