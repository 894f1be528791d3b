/*
 * Writes a pulled reply into the local collection in one transaction and returns a manifest of
 * what was written and deleted. apply() parses and checks the first reply before it opens a
 * connection, so a malformed one changes nothing. Inside the transaction come the col row, the
 * JSON documents held in it, the four row tables and then the note pages, which are parsed and
 * checked one by one. The helpers that write also fill the manifest, which reaches the caller only
 * after the commit. A download differs from a merge: it makes a backup first and empties documents
 * and tables before filling them.
 */
#include "PullApplier.h"

#include "PullReply.h"
#include "SyncRows.h"
#include "common/JsonObjectIndex.h"
#include "common/Log.h"
#include "service/BackupService.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"

#include <sqlite3.h>

#include <optional>
#include <set>

using SyncRows::Table;

namespace {

// The message starts with "the pull's", so callers pass only the rest: "cards.delete is not an
// array" becomes "the pull's cards.delete is not an array".
Error bad(const QString& what)
{
    return Error{1, QStringLiteral("the pull's %1").arg(what)};
}

// Booleans fail along with arrays and objects, since the JSON library does not count them as
// numbers.
bool scalar(const Json& value)
{
    return value.is_null() || value.is_number() || value.is_string();
}

size_t rowLength(Table table)
{
    return SyncRows::columns(table).size();
}

// Null stands for no list. The integer test matters because the ids are later converted with
// get<qint64>(), which throws on text.
Expected<void> checkIds(const Json& list, const QString& member)
{
    if (list.is_null()) return success();
    if (!list.is_array()) return bad(member + QStringLiteral(" is not an array"));
    for (const Json& id : list) {
        if (!id.is_number_integer()) return bad(member + QStringLiteral(" holds an id that is not an integer"));
    }
    return success();
}

Expected<void> checkRows(const Json& rows, Table table, const QString& member)
{
    if (rows.is_null()) return success();
    if (!rows.is_array()) return bad(member + QStringLiteral(" is not an array"));
    for (const Json& row : rows) {
        // Rows carry no column names, so a value's position is its only link to a column; a row of
        // another length could not be matched. The length test also comes before row[0] is read.
        if (!row.is_array() || row.size() != rowLength(table))
            return bad(member + QStringLiteral(" holds a row that is not an array of %1 values").arg(rowLength(table)));
        if (!row[0].is_number_integer()) return bad(member + QStringLiteral(" holds a row whose id is not an integer"));
        for (const Json& value : row) {
            if (!scalar(value))
                return bad(member + QStringLiteral(" holds a value that is not a number, text or null"));
        }
    }
    return success();
}

Expected<void> checkLastId(const Json& lastId, const QString& member)
{
    if (lastId.is_null() || lastId.is_number_integer()) return success();
    return bad(member + QStringLiteral(" is not an integer"));
}

// Gives a shared null for a missing key, so callers treat missing and null alike. find() on a
// value that is no object finds nothing, so nested calls such as member(member(data, "col"),
// "replace") need no tests between them. The result refers into the object passed in and must not
// outlive it.
const Json& member(const Json& object, const char* key)
{
    static const Json none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

// Empty means that no further note page is announced.
std::optional<qint64> lastIdOf(const Json& object)
{
    const Json& lastId = member(object, "last_id");
    return lastId.is_number_integer() ? std::optional<qint64>(lastId.get<qint64>()) : std::nullopt;
}

// Deletes, then inserts or replaces, the rows of one table.
class RowWriter
{
public:
    // Both statements are prepared once and reused for each row. A constructor cannot return an
    // Expected, so a failed preparation is reported by the first remove() or write().
    RowWriter(sqlite3* db, Table table)
        : m_table(table), m_insert(db, SyncRows::insertOrReplace(table)),
          m_delete(db, std::string("DELETE FROM ") + SyncRows::name(table) + " WHERE id = ?")
    {
    }

    Expected<void> remove(const Json& ids, SyncManifest::Rows& record)
    {
        if (!m_delete.ok()) return m_delete.error();
        if (!ids.is_array()) return success();
        for (const Json& id : ids) {
            // SQLite refuses to bind to a statement that has been stepped and not reset.
            m_delete.reset();
            m_delete.bind(1, id);
            if (m_delete.step() != SQLITE_DONE) return m_delete.error();
            // Recorded even when no such row existed here, as a DELETE that matches nothing also
            // ends with SQLITE_DONE.
            record.deleted.push_back(id.get<qint64>());
        }
        return success();
    }

    // The rows are bound where the reply's reading left them; each was checked then.
    Expected<void> write(const PulledRows& rows, SyncManifest::Rows& record)
    {
        if (!m_insert.ok()) return m_insert.error();
        // Position of the value that the manifest keeps beside each id: for cards the fifth
        // column, for notes the fourth, for remarks the seventh. Revlog rows use 0, so the id
        // itself is recorded twice.
        const size_t mod = m_table == Table::Cards     ? 4
                           : m_table == Table::Notes   ? 3
                           : m_table == Table::Remarks ? 6
                                                       : 0;
        sqlite3_stmt* insert = m_insert.get();
        for (size_t row = 0; row < rows.rows(); ++row) {
            sqlite3_reset(insert);
            for (size_t i = 0; i < rows.width(); ++i) {
                const PulledRows::Value& value = rows.at(row, i);
                // SQLite numbers its parameters from 1, the row's values count from 0.
                const int position = int(i) + 1;
                int rc = SQLITE_OK;
                switch (value.kind) {
                case PulledRows::Kind::Null:
                    // Texts of a note that the application reads as text are never stored as null.
                    rc = m_table == Table::Notes && (i == 1 || i == 5 || i == 6 || i == 7 || i == 10)
                             ? sqlite3_bind_text(insert, position, "", 0, SQLITE_STATIC)
                             : sqlite3_bind_null(insert, position);
                    break;
                case PulledRows::Kind::Integer:
                    rc = sqlite3_bind_int64(insert, position, value.integer);
                    break;
                case PulledRows::Kind::Real:
                    rc = sqlite3_bind_double(insert, position, value.real);
                    break;
                case PulledRows::Kind::Text: {
                    const std::string_view text = rows.text(value);
                    // SQLITE_STATIC makes SQLite keep the pointer without copying, so rows must
                    // stay alive until the step below is done. A writer may outlive one page's
                    // rows, because the parameters are bound anew before the next step.
                    rc = sqlite3_bind_text(insert, position, text.data(), int(text.size()), SQLITE_STATIC);
                    break;
                }
                }
                if (rc != SQLITE_OK) return m_insert.error();
            }
            if (m_insert.step() != SQLITE_DONE) return m_insert.error();
            // Added only after the insert succeeded, as a pair of the row's id and the value at
            // mod.
            record.written.emplace_back(rows.at(row, 0).integer, rows.json(rows.at(row, mod)));
        }
        return success();
    }

private:
    Table m_table;
    SyncRows::Statement m_insert;
    SyncRows::Statement m_delete;
};

SyncManifest::Rows& rowsRecord(SyncManifest& manifest, Table table)
{
    switch (table) {
    case Table::Cards:
        return manifest.cards;
    case Table::Notes:
        return manifest.notes;
    case Table::Remarks:
        return manifest.remarks;
    case Table::Revlog:
        return manifest.revlog;
    }
    // Reached only by a value outside the enum; the switch covers the four tables.
    return manifest.cards;
}

// The merged `conf` to write in place of the service's, or null when the service's is written as it
// came: no recorded base, no local document to keep, or nothing kept.
Expected<Json> mergedConf(sqlite3* db, const Json& base, const Json& service)
{
    if (!base.is_object() || !service.is_object()) return Json();
    // Reads the conf that is still stored locally, so this has to run before the UPDATE of the col
    // row replaces it.
    SyncRows::Statement read(db, "SELECT conf FROM col WHERE id = 1");
    if (!read.ok()) return read.error();
    if (read.step() != SQLITE_ROW) return Json();
    const Json local = SyncRows::document(read.column(0));
    if (!local.is_object()) return Json();
    Json merged = PullApplier::mergeConf(local, base, service);
    // A merge that comes out the same as the service's document is reported as null, so it does
    // not count as having kept something local.
    if (merged == service) return Json();
    qCInfo(lcDb) << "pulled options merged: options changed here since the last sync are kept";
    return merged;
}

// The pulled deletes, then the replaced entries, of one document, through an index of its keys: on the
// object itself each would walk its members.
void applyDocumentPart(Json& doc, const Json& deleted, const Json& replace, SyncManifest::Entries& record)
{
    // Without this return an untouched document would be taken apart and rebuilt for nothing.
    if (!deleted.is_array() && !replace.is_object()) return;
    // The document is moved into the editor, so doc must not be read again until take() puts it
    // back at the end.
    JsonObjectEdit edit(std::move(doc));
    JsonObjectEdit mods(std::move(record.mods));
    if (deleted.is_array()) {
        for (const Json& id : deleted) {
            // The reply lists ids as integers, but the document's keys are text: 12 becomes "12".
            const std::string key = std::to_string(id.get<qint64>());
            edit.erase(key);
            record.deleted.push_back(key);
        }
    }
    // Runs after the deletes, so an id named in both parts ends up with the replacing entry.
    if (replace.is_object()) {
        for (const auto& [key, entry] : replace.items()) {
            edit.set(key, entry);
            // checkFirst() has made sure that each entry is an object, which value() requires. An
            // entry without a mod is recorded with null.
            mods.set(key, entry.value("mod", Json()));
        }
    }
    doc = edit.take();
    record.mods = mods.take();
}

} // namespace

// The columns of col that a reply may set. Its decks, models and dconf are left out because they
// are changed entry by entry as documents; a col.replace that names them is ignored with a
// warning.
const QStringList& PullApplier::colColumns()
{
    static const QStringList columns = {QStringLiteral("crt"), QStringLiteral("mod"),  QStringLiteral("scm"),
                                        QStringLiteral("ver"), QStringLiteral("dty"),  QStringLiteral("usn"),
                                        QStringLiteral("ls"),  QStringLiteral("conf"), QStringLiteral("tags")};
    return columns;
}

PullApplier::PullApplier(DbService& collection, const Clock& clock) : m_collection(collection), m_clock(clock) {}

// Every part is optional, but a part that is present must have the right shape, since the writing
// code converts values without testing them again. The first mismatch is returned with the name of
// its part.
Expected<void> PullApplier::checkFirst(const Json& data)
{
    if (!data.is_object()) return bad(QStringLiteral("data is not an object"));
    const Json& col = member(data, "col");
    if (!col.is_null()) {
        if (!col.is_object()) return bad(QStringLiteral("col is not an object"));
        const Json& replace = member(col, "replace");
        if (!replace.is_null() && !replace.is_object()) return bad(QStringLiteral("col.replace is not an object"));
        if (replace.is_object()) {
            for (const auto& [key, value] : replace.items()) {
                // These values are bound to SQL parameters as they are, so conf has to arrive as
                // text and not as a nested object.
                if (!scalar(value)) return bad(QStringLiteral("col.replace holds a value that is not a scalar"));
            }
        }
    }
    for (const char* doc : {"decks", "models", "dconf"}) {
        const Json& part = member(data, doc);
        const QString name = QString::fromLatin1(doc);
        if (part.is_null()) continue;
        if (!part.is_object()) return bad(name + QStringLiteral(" is not an object"));
        const Json& replace = member(part, "replace");
        if (!replace.is_null() && !replace.is_object()) return bad(name + QStringLiteral(".replace is not an object"));
        if (replace.is_object()) {
            for (const auto& [key, entry] : replace.items()) {
                if (!entry.is_object())
                    return bad(name + QStringLiteral(".replace holds an entry that is not an object"));
            }
        }
        if (auto ids = checkIds(member(part, "delete"), name + QStringLiteral(".delete")); !ids) return ids;
    }
    for (Table table : SyncRows::kTables) {
        const QString name = QString::fromLatin1(SyncRows::name(table));
        const Json& part = member(data, SyncRows::name(table));
        if (part.is_null()) continue;
        if (!part.is_object()) return bad(name + QStringLiteral(" is not an object"));
        if (auto ids = checkIds(member(part, "delete"), name + QStringLiteral(".delete")); !ids) return ids;
        if (auto rows = checkRows(member(part, "replace"), table, name + QStringLiteral(".replace")); !rows)
            return rows;
        // Only notes are continued on further pages, so no other table has a last_id to check.
        if (table == Table::Notes) {
            if (auto last = checkLastId(member(part, "last_id"), QStringLiteral("notes.last_id")); !last) return last;
        }
    }
    return success();
}

// A page has the rows and its last_id at the top level, without the table name around them that
// the first reply uses.
Expected<void> PullApplier::checkPage(const Json& data)
{
    if (!data.is_object()) return bad(QStringLiteral("note page is not an object"));
    if (auto rows = checkRows(member(data, "replace"), Table::Notes, QStringLiteral("note page")); !rows) return rows;
    return checkLastId(member(data, "last_id"), QStringLiteral("note page's last_id"));
}

// Merges key by key against the last common state: a key changed here keeps the local value or the
// local removal, other keys follow the service. With base {a:1, b:2}, local {a:5} and service
// {a:1, b:3, c:4} the result is {a:5, c:4}: a was changed here, b was removed here, and c is new
// from the service. When both sides changed a key, the local side wins.
Json PullApplier::mergeConf(const Json& local, const Json& base, const Json& service)
{
    auto changedHere = [&](const std::string& key) {
        const auto here = local.find(key);
        const auto before = base.find(key);
        // A key present on just one side was added or removed here and counts as changed; a key
        // absent from both does not.
        if (here == local.end() || before == base.end()) return (here == local.end()) != (before == base.end());
        return *here != *before;
    };
    Json merged = Json::object();
    for (const auto& [key, value] : service.items()) {
        if (!changedHere(key)) {
            // Also covers keys that neither the local document nor the base knows, so the
            // service's new options come in.
            merged[key] = value;
        } else if (const auto here = local.find(key); here != local.end()) {
            merged[key] = *here;
        }
    }
    for (const auto& [key, value] : local.items()) {
        // A local key that the service lacks survives only if it was added or changed here. If it
        // still equals the base, the service has removed it and the removal is followed.
        if (!service.contains(key) && changedHere(key)) merged[key] = value;
    }
    return merged;
}

Expected<SyncManifest> PullApplier::apply(const Input& input, const Progress& progress)
{
    auto report = [&](double fraction) {
        if (progress) progress(fraction);
    };
    // An action other than "download" is applied as a merge into the existing rows.
    const bool download = input.action == QLatin1String("download");

    auto firstReply = PullReply::read(input.firstReply, PullReply::Shape::First);
    if (!firstReply) return firstReply.error();
    const Json& firstData = firstReply->data();
    if (auto checked = checkFirst(firstData); !checked) return checked.error();
    // The chain of note pages must be the one the first reply announced, each last_id handed out once.
    const bool announcesPages = lastIdOf(member(firstData, "notes")).has_value();
    // The two flags are opposites in a matching input. An announced last_id without pages gives
    // true == true and is refused, as are pages that nobody announced, with false == false.
    if (announcesPages == input.notePages.isEmpty())
        return bad(QStringLiteral("note pages do not match the announced last_id"));

    auto opened = m_collection.openWorkerConnection();
    if (!opened) return opened.error();
    DbService& worker = **opened;
    sqlite3* db = worker.database();
    // The apply writes: SQLite never writes through the mapping a worker opens with, so every page the
    // writes touch would be faulted into the new mapping and then copied into the page cache all the same.
    // Read into the cache at once, each page is copied once.
    if (auto unmapped = worker.execute(QStringLiteral("PRAGMA mmap_size = 0")); !unmapped) return unmapped.error();

    // Runs before the transaction, so the copy holds the state before anything is emptied, and a
    // failed copy stops the download while the collection is still unchanged.
    if (download) {
        // A download replaces the local copy: keep one that a wrong choice can go back to.
        auto copied = BackupService::backUp(worker, input.backupFolder, m_clock.nowMilliseconds(),
                                            BackupService::BackupKind::BeforeDownload);
        if (!copied) return copied.error();
        qCInfo(lcDb).noquote() << "copy made before the download:" << *copied;
    }

    SyncManifest pulled;
    pulled.freshEntries = download;
    // Takes the write lock at the start, so no other connection can change conf between the
    // merge's read and the write that follows.
    if (auto begun = worker.execute(QStringLiteral("BEGIN EXCLUSIVE")); !begun) return begun.error();

    // Returns at the first error and leaves the rollback to the code below. The statements are
    // local to this lambda, so they are destroyed before COMMIT or ROLLBACK runs.
    auto writeAll = [&]() -> Expected<void> {
        const Json& data = firstData;
        // col: only the fixed columns; reply keys never become SQL text.
        const Json& colReplace = member(member(data, "col"), "replace");
        std::optional<qint64> serviceColMod;
        if (colReplace.is_object()) {
            const Json& serviceMod = member(colReplace, "mod");
            // Kept aside because the row's mod is set from this device's clock; the service's
            // value is needed again for the comparison after the documents are written.
            if (serviceMod.is_number_integer()) serviceColMod = serviceMod.get<qint64>();
            std::optional<Json> conf;
            if (colReplace.contains("conf")) {
                // The manifest gets the service's conf as it came, even when a merged one is
                // stored.
                pulled.conf = SyncRows::document(member(colReplace, "conf"));
                // A download passes a null base, for which mergedConf() returns null at once, so
                // the service's conf replaces the local one.
                auto merged = mergedConf(db, download ? Json() : input.confBase, pulled.conf);
                if (!merged) return merged.error();
                if (!merged->is_null()) {
                    conf = SyncRows::dump(*merged);
                    pulled.confKeptLocal = true;
                }
            }
            std::string sets;
            std::vector<Json> values;
            for (const auto& [key, value] : colReplace.items()) {
                const QString column = QString::fromStdString(key);
                if (!colColumns().contains(column) || column == QLatin1String("mod")) {
                    if (column != QLatin1String("mod"))
                        qCWarning(lcDb).noquote() << "pulled col key ignored:" << column.left(64);
                    continue;
                }
                // The column text comes from the fixed list and not from the reply's key. A
                // replace of {"ls": 9, "mod": 5} builds "ls = ?, mod = ?", bound to 9 and the
                // current time. Each pass adds one placeholder and one value, which keeps the two
                // in step.
                sets +=
                    (sets.empty() ? "" : ", ") + colColumns().at(colColumns().indexOf(column)).toStdString() + " = ?";
                values.push_back(column == QLatin1String("conf") && conf ? Json(*conf) : value);
            }
            // Written even if no other column was accepted, so the SET list is not empty and the
            // statement stays valid.
            sets += std::string(sets.empty() ? "" : ", ") + "mod = ?";
            values.emplace_back(m_clock.nowMilliseconds());
            SyncRows::Statement update(db, "UPDATE col SET " + sets + " WHERE id = 1");
            if (!update.ok()) return update.error();
            for (size_t i = 0; i < values.size(); ++i) {
                if (!update.bind(int(i) + 1, values[i])) return update.error();
            }
            if (update.step() != SQLITE_DONE) return update.error();
        }

        // Built on the worker connection, so its changes belong to the open transaction and go
        // with a rollback.
        ColRowOwner owner(worker, &m_clock);
        // Only the documents the pull changes are decoded: a deck list of many entries is the dearest
        // part of the row to read, and most pulls carry none of them.
        const std::pair<const char*, SyncManifest::Entries*> parts[] = {
            {"decks", &pulled.decks}, {"models", &pulled.models}, {"dconf", &pulled.dconf}};
        QStringList changed;
        for (const auto& [name, record] : parts) {
            const Json& part = member(data, name);
            // A download names all three documents, because they have to be emptied even where the
            // reply brings no entries for them.
            if (download || member(part, "delete").is_array() || member(part, "replace").is_object())
                changed << QString::fromLatin1(name);
        }
        auto docs =
            owner.modify(changed,
                         [&](ColDocuments& documents) -> Expected<void> {
                             for (const auto& [name, record] : parts) {
                                 if (!changed.contains(QLatin1String(name))) continue;
                                 Json& doc = documents.doc(QString::fromLatin1(name));
                                 // Starting from an empty object drops the local entries that the
                                 // reply does not contain.
                                 if (download) doc = Json::object();
                                 const Json& part = member(data, name);
                                 applyDocumentPart(doc, member(part, "delete"), member(part, "replace"), *record);
                             }
                             return success();
                         },
                         {.touch = true});
        if (!docs) return docs.error();
        // Only needed when local options were kept and the service's time is not behind this
        // clock. With a service mod of 5000 and a clock at 4000 the row gets 5001. It has to
        // follow the UPDATE above, which set mod to the clock.
        if (pulled.confKeptLocal && serviceColMod && *serviceColMod >= m_clock.nowMilliseconds()) {
            // The merged row must be the newer one at the next sync, whatever the other device's clock said.
            SyncRows::Statement stamp(db, "UPDATE col SET mod = ? WHERE id = 1");
            if (!stamp.ok() || !stamp.bindInt(1, *serviceColMod + 1) || stamp.step() != SQLITE_DONE)
                return stamp.error();
        }
        report(0.1);

        if (download) {
            // The tables are emptied before the first insert, so the rows left at the end are the
            // reply's own.
            for (Table table : SyncRows::kTables) {
                if (auto wiped = SyncRows::exec(db, std::string("DELETE FROM ") + SyncRows::name(table)); !wiped)
                    return wiped;
            }
        }
        // The first tenth of the progress belongs to the col row and its documents; the rest is
        // split evenly over four tables and the pages. With 2 pages there are 6 steps, so the
        // first table brings it to 0.1 + 0.9 / 6 = 0.25.
        const qsizetype steps = 4 + input.notePages.size();
        qsizetype done = 0;
        for (Table table : {Table::Cards, Table::Notes, Table::Remarks, Table::Revlog}) {
            const Json& part = member(data, SyncRows::name(table));
            RowWriter writer(db, table);
            // Deletes go before inserts, so an id that appears in both lists ends as the new row.
            if (auto removed = writer.remove(member(part, "delete"), rowsRecord(pulled, table)); !removed)
                return removed;
            if (auto written = writer.write(firstReply->rows(table), rowsRecord(pulled, table)); !written)
                return written;
            report(0.1 + 0.9 * double(++done) / double(steps));
        }

        std::set<qint64> seen;
        std::optional<qint64> announced = lastIdOf(member(data, "notes"));
        // The id from the first reply counts as handed out too, so a page that repeats it is
        // refused.
        if (announced) seen.insert(*announced);
        // One prepared insert serves the pages, whose rows join those of the first reply in
        // pulled.notes.
        RowWriter notes(db, Table::Notes);
        for (qsizetype i = 0; i < input.notePages.size(); ++i) {
            // Each page is parsed only when its turn comes and freed before the next, so one page
            // at a time is held in parsed form. A bad page therefore shows up after rows were
            // written, and the rollback undoes them.
            auto page = PullReply::read(input.notePages.at(i), PullReply::Shape::NotePage);
            if (!page) return page.error();
            if (auto checked = checkPage(page->data()); !checked) return checked;
            announced = lastIdOf(page->data());
            const bool last = i + 1 == input.notePages.size();
            // Each page except the last must announce a successor, and the last must not. Of two
            // pages, the first needs a last_id and the second must have none; otherwise the flags
            // are equal and the pull is refused.
            if (announced.has_value() == last) return bad(QStringLiteral("note pages do not match their last_id"));
            if (announced && !seen.insert(*announced).second) return bad(QStringLiteral("last_id repeats"));
            if (auto written = notes.write(page->rows(Table::Notes), pulled.notes); !written) return written;
            report(0.1 + 0.9 * double(++done) / double(steps));
        }
        return success();
    };

    // The error that stopped the writing is the one returned; the result of the rollback is
    // dropped so it cannot hide it. The partly filled manifest is discarded.
    if (auto written = writeAll(); !written) {
        (void)worker.execute(QStringLiteral("ROLLBACK"));
        qCWarning(lcDb).noquote() << "pull not applied:" << written.error().message;
        return written.error();
    }
    // A failed COMMIT can leave the transaction open in SQLite, for example when the database is
    // busy, so it is ended explicitly.
    if (auto committed = worker.execute(QStringLiteral("COMMIT")); !committed) {
        (void)worker.execute(QStringLiteral("ROLLBACK"));
        return committed.error();
    }
    report(1.0);
    return pulled;
}
