/*
 * Carries out the card actions as SQL on the cards, notes and revlog tables. Plain column changes
 * go through updateCards; actions that need a condition of their own or touch several tables run
 * their statements inside one transaction callback, where an error returned from any step ends the
 * callback. Successful writes end in changed, whose count changedAny reads back.
 */
#include "CardOperations.h"

#include "common/Log.h"
#include "common/Separators.h"
#include "common/TimeUtil.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "service/FirstRows.h"
#include "service/IdAllocator.h"
#include "service/TagService.h"

#include <QStringList>

namespace {

// Day numbers are small; a due this large is a time in epoch seconds.
constexpr qint64 kEpochSecondsFloor = 1000000000;

// The key must stay the same as the one changedAny looks up, or successful writes would look as if
// they changed nothing.
Result changed(qint64 count)
{
    return Result::success(QVariantMap{{QStringLiteral("changed"), count}});
}

} // namespace

// Without a clock the system time is used. The division drops the milliseconds, so 1999 ms gives
// 1.
qint64 CardOperations::nowSecond() const
{
    return (m_clock ? m_clock->nowMilliseconds() : TimeUtil::nowMilliseconds()) / 1000;
}

// The assignments are pasted into the SQL as text, so callers may pass only fixed column names
// with constants or integers. They must not contain a marker such as %2 either, because the arg
// calls that follow would fill it in.
Result CardOperations::updateCards(const QList<qint64>& ids, const QString& assignments)
{
    const QString sql = QStringLiteral("UPDATE cards SET %1, mod = %2 WHERE id IN (%3)")
                            .arg(assignments)
                            .arg(nowSecond())
                            .arg(DeckEntries::joinIds(ids));
    auto done = m_db.transaction([&](Transaction& tx) { return tx->rawUpdate(sql); });
    if (!done) {
        qCWarning(lcDb) << "card update failed:" << done.error().message;
        return Result::error(done.error().message);
    }
    return changed(*done);
}

// Only the queue is overwritten; type and due stay, and resume works out the old queue from them.
Result CardOperations::suspend(const QList<qint64>& ids)
{
    return updateCards(ids, QStringLiteral("queue = -1"));
}

// Has its own statement because of the extra condition queue = -1: cards that are not suspended
// are neither touched nor counted. Types 1 and 3 go to queue 1. A type 2 card goes to queue 2 when
// due is a day number such as 120, and to queue 1 when due is a time such as 1700000000.
Result CardOperations::resume(const QList<qint64>& ids)
{
    const QString sql = QStringLiteral("UPDATE cards SET queue = CASE type WHEN 0 THEN 0 WHEN 1 THEN 1 WHEN 3 THEN 1 "
                                       "WHEN 2 THEN (CASE WHEN due > %1 THEN 1 ELSE 2 END) ELSE 0 END, mod = %2 "
                                       "WHERE queue = -1 AND id IN (%3)")
                            .arg(kEpochSecondsFloor)
                            .arg(nowSecond())
                            .arg(DeckEntries::joinIds(ids));
    auto done = m_db.transaction([&](Transaction& tx) { return tx->rawUpdate(sql); });
    if (!done) return Result::error(done.error().message);
    return changed(*done);
}

Result CardOperations::resetToNew(const QList<qint64>& ids)
{
    return updateCards(ids, QStringLiteral("queue = 0, type = 0, due = 0, ivl = 0"));
}

Result CardOperations::setAsNew(const QList<qint64>& ids)
{
    return updateCards(ids, QStringLiteral("type = 0, queue = 0, factor = 0, ivl = 0, due = 0, odue = 0, "
                                           "lapses = 0, reps = 0"));
}

Result CardOperations::deleteCards(const QList<qint64>& ids)
{
    const QString in = DeckEntries::joinIds(ids);
    auto done = m_db.transaction([&](Transaction& tx) -> Expected<qint64> {
        // The note ids have to be read first, because the link from card to note is gone once the
        // cards are deleted.
        auto nids = tx->rawQuery(QStringLiteral("SELECT DISTINCT nid FROM cards WHERE id IN (%1)").arg(in));
        if (!nids) return nids.error();
        QList<qint64> noteIds;
        for (const Row& r : *nids)
            noteIds.append(r.value(QStringLiteral("nid")).toLongLong());
        if (auto r = tx->rawDelete(QStringLiteral("DELETE FROM revlog WHERE cid IN (%1)").arg(in)); !r)
            return r.error();
        // Must run before the notes are deleted, since that statement looks for cards that are
        // left. With cards A and B on one note, deleting A keeps the note, and deleting both
        // removes it.
        auto cards = tx->rawDelete(QStringLiteral("DELETE FROM cards WHERE id IN (%1)").arg(in));
        if (!cards) return cards.error();
        // A note keeps living while another card still refers to it.
        auto notes = tx->rawDelete(QStringLiteral("DELETE FROM notes WHERE id IN (%1) AND NOT EXISTS "
                                                  "(SELECT 1 FROM cards WHERE cards.nid = notes.id)")
                                       .arg(DeckEntries::joinIds(noteIds)));
        if (!notes) return notes.error();
        // Counts the deleted cards, not the log entries or notes that went with them.
        return *cards;
    });
    if (!done) return Result::error(done.error().message);
    return changed(*done);
}

Result CardOperations::setFlag(const QList<qint64>& ids, int flag)
{
    // Refused before anything is written, so a bad flag leaves the cards and their mod as they
    // were.
    if (flag < 0 || flag > 4) return Result::error(QStringLiteral("flag %1 is not 0 to 4").arg(flag));
    return updateCards(ids, QStringLiteral("flags = %1").arg(flag));
}

// Changes only the deck id and mod. The deck is not looked up here, so the caller must pass one
// that exists.
Result CardOperations::moveCards(const QList<qint64>& ids, qint64 deckId)
{
    return updateCards(ids, QStringLiteral("did = %1").arg(deckId));
}

Result CardOperations::copyCards(const QList<qint64>& ids, std::optional<qint64> targetDeckId)
{
    const qint64 now = nowSecond();
    auto done = m_db.transaction([&](Transaction& tx) -> Expected<qint64> {
        IdAllocator allocate(tx.db(), m_clock);
        qint64 copies = 0;
        // An id given twice is copied twice. Two cards that share a note end up with a separate
        // new note each, because the note is copied per card.
        for (qint64 id : ids) {
            auto card = tx->queryOne(QStringLiteral("cards"), QStringLiteral("id = ?"), {.whereArgs = {id}});
            // Two levels of result: an error means the query failed and stops the whole batch,
            // while an empty value means the row is gone and only this id is skipped.
            if (!card) return card.error();
            if (!card->has_value()) continue;
            const qint64 nid = (*card)->value(QStringLiteral("nid")).toLongLong();
            auto note = tx->queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"), {.whereArgs = {nid}});
            if (!note) return note.error();
            if (!note->has_value()) continue;
            auto noteId = allocate.nextNoteId();
            if (!noteId) return noteId.error();
            // Derived from the new note's id, so the note id has to be allocated first.
            auto cardId = allocate.nextCardIdForNote(*noteId);
            if (!cardId) return cardId.error();
            const Row& source = **note;
            auto inserted =
                tx->insert(QStringLiteral("notes"), {{QStringLiteral("id"), *noteId},
                                                     {QStringLiteral("guid"), FirstRows::newGuid()},
                                                     {QStringLiteral("mid"), source.value(QStringLiteral("mid"))},
                                                     {QStringLiteral("mod"), now},
                                                     {QStringLiteral("usn"), 0},
                                                     {QStringLiteral("tags"), QString()},
                                                     {QStringLiteral("flds"), source.value(QStringLiteral("flds"))},
                                                     {QStringLiteral("sfld"), source.value(QStringLiteral("sfld"))},
                                                     {QStringLiteral("csum"), 0},
                                                     {QStringLiteral("flags"), 0},
                                                     {QStringLiteral("data"), QString()}});
            if (!inserted) return inserted.error();
            // Only the deck can come from the source card; its ord is not carried over, and the
            // copy starts at ord 0.
            Row copy{
                {QStringLiteral("id"), *cardId},
                {QStringLiteral("nid"), *noteId},
                {QStringLiteral("did"), targetDeckId ? QVariant(*targetDeckId) : (*card)->value(QStringLiteral("did"))},
                {QStringLiteral("ord"), 0},
                {QStringLiteral("mod"), now},
                {QStringLiteral("data"), QString()}};
            // With type, queue, due and ivl at 0 the copy is in the same state as a card after
            // resetToNew, and the remaining counters are cleared as well.
            for (const char* column :
                 {"usn", "type", "queue", "due", "ivl", "factor", "reps", "lapses", "left", "odue", "odid", "flags"})
                copy.insert(QString::fromLatin1(column), 0);
            if (auto made = tx->insert(QStringLiteral("cards"), copy); !made) return made.error();
            ++copies;
        }
        return copies;
    });
    if (!done) {
        qCWarning(lcDb) << "card copy failed:" << done.error().message;
        return Result::error(done.error().message);
    }
    return changed(*done);
}

// The type belongs to the note, so other cards of the same note change with it even when they are
// not in ids.
Result CardOperations::changeNoteType(const QList<qint64>& ids, qint64 mid)
{
    const QString in = DeckEntries::joinIds(ids);
    const qint64 now = nowSecond();
    auto done = m_db.transaction([&](Transaction& tx) -> Expected<qint64> {
        auto notes = tx->rawUpdate(QStringLiteral("UPDATE notes SET mid = %1, mod = %2 WHERE id IN "
                                                  "(SELECT nid FROM cards WHERE id IN (%3))")
                                       .arg(mid)
                                       .arg(now)
                                       .arg(in));
        if (!notes) return notes.error();
        // The cells read a note again only when their card row's mod moves.
        if (auto cards = tx->rawUpdate(QStringLiteral("UPDATE cards SET mod = %1 WHERE id IN (%2)").arg(now).arg(in));
            !cards)
            return cards.error();
        // Counts notes, so two cards of one note give 1.
        return *notes;
    });
    if (!done) {
        qCWarning(lcDb) << "note type change failed:" << done.error().message;
        return Result::error(done.error().message);
    }
    return changed(*done);
}

bool CardOperations::hasTag(const QString& tags, const QString& tag)
{
    return TagService::hasTag(tags, tag);
}

// Puts a new tag in front: adding "marked" to "a" gives "marked", the separator, then "a". A tag
// already present returns the text unchanged, which setFavourite relies on to see that nothing
// needs writing.
QString CardOperations::withTag(const QString& tags, const QString& tag)
{
    if (hasTag(tags, tag)) return tags;
    return tags.isEmpty() ? tag : tag + kDeckSeparator + tags;
}

// Compares whole tags, so removing "marked" leaves "marked2" alone, and repeated copies all go.
// Empty text stays empty.
QString CardOperations::withoutTag(const QString& tags, const QString& tag)
{
    QStringList kept = tags.split(kDeckSeparator);
    kept.removeAll(tag);
    return kept.join(kDeckSeparator);
}

Result CardOperations::setFavourite(qint64 cardId, qint64 noteId, bool marked)
{
    const qint64 now = nowSecond();
    auto done = m_db.transaction([&](Transaction& tx) -> Expected<qint64> {
        auto note = tx->queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"), {.whereArgs = {noteId}});
        if (!note) return note.error();
        // A missing note is an error here, unlike in copyCards, which skips it.
        if (!note->has_value()) return Error{1, QStringLiteral("找不到笔记")};
        // Runs before the tags are compared, so the card's mod moves even when the note already
        // has the wanted state.
        if (auto c = tx->update(QStringLiteral("cards"), Row{{QStringLiteral("mod"), now}}, QStringLiteral("id = ?"),
                                {cardId});
            !c)
            return c.error();
        const QString tags = (*note)->value(QStringLiteral("tags")).toString();
        const QString updated =
            marked ? withTag(tags, QStringLiteral("marked")) : withoutTag(tags, QStringLiteral("marked"));
        // Nothing to write: the note keeps its mod and the result reports 0 changes, although the
        // card row was stamped.
        if (updated == tags) return qint64(0);
        return tx->update(QStringLiteral("notes"), Row{{QStringLiteral("tags"), updated}, {QStringLiteral("mod"), now}},
                          QStringLiteral("id = ?"), {noteId});
    });
    if (!done) return Result::error(done.error().message);
    return changed(*done);
}

// A failed query and a missing card both give nullopt; the caller cannot tell them apart.
std::optional<Row> CardOperations::card(qint64 id)
{
    auto row = m_db.queryOne(QStringLiteral("cards"), QStringLiteral("id = ?"), {.whereArgs = {id}});
    if (!row || !row->has_value()) return std::nullopt;
    return **row;
}

// A result without data, or without the "changed" key, counts as no change, because a missing
// value reads as 0.
bool CardOperations::changedAny(const Result& result)
{
    return result.ok() && result.data() && result.data()->value(QStringLiteral("changed")).toLongLong() > 0;
}
