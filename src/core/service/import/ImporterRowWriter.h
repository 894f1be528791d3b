#pragma once

#include "ImporterRows.h"
#include "common/Clock.h"
#include "common/Expected.h"

class DbService;
class IdAllocator;

// Writes the note and the one card of each item a batch importer makes. Each item is its own
// transaction, so a card that cannot be written takes its note with it while the run goes on. Ids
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

    Expected<Written> write(qint64 modelId, qint64 deckId, const ImporterRows::Fields& fields);

private:
    DbService& m_db;
    const Clock& m_clock;
    IdAllocator* m_ids = nullptr;
};
