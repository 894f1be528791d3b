#include "ImporterRowWriter.h"

#include "service/DbService.h"
#include "service/FirstRows.h"
#include "service/IdAllocator.h"

#include <optional>

ImporterRowWriter::ImporterRowWriter(DbService& db, const Clock* clock)
    : m_db(db), m_clock(clock ? *clock : Clock::system())
{
}

ImporterRowWriter::ImporterRowWriter(DbService& db, IdAllocator& ids, const Clock* clock)
    : m_db(db), m_clock(clock ? *clock : Clock::system()), m_ids(&ids)
{
}

Expected<ImporterRowWriter::Written> ImporterRowWriter::write(qint64 modelId, qint64 deckId,
                                                              const ImporterRows::Fields& fields)
{
    return m_db.transaction([&](Transaction&) -> Expected<Written> {
        std::optional<IdAllocator> own;
        IdAllocator& ids = m_ids ? *m_ids : own.emplace(m_db, &m_clock);
        auto noteId = ids.nextNoteId();
        if (!noteId) return noteId.error();
        auto cardId = ids.nextCardIdForNote(*noteId);
        if (!cardId) return cardId.error();

        auto note = m_db.insert(QStringLiteral("notes"), {{QStringLiteral("id"), *noteId},
                                                          {QStringLiteral("guid"), FirstRows::newGuid()},
                                                          {QStringLiteral("mid"), modelId},
                                                          {QStringLiteral("mod"), m_clock.nowMilliseconds() / 1000},
                                                          {QStringLiteral("usn"), 0},
                                                          {QStringLiteral("tags"), QString()},
                                                          {QStringLiteral("flds"), fields.flds},
                                                          {QStringLiteral("sfld"), fields.sfld},
                                                          {QStringLiteral("csum"), 0},
                                                          {QStringLiteral("flags"), 0},
                                                          {QStringLiteral("data"), QString()}});
        if (!note) return note.error();

        Row card{{QStringLiteral("id"), *cardId},
                 {QStringLiteral("nid"), *noteId},
                 {QStringLiteral("did"), deckId},
                 {QStringLiteral("ord"), 0},
                 {QStringLiteral("mod"), m_clock.nowMilliseconds() / 1000},
                 {QStringLiteral("data"), QString()}};
        for (const char* column :
             {"usn", "type", "queue", "due", "ivl", "factor", "reps", "lapses", "left", "odue", "odid", "flags"})
            card.insert(QString::fromLatin1(column), 0);
        auto inserted = m_db.insert(QStringLiteral("cards"), card);
        if (!inserted) return inserted.error();
        return Written{*noteId, *cardId};
    });
}
