/*
 * Plays one device of the sync tests: it changes a collection through the application's own
 * services and runs the sync driver on it as a separate process. The accessors open preferences,
 * database, owner and decks together on first use, and startSync closes them before it launches
 * the driver. The next access opens them again and so reads what the driver left. Methods that
 * change the collection first move the shared clock on, and the reading methods return rows in id
 * order so that states taken at different times can be compared.
 */
#include "SyncHome.h"

#include "SqliteRows.h"
#include "service/FileService.h"
#include "service/FirstRows.h"
#include "service/IdAllocator.h"
#include "service/NoteEditorService.h"
#include "study/RemarkService.h"
#include "study/StudySession.h"

#include <QDateTime>
#include <QDir>

#include <gtest/gtest.h>

#ifndef MORVANE_SYNC_DRIVER
#error "MORVANE_SYNC_DRIVER names the built morvane_sync_driver"
#endif

namespace {

// Ordered JSON as a plain object tree, so that two devices' documents compare without regard to the
// order their entries were made in.
nlohmann::json plain(const Json& value)
{
    // nlohmann::json keeps object keys sorted, so texts that differ only in key order parse to
    // equal trees. Arrays keep their order.
    return nlohmann::json::parse(value.dump());
}

} // namespace

SyncHome::SyncHome(QString folder, QString name, ManualClock& clock, QString languageCode)
    : m_folder(std::move(folder)), m_name(std::move(name)), m_clock(clock), m_languageCode(std::move(languageCode))
{
    // Only the folder is made here. The collection is opened at the first access, so the clock and
    // language take effect then.
    QDir().mkpath(m_folder);
}

SyncHome::~SyncHome()
{
    close();
}

void SyncHome::openAll()
{
    // An open database stands for the whole set; close() clears all four, so the next access
    // builds them anew.
    if (m_db) return;
    // The services below find the home's folders through the environment, as the application does.
    qputenv(FileService::kHomeVariable, m_folder.toUtf8());
    // The variable belongs to the whole process and names the home opened last, so each home sets
    // it again before its paths are read.
    auto preferences = Preferences::open(FileService::getPreferencesFilePath().value());
    ASSERT_TRUE(preferences.ok()) << preferences.error().message.toStdString();
    m_preferences = std::move(*preferences);
    // The database gets plain pointers to the preferences and the clock. The preferences therefore
    // have to stay alive as long as it does, which close() sees to by its order.
    auto db = DbService::open(DbService::getUserDatabasePath().value(),
                              {.preferences = m_preferences.get(), .languageCode = m_languageCode, .clock = &m_clock});
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    m_db = std::move(*db);
    m_owner = std::make_unique<ColRowOwner>(*m_db, &m_clock);
    m_decks = std::make_unique<DecksService>(*m_owner);
    // Read only: the deck list's load writes the col row, which would change what a test compares.
    ASSERT_TRUE(m_decks->ensureColRow().ok());
}

DbService& SyncHome::db()
{
    // The reference is good only until the next close(), sync() or startSync(); take it again
    // after a run instead of keeping it.
    openAll();
    return *m_db;
}

Preferences& SyncHome::preferences()
{
    openAll();
    return *m_preferences;
}

ColRowOwner& SyncHome::owner()
{
    openAll();
    return *m_owner;
}

DecksService& SyncHome::decks()
{
    openAll();
    return *m_decks;
}

void SyncHome::close()
{
    // The reverse of the order in openAll, since each object is built on those opened before it.
    // Resetting an empty pointer does nothing, so closing twice is fine.
    m_decks.reset();
    m_owner.reset();
    m_db.reset();
    m_preferences.reset();
}

qint64 SyncHome::addDeckWithCards(const QString& deckName, int cards)
{
    m_clock.advance(1000);
    const Result made = decks().createDecks(deckName, QString());
    EXPECT_TRUE(made.ok()) << made.message().toStdString();
    // If the deck could not be made, the test is marked failed and the id is 0.
    const qint64 deck = made.ok() ? made.data()->value(QStringLiteral("id")).toLongLong() : 0;
    // The clock counts milliseconds and mod counts seconds: 1700000000500 becomes 1700000000.
    const qint64 seconds = m_clock.nowMilliseconds() / 1000;
    auto written = db().transaction([&](Transaction& tx) -> Expected<void> {
        // The allocator works on the transaction's own database, where the rows inserted in
        // earlier turns of the loop can already be seen.
        IdAllocator ids(tx.db(), &m_clock);
        for (int i = 0; i < cards; ++i) {
            auto note = ids.nextNoteId();
            if (!note) return note.error();
            auto card = ids.nextCardIdForNote(*note);
            if (!card) return card.error();
            const QString front = QStringLiteral("%1 %2").arg(deckName).arg(i);
            // Fields are joined by the character 0x1f. Note 0 of deck Alpha holds "Alpha 0", the
            // separator and "back 0", while sfld holds the front alone. editNotes splits at the
            // same character, so the two have to agree.
            auto n = tx->insert(QStringLiteral("notes"),
                                Row{{"id", *note},
                                    {"guid", FirstRows::newGuid()},
                                    {"mid", FirstRows::kGuideNoteTypeId},
                                    {"mod", seconds},
                                    {"usn", 0},
                                    {"tags", QString()},
                                    {"flds", front + QChar(0x1f) + QStringLiteral("back %1").arg(i)},
                                    {"sfld", front},
                                    {"csum", 0},
                                    {"flags", 0},
                                    {"data", QString()}});
            if (!n) return n.error();
            // One card for each note, with due counting up from 0 in the order the notes are made.
            auto c = tx->insert(QStringLiteral("cards"), Row{{"id", *card},
                                                             {"nid", *note},
                                                             {"did", deck},
                                                             {"ord", 0},
                                                             {"mod", seconds},
                                                             {"usn", 0},
                                                             {"type", 0},
                                                             {"queue", 0},
                                                             {"due", i},
                                                             {"ivl", 0},
                                                             {"factor", 2500},
                                                             {"reps", 0},
                                                             {"lapses", 0},
                                                             {"left", 0},
                                                             {"odue", 0},
                                                             {"odid", 0},
                                                             {"flags", 0},
                                                             {"data", QString()}});
            if (!c) return c.error();
        }
        return success();
    });
    EXPECT_TRUE(written.ok()) << written.error().message.toStdString();
    return deck;
}

qint64 SyncHome::deckId(const QString& deckName)
{
    auto all = decks().getAllDecks();
    EXPECT_TRUE(all.ok());
    // A failed read is reported above and then loops over an empty list. Like a name that no deck
    // has, it ends in 0.
    for (const Json& deck : all.valueOr({})) {
        if (deck.value("name", std::string()) == deckName.toStdString()) return deck["id"].get<qint64>();
    }
    return 0;
}

QList<qint64> SyncHome::answer(qint64 deckId, int count)
{
    m_clock.advance(1000);
    // The ids are noted before the session, so that what it writes can be told apart afterwards by
    // comparing the two lists.
    const QList<qint64> before = revlogIds();
    auto entry = decks().reDeckMap(deckId);
    EXPECT_TRUE(entry.ok() && entry->has_value());
    // A deck without an entry fails the test and gives an empty list instead of reading an empty
    // optional.
    if (!entry.ok() || !entry->has_value()) return {};
    auto model = decks().todayDeckInfoMap(**entry);
    EXPECT_TRUE(model.ok());
    if (!model.ok()) return {};
    // The day comes from the test's clock, in local time, so the session agrees with the stamps of
    // the other changes even after a test has moved the clock.
    const QString today =
        QDateTime::fromMSecsSinceEpoch(m_clock.nowMilliseconds()).toString(QStringLiteral("yyyy-MM-dd"));
    StudySession session(
        *model, StudySession::Dependencies{db(), owner(), &preferences(), &m_clock, [](int) { return 0; }, today});
    session.start();
    // The loop ends early when the session has no card left, but the size check below still wants
    // exactly count new review-log ids. Ask for no more cards than the session can offer.
    for (int i = 0; i < count && session.hasCard(); ++i) {
        m_clock.advance(3000); // a few seconds on each card
        session.onTapShowAnswer();
        EXPECT_TRUE(session.answerByNumber(3));
    }
    QList<qint64> written;
    for (qint64 id : revlogIds()) {
        if (!before.contains(id)) written.append(id);
    }
    EXPECT_EQ(written.size(), count);
    return written;
}

void SyncHome::editNotes(qint64 deckId, int skip, int count, const QString& text)
{
    m_clock.advance(1000);
    auto models = owner().cachedDocument(QStringLiteral("models"));
    ASSERT_TRUE(models.ok());
    // The same note type that addDeckWithCards gives its notes; the deck's notes must be of this
    // type for the two fields saved below to fit.
    const Json model = (**models)[std::to_string(FirstRows::kGuideNoteTypeId)];
    // Cards are taken in id order: skip 20 and count 60 mean the 21st to the 80th.
    auto cards = db().rawQuery(QStringLiteral("SELECT id, nid FROM cards WHERE did = ? ORDER BY id LIMIT ? OFFSET ?"),
                               {deckId, count, skip});
    ASSERT_TRUE(cards.ok());
    // A deck with too few cards stops here, before anything is edited.
    ASSERT_EQ(cards->size(), count);
    NoteEditorService editor(owner(), &m_clock);
    for (const Row& card : *cards) {
        auto note = db().queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"), {.whereArgs = {card["nid"]}});
        ASSERT_TRUE(note.ok() && note->has_value());
        // Only the part before the first separator is kept, so "Alpha 20" stays as the front and
        // the given text replaces the back.
        const QString front = (**note)[QStringLiteral("flds")].toString().section(QChar(0x1f), 0, 0);
        auto saved = editor.save({model, deckId, {front, text}, {}, card});
        ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
    }
}

void SyncHome::remark(qint64 deckId, int skip, int count, const QString& text)
{
    m_clock.advance(1000);
    auto cards = db().rawQuery(QStringLiteral("SELECT id, nid FROM cards WHERE did = ? ORDER BY id LIMIT ? OFFSET ?"),
                               {deckId, count, skip});
    ASSERT_TRUE(cards.ok());
    ASSERT_EQ(cards->size(), count);
    RemarkService remarks(db(), &m_clock);
    for (const Row& card : *cards) {
        const qint64 note = card["nid"].toLongLong();
        // save() takes what load() returned along with the new text, so each note is loaded just
        // before it is saved.
        auto loaded = remarks.load(note);
        ASSERT_TRUE(loaded.ok());
        auto saved = remarks.save(card["id"].toLongLong(), note, *loaded, text);
        ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
    }
}

void SyncHome::deleteDeck(const QString& deckName)
{
    m_clock.advance(1000);
    const Result deleted = decks().deletedecks(deckName);
    ASSERT_TRUE(deleted.ok()) << deleted.message().toStdString();
}

nlohmann::json SyncHome::contents()
{
    sqlite3* handle = db().database();
    nlohmann::json out = nlohmann::json::object();
    // Rows are read in id order, because JSON arrays are equal only when their elements stand in
    // the same order.
    for (const char* table : {"cards", "notes", "remarks", "revlog"})
        out[table] = plain(sqliteRows(handle, std::string("SELECT * FROM ") + table + " ORDER BY id"));
    const Json col = sqliteRows(handle, "SELECT decks, models, dconf FROM col");
    // The documents are read from a single col row. With any other number the failure is recorded
    // and only the four tables are returned.
    if (col.size() != 1) {
        ADD_FAILURE() << "no col row in " << m_name.toStdString();
        return out;
    }
    // The names must stand in the order of the columns in the SELECT above, since the index picks
    // the column.
    const char* documents[] = {"decks", "models", "dconf"};
    for (size_t i = 0; i < 3; ++i)
        out[documents[i]] = nlohmann::json::parse(col[0][i].get<std::string>());
    return out;
}

std::map<std::string, std::vector<std::string>> SyncHome::dump()
{
    sqlite3* handle = db().database();
    std::map<std::string, std::vector<std::string>> out;
    for (const char* table : {"col", "cards", "notes", "remarks", "revlog"}) {
        // Rows are kept as raw text and col is included, so a change in any column shows, even one
        // of key order inside a document. contents() is the looser comparison.
        for (const Json& row : sqliteRows(handle, std::string("SELECT * FROM ") + table + " ORDER BY id"))
            out[table].push_back(row.dump());
    }
    return out;
}

std::string SyncHome::dumpDifference(const std::map<std::string, std::vector<std::string>>& before)
{
    std::string out;
    for (const auto& [table, rows] : dump()) {
        const auto it = before.find(table);
        // A table that the earlier dump does not have counts as one without rows.
        const std::vector<std::string> old = it == before.end() ? std::vector<std::string>() : it->second;
        if (rows == old) continue;
        out += table + ": " + std::to_string(old.size()) + " rows before, " + std::to_string(rows.size()) + " now";
        // Rows are compared by position up to the shorter length. When 10 rows become 12 and the
        // first ten are equal, only the counts are reported; a row added in the middle shows up as
        // the first change.
        for (size_t i = 0; i < rows.size() && i < old.size(); ++i) {
            if (rows[i] == old[i]) continue;
            out += "; first change\n  before " + old[i].substr(0, 600) + "\n  now    " + rows[i].substr(0, 600);
            break;
        }
        out += "\n";
    }
    return out;
}

std::string SyncHome::integrityCheck()
{
    const Json result = sqliteRows(db().database(), "PRAGMA integrity_check");
    // SQLite answers with the single row "ok" when it finds no problem, and tests compare with
    // that. Several rows come back together as JSON text.
    return result.size() == 1 ? result[0][0].get<std::string>() : result.dump();
}

QList<qint64> SyncHome::revlogIds()
{
    QList<qint64> ids;
    for (const Json& row : sqliteRows(db().database(), "SELECT id FROM revlog ORDER BY id"))
        ids.append(row[0].get<qint64>());
    return ids;
}

bool SyncHome::scratchEmpty() const
{
    const QDir scratch(QDir(m_folder).filePath(QStringLiteral("tmp/Morvane/sync")));
    // A folder that was never made counts as empty, while hidden files count as content. The
    // collection is not opened for this.
    return !scratch.exists() || scratch.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

bool SyncHome::Run::passed(const std::string& checkpoint) const
{
    // The line end belongs to the match; without it "apply" would also be found in "checkpoint
    // applyHalf".
    return has("checkpoint " + checkpoint + "\n");
}

std::unique_ptr<ChildProcess> SyncHome::startSync(int port, const SyncAccount& account,
                                                  const std::vector<std::string>& extra)
{
    // The driver opens the same collection from its own process, so this one has to let go of it
    // first.
    close();
    std::vector<std::string> argv = {MORVANE_SYNC_DRIVER,
                                     "--home",
                                     m_folder.toStdString(),
                                     "--service",
                                     "http://127.0.0.1:" + std::to_string(port) + "/",
                                     "--token",
                                     account.token,
                                     "--user",
                                     std::to_string(account.userId)};
    // Extra arguments, such as --die-at with a checkpoint, follow the fixed ones.
    argv.insert(argv.end(), extra.begin(), extra.end());
    // The output goes beside the home folder, not into it, and the counter gives each run its own
    // file: A-sync-1.txt, then A-sync-2.txt.
    m_outputPath = QDir(m_folder).filePath(QStringLiteral("../%1-sync-%2.txt").arg(m_name).arg(++m_runs)).toStdString();
    return std::make_unique<ChildProcess>(argv, m_outputPath);
}

SyncHome::Run SyncHome::sync(int port, const SyncAccount& account, const std::vector<std::string>& extra)
{
    std::unique_ptr<ChildProcess> child = startSync(port, account, extra);
    Run run;
    const std::optional<int> status = child->waitExit(60000);
    run.output = child->output();
    // No status within the 60 seconds becomes -1. A driver killed by a signal reports 128 plus the
    // signal's number, 137 for SIGKILL, so the two cases stay apart.
    run.status = status.value_or(-1);
    if (!status) ADD_FAILURE() << m_name.toStdString() << "'s sync did not end:\n" << run.output;
    return run;
}
