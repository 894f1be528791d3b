#include "PackageNoteCopy.h"

#include "MergeStatement.h"
#include "PackageMediaPlacement.h"
#include "PackageMergeProgress.h"
#include "PackageMergeReport.h"
#include "PackageReader.h"
#include "common/Translate.h"
#include "service/DbService.h"
#include "service/IdAllocator.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

using enum PackageColumns::Note;

// Guids that can never name one note: empty, or the "0" that some programs wrote for every note.
bool matchableGuid(const QString& guid)
{
    return !guid.isEmpty() && guid != QLatin1String("0");
}

} // namespace

QString PackageNoteCopy::tagsFromPackage(const QString& spaced)
{
    return spaced.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QStringLiteral("::"));
}

// The local notes whose guid some package note carries: one pass over each side, whatever their size.
Expected<QHash<QString, PackageNoteCopy::LocalNote>> PackageNoteCopy::localNotesByGuid()
{
    QSet<QString> wanted;
    {
        PackageRows notes = m_package.notes();
        while (notes.next()) {
            if (const QString guid = notes.text(NoteGuid); matchableGuid(guid)) wanted.insert(guid);
        }
        if (auto read = notes.status(); !read) return read.error();
    }
    QHash<QString, LocalNote> found;
    if (wanted.isEmpty()) return found;
    sqlite3* local = m_db.database();
    MergeStatement scan;
    if (auto prepared = scan.prepare(local, "SELECT id, guid, mod, mid FROM notes"); !prepared) return prepared.error();
    int step;
    while ((step = sqlite3_step(scan.handle())) == SQLITE_ROW) {
        const QString guid = MergeStatement::columnText(scan.handle(), 1);
        // The first local note of a guid wins, as it would for the editor's own lookups.
        if (wanted.contains(guid) && !found.contains(guid))
            found.insert(guid, {sqlite3_column_int64(scan.handle(), 0), sqlite3_column_int64(scan.handle(), 2),
                                sqlite3_column_int64(scan.handle(), 3)});
    }
    if (step != SQLITE_DONE) return MergeStatement::error(local, "reading the notes");
    return found;
}

Expected<void> PackageNoteCopy::copy(IdAllocator& ids, PackageMergeReport& report)
{
    sqlite3* local = m_db.database();
    MergeStatement idTaken, insert, update;
    for (auto [statement, sql] :
         {std::pair{&idTaken, "SELECT 1 FROM notes WHERE id = ?1"},
          std::pair{&insert, "INSERT INTO notes (id, guid, mid, mod, usn, tags, flds, sfld, csum, flags, data) "
                             "VALUES (?1, ?2, ?3, ?4, -1, ?5, ?6, ?7, ?8, ?9, ?10)"},
          std::pair{&update, "UPDATE notes SET flds = ?1, sfld = ?2, mid = ?3, mod = ?4, csum = ?5, usn = -1 "
                             "WHERE id = ?6"}})
        if (auto prepared = (*statement).prepare(local, sql); !prepared) return prepared;

    auto byGuid = localNotesByGuid();
    if (!byGuid) return byGuid.error();

    PackageRows rows = m_package.notes();
    const double total = std::max<qint64>(1, m_package.noteCount());
    qint64 counter = 0;
    while (rows.next()) {
        if (m_progress.cancelled()) return Error{1, QStringLiteral("cancelled")};
        sqlite3_stmt* row = rows.statement();
        ++counter;
        if (const bool force = counter == 1 || counter == m_package.noteCount(); m_progress.due(force))
            m_progress.status(translated("正在导入第%1个笔记").arg(counter), counter / total, force);

        const qint64 id = sqlite3_column_int64(row, NoteId);
        const QString guid = MergeStatement::columnText(row, NoteGuid);
        const auto mid = m_modelMap.constFind(sqlite3_column_int64(row, NoteMid));
        // A note without an id or a guid names nothing a later import or another program could find.
        if (mid == m_modelMap.cend() || id == 0 || guid.isEmpty()) {
            ++report.skippedNotes;
            continue;
        }
        const qint64 mod = sqlite3_column_int64(row, NoteMod);
        const QString fields = m_media.rewriteReferences(MergeStatement::columnText(row, NoteFlds));

        if (const auto match = matchableGuid(guid) ? byGuid->constFind(guid) : byGuid->cend();
            match != byGuid->cend()) {
            m_noteMap.insert(id, match->id);
            m_matchedNotes.insert(match->id);
            m_noteTypes.insert(match->id, match->mid);
            if (mod <= match->mod) continue;
            sqlite3_reset(update.handle());
            MergeStatement::bindText(update.handle(), 1, fields);
            sqlite3_bind_value(update.handle(), 2, sqlite3_column_value(row, NoteSfld));
            sqlite3_bind_int64(update.handle(), 3, *mid);
            sqlite3_bind_int64(update.handle(), 4, mod);
            sqlite3_bind_value(update.handle(), 5, sqlite3_column_value(row, NoteCsum));
            sqlite3_bind_int64(update.handle(), 6, match->id);
            if (sqlite3_step(update.handle()) != SQLITE_DONE) return MergeStatement::error(local, "updating a note");
            (*byGuid)[guid].mod = mod;
            (*byGuid)[guid].mid = *mid;
            m_noteTypes.insert(match->id, *mid);
            ++report.notesUpdated;
            continue;
        }

        sqlite3_reset(idTaken.handle());
        sqlite3_bind_int64(idTaken.handle(), 1, id);
        const int taken = sqlite3_step(idTaken.handle());
        if (taken != SQLITE_ROW && taken != SQLITE_DONE) return MergeStatement::error(local, "reading a note");
        qint64 target = id;
        if (taken == SQLITE_ROW) {
            auto fresh = ids.nextNoteId();
            if (!fresh) return fresh.error();
            target = *fresh;
        }
        sqlite3_reset(idTaken.handle());
        sqlite3_reset(insert.handle());
        sqlite3_bind_int64(insert.handle(), 1, target);
        MergeStatement::bindText(insert.handle(), 2, guid);
        sqlite3_bind_int64(insert.handle(), 3, *mid);
        sqlite3_bind_int64(insert.handle(), 4, mod);
        MergeStatement::bindText(insert.handle(), 5, tagsFromPackage(MergeStatement::columnText(row, NoteTags)));
        MergeStatement::bindText(insert.handle(), 6, fields);
        sqlite3_bind_value(insert.handle(), 7, sqlite3_column_value(row, NoteSfld));
        sqlite3_bind_value(insert.handle(), 8, sqlite3_column_value(row, NoteCsum));
        sqlite3_bind_value(insert.handle(), 9, sqlite3_column_value(row, NoteFlags));
        MergeStatement::bindText(insert.handle(), 10, MergeStatement::columnText(row, NoteData));
        if (sqlite3_step(insert.handle()) != SQLITE_DONE) return MergeStatement::error(local, "writing a note");
        m_noteMap.insert(id, target);
        m_noteTypes.insert(target, *mid);
        // A second package note of the same guid finds this one.
        if (matchableGuid(guid)) byGuid->insert(guid, {target, mod, *mid});
        ++report.notesAdded;
    }
    return rows.status();
}
