#pragma once

#include "ImporterRows.h"
#include "common/Clock.h"
#include "common/Expected.h"

class DbService;
class IdAllocator;
struct sqlite3_stmt;

// Writes the note and the one card of each item a batch importer makes. A card that cannot be written
// takes its note with it while the run goes on. Ids
// come from the shared allocator: after everything already stored, so two runs started in one
// millisecond never collide, and the card at the note id + 34 whenever that id is free.
class ImporterRowWriter
{
public:
    struct Written
    {
        qint64 noteId = 0;
        qint64 cardId = 0;
    };

    explicit ImporterRowWriter(DbService& db, const Clock* clock = nullptr);
    // For a caller that writes all its items inside one transaction of its own: the ids come from `ids`,
    // made in that transaction, instead of a fresh look at the tables for every item.
    ImporterRowWriter(DbService& db, IdAllocator& ids, const Clock* clock = nullptr);
    ~ImporterRowWriter();
    ImporterRowWriter(const ImporterRowWriter&) = delete;
    ImporterRowWriter& operator=(const ImporterRowWriter&) = delete;

    // A card refused after its note, whose note could then not be taken back: the caller's transaction
    // must roll back, or the collection keeps a note without a card.
    static constexpr int kNoteLeftBehind = 4301;

    Expected<Written> write(qint64 modelId, qint64 deckId, const ImporterRows::Fields& fields);

private:
    Expected<Written> insertRows(qint64 modelId, qint64 deckId, const ImporterRows::Fields& fields);

    DbService& m_db;
    const Clock& m_clock;
    IdAllocator* m_ids = nullptr;
    // Prepared at the first item and kept for the writer's life: a batch writes tens of thousands of
    // rows, and building each insert from a map of columns cost more than SQLite's own work.
    sqlite3_stmt* m_noteInsert = nullptr;
    sqlite3_stmt* m_cardInsert = nullptr;
};
