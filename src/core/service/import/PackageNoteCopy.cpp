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
#include <optional>

namespace {

using enum PackageColumns::Note;

// Guids that can never name one note: empty, or the "0" that some programs wrote for every note.
bool matchableGuid(const QByteArray& guid)
{
    return !guid.isEmpty() && guid != "0";
}

bool asciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The package's space-separated tags bound as `tagsFromPackage` makes them; plain ASCII, the usual
// case, without a QString.
void bindTags(sqlite3_stmt* statement, int index, sqlite3_stmt* row)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, NoteTags));
    const QByteArrayView spaced(bytes, sqlite3_column_bytes(row, NoteTags));
    if (std::any_of(spaced.begin(), spaced.end(), [](char c) { return (c & 0x80) != 0; })) {
        MergeStatement::bindText(statement, index,
                                 PackageNoteCopy::tagsFromPackage(MergeStatement::columnText(row, NoteTags)));
        return;
    }
    QByteArray joined;
    joined.reserve(spaced.size() + 8);
    for (qsizetype at = 0; at < spaced.size();) {
        while (at < spaced.size() && asciiSpace(spaced[at]))
            ++at;
        const qsizetype start = at;
        while (at < spaced.size() && !asciiSpace(spaced[at]))
            ++at;
        if (at == start) break;
        if (!joined.isEmpty()) joined += "::";
        joined += spaced.sliced(start, at - start);
    }
    sqlite3_bind_text(statement, index, joined.constData(), int(joined.size()), SQLITE_TRANSIENT);
}

} // namespace

QString PackageNoteCopy::tagsFromPackage(const QString& spaced)
{
    return spaced.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QStringLiteral("::"));
}

// The local notes whose guid some package note may carry, first of each guid, holding no more entries
// than the package has notes: a collection no larger than the package is read whole in one pass;
// a larger one is read once more for only the guids the package carries.
Expected<QHash<QByteArray, PackageNoteCopy::LocalNote>> PackageNoteCopy::localNotesByGuid()
{
    sqlite3* local = m_db.database();
    const auto scanLocal = [&](const QSet<QByteArray>* wanted,
                               qint64 limit) -> Expected<std::optional<QHash<QByteArray, LocalNote>>> {
        QHash<QByteArray, LocalNote> found;
        MergeStatement scan;
        if (auto prepared = scan.prepare(local, "SELECT id, guid, mod, mid FROM notes"); !prepared)
            return prepared.error();
        int step;
        qint64 read = 0;
        while ((step = sqlite3_step(scan.handle())) == SQLITE_ROW) {
            if (!wanted && ++read > limit) return std::optional<QHash<QByteArray, LocalNote>>();
            QByteArray guid = MergeStatement::columnUtf8(scan.handle(), 1);
            // The first local note of a guid wins, as it would for the editor's own lookups.
            if ((!wanted || wanted->contains(guid)) && !found.contains(guid))
                found.insert(std::move(guid),
                             {sqlite3_column_int64(scan.handle(), 0), sqlite3_column_int64(scan.handle(), 2),
                              sqlite3_column_int64(scan.handle(), 3)});
        }
        if (step != SQLITE_DONE) return MergeStatement::error(local, "reading the notes");
        return std::optional(std::move(found));
    };
    auto whole = scanLocal(nullptr, m_package.noteCount());
    if (!whole) return whole.error();
    if (*whole) return std::move(**whole);

    QSet<QByteArray> wanted;
    {
        PackageRows notes = m_package.notes();
        while (notes.next()) {
            if (QByteArray guid = MergeStatement::columnUtf8(notes.statement(), NoteGuid); matchableGuid(guid))
                wanted.insert(std::move(guid));
        }
        if (auto read = notes.status(); !read) return read.error();
    }
    if (wanted.isEmpty()) return QHash<QByteArray, LocalNote>();
    auto found = scanLocal(&wanted, 0);
    if (!found) return found.error();
    return std::move(**found);
}

Expected<void> PackageNoteCopy::copy(IdAllocator& ids, PackageMergeReport& report)
{
    sqlite3* local = m_db.database();
    MergeStatement insert, update;
    for (auto [statement, sql] :
         {std::pair{&insert, "INSERT INTO notes (id, guid, mid, mod, usn, tags, flds, sfld, csum, flags, data) "
                             "VALUES (?1, ?2, ?3, ?4, -1, ?5, ?6, ?7, ?8, ?9, ?10)"},
          std::pair{&update, "UPDATE notes SET flds = ?1, sfld = ?2, mid = ?3, mod = ?4, csum = ?5, usn = -1 "
                             "WHERE id = ?6"}})
        if (auto prepared = (*statement).prepare(local, sql); !prepared) return prepared;

    auto byGuid = localNotesByGuid();
    if (!byGuid) return byGuid.error();
    byGuid->reserve(byGuid->size() + m_package.noteCount());
    m_noteMap.reserve(m_package.noteCount());
    m_noteTypes.reserve(m_package.noteCount());

    PackageRows rows = m_package.notes();
    const double total = std::max<qint64>(1, m_package.noteCount());
    const bool renames = m_media.renamesAny();
    qint64 counter = 0;
    while (rows.next()) {
        if (m_progress.cancelled()) return Error{1, QStringLiteral("cancelled")};
        sqlite3_stmt* row = rows.statement();
        ++counter;
        if (const bool force = counter == 1 || counter == m_package.noteCount(); m_progress.due(force))
            m_progress.status(translated("正在导入第%1个笔记").arg(counter), counter / total, force);

        const qint64 id = sqlite3_column_int64(row, NoteId);
        const QByteArray guid = MergeStatement::columnUtf8(row, NoteGuid);
        const auto mid = m_modelMap.constFind(sqlite3_column_int64(row, NoteMid));
        // A note without an id or a guid names nothing a later import or another program could find.
        if (mid == m_modelMap.cend() || id == 0 || guid.isEmpty()) {
            ++report.skippedNotes;
            continue;
        }
        const qint64 mod = sqlite3_column_int64(row, NoteMod);
        // The fields go as they stand unless a file they name was placed under another name.
        const auto bindFields = [&](sqlite3_stmt* statement, int index) {
            if (renames)
                MergeStatement::bindText(statement, index,
                                         m_media.rewriteReferences(MergeStatement::columnText(row, NoteFlds)));
            else
                MergeStatement::bindColumnText(statement, index, row, NoteFlds);
        };

        if (const auto match = matchableGuid(guid) ? byGuid->constFind(guid) : byGuid->cend();
            match != byGuid->cend()) {
            m_noteMap.insert(id, match->id);
            m_matchedNotes.insert(match->id);
            m_noteTypes.insert(match->id, match->mid);
            if (mod <= match->mod) continue;
            sqlite3_reset(update.handle());
            bindFields(update.handle(), 1);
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

        sqlite3_stmt* out = insert.handle();
        sqlite3_reset(out);
        sqlite3_bind_int64(out, 1, id);
        sqlite3_bind_text(out, 2, guid.constData(), int(guid.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(out, 3, *mid);
        sqlite3_bind_int64(out, 4, mod);
        bindTags(out, 5, row);
        bindFields(out, 6);
        sqlite3_bind_value(out, 7, sqlite3_column_value(row, NoteSfld));
        sqlite3_bind_value(out, 8, sqlite3_column_value(row, NoteCsum));
        sqlite3_bind_value(out, 9, sqlite3_column_value(row, NoteFlags));
        MergeStatement::bindColumnText(out, 10, row, NoteData);
        // The package's own id is tried first: a collection that has it already refuses the row, which
        // then takes a fresh id. One search of the table instead of a look-up and an insert.
        qint64 target = id;
        int written = sqlite3_step(out);
        if (MergeStatement::idTaken(local, written)) {
            auto fresh = ids.nextNoteId();
            if (!fresh) return fresh.error();
            target = *fresh;
            sqlite3_reset(out);
            sqlite3_bind_int64(out, 1, target);
            written = sqlite3_step(out);
        }
        if (written != SQLITE_DONE) return MergeStatement::error(local, "writing a note");
        m_noteMap.insert(id, target);
        m_noteTypes.insert(target, *mid);
        // A second package note of the same guid finds this one.
        if (matchableGuid(guid)) byGuid->insert(guid, {target, mod, *mid});
        ++report.notesAdded;
    }
    return rows.status();
}
