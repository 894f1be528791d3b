/*
 * Keeps a note's remark in step with what was typed. save compares the typed text with the row the
 * caller loaded earlier and chooses between insert, update, delete and no write. After an insert
 * or update it reads the row back, so that the caller holds what the database holds; a failed
 * write returns its error before that read.
 */
#include "RemarkService.h"

#include "common/TimeUtil.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"

qint64 RemarkService::nowMs() const
{
    return m_clock ? m_clock->nowMilliseconds() : TimeUtil::nowMilliseconds();
}

Expected<std::optional<Row>> RemarkService::load(qint64 noteId)
{
    return m_db.queryOne(QStringLiteral("remarks"), QStringLiteral("nid = ?"), {.whereArgs = {noteId}});
}

Expected<RowList> RemarkService::deckRemarks(const QList<qint64>& deckIds)
{
    // An empty list would leave "IN ()" in the statement, and the answer is known without a query.
    if (deckIds.isEmpty()) return RowList();
    return m_db.rawQuery(QStringLiteral("SELECT * FROM remarks WHERE cid IN (SELECT id FROM cards WHERE did IN (%1))")
                             .arg(DeckEntries::joinIds(deckIds)));
}

Expected<std::optional<Row>> RemarkService::save(qint64 cardId, qint64 noteId, const std::optional<Row>& loaded,
                                                 const QString& text)
{
    if (!loaded) {
        if (text.isEmpty()) return std::optional<Row>();
        // The new row takes the card's id as its own, which is why the read below looks it up by
        // cardId.
        auto inserted = m_db.insert(QStringLiteral("remarks"), Row{{QStringLiteral("id"), cardId},
                                                                   {QStringLiteral("cid"), cardId},
                                                                   {QStringLiteral("nid"), noteId},
                                                                   {QStringLiteral("marks"), text},
                                                                   {QStringLiteral("voices"), QString()},
                                                                   {QStringLiteral("data"), QString()},
                                                                   {QStringLiteral("mod"), nowMs()}});
        if (!inserted) return inserted.error();
        return m_db.queryOne(QStringLiteral("remarks"), QStringLiteral("id = ?"), {.whereArgs = {cardId}});
    }
    const Row& row = *loaded;
    // Returning before the write also keeps mod as it was when nothing was edited.
    if (text == row.value(QStringLiteral("marks")).toString()) return loaded;
    const QVariant voices = row.value(QStringLiteral("voices"));
    if (text.isEmpty() && (voices.isNull() || voices.toString().isEmpty())) {
        // The delete goes by note and takes all of its rows, while the update below touches only
        // the loaded row's id.
        auto deleted = m_db.deleteRows(QStringLiteral("remarks"), QStringLiteral("nid = ?"), {noteId});
        if (!deleted) return deleted.error();
        return std::optional<Row>();
    }
    const QVariant id = row.value(QStringLiteral("id"));
    auto updated =
        m_db.update(QStringLiteral("remarks"), Row{{QStringLiteral("marks"), text}, {QStringLiteral("mod"), nowMs()}},
                    QStringLiteral("id = ?"), {id});
    if (!updated) return updated.error();
    return m_db.queryOne(QStringLiteral("remarks"), QStringLiteral("id = ?"), {.whereArgs = {id}});
}
