/*
 * Gives benchmarks a shared collection to measure on, and hand-written baselines to set beside the
 * services. The first call of benchCollection() settles the size from the environment, generates
 * the file if the cache folder lacks it, and reads the deck facts that later calls reuse.
 * openOrSkip opens a collection file, while openDeckBench works on the duplicate that writableCopy
 * makes once per process. Database failures are kept as text or an empty path and end as a skipped
 * benchmark. BareAnswer and BareCardView prepare their SQL in the constructor, so ready() has to
 * hold before answer() or render() is called.
 */
#include "BenchSupport.h"

#include "service/CardService.h"
#include "service/FileService.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// A figure of /proc/self/status in KiB ("VmRSS", "VmHWM"); 0 where there is none.
qint64 statusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    // The colon keeps a field from matching a longer name that starts the same. In a line such as
    // "VmRSS:    1234 kB", stoll skips the blanks and stops before the unit, giving 1234.
    const std::string prefix = std::string(field) + ':';
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::stoll(line.substr(prefix.size()));
    return 0;
}

} // namespace

void PeakMemory::startRun()
{
    // The temporary stream is flushed and closed at the end of this statement, so the kernel has
    // reset the mark before the starting size is read below.
    std::ofstream("/proc/self/clear_refs") << "5";
    m_startKb = statusKb("VmRSS");
}

void PeakMemory::endRun()
{
    const qint64 peak = statusKb("VmHWM");
    m_peakKb = std::max(m_peakKb, peak);
    // The maximum starts from 0, so a run that peaks below its starting size adds nothing rather
    // than a negative figure.
    m_addedKb = std::max(m_addedKb, peak - m_startKb);
}

void PeakMemory::report(benchmark::State& state) const
{
    state.counters["peakRssMB"] = double(m_peakKb) / 1024.0;
    state.counters["addedPeakMB"] = double(m_addedKb) / 1024.0;
}

namespace {

// Starts from the generator's defaults and lets three environment variables override them. The
// card count comes first because it rescales the other two, which their own variables may then
// replace.
GeneratorOptions benchOptions()
{
    GeneratorOptions options;
    bool ok = false;
    const int cards = qEnvironmentVariableIntValue("MORVANE_BENCH_CARDS", &ok);
    if (ok && cards > 0 && cards != options.cards) {
        // Smaller or larger, the collection keeps the full size's proportions.
        options.decks = std::max<int>(1, int(qint64(options.decks) * cards / options.cards));
        // With 15000 cards instead of 150000, decks become 200 * 15000 / 150000 = 20 and the log
        // 100000 rows. options.cards is the divisor of both, so it is overwritten last.
        options.revlog = options.revlog * cards / options.cards;
        options.cards = cards;
    }
    // The deck count apart from the cards, for the answer's growth with the size of `col.decks`.
    const int decks = qEnvironmentVariableIntValue("MORVANE_BENCH_DECKS", &ok);
    if (ok && decks > 0) options.decks = decks;
    // The review log apart from the cards, for the statistics measured on millions of reviews.
    const qint64 revlog = qEnvironmentVariable("MORVANE_BENCH_REVLOG").toLongLong(&ok);
    // Zero is accepted here, unlike for cards and decks, since a collection may have an empty
    // review log. An unset variable leaves ok false and the value as it was.
    if (ok && revlog >= 0) options.revlog = revlog;
    return options;
}

// The name carries the generator version and each option that benchOptions can change. An option
// made adjustable there must be added here too, or differing collections would share one cached
// file.
QString cachedPath(const GeneratorOptions& options)
{
    return QDir(QStringLiteral(MORVANE_BENCH_CACHE_DIR))
        .filePath(QStringLiteral("collection-v%1-c%2-d%3-r%4.anki2")
                      .arg(kGeneratorVersion)
                      .arg(options.cards)
                      .arg(options.decks)
                      .arg(options.revlog));
}

} // namespace

std::unique_ptr<DbService> openBenchCollection(const QString& path, QString& error)
{
    auto db = DbService::open(path, {.preferences = nullptr, .languageCode = QStringLiteral("en"), .clock = nullptr});
    if (!db) {
        error = db.error().message;
        return nullptr;
    }
    // Moves the connection out of the result, so the caller becomes its sole owner.
    return std::move(*db);
}

bool generateOnce(const QString& path, const GeneratorOptions& options, QString& error)
{
    // Existence is proof enough of a whole file, because generateCollection renames its work file
    // to this name only after finishing it.
    if (QFileInfo::exists(path)) return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Progress goes to stderr, apart from the results that the benchmark library prints to stdout
    // by default.
    std::fprintf(stderr, "Generating %s once (%d cards, %d decks, %lld review-log rows)...\n", qPrintable(path),
                 options.cards, options.decks, qlonglong(options.revlog));
    QElapsedTimer timer;
    timer.start();
    auto report = generateCollection(path, options);
    // Another run may have made it meanwhile; its file is as good as ours.
    if (!report && !QFileInfo::exists(path)) {
        error = report.error().message;
        return false;
    }
    std::fprintf(stderr, "Generated in %.1f s\n", double(timer.elapsed()) / 1000.0);
    return true;
}

QString benchCachePath(const QString& fileName)
{
    return QDir(QStringLiteral(MORVANE_BENCH_CACHE_DIR)).filePath(fileName);
}

namespace {

// Fills the shared description step by step. Each early return leaves made.error set, and that is
// what openOrSkip and writableCopy look at before they use the path.
BenchCollection prepare()
{
    BenchCollection made;
    const GeneratorOptions options = benchOptions();
    made.path = cachedPath(options);
    if (!generateOnce(made.path, options, made.error)) return made;

    auto db = openBenchCollection(made.path, made.error);
    if (!db) return made;
    auto row = db->queryOne(QStringLiteral("col"), QStringLiteral("id = 1"));
    // Two failures are told apart: the query itself failed, or it succeeded and found no row.
    if (!row || !*row) {
        made.error = row ? QStringLiteral("no col row") : row.error().message;
        return made;
    }
    made.crt = (*row)->value(QStringLiteral("crt")).toLongLong();
    const Json decks = Json::parse((*row)->value(QStringLiteral("decks")).toString().toStdString());
    // A top-level deck is the first entry, in document order, named as the deck's first level.
    QHash<QString, int> topByName;
    // The first pass numbers the top-level decks, with topDecks serving as both the next index and
    // the final count. The pass must finish before the second one, since a child may be listed
    // ahead of its parent.
    for (const auto& [key, deck] : decks.items()) {
        const QString name = QString::fromStdString(deck["name"].get<std::string>());
        if (!name.contains(QStringLiteral("::")) && !topByName.contains(name)) topByName.insert(name, made.topDecks++);
    }
    for (const auto& [key, deck] : decks.items()) {
        const QString name = QString::fromStdString(deck["name"].get<std::string>());
        const qint64 id = deck["id"].get<qint64>();
        if (name == QLatin1String(kBigDeckName)) made.bigDeckId = id;
        // "Languages::Japanese::Unit 1 Vocabulary" is looked up as "Languages" and takes that
        // deck's index. A deck whose first level has no entry of its own stays out of the map.
        const auto top = topByName.constFind(name.section(QStringLiteral("::"), 0, 0));
        if (top != topByName.cend()) made.topIndexOfDeck.insert(id, *top);
    }
    return made;
}

} // namespace

const BenchCollection& benchCollection()
{
    // Runs prepare() on first use and keeps the outcome for the life of the process, a failure
    // included, so nothing is retried.
    static const BenchCollection collection = prepare();
    return collection;
}

int today()
{
    // Reads the system clock on each call, so a cached file made three days ago normally gives a
    // day number three higher than when it was generated.
    return collectionDay(benchCollection().crt, QDateTime::currentMSecsSinceEpoch());
}

// Opens the cached collection for one benchmark, or marks the benchmark skipped.
std::unique_ptr<DbService> openOrSkip(benchmark::State& state, const QString& path)
{
    // Starting from the preparation's error means a failed preparation skips the benchmark with
    // its own message, without an attempt to open the path.
    QString error = benchCollection().error;
    std::unique_ptr<DbService> db = error.isEmpty() ? openBenchCollection(path, error) : nullptr;
    if (!db) state.SkipWithError(qPrintable(error));
    return db;
}

// Written to by the answer baseline; one copy per run, so the cache stays as generated.
const QString& writableCopy()
{
    static const QString path = []() -> QString {
        const BenchCollection& collection = benchCollection(); // makes the cache folder
        if (!collection.error.isEmpty()) return {};
        // Static, so the folder outlives this lambda and is deleted when the process ends. As a
        // plain local it would remove the copy before the path was returned.
        static QTemporaryDir folder(QStringLiteral(MORVANE_BENCH_CACHE_DIR "/run-XXXXXX"));
        const QString target = folder.filePath(QStringLiteral("collection.anki2"));
        QString error;
        auto source = openBenchCollection(collection.path, error);
        if (!folder.isValid() || !source || !source->backupTo(target)) return {};
        return target;
    }();
    return path;
}

// A null db is the sign of failure on every path, so test it before using the owner or the
// service.
DeckBench openDeckBench(benchmark::State& state)
{
    DeckBench bench;
    const QString& copy = writableCopy();
    if (copy.isEmpty()) {
        state.SkipWithError("cannot copy the collection");
        return bench;
    }
    bench.db = openOrSkip(state, copy);
    if (!bench.db) return bench;
    // The owner is built on the database and the service on the owner. All three sit on the heap,
    // so they keep their addresses when the bench is returned, and the members' order destroys
    // them in reverse.
    bench.owner = std::make_unique<ColRowOwner>(*bench.db);
    bench.decks = std::make_unique<DecksService>(*bench.owner);
    // One read up front shows a failure before anything is measured, and lets any repair that it
    // writes happen outside the timing.
    auto top = bench.decks->getAllTopDecks();
    if (!top) {
        state.SkipWithError(qPrintable(top.error().message));
        bench.db.reset();
    }
    return bench;
}

std::optional<Json> bigDeck(DeckBench& bench, benchmark::State& state)
{
    // Needs a bench whose db is set. A failed lookup and an absent deck are both reported with the
    // same message.
    auto big = bench.decks->reDeckMap(benchCollection().bigDeckId);
    if (!big || !big->has_value()) {
        state.SkipWithError("no Bench::Big deck");
        return std::nullopt;
    }
    return **big;
}

bool makeBigDeckDue(DbService& db, benchmark::State& state)
{
    // Takes in cards that earlier answers pushed into the future: BareAnswer leaves them in queue
    // 2 with a due day ten days on. Success means that the statement ran, even if it matched no
    // card.
    auto due = db.update(QStringLiteral("cards"), {{QStringLiteral("due"), today()}},
                         QStringLiteral("did = ? AND queue = 2"), {benchCollection().bigDeckId});
    if (!due) state.SkipWithError(qPrintable(due.error().message));
    return bool(due);
}

bool prepareBigDeckForAnswers(DeckBench& bench, const Json& big, benchmark::State& state)
{
    if (!makeBigDeckDue(*bench.db, state)) return false;
    // The options groups are keyed by text, so the numeric conf is dumped to make the key: 1
    // becomes "1".
    const std::string group = big["conf"].dump();
    // The trailing separator limits the prefix test to real descendants: "Bench::Big::A" matches,
    // "Bench::Bigger" does not.
    const std::string prefix = big["name"].get<std::string>() + "::";
    auto reset = bench.owner->modify({QStringLiteral("dconf"), QStringLiteral("decks")},
                                     [&](ColDocuments& docs) -> Expected<void> {
                                         docs.doc(QStringLiteral("dconf"))[group]["rev"]["perDay"] = 1000000;
                                         for (auto& [id, deck] : docs.doc(QStringLiteral("decks")).items()) {
                                             const std::string name = deck["name"].get<std::string>();
                                             if (name != big["name"] && name.rfind(prefix, 0) != 0) continue;
                                             deck["newToday"] = Json::array({0, 0});
                                             deck["revToday"] = Json::array({0, 0});
                                         }
                                         return success();
                                     },
                                     {});
    if (!reset) state.SkipWithError(qPrintable(reset.error().message));
    return bool(reset);
}

qint64 collectionNow(DbService& db)
{
    auto newest = db.rawQuery(QStringLiteral("SELECT MAX(id) AS id FROM revlog"));
    // Review-log ids are milliseconds, so 60000 is the added minute. A failed query gives 0.
    return newest && !newest->isEmpty() ? newest->first().value(QStringLiteral("id")).toLongLong() + 60000 : 0;
}

qint64 drain(sqlite3_stmt* statement)
{
    qint64 rows = 0;
    const int columns = sqlite3_column_count(statement);
    // Any code other than SQLITE_ROW ends the loop, an error as well as the normal end, so the
    // count covers just the rows delivered.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            // The type is asked for per value because SQLite types values, not columns.
            // DoNotOptimize keeps the compiler from dropping reads whose results are otherwise
            // unused.
            if (sqlite3_column_type(statement, c) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
            else
                benchmark::DoNotOptimize(sqlite3_column_int64(statement, c));
        }
        ++rows;
    }
    // Makes the statement ready to be stepped again; its bound parameters stay in place.
    sqlite3_reset(statement);
    return rows;
}

// A statement that fails to prepare stays null and makes ready() false. The day number is taken
// once here, so a long run does not move to a new day midway.
BareAnswer::BareAnswer(sqlite3* db)
    : m_db(db), m_begin(db, "BEGIN IMMEDIATE"),
      m_update(db, "UPDATE cards SET type = 2, queue = 2, due = ?, ivl = ?, factor = ?, reps = reps + 1, "
                   "left = ?, mod = ? WHERE id = ?"),
      m_insert(db, "INSERT INTO revlog (id, cid, usn, ease, ivl, lastIvl, factor, time, type) "
                   "VALUES (?, ?, 0, 3, ?, ?, 2500, ?, 1)"),
      m_counters(db, "UPDATE col SET decks = ?, mod = ? WHERE id = 1"), m_commit(db, "COMMIT"), m_today(today())
{
    // On an empty log max(id) is null, which reads as 0. This statement and the next are finalized
    // when the constructor ends, so neither leaves a read open while answer() writes.
    Prepared newest(db, "SELECT max(id) FROM revlog");
    if (newest && sqlite3_step(newest.get()) == SQLITE_ROW) m_lastRevlogId = sqlite3_column_int64(newest.get(), 0);
    // The text is copied because SQLite's pointer dies with the statement. answer() binds the copy
    // with SQLITE_STATIC, so it must stay unchanged from here on.
    Prepared decks(db, "SELECT decks FROM col WHERE id = 1");
    if (decks && sqlite3_step(decks.get()) == SQLITE_ROW)
        m_decksText.assign(reinterpret_cast<const char*>(sqlite3_column_text(decks.get(), 0)),
                           size_t(sqlite3_column_bytes(decks.get(), 0)));
}

// Runs the whole transaction on the prepared statements. Once a step fails, ok stops the later
// ones from being executed, though their parameters are still bound. An update that matches no
// card also ends in SQLITE_DONE, so pass the id of an existing card.
bool BareAnswer::answer(qint64 cardId)
{
    const qint64 ivl = 10;
    bool ok = sqlite3_step(m_begin.get()) == SQLITE_DONE;
    sqlite3_bind_int64(m_update.get(), 1, m_today + ivl);
    sqlite3_bind_int64(m_update.get(), 2, ivl);
    sqlite3_bind_int64(m_update.get(), 3, 2500);
    sqlite3_bind_int64(m_update.get(), 4, 2002);
    sqlite3_bind_int64(m_update.get(), 5, QDateTime::currentSecsSinceEpoch());
    sqlite3_bind_int64(m_update.get(), 6, cardId);
    ok = ok && sqlite3_step(m_update.get()) == SQLITE_DONE;
    // Ids follow the clock as the application's do; a second answer in the same millisecond takes the next.
    m_lastRevlogId = std::max(QDateTime::currentMSecsSinceEpoch(), m_lastRevlogId + 1);
    // Only the question marks are numbered: 3 is ivl, 4 is lastIvl and 5 is time, since usn, ease,
    // factor and type are literals in the SQL.
    sqlite3_bind_int64(m_insert.get(), 1, m_lastRevlogId);
    sqlite3_bind_int64(m_insert.get(), 2, cardId);
    sqlite3_bind_int64(m_insert.get(), 3, ivl);
    sqlite3_bind_int64(m_insert.get(), 4, 13 * 86400);
    sqlite3_bind_int64(m_insert.get(), 5, 7);
    ok = ok && sqlite3_step(m_insert.get()) == SQLITE_DONE;
    // The answered deck's counters: the application edits them in the stored text and writes it whole.
    sqlite3_bind_text(m_counters.get(), 1, m_decksText.data(), int(m_decksText.size()), SQLITE_STATIC);
    sqlite3_bind_int64(m_counters.get(), 2, QDateTime::currentMSecsSinceEpoch());
    ok = ok && sqlite3_step(m_counters.get()) == SQLITE_DONE;
    ok = ok && sqlite3_step(m_commit.get()) == SQLITE_DONE;
    // Reset on success and failure alike: SQLite refuses to bind to a statement that has been
    // stepped and not reset, so the next answer would fail.
    for (const Prepared* statement : {&m_begin, &m_update, &m_insert, &m_counters, &m_commit})
        sqlite3_reset(statement->get());
    // Drops whatever part was written. The result is ignored because BEGIN itself may have failed,
    // leaving nothing to undo.
    if (!ok) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

BareCardView::BareCardView(DbService& db)
    : m_card(db.database(), "SELECT id, nid, did, ord FROM cards WHERE id = ?"),
      m_note(db.database(), "SELECT id, mid, flds, tags FROM notes WHERE id = ?")
{
    auto col = db.queryOne(QStringLiteral("col"), QStringLiteral("id = 1"));
    // Returning early leaves the note types empty, which makes ready() false. Missing deck names
    // do not; those cards are rendered with an empty deck name.
    if (!col || !*col) return;
    if (auto models = ColRowOwner::decode(**col, QStringLiteral("models"))) {
        for (const auto& [key, model] : models->items())
            m_models.insert(std::stoll(key), model);
    }
    if (auto decks = ColRowOwner::decode(**col, QStringLiteral("decks"))) {
        for (const auto& [key, deck] : decks->items())
            m_deckNames.insert(std::stoll(key), QString::fromStdString(deck.value("name", std::string())));
    }
}

// Reads the card, then the note it points to, then looks up the decoded note type. A failed render
// gives nullopt as well.
std::optional<QVariantMap> BareCardView::render(qint64 cardId)
{
    // fromUtf8 makes a copy, which the row needs because SQLite's text pointer is no longer valid
    // after the reset.
    auto text = [](sqlite3_stmt* s, int c) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
    };
    sqlite3_bind_int64(m_card.get(), 1, cardId);
    Row card;
    if (sqlite3_step(m_card.get()) == SQLITE_ROW) {
        card = {{QStringLiteral("id"), sqlite3_column_int64(m_card.get(), 0)},
                {QStringLiteral("nid"), sqlite3_column_int64(m_card.get(), 1)},
                {QStringLiteral("did"), sqlite3_column_int64(m_card.get(), 2)},
                {QStringLiteral("ord"), sqlite3_column_int64(m_card.get(), 3)}};
    }
    // Reset before the emptiness check, so the statement can be bound again on the next call even
    // when the card was not found.
    sqlite3_reset(m_card.get());
    if (card.isEmpty()) return std::nullopt;
    sqlite3_bind_int64(m_note.get(), 1, card.value(QStringLiteral("nid")).toLongLong());
    Row note;
    if (sqlite3_step(m_note.get()) == SQLITE_ROW) {
        note = {{QStringLiteral("id"), sqlite3_column_int64(m_note.get(), 0)},
                {QStringLiteral("mid"), sqlite3_column_int64(m_note.get(), 1)},
                {QStringLiteral("flds"), text(m_note.get(), 2)},
                {QStringLiteral("tags"), text(m_note.get(), 3)}};
    }
    sqlite3_reset(m_note.get());
    const auto model = m_models.constFind(note.value(QStringLiteral("mid")).toLongLong());
    if (note.isEmpty() || model == m_models.constEnd()) return std::nullopt;
    const Result rendered = CardService::renderViewCard(
        card, note, *model, m_deckNames.value(card.value(QStringLiteral("did")).toLongLong()), {});
    return rendered.ok() ? rendered.data() : std::nullopt;
}
