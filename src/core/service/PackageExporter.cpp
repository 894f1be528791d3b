/*
 * Writes one deck with its sub-decks, cards, notes, note types, options groups and media into a
 * single .apkg. exportDeck() drives a Run through fixed stages: an empty package database is made,
 * attached to the reading connection, filled by SQL from the collection, and detached; then the
 * media files are copied under numbers, the map from number to name is written, and all of it is
 * zipped. Later stages read what earlier ones left in the Run and in the attached database, so the
 * order matters. All intermediate files lie in one working folder per deck, which a failure
 * removes.
 */
#include "PackageExporter.h"

#include "common/Json.h"
#include "common/Log.h"
#include "common/QVConst.h"
#include "common/Translate.h"
#include "common/ZipUtil.h"
#include "service/CardHomeQueue.h"
#include "service/DbService.h"
#include "service/FileService.h"
#include "service/MediaFiles.h"
#include "service/import/PackageReader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <limits>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

// Also serves as a mark: exportDeck() looks for it at the start of a message to see whether an
// error is already worded for the user.
const QString PackageExporter::kFailedPrefix = QStringLiteral("导出失败：");

namespace {

const QString kPackageDb = QStringLiteral("collection.anki2");
const QString kMediaMap = QStringLiteral("media");
// Rows are copied in at most this many statements per table, so every percentage can be told.
constexpr qint64 kCopySteps = 30;
// Notes read at a time when their fields are searched for media names, so that the texts of a
// large deck are not all held in memory at once.
constexpr qint64 kFieldPage = 500;
// Enough for every file system's name limit with ".apkg" and a multi-byte name.
constexpr int kMaxBaseNameBytes = 200;

Error exportError(const QString& cause)
{
    return Error{1, PackageExporter::kFailedPrefix + cause};
}

Error exportError(const Error& cause)
{
    qCWarning(lcApp).noquote() << "export failed:" << cause.message;
    return exportError(cause.message);
}

// Joins ids into the inside of an SQL IN list, 1 and 2 becoming "1,2". They are integers, so they
// can stand in the statement's text without quoting.
QString idList(const QList<qint64>& ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (qint64 id : ids)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(','));
}

Expected<Json> objectColumn(const Row& row, const char* column)
{
    Json parsed = parseJson(row.value(QString::fromLatin1(column)).toString().toUtf8());
    if (!parsed.is_object()) return Error{1, QStringLiteral("col.%1 is not a JSON object").arg(column)};
    return parsed;
}

// Names of media files found in texts where they stand as a name: after the start, a quote, "=", ":",
// "(" or white space, and before the end, a quote, ">", "]", ")", ",", ";" or white space; with their
// case. "ba.jpg" therefore names b.jpg's neighbour a.jpg nowhere.
class MediaReferences
{
public:
    // The index holds views into the strings of `m_names`, not copies, so that list must not
    // change after construction. `m_names` is declared before `m_found`, whose size depends on it.
    // The set leaves each length once and in ascending order, which scan() relies on.
    explicit MediaReferences(QStringList names) : m_names(std::move(names)), m_found(m_names.size(), false)
    {
        std::set<int> lengths;
        for (int i = 0; i < m_names.size(); ++i) {
            const QString& name = m_names.at(i);
            m_index.emplace(view(name), i);
            lengths.insert(int(name.size()));
        }
        m_lengths.assign(lengths.begin(), lengths.end());
    }

    bool empty() const { return m_names.isEmpty(); }
    bool found(const QString& name) const
    {
        const auto at = m_index.find(view(name));
        return at != m_index.end() && m_found[at->second];
    }

    // Tries, at each place where a name may start, one lookup per distinct name length, so the
    // cost grows with the number of lengths and not of names. In `<img src="a.jpg">` the quote
    // before position 10 opens, length 5 ends at position 15 on the closing quote, and "a.jpg" is
    // looked up. Hits add up over calls.
    void scan(QStringView text)
    {
        if (m_names.isEmpty()) return;
        const qsizetype n = text.size();
        for (qsizetype start = 0; start < n; ++start) {
            if (start > 0 && !opens(text[start - 1])) continue;
            for (int length : m_lengths) {
                const qsizetype end = start + length;
                // The lengths ascend, so once one runs past the end of the text the longer ones do
                // too.
                if (end > n) break;
                if (end < n && !closes(text[end])) continue;
                const auto hit = m_index.find(view(text.mid(start, length)));
                if (hit != m_index.end()) m_found[hit->second] = true;
            }
        }
    }

private:
    // Views the UTF-16 units in place for the hash lookup; the result is valid only as long as the
    // text it was made from.
    static std::u16string_view view(QStringView text)
    {
        return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()));
    }
    static bool quote(QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\''); }
    static bool opens(QChar c)
    {
        return c.isSpace() || quote(c) || c == QLatin1Char('=') || c == QLatin1Char(':') || c == QLatin1Char('(');
    }
    static bool closes(QChar c)
    {
        return c.isSpace() || quote(c) || c == QLatin1Char('>') || c == QLatin1Char(']') || c == QLatin1Char(')') ||
               c == QLatin1Char(',') || c == QLatin1Char(';');
    }

    QStringList m_names;
    std::vector<bool> m_found;
    std::unordered_map<std::u16string_view, int> m_index;
    std::vector<int> m_lengths;
};

// The texts of a note type that can name a file: its style and its card templates.
void scanNoteType(const Json& model, MediaReferences& references)
{
    // Values that are not strings are passed over, so a malformed note type costs its own
    // references and not the export.
    const auto scanString = [&references](const Json& value) {
        if (value.is_string()) references.scan(QString::fromStdString(value.get<std::string>()));
    };
    if (!model.is_object()) return;
    if (auto css = model.find("css"); css != model.end()) scanString(*css);
    const auto templates = model.find("tmpls");
    if (templates == model.end() || !templates->is_array()) return;
    for (const Json& entry : *templates) {
        if (!entry.is_object()) continue;
        for (const char* key : {"qfmt", "afmt", "bqfmt", "bafmt"})
            if (auto text = entry.find(key); text != entry.end()) scanString(*text);
    }
}

// The package database attached to the reading connection, with the read transaction that keeps every
// read on one snapshot; both are undone however the export leaves.
class AttachedPackage
{
public:
    static constexpr const char* kName = "export_package";

    explicit AttachedPackage(DbService& db) : m_db(db) {}
    // The transaction must end first, since SQLite does not detach a database that a transaction
    // is still using. After a successful commit() only the detach is left to do.
    ~AttachedPackage()
    {
        if (m_inTransaction) (void)m_db.execute(QStringLiteral("ROLLBACK"));
        if (m_attached) (void)m_db.execute(QStringLiteral("DETACH DATABASE export_package"));
    }

    Expected<void> attach(const QString& path)
    {
        // SQLite cannot begin a transaction within another, and the destructor's ROLLBACK would
        // otherwise end one that belongs to someone else.
        if (m_db.inTransaction()) return Error{1, QStringLiteral("the connection is inside a transaction")};
        auto attached = m_db.rawQuery(QStringLiteral("ATTACH DATABASE ?1 AS export_package"), {path});
        if (!attached) return attached.error();
        // Set before BEGIN, so that the destructor detaches the file even if BEGIN fails.
        m_attached = true;
        // Deferred: the collection is only read, so the UI's writers are never held up.
        auto begun = m_db.execute(QStringLiteral("BEGIN"));
        if (!begun) return begun;
        m_inTransaction = true;
        return success();
    }

    Expected<void> commit()
    {
        auto committed = m_db.execute(QStringLiteral("COMMIT"));
        if (!committed) return committed;
        // Cleared only on success: after a failed COMMIT the destructor still rolls back.
        m_inTransaction = false;
        return success();
    }

private:
    DbService& m_db;
    bool m_attached = false;
    bool m_inTransaction = false;
};

} // namespace

using MediaCopies = QList<std::pair<QString, QString>>;

// The state of one export, passed from stage to stage. readSubtree() sets `deckName`, `subtree`
// and the first `packageDecks`; writeDocuments() prunes and completes them and fills `usedModels`,
// which referencedMedia() needs. The connection and the options are held by reference and must
// outlive the run.
struct PackageExporter::Run
{
    Run(DbService& connection, const Options& runOptions, qint64 id, QString workFolder)
        : db(connection), options(runOptions), deckId(id), folder(std::move(workFolder))
    {
    }

    DbService& db;
    const Options& options;
    qint64 deckId;
    QString folder;
    Result result;
    QString deckName;
    QList<qint64> subtree;
    // Decks outside the subtree that its cards lent to a filtered deck return to.
    QList<qint64> homeDecks;
    Json packageDecks, packageModels, packageDconf, packageConf;
    std::vector<std::string> usedModels;
    QElapsedTimer sinceStatus;
    QString lastStatus;

    // Reports a percentage unless it would repeat the last text or come too soon after it. `force`
    // lifts the time limit only, so the end of a stage is told even right after another report,
    // but the same text is not sent twice in a row.
    void status(int percent, bool force)
    {
        const QString text = translated("导出中：%1%").arg(percent);
        if (text == lastStatus || !options.onStatus) return;
        if (!force && sinceStatus.isValid() && sinceStatus.elapsed() < options.statusIntervalMs) return;
        sinceStatus.start();
        lastStatus = text;
        options.onStatus(text);
    }

    Expected<void> makePackageDatabase();
    Expected<void> readSubtree(const Row& colRow);
    // `written` replaces a column's copied value by an expression over the source row `s`.
    Expected<qint64> copyRows(const char* table, const QStringList& columns, const QString& selection, int from,
                              const QHash<QString, QString>& written = {});
    Expected<void> dropEmptySubDecks();
    Expected<void> addHomeDecks(const Json& decks);
    Expected<void> writeDocuments(const Row& colRow);
    Expected<QStringList> referencedMedia(QList<QFileInfo>& entries);
    // (numbered entry, file name) of each copied file.
    Expected<MediaCopies> copyMedia(const QList<QFileInfo>& entries, const QStringList& referenced);
    Expected<void> writeMediaMap(const MediaCopies& copies);
};

PackageExporter::PackageExporter(DbService& connection, Options options)
    : m_db(connection), m_options(std::move(options))
{
    // If the folder cannot be found the option stays empty, and referencedMedia() then reports no
    // media: the deck is exported without files instead of failing.
    if (m_options.userFilesFolder.isEmpty())
        if (auto folder = FileService::getUserFilePath()) m_options.userFilesFolder = *folder;
    if (!m_options.clock) m_options.clock = &Clock::system();
}

// Makes a file name from the deck's name. "Lang::Verbs?" becomes "Lang-Verbs_". The "::" is
// replaced before the single characters, since otherwise both colons would turn into underscores.
QString PackageExporter::packageBaseName(const QString& deckName, qint64 deckId)
{
    QString name = deckName;
    name.replace(QStringLiteral("::"), QStringLiteral("-"));
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("<>:\"/\\|?*").contains(c))
            c = QLatin1Char('_');
    }
    // Measured in UTF-8 bytes but shortened by characters: 70 Chinese characters of three bytes
    // each are 210 bytes, and four are cut to reach 198.
    while (name.toUtf8().size() > kMaxBaseNameBytes)
        name.chop(1);
    // Comes after the cut, which can itself leave a dot or a space at the end.
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    // A name of nothing but dots and spaces is empty by now; the deck's id then gives a usable
    // one.
    if (name.isEmpty() || !MediaFiles::isPlainName(name + QStringLiteral(".apkg")))
        return QStringLiteral("deck-%1").arg(deckId);
    return name;
}

// Gives each deck a folder of its own below the root, named by its id, and hands it out empty. Two
// exports of the same deck under one root would therefore clear each other's files.
Expected<QString> PackageExporter::workingFolder(const QString& workRoot, qint64 deckId)
{
    QString root = workRoot;
    if (root.isEmpty()) {
        auto standard = defaultWorkRoot();
        if (!standard) return standard.error();
        root = *standard;
    }
    const QString folder = QDir(root).filePath(QString::number(deckId));
    // Whatever an earlier export left (rows, numbered files, a package) must not reach this one.
    QDir dir(folder);
    if (dir.exists() && !dir.removeRecursively()) return Error{1, QStringLiteral("cannot empty %1").arg(folder)};
    if (!QDir().mkpath(folder)) return Error{1, QStringLiteral("cannot create %1").arg(folder)};
    return folder;
}

Expected<QString> PackageExporter::defaultWorkRoot()
{
    auto temp = FileService::getTempPath();
    if (!temp) return temp.error();
    return QDir(*temp).filePath(QStringLiteral("Morvane/export"));
}

// Clears the default root only, not one given in the options. It must not run while an export is
// working there, since it deletes whatever it finds.
void PackageExporter::sweepWorkingFolders()
{
    auto root = defaultWorkRoot();
    if (!root || !QFileInfo(*root).isDir()) return;
    // A finished export removes its own folder; whatever is here was left by a run that was killed.
    if (FileService::removeEntries(*root) == 0) QDir().rmdir(*root);
}

void PackageExporter::removeWorkingFolder(const QString& folder)
{
    // The test for an empty path matters: QDir("") is the current directory, which would be
    // removed with all its contents.
    if (!folder.isEmpty() && !QDir(folder).removeRecursively())
        qCWarning(lcApp).noquote() << "export folder not removed:" << folder;
}

// The whole export in order. The percentages are shared out as 10 to 40 for notes, 40 to 70 for
// cards and 70 to 100 for media. On success the working folder stays, since the package lies in
// it, and its path is returned in the result.
Expected<PackageExporter::Result> PackageExporter::exportDeck(qint64 deckId)
{
    auto folder = workingFolder(m_options.workRoot, deckId);
    if (!folder) return exportError(folder.error());
    Run run(m_db, m_options, deckId, *folder);
    run.result.folder = *folder;
    // The common way out after the folder exists: it removes the folder and puts the prefix on the
    // message unless the message already has it, as the one from readSubtree() for a missing deck
    // does.
    const auto fail = [&run](const Error& error) -> Expected<Result> {
        removeWorkingFolder(run.folder);
        return error.message.startsWith(kFailedPrefix) ? error : exportError(error);
    };

    run.status(10, true);
    if (auto made = run.makePackageDatabase(); !made) return fail(made.error());

    QList<QFileInfo> entries;
    QStringList referenced;
    {
        // The block ends the attachment before the files are zipped, so the archive is made from a
        // committed and detached database.
        AttachedPackage attached(m_db);
        if (auto opened = attached.attach(QDir(run.folder).filePath(kPackageDb)); !opened) return fail(opened.error());
        // The first read after the deferred BEGIN, which is where SQLite fixes the snapshot: the
        // documents taken here and the rows copied later show the same state of the collection.
        auto colRow = m_db.rawQuery(QStringLiteral("SELECT crt, decks, models, dconf FROM main.col LIMIT 1"));
        if (!colRow) return fail(colRow.error());
        if (colRow->isEmpty()) return fail(Error{1, QStringLiteral("the collection has no col row")});
        if (auto read = run.readSubtree(colRow->first()); !read) return fail(read.error());

        // A card lent to a filtered deck is still its home deck's: it goes with it, written back home, so
        // that no reader meets the filtered deck, which the package lacks. A filtered deck exported itself
        // keeps what it holds, as it holds it, and takes along the decks its cards return to.
        const QString ids = idList(run.subtree);
        // With deck 5 exported, a card with did 9 and odid 5 is taken through its home deck, and
        // one with did 5 and odid 0 through its own. With filtered deck 9 exported, the first card
        // is taken by the second condition, though its home 5 is not in the list.
        const QString taken = QStringLiteral("((CASE WHEN odid != 0 THEN odid ELSE did END) IN (%1) OR did = %2)")
                                  .arg(ids)
                                  .arg(run.deckId);
        // Notes are chosen through the same condition as the cards, so each copied card that has a
        // note in the collection finds it in the package.
        auto notes = run.copyRows("notes", PackageColumns::kNotes,
                                  QStringLiteral("id IN (SELECT nid FROM main.cards WHERE %1)").arg(taken), 10);
        if (!notes) return fail(notes.error());
        run.result.noteCount = *notes;
        // True for a lent card whose home deck is among the exported ones. A card whose home lies
        // outside keeps its place in the filtered deck, and addHomeDecks() sees to its home.
        const QString lentHome = QStringLiteral("s.odid != 0 AND s.odid IN (%1)").arg(ids);
        // Each expression reads the source row, so the columns do not affect one another. A card
        // with did 9, odid 5, due -100 and odue 120 is written with did 5, due 120, and odid and
        // odue 0. The queue is worked out from the old values as well, because the filtered deck
        // may have changed it.
        const QHash<QString, QString> sentHome{
            {QStringLiteral("did"), QStringLiteral("CASE WHEN %1 THEN s.odid ELSE s.did END").arg(lentHome)},
            {QStringLiteral("due"), QStringLiteral("CASE WHEN %1 THEN s.odue ELSE s.due END").arg(lentHome)},
            {QStringLiteral("queue"),
             QStringLiteral("CASE WHEN %1 THEN %2 ELSE s.queue END")
                 .arg(lentHome, CardHomeQueue::queueAtHomeSql(QStringLiteral("s.type"), QStringLiteral("s.queue"),
                                                              QStringLiteral("s.odue")))},
            {QStringLiteral("odue"), QStringLiteral("CASE WHEN %1 THEN 0 ELSE s.odue END").arg(lentHome)},
            {QStringLiteral("odid"), QStringLiteral("CASE WHEN %1 THEN 0 ELSE s.odid END").arg(lentHome)}};
        auto cards = run.copyRows("cards", PackageColumns::kCards, taken, 40, sentHome);
        if (!cards) return fail(cards.error());
        run.result.cardCount = *cards;

        // Needs both copies finished: it reads the package's own cards and notes to decide which
        // decks and note types go along.
        if (auto written = run.writeDocuments(colRow->first()); !written) return fail(written.error());
        auto media = run.referencedMedia(entries);
        if (!media) return fail(media.error());
        referenced = *media;
        if (auto committed = attached.commit(); !committed) return fail(committed.error());
    }

    auto copies = run.copyMedia(entries, referenced);
    if (!copies) return fail(copies.error());
    if (auto written = run.writeMediaMap(*copies); !written) return fail(written.error());

    // The database, the map and the numbered files are what the archive holds; the real file names
    // occur only in the map.
    QStringList files{QDir(run.folder).filePath(kPackageDb), QDir(run.folder).filePath(kMediaMap)};
    for (const auto& copy : *copies)
        files.append(QDir(run.folder).filePath(copy.first));
    const QString packagePath =
        QDir(run.folder).filePath(packageBaseName(run.deckName, deckId) + QStringLiteral(".apkg"));
    auto zipped = ZipUtil::createZipArchive(files, packagePath);
    if (!zipped) return fail(zipped.error());
    run.result.packagePath = packagePath;
    // Counted from the lists as writeDocuments() left them: without the empty sub-decks, and with
    // the home decks that were added.
    run.result.deckCount = int(run.subtree.size() + run.homeDecks.size());
    run.result.mediaCount = int(copies->size());
    qCInfo(lcApp).noquote() << "exported deck" << deckId << "with" << run.result.noteCount << "notes,"
                            << run.result.cardCount << "cards," << run.result.mediaCount << "media files";
    return run.result;
}

// Creates the package's database on a connection of its own, empties it and takes its default
// options and configuration as a base for the documents. It must run before the file is attached,
// and it leaves `packageDecks` and `packageModels` as empty objects for the later stages to fill.
Expected<void> PackageExporter::Run::makePackageDatabase()
{
    auto package = db.creatNwDb(QDir(folder).filePath(kPackageDb));
    if (!package) return package.error();
    DbService& out = **package;
    // A new collection starts with guide notes; a published deck must not hand them to every downloader.
    // Other programs' readers expect the legacy layout's `graves` table, which our own schema lacks.
    for (const char* sql : {"DELETE FROM cards", "DELETE FROM notes",
                            "CREATE TABLE IF NOT EXISTS graves (usn integer not null, oid integer not null, "
                            "type integer not null)"})
        if (auto ran = out.execute(QString::fromLatin1(sql)); !ran) return ran;
    auto own = out.rawQuery(QStringLiteral("SELECT dconf, conf FROM col WHERE id = 1"));
    if (!own) return own.error();
    if (own->isEmpty()) return Error{1, QStringLiteral("the new package has no col row")};
    auto dconf = objectColumn(own->first(), "dconf");
    auto conf = objectColumn(own->first(), "conf");
    if (!dconf) return dconf.error();
    if (!conf) return conf.error();
    // Only what the deck uses: none of the new collection's own note types or its empty "Default". Its
    // options group "1" stays, for exported decks whose own group is missing.
    packageDecks = Json::object();
    packageModels = Json::object();
    packageDconf = std::move(*dconf);
    packageConf = std::move(*conf);
    // A self-contained file: no write-ahead log beside it once it is closed.
    auto mode = out.rawQuery(QStringLiteral("PRAGMA journal_mode = DELETE"));
    if (!mode) return mode.error();
    return success();
}

// Finds the deck's name by its id and then collects every deck with that name or with that name
// and "::" in front. The deck itself matches too, so `subtree` is never empty on success.
Expected<void> PackageExporter::Run::readSubtree(const Row& colRow)
{
    auto decks = objectColumn(colRow, "decks");
    if (!decks) return decks.error();
    const auto own = decks->find(std::to_string(deckId));
    // The message is already worded for the user and carries the prefix, so exportDeck() passes it
    // on as it is.
    if (own == decks->end() || !own->is_object() || !own->contains("name") || !(*own)["name"].is_string())
        return exportError(translated("记忆库不存在"));
    deckName = QString::fromStdString((*own)["name"].get<std::string>());
    // The deck and its descendants; "Language" is not below "Lang".
    const QString prefix = deckName + QStringLiteral("::");
    for (const auto& [key, entry] : decks->items()) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
        const QString name = QString::fromStdString(entry["name"].get<std::string>());
        bool isId = false;
        // A key that is not a number cannot be the `did` of a card, so such an entry is left out.
        const qint64 id = QString::fromStdString(key).toLongLong(&isId);
        if (!isId || (name != deckName && !name.startsWith(prefix))) continue;
        subtree.append(id);
        packageDecks[key] = entry;
    }
    return success();
}

// Decides by the cards already in the package, so it must follow their copying. Dropped decks
// leave both `subtree` and `packageDecks`, which keeps the two in step for the code after it.
Expected<void> PackageExporter::Run::dropEmptySubDecks()
{
    // A sub-deck with no card below it would only stand empty on every downloader's list; the deck itself
    // always goes, empty or not.
    auto used = db.rawQuery(QStringLiteral("SELECT DISTINCT did FROM export_package.cards"));
    if (!used) return used.error();
    QStringList filled;
    for (const Row& row : *used) {
        // The deck of a copied card is in the subtree: either it was there, or the copy sent the
        // card home to one of its decks, or it is the exported filtered deck itself. The lookup
        // therefore finds an entry and adds none.
        const Json& deck = packageDecks[std::to_string(row.value(QStringLiteral("did")).toLongLong())];
        if (deck.is_object() && deck.value("name", Json()).is_string())
            filled.append(QString::fromStdString(deck["name"].get<std::string>()));
    }
    QList<qint64> kept;
    for (qint64 id : std::as_const(subtree)) {
        const std::string key = std::to_string(id);
        const QString name = QString::fromStdString(packageDecks[key].value("name", std::string()));
        const QString below = name + QStringLiteral("::");
        // A deck counts as filled through its descendants too. With cards only in "A::B::C",
        // "A::B" and "A::B::C" stay and "A::D" goes, so no kept deck below the exported one loses
        // a parent that was there.
        const bool hasCards = std::any_of(filled.cbegin(), filled.cend(), [&](const QString& other) {
            return other == name || other.startsWith(below);
        });
        if (id == deckId || hasCards)
            kept.append(id);
        else
            packageDecks.erase(key);
    }
    subtree = kept;
    return success();
}

// Adds the decks that cards still lent in the package return to. Cards with a home inside the
// subtree were written back with odid 0, so what remains are homes outside it. Homes that the
// collection no longer has, or that have no name, are passed over.
Expected<void> PackageExporter::Run::addHomeDecks(const Json& decks)
{
    // Without its home deck a reader that sends the card home has nowhere to put it but its default deck.
    auto homes = db.rawQuery(QStringLiteral("SELECT DISTINCT odid FROM export_package.cards WHERE odid != 0"));
    if (!homes) return homes.error();
    for (const Row& row : *homes) {
        const qint64 id = row.value(QStringLiteral("odid")).toLongLong();
        const std::string key = std::to_string(id);
        const auto home = decks.find(key);
        if (packageDecks.contains(key) || home == decks.end() || !home->is_object() ||
            !home->value("name", Json()).is_string())
            continue;
        // A non-zero "dyn" marks a filtered deck, which cannot be a card's home.
        if (const auto dyn = home->find("dyn"); dyn != home->end() && dyn->is_number_integer() && *dyn != 0) continue;
        packageDecks[key] = *home;
        homeDecks.append(id);
    }
    return success();
}

// Copies the rows of one table that `selection` picks and returns their number, reporting from
// `from` up to `from` + 30. It runs inside the attached package's transaction; the list of ids is
// a temporary table, so the collection itself is not written to.
Expected<qint64> PackageExporter::Run::copyRows(const char* table, const QStringList& columns, const QString& selection,
                                                int from, const QHash<QString, QString>& written)
{
    // The ids are listed once, numbered in id order; each slice then reads its rows by primary key, so
    // progress can be told without a statement per row or a scan per slice.
    const QString list = QStringLiteral("temp.export_%1_ids").arg(QLatin1String(table));
    const QString source = QStringLiteral("main.%1").arg(QLatin1String(table));
    // A list left on this connection would make CREATE TABLE fail, hence the DROP first. Inserting
    // in id order into the empty table numbers the rows from 1 without gaps, which the slices
    // below count on.
    for (const QString& sql :
         {QStringLiteral("DROP TABLE IF EXISTS %1").arg(list),
          QStringLiteral("CREATE TABLE %1 (n INTEGER PRIMARY KEY, id INTEGER NOT NULL)").arg(list),
          QStringLiteral("INSERT INTO %1 (id) SELECT id FROM %2 WHERE %3 ORDER BY id").arg(list, source, selection)})
        if (auto ran = db.execute(sql); !ran) return ran.error();
    auto total = db.rawQuery(QStringLiteral("SELECT count(*) AS n FROM %1").arg(list));
    if (!total) return total.error();
    const qint64 count = total->first().value(QStringLiteral("n")).toLongLong();
    // Rounds up, so that at most kCopySteps slices come out: 1000 rows give 1029 / 30 = 34 per
    // slice and 30 slices, 10 rows give one per slice. For no rows the lower bound of 1 keeps the
    // step valid and the loop does not run.
    const qint64 step = std::max<qint64>(1, (count + kCopySteps - 1) / kCopySteps);
    QStringList read;
    // Built in the order of `columns`, because INSERT ... SELECT matches the values to the columns
    // by position.
    for (const QString& column : columns)
        read.append(written.value(column, QStringLiteral("s.") + column));
    const QString insert = QStringLiteral("INSERT INTO export_package.%1 (%2) SELECT %3 FROM %4 AS l JOIN %5 AS s ON "
                                          "s.id = l.id WHERE l.n BETWEEN ?1 AND ?2 ORDER BY l.n")
                               .arg(QLatin1String(table), columns.join(QStringLiteral(", ")),
                                    read.join(QStringLiteral(", ")), list, source);
    for (qint64 first = 1; first <= count; first += step) {
        const qint64 last = std::min(count, first + step - 1);
        if (auto inserted = db.rawQuery(insert, {first, last}); !inserted) return inserted.error();
        // For 1000 notes starting at 10, the first slice ends at row 34 and reports 10 + 1020 /
        // 1000 = 11; the last reports 40 and is forced through the time limit.
        status(from + int(30 * last / count), last == count);
    }
    if (auto dropped = db.execute(QStringLiteral("DROP TABLE %1").arg(list)); !dropped) return dropped.error();
    return count;
}

// Completes the package's col row from the collection's documents. The decks are settled first,
// since the options groups follow from them; note types come from the notes already copied.
Expected<void> PackageExporter::Run::writeDocuments(const Row& colRow)
{
    auto decks = objectColumn(colRow, "decks");
    auto models = objectColumn(colRow, "models");
    auto dconf = objectColumn(colRow, "dconf");
    if (!decks) return decks.error();
    if (!models) return models.error();
    if (!dconf) return dconf.error();

    if (auto pruned = dropEmptySubDecks(); !pruned) return pruned;
    if (auto homes = addHomeDecks(*decks); !homes) return homes;
    // Every exported deck's options group goes with it; a deck whose group is gone uses the package's "1".
    for (qint64 id : subtree + homeDecks) {
        Json& deck = packageDecks[std::to_string(id)];
        const auto conf = deck.find("conf");
        // Left empty when the deck names no group by an integer. Together with a group missing
        // from the collection, that leads to the last branch, which points the deck at group 1.
        const std::string key =
            conf != deck.end() && conf->is_number_integer() ? std::to_string(conf->get<qint64>()) : std::string();
        const auto group = key.empty() ? dconf->end() : dconf->find(key);
        if (group != dconf->end() && group->is_object())
            packageDconf[key] = *group;
        else
            deck["conf"] = 1;
    }
    auto used = db.rawQuery(QStringLiteral("SELECT DISTINCT mid FROM export_package.notes"));
    if (!used) return used.error();
    for (const Row& row : *used) {
        const std::string key = std::to_string(row.value(QStringLiteral("mid")).toLongLong());
        // The id is remembered even if the collection has no such note type; the readers of
        // `usedModels` look each one up in `packageModels` again.
        if (const auto model = models->find(key); model != models->end()) packageModels[key] = *model;
        usedModels.push_back(key);
    }
    // The current deck and note type name what the package holds, not the new collection's own.
    packageConf["curDeck"] = deckId;
    packageConf["activeDecks"] = Json::array({deckId});
    // Takes the first used note type that really went into the package. Without one the key is
    // removed, since the value from the new collection would name a note type the package does not
    // hold.
    const auto firstModel = std::find_if(usedModels.begin(), usedModels.end(),
                                         [this](const std::string& key) { return packageModels.contains(key); });
    if (firstModel != usedModels.end())
        packageConf["curModel"] = *firstModel;
    else
        packageConf.erase("curModel");
    // Review due days count from the collection's creation day, so the package keeps that day.
    auto written =
        db.rawQuery(QStringLiteral("UPDATE export_package.col SET crt = ?1, mod = ?2, decks = ?3, "
                                   "models = ?4, dconf = ?5, conf = ?6 WHERE id = 1"),
                    {colRow.value(QStringLiteral("crt")), options.clock->nowMilliseconds(),
                     QString::fromStdString(packageDecks.dump()), QString::fromStdString(packageModels.dump()),
                     QString::fromStdString(packageDconf.dump()), QString::fromStdString(packageConf.dump())});
    if (!written) return written.error();
    return success();
}

// Returns the names of the files that the exported notes and note types mention. `entries`
// receives the folder's full, sorted listing and not just the candidates, because copyMedia()
// numbers files by their place in it. The package must already hold its notes, and `usedModels`
// must be filled.
Expected<QStringList> PackageExporter::Run::referencedMedia(QList<QFileInfo>& entries)
{
    QDir dir(options.userFilesFolder);
    if (options.userFilesFolder.isEmpty() || !dir.exists()) return QStringList();
    entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    // Listed unsorted and then ordered by name, so the same folder contents give the same numbers
    // on each export.
    std::sort(entries.begin(), entries.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.fileName() < b.fileName(); });

    // Compared with a "/" behind it, so that a link to "/x/media2/a.jpg" does not pass as lying in
    // "/x/media".
    const QString base = QFileInfo(options.userFilesFolder).canonicalFilePath();
    QStringList candidates;
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (!entry.isFile() || QVConst::appCacheMedialList.contains(name, Qt::CaseInsensitive) ||
            !MediaFiles::isPlainName(name))
            continue;
        // A link may lead anywhere; only what really lies in the folder is media.
        if (entry.isSymLink() && !entry.canonicalFilePath().startsWith(base + QLatin1Char('/'))) continue;
        candidates.append(name);
    }
    MediaReferences references(candidates);
    if (references.empty()) return QStringList();

    for (const std::string& key : usedModels)
        if (const auto model = packageModels.find(key); model != packageModels.end()) scanNoteType(*model, references);
    // Pages by id: each query starts after the last id of the page before, so earlier rows are not
    // read again. The smallest 64-bit value lets the first page begin with negative ids as well.
    QVariant last = std::numeric_limits<qint64>::min();
    for (;;) {
        auto page = db.rawQuery(QStringLiteral("SELECT id, flds FROM export_package.notes WHERE id > ?1 ORDER BY id "
                                               "LIMIT ?2"),
                                {last, kFieldPage});
        if (!page) return page.error();
        if (page->isEmpty()) break;
        for (const Row& row : *page) {
            const QString fields = row.value(QStringLiteral("flds")).toString();
            // The separator is not among the characters that scan() accepts around a name, so in
            // the joined text a name at the edge of a field would be missed. As a text of its own,
            // each field begins and ends with a valid edge.
            for (QStringView field : QStringView(fields).split(QChar(0x1f)))
                references.scan(field);
        }
        last = page->last().value(QStringLiteral("id"));
    }
    QStringList referenced;
    for (const QString& name : candidates)
        if (references.found(name)) referenced.append(name);
    return referenced;
}

// Copies each referenced file under its position in `entries`, so numbers can have gaps: of a.jpg,
// b.txt and c.png with only the pictures referenced, the copies are "0" and "2". The names alone
// decide what is copied; the other entries only move the progress on.
Expected<MediaCopies> PackageExporter::Run::copyMedia(const QList<QFileInfo>& entries, const QStringList& referenced)
{
    MediaCopies copies;
    const qsizetype total = entries.size();
    for (qsizetype i = 0; i < total; ++i) {
        const QFileInfo& entry = entries[i];
        if (entry.isFile() && referenced.contains(entry.fileName())) {
            const QString number = QString::number(i);
            const QString target = QDir(folder).filePath(number);
            QFile source(entry.filePath());
            // QFile::copy does not overwrite, so it depends on the folder having been emptied at
            // the start. One file that cannot be copied ends the export.
            if (!source.copy(target))
                return Error{1, QStringLiteral("cannot copy %1: %2").arg(entry.fileName(), source.errorString())};
            copies.append({number, entry.fileName()});
        }
        // Three entries report 80, 90 and 100. An empty folder never gets here, so there is no
        // division by zero, and no report either.
        status(70 + int(30 * (i + 1) / total), i + 1 == total);
    }
    return copies;
}

// Writes a JSON object from number to file name, such as {"0":"a.jpg"}; without media it is an
// empty object, and the file is still made because the archive lists it.
Expected<void> PackageExporter::Run::writeMediaMap(const MediaCopies& copies)
{
    Json map = Json::object();
    for (const auto& [number, name] : copies)
        map[number.toStdString()] = name.toStdString();
    QSaveFile out(QDir(folder).filePath(kMediaMap));
    const QByteArray bytes = QByteArray::fromStdString(map.dump());
    // QSaveFile puts the file in place only on commit(), so a short write or a failed one leaves
    // no partial map behind.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return Error{1, QStringLiteral("cannot write the media map: %1").arg(out.errorString())};
    return success();
}
