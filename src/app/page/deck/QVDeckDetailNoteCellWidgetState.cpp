/*
 * Holds one remark row and the note row that loadNote finds through its `nid`. The text getters
 * read only these two rows, while card() queries the database on each call. changed() is emitted
 * only once a note was stored, so until then sortFieldText stays empty.
 */
#include "QVDeckDetailNoteCellWidgetState.h"

#include "App.h"
#include "common/Log.h"
#include "common/TimeUtil.h"
#include "service/DbService.h"

QVDeckDetailNoteCellWidgetState::QVDeckDetailNoteCellWidgetState(Row remarkMap, QObject* parent)
    : QObject(parent), m_remark(std::move(remarkMap))
{
}

QString QVDeckDetailNoteCellWidgetState::marksText() const
{
    return m_remark.value(QStringLiteral("marks")).toString();
}

QString QVDeckDetailNoteCellWidgetState::timeText() const
{
    return TimeUtil::format(QStringLiteral("yyyy-MM-dd HH:mm:ss"), m_remark.value(QStringLiteral("mod")).toLongLong());
}

QString QVDeckDetailNoteCellWidgetState::sortFieldText() const
{
    return m_note ? m_note->value(QStringLiteral("sfld")).toString() : QString();
}

void QVDeckDetailNoteCellWidgetState::loadNote()
{
    DbService* db = App::exists() ? App::app().db() : nullptr;
    if (!db) return;
    auto note = db->queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"),
                             {.whereArgs = {m_remark.value(QStringLiteral("nid")).toLongLong()}});
    // A failed query is logged here; a query that succeeds but finds no row ends quietly further
    // down.
    if (!note) {
        qCWarning(lcDb) << "notes tab: note:" << note.error().message;
        return;
    }
    if (!note->has_value()) return;
    m_note = std::move(*note);
    Q_EMIT changed();
}

std::optional<Row> QVDeckDetailNoteCellWidgetState::card() const
{
    DbService* db = App::exists() ? App::app().db() : nullptr;
    if (!db) return std::nullopt;
    auto card = db->queryOne(QStringLiteral("cards"), QStringLiteral("id = ?"),
                             {.whereArgs = {m_remark.value(QStringLiteral("cid")).toLongLong()}});
    // A failed query and a missing row both give nullopt, so callers can't tell them apart.
    return card ? *card : std::nullopt;
}
