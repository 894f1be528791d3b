/*
 * Inserts one note and its single card per call, through two statements prepared on first use and
 * kept for the writer's lifetime. `write` decides which transaction the pair runs in, and
 * `insertRows` does the work: it prepares both statements, draws both ids, then inserts the note
 * before the card that refers to it. Ids come from a shared allocator when one was given,
 * otherwise from one built for that item alone.
 */
#include "ImporterRowWriter.h"

#include "service/DbService.h"
#include "service/FirstRows.h"
#include "service/IdAllocator.h"

#include <sqlite3.h>

#include <optional>

ImporterRowWriter::ImporterRowWriter(DbService& db, const Clock* clock)
    : m_db(db), m_clock(clock ? *clock : Clock::system())
{
}

// Only the address of `ids` is kept, so the allocator must outlive the writer.
ImporterRowWriter::ImporterRowWriter(DbService& db, IdAllocator& ids, const Clock* clock)
    : m_db(db), m_clock(clock ? *clock : Clock::system()), m_ids(&ids)
{
}

ImporterRowWriter::~ImporterRowWriter()
{
    // Finalizing a null statement does nothing, so a writer that never wrote is fine here. Destroy
    // the writer before its connection closes, as an open statement keeps SQLite from closing it.
    sqlite3_finalize(m_noteInsert);
    sqlite3_finalize(m_cardInsert);
}

namespace {

Error importerRowError(sqlite3* db)
{
    // SQLite keeps only the latest error of a connection, so this has to run before another call
    // on `db` replaces it.
    return Error{sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db))};
}

Expected<void> importerRowPrepare(sqlite3* db, sqlite3_stmt*& statement, const char* sql)
{
    // A failed prepare leaves the pointer null, so the next item tries again.
    if (statement) return success();
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return importerRowError(db);
    return success();
}

// Steps once and leaves the statement ready for the next item, whatever the outcome.
Expected<void> importerRowStep(sqlite3* db, sqlite3_stmt* statement)
{
    const int rc = sqlite3_step(statement);
    // The error is copied out before the reset below. Resetting alone would keep the old bindings,
    // hence the separate clear.
    Expected<void> outcome = rc == SQLITE_DONE ? success() : Expected<void>(importerRowError(db));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return outcome;
}

void importerRowBindText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // `bytes` dies on return, so SQLite must take its own copy (SQLITE_TRANSIENT).
    sqlite3_bind_text(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

} // namespace

Expected<ImporterRowWriter::Written> ImporterRowWriter::write(qint64 modelId, qint64 deckId,
                                                              const ImporterRows::Fields& fields)
{
    // Inside a batch's own transaction a savepoint per item cost more than the item's rows: a failed
    // one-row insert leaves nothing behind by itself, so only a card refused after its note needs undoing.
    if (m_ids && m_db.inTransaction()) return insertRows(modelId, deckId, fields);
    return m_db.transaction([&](Transaction&) { return insertRows(modelId, deckId, fields); });
}

Expected<ImporterRowWriter::Written> ImporterRowWriter::insertRows(qint64 modelId, qint64 deckId,
                                                                   const ImporterRows::Fields& fields)
{
    sqlite3* handle = m_db.database();
    if (!handle) return Error{SQLITE_MISUSE, QStringLiteral("the collection is not open")};
    if (auto ready = importerRowPrepare(handle, m_noteInsert,
                                        "INSERT INTO notes (id, guid, mid, mod, usn, tags, flds, sfld, csum, "
                                        "flags, data) VALUES (?1, ?2, ?3, ?4, 0, '', ?5, ?6, 0, 0, '')");
        !ready)
        return ready.error();
    if (auto ready = importerRowPrepare(handle, m_cardInsert,
                                        "INSERT INTO cards (id, nid, did, ord, mod, usn, type, queue, due, ivl, "
                                        "factor, reps, lapses, left, odue, odid, flags, data) VALUES (?1, ?2, ?3, "
                                        "0, ?4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '')");
        !ready)
        return ready.error();

    std::optional<IdAllocator> own;
    // `own` is filled only without a shared allocator, and lives until the function returns, as
    // `ids` may refer into it.
    IdAllocator& ids = m_ids ? *m_ids : own.emplace(m_db, &m_clock);
    auto noteId = ids.nextNoteId();
    if (!noteId) return noteId.error();
    // Both ids are drawn before either insert, so a failure here leaves no row to undo.
    auto cardId = ids.nextCardIdForNote(*noteId);
    if (!cardId) return cardId.error();
    // Whole seconds, shared by both rows: 1700000000999 ms gives 1700000000.
    const qint64 mod = m_clock.nowMilliseconds() / 1000;

    sqlite3_bind_int64(m_noteInsert, 1, *noteId);
    importerRowBindText(m_noteInsert, 2, FirstRows::newGuid());
    sqlite3_bind_int64(m_noteInsert, 3, modelId);
    sqlite3_bind_int64(m_noteInsert, 4, mod);
    importerRowBindText(m_noteInsert, 5, fields.flds);
    importerRowBindText(m_noteInsert, 6, fields.sfld);
    if (auto note = importerRowStep(handle, m_noteInsert); !note) return note.error();

    sqlite3_bind_int64(m_cardInsert, 1, *cardId);
    sqlite3_bind_int64(m_cardInsert, 2, *noteId);
    sqlite3_bind_int64(m_cardInsert, 3, deckId);
    sqlite3_bind_int64(m_cardInsert, 4, mod);
    if (auto card = importerRowStep(handle, m_cardInsert); !card) {
        // `card` already holds its own error text, so this delete cannot overwrite it. If the
        // delete fails too, the distinct code reports a note left without its card.
        auto undone = m_db.deleteRows(QStringLiteral("notes"), QStringLiteral("id = ?"), {*noteId});
        if (!undone) return Error{kNoteLeftBehind, undone.error().message};
        return card.error();
    }
    return Written{*noteId, *cardId};
}
