#include "PackageMergeService.h"

#include "ImportJournal.h"
#include "PackageReader.h"
#include "common/Log.h"
#include "common/QVConst.h"
#include "common/TimeUtil.h"
#include "common/Translate.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/FirstRows.h"
#include "service/IdAllocator.h"
#include "service/MediaFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <vector>

const QString PackageMergeService::kFailed = QStringLiteral("导入失败，未写入任何内容~");
const QString PackageMergeService::kMediaFailed = QStringLiteral("有媒体导入出错~");
const QString PackageMergeService::kPartly = QStringLiteral("制卡完成，部分内容格式不符合规范");
const QString PackageMergeService::kDone = QStringLiteral("导入成功～");
const QString PackageMergeService::kMediaStart = QStringLiteral("正在导入媒体～");

namespace {

using enum PackageColumns::Note;
using enum PackageColumns::Card;

// A review day moved onto the local day count; one that would leave the integer range stays at its end.
qint64 shiftedDay(qint64 day, qint64 shift, qint64 cardId)
{
    qint64 moved = 0;
    if (!__builtin_add_overflow(day, shift, &moved)) return moved;
    moved = shift > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    qCWarning(lcApp) << "package card" << cardId << "day" << day << "cannot move by" << shift << "days; set to"
                     << moved;
    return moved;
}

struct Statement
{
    sqlite3_stmt* handle = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }
};

Expected<void> prepare(sqlite3* db, Statement& statement, const char* sql)
{
    if (sqlite3_prepare_v2(db, sql, -1, &statement.handle, nullptr) != SQLITE_OK)
        return Error{sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db))};
    return success();
}

Error sqliteError(sqlite3* db, const char* what)
{
    return Error{sqlite3_extended_errcode(db),
                 QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db)))};
}

void bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    sqlite3_bind_text(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt* statement, int column)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(statement, column));
}

std::string jsonKey(qint64 id)
{
    return std::to_string(id);
}

QStringList fieldNames(const Json& model)
{
    QStringList names;
    if (!model.contains("flds") || !model["flds"].is_array()) return names;
    for (const Json& field : model["flds"])
        names.append(field.is_object() && field.contains("name") && field["name"].is_string()
                         ? QString::fromStdString(field["name"].get<std::string>())
                         : QString());
    return names;
}

std::optional<qint64> integer(const Json& value)
{
    if (value.is_number_integer()) return value.get<qint64>();
    return std::nullopt;
}

qint64 memberInteger(const Json& entry, const char* key)
{
    if (!entry.is_object()) return 0;
    const auto it = entry.find(key);
    return it != entry.end() ? integer(*it).value_or(0) : 0;
}

// A filtered deck is a view of other decks' cards: its cards go home and the deck itself stays behind.
bool isFilteredDeck(const Json& deck)
{
    return memberInteger(deck, "dyn") != 0;
}

// Guids that can never name one note: empty, or the "0" that some programs wrote for every note.
bool matchableGuid(const QString& guid)
{
    return !guid.isEmpty() && guid != QLatin1String("0");
}

struct LocalNote
{
    qint64 id = 0;
    qint64 mod = 0;
    qint64 mid = 0;
};

// Which card ordinals a note type can show: one per template, or any for a cloze type.
struct TypeShape
{
    bool cloze = false;
    qint64 templates = 0;
    bool shows(qint64 ord) const { return ord >= 0 && (cloze || ord < templates); }
};

constexpr int kAbandoned = -2;

// A deck of the package (or an ancestor made for it) and where it lands.
struct PlannedDeck
{
    Json entry;
    qint64 packageId = 0; // 0: an ancestor the package lacks
    qint64 localId = 0;
    bool isNew = false;
};

struct PlannedMedia
{
    QString source;
    QString name;
    bool reuse = false;
};

} // namespace

struct PackageMergeService::Run
{
    Run(PackageMergeService& s, OpenedPackage& p, DbService& d, const Options& o)
        : service(s), package(p), db(d), options(o)
    {
    }

    PackageMergeService& service;
    OpenedPackage& package;
    DbService& db;
    const Options& options;
    Report report;

    QHash<qint64, qint64> deckMap;
    QHash<qint64, qint64> modelMap;
    QHash<qint64, qint64> noteMap;   // package note id → local id, for notes written or matched
    QSet<qint64> matchedNotes;       // local notes that a package note matched by guid
    QHash<qint64, qint64> noteTypes; // local note id → its note type, for the notes the package maps to
    QHash<qint64, TypeShape> shapes; // merged note types
    QHash<QString, QString> renamed; // media name in the package → name it got
    std::vector<PlannedMedia> media;
    QStringList placedFiles;
    std::unique_ptr<ImportJournal> journal;
    qint64 packageToday = 0;
    qint64 localToday = 0;
    QElapsedTimer sinceStatus;

    void status(const QString& text, double fraction, bool force)
    {
        if (!statusDue(force)) return;
        sinceStatus.start();
        Q_EMIT service.statusChanged(text, fraction);
    }
    // A row loop asks first and builds its text only when it is shown: built for every row, the texts
    // cost a tenth of the import.
    bool statusDue(bool force) const
    {
        return force || !sinceStatus.isValid() || sinceStatus.elapsed() >= options.statusIntervalMs;
    }

    bool cancelled() const { return options.cancel && options.cancel->load(); }

    Expected<void> planMedia();
    Expected<void> mergeDocuments(ColDocuments& docs, IdAllocator& ids);
    Expected<QHash<QString, LocalNote>> localNotesByGuid();
    Expected<void> copyNotes(IdAllocator& ids);
    Expected<void> copyCards(IdAllocator& ids);
    Expected<void> copyMedia();
    QString rewriteReferences(const QString& fields) const;
    void removePlaced();
};

PackageMergeService::PackageMergeService(DbService& db, Options options, QObject* parent)
    : QObject(parent), m_db(db), m_options(std::move(options))
{
}

QString PackageMergeService::tagsFromPackage(const QString& spaced)
{
    return spaced.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QStringLiteral("::"));
}

Json PackageMergeService::wholeSteps(const Json& steps)
{
    Json whole = Json::array();
    for (const Json& step : steps) {
        if (step.is_number_integer())
            whole.push_back(step);
        else if (step.is_number_float() && std::isfinite(step.get<double>()))
            whole.push_back(qint64(std::trunc(step.get<double>())));
        else
            whole.push_back(0);
    }
    return whole;
}

Expected<PackageMergeService::Report> PackageMergeService::merge(OpenedPackage& package)
{
    Run run(*this, package, m_db, m_options);
    const Clock& clock = m_options.clock ? *m_options.clock : TimeUtil::clock();
    const qint64 now = clock.nowMilliseconds();
    run.packageToday = ColRowOwner::computeDayOfCycle(package.crt(), now, m_options.zone);

    // Files that an import killed earlier left behind go first, while this run has placed none.
    ImportJournal::recover(m_db, m_options.userFilesFolder);

    auto planned = run.planMedia();
    if (!planned) {
        qCWarning(lcApp).noquote() << "package merge failed:" << planned.error().message;
        return Error{1, kFailed};
    }

    auto merged = m_db.transaction([&](Transaction&) -> Expected<void> {
        IdAllocator ids(m_db, &clock);
        ColRowOwner owner(m_db, &clock, m_options.zone);
        auto modified = owner.modify({QStringLiteral("decks"), QStringLiteral("models"), QStringLiteral("dconf")},
                                     [&](ColDocuments& docs) -> Expected<void> {
                                         run.localToday = ColRowOwner::computeDayOfCycle(
                                             docs.row().value(QStringLiteral("crt")).toLongLong(), now, m_options.zone);
                                         return run.mergeDocuments(docs, ids);
                                     },
                                     {.structural = true});
        if (!modified) return modified.error();
        if (auto notes = run.copyNotes(ids); !notes) return notes;
        if (auto cards = run.copyCards(ids); !cards) return cards;
        return run.copyMedia();
    });
    if (!merged && merged.error().code == kAbandoned) return Error{1, kFailed}; // as if killed: no clean-up
    if (!merged) {
        run.removePlaced();
        qCWarning(lcApp).noquote() << "package merge failed, rolled back:" << merged.error().message;
        return Error{1, merged.error().code == IdAllocator::kNoFreeId ? PackageNotices::kBadContent : kFailed};
    }
    if (run.journal) run.journal->clear();

    Report& report = run.report;
    if (package.hasMediaMap()) run.status(translated(kDone.toUtf8().constData()), 1.0, true);
    if (report.mediaFailed > 0)
        report.notice = kMediaFailed;
    else if (report.skippedNotes + report.skippedCards + report.skippedMedia > 0)
        report.notice = kPartly;
    qCInfo(lcApp) << "package merged:" << report.notesAdded << "notes added," << report.notesUpdated << "updated,"
                  << report.cardsAdded << "cards added," << report.cardsKept << "kept; skipped" << report.skippedNotes
                  << report.skippedCards << report.skippedMedia;
    return report;
}

// Names are decided before any row is written, so the notes can carry the names their files get.
Expected<void> PackageMergeService::Run::planMedia()
{
    if (!package.hasMediaMap()) return success();
    QSet<QString> chosen;
    for (const auto& [entry, value] : package.mediaMap().items()) {
        const QString number = QString::fromStdString(entry);
        const QString name = QString::fromStdString(value.get<std::string>());
        const QString source = package.mediaFile(number);
        // The application's own files share the folder; a package never places one of their names.
        const bool ownName = QVConst::appMedialList.contains(name, Qt::CaseInsensitive);
        if (ownName || !MediaFiles::isPlainName(name) || !ZipUtil::isPlainName(number) || !QFileInfo(source).isFile()) {
            qCWarning(lcApp) << "package media entry skipped:" << number << name;
            ++report.skippedMedia;
            continue;
        }
        auto choice = MediaFiles::choose(options.userFilesFolder, name, source, chosen);
        if (!choice) return choice.error();
        if (choice->name != name) renamed.insert(name, choice->name);
        chosen.insert(choice->name);
        media.push_back({source, choice->name, choice->reuse});
    }
    return success();
}

Expected<void> PackageMergeService::Run::mergeDocuments(ColDocuments& docs, IdAllocator& ids)
{
    Json& decks = docs.doc(QStringLiteral("decks"));
    Json& models = docs.doc(QStringLiteral("models"));
    Json& dconf = docs.doc(QStringLiteral("dconf"));

    // The deck list: the package's decks in order, then every ancestor level the package lacks.
    std::vector<PlannedDeck> list;
    QSet<QString> names;
    const Json* templateDeck = nullptr;
    for (const auto& [k, deck] : package.decks().items()) {
        if (isFilteredDeck(deck)) continue;
        if (!templateDeck) templateDeck = &deck;
        list.push_back({deck, deck["id"].get<qint64>(), 0, false});
        names.insert(QString::fromStdString(deck["name"].get<std::string>()));
    }
    const size_t packageDecks = list.size();
    for (size_t i = 0; i < packageDecks; ++i) {
        const QStringList parts = QString::fromStdString(list[i].entry["name"].get<std::string>()).split("::");
        for (int level = 1; level < parts.size(); ++level) {
            const QString ancestor = parts.mid(0, level).join(QStringLiteral("::"));
            if (names.contains(ancestor)) continue;
            Json entry = *templateDeck;
            entry["name"] = ancestor.toStdString();
            list.push_back({entry, 0, 0, false});
            names.insert(ancestor);
        }
    }

    QHash<QString, qint64> localByName;
    for (const auto& [k, deck] : decks.items())
        if (deck.is_object() && deck.contains("name") && deck["name"].is_string())
            localByName.insert(QString::fromStdString(deck["name"].get<std::string>()),
                               QString::fromStdString(k).toLongLong());

    for (PlannedDeck& d : list) {
        const QString name = QString::fromStdString(d.entry["name"].get<std::string>());
        if (d.packageId == 1) {
            d.localId = 1;
        } else if (localByName.contains(name)) {
            d.localId = localByName.value(name);
        } else {
            d.isNew = true;
            d.localId = d.packageId != 0 && !decks.contains(jsonKey(d.packageId)) ? d.packageId : ids.nextDeckId(decks);
            d.entry["id"] = d.localId;
            decks[jsonKey(d.localId)] = d.entry; // reserves the id; the group is set below
            localByName.insert(name, d.localId);
            ++report.decksAdded;
        }
        if (d.packageId != 0) deckMap.insert(d.packageId, d.localId);
    }

    // Options groups: a local group is never replaced; the package's group "1" goes under a new id
    // when new decks use it, and is dropped when only its deck 1 did.
    bool groupOneUsed = false;
    for (const PlannedDeck& d : list)
        if (d.isNew && d.entry.contains("conf") && integer(d.entry["conf"]) == 1) groupOneUsed = true;
    std::optional<qint64> groupOne;
    for (const auto& [k, group] : package.dconf().items()) {
        if (k == "1") {
            if (!groupOneUsed) continue;
            groupOne = ids.nextDconfId(dconf);
            Json copy = group;
            copy["id"] = *groupOne;
            dconf[jsonKey(*groupOne)] = copy;
        } else if (!dconf.contains(k)) {
            dconf[k] = group;
        }
    }
    for (PlannedDeck& d : list) {
        if (!d.isNew) continue;
        Json& entry = decks[jsonKey(d.localId)];
        if (groupOne && entry.contains("conf") && integer(entry["conf"]) == 1) entry["conf"] = *groupOne;
    }
    for (auto& [k, group] : dconf.items()) {
        if (!group.is_object()) continue;
        for (const char* section : {"new", "lapse"})
            if (group.contains(section) && group[section].is_object() && group[section].contains("delays") &&
                group[section]["delays"].is_array())
                group[section]["delays"] = PackageMergeService::wholeSteps(group[section]["delays"]);
    }

    // Note types: a local one is replaced only by a newer version with the same fields, and never when it
    // is a built-in; otherwise the package's notes use the local one when the fields agree, or a copy
    // under a fresh id when they differ.
    qint64 largest = 0;
    for (const auto& [k, model] : models.items())
        largest = std::max(largest, QString::fromStdString(k).toLongLong());
    for (const auto& [k, model] : package.models().items())
        largest = std::max(largest, QString::fromStdString(k).toLongLong());
    for (const auto& [k, model] : package.models().items()) {
        const qint64 id = QString::fromStdString(k).toLongLong();
        Json entry = model;
        if (entry.contains("did") && entry["did"].is_number_integer())
            entry["did"] = deckMap.value(entry["did"].get<qint64>(), 1);
        qint64 target = id;
        if (models.contains(k)) {
            const Json& local = models[k];
            const bool sameFields = fieldNames(local) == fieldNames(model);
            const bool newer = memberInteger(model, "mod") > memberInteger(local, "mod");
            if (sameFields && (!newer || FirstRows::isBuiltInModelId(id))) {
                modelMap.insert(id, id); // the local type stays as it is
                continue;
            }
            if (!sameFields) {
                target = ++largest;
                entry["id"] = target;
            }
        }
        models[jsonKey(target)] = entry;
        modelMap.insert(id, target);
    }
    for (const auto& [k, model] : models.items()) {
        if (!model.is_object()) continue;
        const auto templates = model.find("tmpls");
        shapes.insert(QString::fromStdString(k).toLongLong(),
                      {memberInteger(model, "type") == 1,
                       templates != model.end() && templates->is_array() ? qint64(templates->size()) : 0});
    }

    if (!options.pendingCover.isEmpty()) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            const QString name = QString::fromStdString(it->entry["name"].get<std::string>());
            if (it->packageId != 1 && !name.contains(QStringLiteral("::"))) {
                report.coverDeckId = it->localId;
                break;
            }
        }
    }
    return success();
}

QString PackageMergeService::Run::rewriteReferences(const QString& fields) const
{
    QString out = fields;
    for (auto it = renamed.cbegin(); it != renamed.cend(); ++it) {
        if (!out.contains(it.key())) continue;
        for (const char* quote : {"\"", "'"}) {
            const QString q = QLatin1String(quote);
            out.replace(QStringLiteral("src=") + q + it.key() + q, QStringLiteral("src=") + q + it.value() + q);
        }
        out.replace(QStringLiteral("[sound:") + it.key() + QLatin1Char(']'),
                    QStringLiteral("[sound:") + it.value() + QLatin1Char(']'));
    }
    return out;
}

// The local notes whose guid some package note carries: one pass over each side, whatever their size.
Expected<QHash<QString, LocalNote>> PackageMergeService::Run::localNotesByGuid()
{
    QSet<QString> wanted;
    {
        PackageRows notes = package.notes();
        while (notes.next()) {
            if (const QString guid = notes.text(NoteGuid); matchableGuid(guid)) wanted.insert(guid);
        }
        if (auto read = notes.status(); !read) return read.error();
    }
    QHash<QString, LocalNote> found;
    if (wanted.isEmpty()) return found;
    sqlite3* local = db.database();
    Statement scan;
    if (auto prepared = prepare(local, scan, "SELECT id, guid, mod, mid FROM notes"); !prepared)
        return prepared.error();
    int step;
    while ((step = sqlite3_step(scan.handle)) == SQLITE_ROW) {
        const QString guid = columnText(scan.handle, 1);
        // The first local note of a guid wins, as it would for the editor's own lookups.
        if (wanted.contains(guid) && !found.contains(guid))
            found.insert(guid, {sqlite3_column_int64(scan.handle, 0), sqlite3_column_int64(scan.handle, 2),
                                sqlite3_column_int64(scan.handle, 3)});
    }
    if (step != SQLITE_DONE) return sqliteError(local, "reading the notes");
    return found;
}

Expected<void> PackageMergeService::Run::copyNotes(IdAllocator& ids)
{
    sqlite3* local = db.database();
    Statement idTaken, insert, update;
    for (auto [statement, sql] :
         {std::pair{&idTaken, "SELECT 1 FROM notes WHERE id = ?1"},
          std::pair{&insert, "INSERT INTO notes (id, guid, mid, mod, usn, tags, flds, sfld, csum, flags, data) "
                             "VALUES (?1, ?2, ?3, ?4, -1, ?5, ?6, ?7, ?8, ?9, ?10)"},
          std::pair{&update, "UPDATE notes SET flds = ?1, sfld = ?2, mid = ?3, mod = ?4, csum = ?5, usn = -1 "
                             "WHERE id = ?6"}})
        if (auto prepared = prepare(local, *statement, sql); !prepared) return prepared;

    auto byGuid = localNotesByGuid();
    if (!byGuid) return byGuid.error();

    PackageRows rows = package.notes();
    const double total = std::max<qint64>(1, package.noteCount());
    qint64 counter = 0;
    while (rows.next()) {
        if (cancelled()) return Error{1, QStringLiteral("cancelled")};
        sqlite3_stmt* row = rows.statement();
        ++counter;
        if (const bool force = counter == 1 || counter == package.noteCount(); statusDue(force))
            status(translated("正在导入第%1个笔记").arg(counter), counter / total, force);

        const qint64 id = sqlite3_column_int64(row, NoteId);
        const QString guid = columnText(row, NoteGuid);
        const auto mid = modelMap.constFind(sqlite3_column_int64(row, NoteMid));
        // A note without an id or a guid names nothing a later import or another program could find.
        if (mid == modelMap.cend() || id == 0 || guid.isEmpty()) {
            ++report.skippedNotes;
            continue;
        }
        const qint64 mod = sqlite3_column_int64(row, NoteMod);
        const QString fields = rewriteReferences(columnText(row, NoteFlds));

        if (const auto match = matchableGuid(guid) ? byGuid->constFind(guid) : byGuid->cend();
            match != byGuid->cend()) {
            noteMap.insert(id, match->id);
            matchedNotes.insert(match->id);
            noteTypes.insert(match->id, match->mid);
            if (mod <= match->mod) continue;
            sqlite3_reset(update.handle);
            bindText(update.handle, 1, fields);
            sqlite3_bind_value(update.handle, 2, sqlite3_column_value(row, NoteSfld));
            sqlite3_bind_int64(update.handle, 3, *mid);
            sqlite3_bind_int64(update.handle, 4, mod);
            sqlite3_bind_value(update.handle, 5, sqlite3_column_value(row, NoteCsum));
            sqlite3_bind_int64(update.handle, 6, match->id);
            if (sqlite3_step(update.handle) != SQLITE_DONE) return sqliteError(local, "updating a note");
            (*byGuid)[guid].mod = mod;
            (*byGuid)[guid].mid = *mid;
            noteTypes.insert(match->id, *mid);
            ++report.notesUpdated;
            continue;
        }

        sqlite3_reset(idTaken.handle);
        sqlite3_bind_int64(idTaken.handle, 1, id);
        const int taken = sqlite3_step(idTaken.handle);
        if (taken != SQLITE_ROW && taken != SQLITE_DONE) return sqliteError(local, "reading a note");
        qint64 target = id;
        if (taken == SQLITE_ROW) {
            auto fresh = ids.nextNoteId();
            if (!fresh) return fresh.error();
            target = *fresh;
        }
        sqlite3_reset(idTaken.handle);
        sqlite3_reset(insert.handle);
        sqlite3_bind_int64(insert.handle, 1, target);
        bindText(insert.handle, 2, guid);
        sqlite3_bind_int64(insert.handle, 3, *mid);
        sqlite3_bind_int64(insert.handle, 4, mod);
        bindText(insert.handle, 5, PackageMergeService::tagsFromPackage(columnText(row, NoteTags)));
        bindText(insert.handle, 6, fields);
        sqlite3_bind_value(insert.handle, 7, sqlite3_column_value(row, NoteSfld));
        sqlite3_bind_value(insert.handle, 8, sqlite3_column_value(row, NoteCsum));
        sqlite3_bind_value(insert.handle, 9, sqlite3_column_value(row, NoteFlags));
        bindText(insert.handle, 10, columnText(row, NoteData));
        if (sqlite3_step(insert.handle) != SQLITE_DONE) return sqliteError(local, "writing a note");
        noteMap.insert(id, target);
        noteTypes.insert(target, *mid);
        // A second package note of the same guid finds this one.
        if (matchableGuid(guid)) byGuid->insert(guid, {target, mod, *mid});
        ++report.notesAdded;
    }
    return rows.status();
}

Expected<void> PackageMergeService::Run::copyCards(IdAllocator& ids)
{
    sqlite3* local = db.database();
    Statement findCard, findSibling, insert;
    for (auto [statement, sql] :
         {std::pair{&findCard, "SELECT nid FROM cards WHERE id = ?1"},
          std::pair{&findSibling, "SELECT 1 FROM cards WHERE nid = ?1 AND ord = ?2"},
          std::pair{&insert, "INSERT INTO cards (id, nid, did, ord, mod, usn, type, queue, due, ivl, factor, reps, "
                             "lapses, left, odue, odid, flags, data) VALUES (?1, ?2, ?3, ?4, ?5, -1, ?6, ?7, ?8, ?9, "
                             "?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)"}})
        if (auto prepared = prepare(local, *statement, sql); !prepared) return prepared;

    const auto step = [&](Statement& statement, std::initializer_list<qint64> values) -> Expected<bool> {
        sqlite3_reset(statement.handle);
        int index = 0;
        for (qint64 value : values)
            sqlite3_bind_int64(statement.handle, ++index, value);
        const int found = sqlite3_step(statement.handle);
        if (found != SQLITE_ROW && found != SQLITE_DONE) return sqliteError(local, "reading the collection");
        return found == SQLITE_ROW;
    };

    PackageRows rows = package.cards();
    const double total = std::max<qint64>(1, package.cardCount());
    qint64 counter = 0;
    while (rows.next()) {
        if (cancelled()) return Error{1, QStringLiteral("cancelled")};
        sqlite3_stmt* row = rows.statement();
        ++counter;
        if (const bool force = counter == 1 || counter == package.cardCount(); statusDue(force))
            status(translated("正在导入第%1个卡片").arg(counter), counter / total, force);

        // A card goes only onto a note of this package (skipped notes take their cards with them, and a
        // local note the package lacks is never given cards), and only for an ordinal its type can show.
        const qint64 packageNid = sqlite3_column_int64(row, CardNid);
        const auto mapped = noteMap.constFind(packageNid);
        const qint64 ord = sqlite3_column_int64(row, CardOrd);
        if (mapped == noteMap.cend() || !shapes.value(noteTypes.value(*mapped)).shows(ord)) {
            ++report.skippedCards;
            continue;
        }
        const qint64 nid = *mapped;
        const bool newNote = nid != packageNid;

        // A note found by its guid keeps the cards it has: one per template, with their scheduling.
        if (matchedNotes.contains(nid)) {
            auto sibling = step(findSibling, {nid, ord});
            if (!sibling) return sibling.error();
            if (*sibling) {
                ++report.cardsKept;
                continue;
            }
        }

        qint64 id = sqlite3_column_int64(row, CardId);
        sqlite3_reset(findCard.handle);
        sqlite3_bind_int64(findCard.handle, 1, id);
        const int found = sqlite3_step(findCard.handle);
        if (found != SQLITE_ROW && found != SQLITE_DONE) return sqliteError(local, "reading a card");
        if (found == SQLITE_ROW) {
            if (sqlite3_column_int64(findCard.handle, 0) == nid) {
                ++report.cardsKept;
                continue;
            }
            auto fresh = newNote ? ids.nextCardIdForNote(nid) : ids.nextCardId();
            if (!fresh) return fresh.error();
            id = *fresh;
        }
        sqlite3_reset(findCard.handle);

        const int type = sqlite3_column_int(row, CardType);
        const int queue = sqlite3_column_int(row, CardQueue);
        const bool review = type == 2 || queue == 2 || queue == 3;
        const qint64 shift = localToday - packageToday;
        // A card in a filtered deck comes home, with the due it had before it was pulled in.
        const qint64 odid = sqlite3_column_int64(row, CardOdid);
        const qint64 did = odid != 0 ? odid : sqlite3_column_int64(row, CardDid);
        qint64 due = odid != 0 ? sqlite3_column_int64(row, CardOdue) : sqlite3_column_int64(row, CardDue);
        if (review) due = shiftedDay(due, shift, id);

        sqlite3_stmt* out = insert.handle;
        sqlite3_reset(out);
        sqlite3_bind_int64(out, 1, id);
        sqlite3_bind_int64(out, 2, nid);
        sqlite3_bind_int64(out, 3, deckMap.value(did, 1));
        sqlite3_bind_value(out, 4, sqlite3_column_value(row, CardOrd));
        sqlite3_bind_value(out, 5, sqlite3_column_value(row, CardMod));
        sqlite3_bind_int(out, 6, type);
        sqlite3_bind_int(out, 7, queue);
        sqlite3_bind_int64(out, 8, due);
        for (int column = CardIvl; column <= CardLeft; ++column)
            sqlite3_bind_value(out, column, sqlite3_column_value(row, column));
        sqlite3_bind_int64(out, 14, 0);
        sqlite3_bind_int64(out, 15, 0);
        sqlite3_bind_value(out, 16, sqlite3_column_value(row, CardFlags));
        bindText(out, 17, columnText(row, CardData));
        if (sqlite3_step(out) != SQLITE_DONE) return sqliteError(local, "writing a card");
        ++report.cardsAdded;
    }
    return rows.status();
}

Expected<void> PackageMergeService::Run::copyMedia()
{
    status(translated(kMediaStart.toUtf8().constData()), 0.0, true);
    const double total = std::max<size_t>(1, media.size());
    int counter = 0;
    for (const PlannedMedia& file : media) {
        if (cancelled()) return Error{1, QStringLiteral("cancelled")};
        ++counter;
        if (const bool force = counter == 1 || counter == int(media.size()); statusDue(force))
            status(translated("正在处理第 %1 个媒体文件").arg(counter), counter / total, force);
        if (file.reuse) {
            ++report.mediaReused;
            continue;
        }
        if (!journal) {
            journal = std::make_unique<ImportJournal>(ImportJournal::pathFor(options.userFilesFolder));
            if (auto begun = journal->begin(); !begun) return begun;
        }
        if (auto listed = journal->add(file.name, QFileInfo(file.source).size()); !listed) return listed;
        auto copied = MediaFiles::copyNew(file.source, options.userFilesFolder, file.name);
        if (!copied) {
            qCWarning(lcApp).noquote() << "package media not copied:" << copied.error().message;
            ++report.mediaFailed;
            continue;
        }
        placedFiles.append(QDir(options.userFilesFolder).filePath(file.name));
        ++report.mediaCopied;
        if (options.placedProbe && !options.placedProbe(report.mediaCopied))
            return Error{kAbandoned, QStringLiteral("abandoned")};
    }
    report.mediaRenamed = int(renamed.size());
    return success();
}

void PackageMergeService::Run::removePlaced()
{
    for (const QString& path : placedFiles)
        QFile::remove(path);
    placedFiles.clear();
    if (journal) journal->clear();
}
