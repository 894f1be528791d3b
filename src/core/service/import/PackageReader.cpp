/*
 * Unpacks a package archive, checks it, and hands it out as an OpenedPackage that owns the working
 * folder and the read-only database in it. `open` goes from cheap checks to costly ones: path and
 * extension, extraction under limits, meta version, choice of the collection entry, columns,
 * scheduling values, JSON documents, row counts and media map. The first check that fails ends it
 * with a notice for the user and a logged cause. Notes and cards are then read row by row through
 * PackageRows, whose `status` tells a finished read from a broken one.
 */
#include "PackageReader.h"

#include "ImportWorkspace.h"
#include "common/FileUtil.h"
#include "common/Log.h"
#include "service/CollectionSchema.h"
#include "service/DbService.h"
#include "service/FileService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace {

const QString kAnki2 = QStringLiteral("collection.anki2");
const QString kAnki21 = QStringLiteral("collection.anki21");
const QString kAnki21b = QStringLiteral("collection.anki21b");
const QString kMeta = QStringLiteral("meta");
const QString kMedia = QStringLiteral("media");

// A refusal: the notice for the user, the cause for the log.
Error refuse(const QString& path, const QString& notice, const QString& cause)
{
    qCWarning(lcApp).noquote() << "package refused:" << path << "-" << cause;
    return Error{1, notice};
}

// The filter for the extraction: the five fixed names, and media entries named by one to ten ASCII
// digits. "0" and "1234567890" pass; "a.jpg", "1/2" and a name of eleven digits do not. The digits
// are compared directly because QChar::isDigit also accepts those of other scripts.
bool isLayoutEntry(const QString& name)
{
    static const QSet<QString> named{kAnki2, kAnki21, kAnki21b, kMeta, kMedia};
    if (named.contains(name)) return true;
    if (name.isEmpty() || name.size() > 10) return false;
    for (const QChar c : name)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// The size is tested before reading, so a file over `cap` is refused instead of being cut short
// and parsed as if whole. A file of exactly `cap` bytes still passes.
Expected<QByteArray> readCapped(const QString& path, qint64 cap)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Error{1, QStringLiteral("cannot read %1").arg(path)};
    if (file.size() > cap) return Error{1, QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(cap)};
    return file.read(cap);
}

// A protobuf varint: seven bits per byte, lowest group first, the high bit set while more follow.
// The bytes AC 02 give 0x2c + (2 << 7) = 300. `at` moves past the bytes read. Nothing is returned
// when the input ends mid-number or when ten bytes in a row ask for another.
std::optional<quint64> readVarint(const QByteArray& bytes, int& at)
{
    quint64 value = 0;
    for (int shift = 0; shift < 64 && at < bytes.size(); shift += 7) {
        const auto byte = quint8(bytes[at++]);
        value |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80)) return value;
    }
    return std::nullopt;
}

// Valid JSON of another kind, such as a list, is refused too, since the later checks walk the
// entries by key. `what` only names the column in the cause.
Expected<Json> parseObject(const QString& text, const char* what)
{
    Json parsed = parseJson(text.toStdString());
    if (parsed.is_discarded()) return Error{1, QStringLiteral("%1 is not valid JSON").arg(QLatin1String(what))};
    if (!parsed.is_object()) return Error{1, QStringLiteral("%1 is not a JSON object").arg(QLatin1String(what))};
    return parsed;
}

// The first card whose scheduling holds a value of the wrong type or out of its range, as a cause for the
// log; empty when every card is sound. The values are copied as they stand, so a text factor or an
// interval of 1e308 would reach the scheduler.
Expected<QString> badSchedulingValue(DbService& pkg)
{
    // Built once, on the first call, and kept for later packages, as it depends on nothing in the
    // package.
    static const QString query = [] {
        // Both bounds are inclusive: a queue of -3 or 4 passes, -4 or 5 does not. For `due`,
        // `odue` and `odid` the bounds span all of qint64, so only the type test can fail.
        const struct
        {
            const char* column;
            qint64 low;
            qint64 high;
        } ranges[] = {
            {"type", 0, 3},
            {"queue", -3, 4},
            {"due", std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()},
            {"ivl", std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()},
            {"factor", 0, std::numeric_limits<qint32>::max()},
            {"reps", 0, std::numeric_limits<qint32>::max()},
            {"lapses", 0, std::numeric_limits<qint32>::max()},
            {"left", 0, std::numeric_limits<qint32>::max()},
            {"odue", std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()},
            {"odid", std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()},
        };
        // SQLite lets a column hold a value of another type than declared, hence the typeof test
        // beside the range. It also catches NULL, for which NOT BETWEEN alone gives NULL and would
        // not select the row. The tests are joined with OR, so one bad column is enough to report
        // a card.
        QStringList tests;
        for (const auto& range : ranges)
            tests.append(QStringLiteral("typeof(%1) != 'integer' OR %1 NOT BETWEEN %2 AND %3")
                             .arg(QLatin1String(range.column))
                             .arg(range.low)
                             .arg(range.high));
        return QStringLiteral("SELECT id, type, queue, due, ivl, factor, reps, lapses, left, odue, odid FROM cards "
                              "WHERE %1 LIMIT 1")
            .arg(tests.join(QStringLiteral(" OR ")));
    }();
    auto found = pkg.rawQuery(query);
    if (!found) return found.error();
    if (found->isEmpty()) return QString();
    // Each value is cut to 40 characters, as a text value in the package could otherwise flood the
    // log.
    QStringList values;
    for (const char* column : {"type", "queue", "due", "ivl", "factor", "reps", "lapses", "left", "odue", "odid"})
        values.append(QLatin1String(column) + QLatin1Char('=') +
                      found->first().value(QLatin1String(column)).toString().left(40));
    return QStringLiteral("card %1 holds a scheduling value of the wrong type or range (%2)")
        .arg(found->first().value(QStringLiteral("id")).toString(), values.join(QLatin1Char(' ')));
}

// Stops at the first unsound entry and names its key in the cause. Documents without any entries
// pass.
Expected<void> checkDocuments(const Json& decks, const Json& models, const Json& dconf)
{
    for (const auto& [key, deck] : decks.items()) {
        // The order of the tests matters: `[]` on a const object needs the key to exist, so
        // is_object and contains come before each access. An id written as "1" or 1.5 is refused.
        if (!deck.is_object() || !deck.contains("id") || !deck["id"].is_number_integer() || !deck.contains("name") ||
            !deck["name"].is_string())
            return Error{1,
                         QStringLiteral("deck %1 lacks an integer id or a text name").arg(QString::fromStdString(key))};
    }
    // A card of a note type without named fields and templates could never be shown.
    const auto namedObjects = [](const Json& model, const char* member) {
        // `find` copes with an absent member, which `[]` on a const object would not. One unnamed
        // entry fails the whole list.
        const auto list = model.find(member);
        if (list == model.end() || !list->is_array()) return false;
        return std::all_of(list->begin(), list->end(), [](const Json& entry) {
            return entry.is_object() && entry.contains("name") && entry["name"].is_string();
        });
    };
    for (const auto& [key, model] : models.items())
        if (!model.is_object() || !namedObjects(model, "flds") || !namedObjects(model, "tmpls"))
            return Error{
                1, QStringLiteral("note type %1 lacks named fields or templates").arg(QString::fromStdString(key))};
    // Only the presence of the `delays` list is required; its entries may still be of any type
    // after this check.
    for (const auto& [key, group] : dconf.items()) {
        if (!group.is_object() || !group.contains("new") || !group["new"].is_object() ||
            !group["new"].contains("delays") || !group["new"]["delays"].is_array())
            return Error{1, QStringLiteral("options group %1 lacks new.delays").arg(QString::fromStdString(key))};
    }
    return success();
}

} // namespace

// ---- PackageRows

PackageRows::PackageRows(sqlite3_stmt* statement, QString error) : m_statement(statement), m_error(std::move(error)) {}

// The source gives up its statement, so that only one of the two objects finalizes it.
PackageRows::PackageRows(PackageRows&& other) noexcept
    : m_statement(std::exchange(other.m_statement, nullptr)), m_error(std::move(other.m_error))
{
}

PackageRows::~PackageRows()
{
    // Finalizing null does nothing, which covers moved-from rows and those whose prepare failed.
    // The statement belongs to the package's connection, so rows must be destroyed before their
    // package.
    sqlite3_finalize(m_statement);
}

// False means either the end or an error, so a caller asks `status` after its loop. It should also
// stop at the first false: stepping a statement again after SQLITE_DONE starts it over from the
// first row.
bool PackageRows::next()
{
    if (!m_statement || !m_error.isEmpty()) return false;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) return true;
    // Copied at once, because the next call on the same connection can replace the message.
    if (rc != SQLITE_DONE) m_error = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement)));
    return false;
}

Expected<void> PackageRows::status() const
{
    // The stored error goes first: rows whose prepare failed have no statement either, and their
    // SQLite message says more than "no statement".
    if (!m_error.isEmpty()) return Error{1, m_error};
    if (!m_statement) return Error{1, QStringLiteral("no statement")};
    return success();
}

// Like `text`, valid only while the last call of `next` returned true.
qint64 PackageRows::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QString PackageRows::text(int column) const
{
    // The text is fetched before its length, since fetching it may convert the value and change
    // the byte count. A NULL column gives a null pointer with length 0, hence an empty string.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement, column));
}

// ---- OpenedPackage

OpenedPackage::~OpenedPackage()
{
    // The database is closed before the members are destroyed, since destroying `m_dir` deletes
    // the folder with the database file, and Windows does not delete an open file.
    m_db.reset();
}

QString OpenedPackage::folder() const
{
    return m_dir->path();
}

// Only joins the path; it does not tell whether the entry was unpacked.
QString OpenedPackage::mediaFile(const QString& entry) const
{
    return QDir(m_dir->path()).filePath(entry);
}

PackageRows OpenedPackage::notes()
{
    return rows(PackageColumns::kNotes, "notes");
}

PackageRows OpenedPackage::cards()
{
    return rows(PackageColumns::kCards, "cards");
}

// Values come out in the order of `columns`, so the indexes used to read them, such as
// PackageColumns::Note, must keep to that order. A failed prepare still returns rows: `next` is
// false at once and `status` carries the message.
PackageRows OpenedPackage::rows(const QStringList& columns, const char* table)
{
    // Column names are quoted from the fixed list; nothing of the package reaches the SQL text.
    QStringList quoted;
    for (const QString& column : columns)
        quoted.append(QLatin1Char('"') + column + QLatin1Char('"'));
    const QByteArray sql =
        QStringLiteral("SELECT %1 FROM \"%2\"").arg(quoted.join(QLatin1Char(',')), QLatin1String(table)).toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db->database(), sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        // Taken before the finalize, which is itself a call on the connection and could change the
        // message.
        const QString error = QString::fromUtf8(sqlite3_errmsg(m_db->database()));
        sqlite3_finalize(statement);
        return PackageRows(nullptr, error);
    }
    return PackageRows(statement);
}

// ---- PackageReader

const QStringList PackageReader::kExtensions{QStringLiteral("apkg"), QStringLiteral("1g"), QStringLiteral("colpkg"),
                                             QStringLiteral("bin")};

ZipUtil::Limits PackageReader::defaultLimits()
{
    ZipUtil::Limits limits;
    // Widened before the shift, as 2 << 30 does not fit a 32-bit int.
    limits.maxEntryBytes = qint64(2) << 30;
    limits.maxTotalBytes = qint64(8) << 30;
    limits.maxEntries = 200000;
    limits.refuseUnsafeNames = true;
    // The package is unpacked into a working folder of its own that a crash leaves to no one.
    limits.flushEachFile = false;
    return limits;
}

// Walks the protobuf fields and keeps the value of field 1, skipping others by their wire type.
// The bytes 08 02 are key 8, so field 1 of type 0, with the value 2. Empty input gives 0; input
// that does not parse gives nothing, which `open` treats differently.
std::optional<quint64> PackageReader::metaVersion(const QByteArray& bytes)
{
    // An absent field holds the format's default, 0.
    std::optional<quint64> version = 0;
    int at = 0;
    while (at < bytes.size()) {
        const auto key = readVarint(bytes, at);
        // Protobuf has no field number 0, so such a key means the bytes are something else.
        if (!key || (*key >> 3) == 0) return std::nullopt;
        const quint64 field = *key >> 3;
        switch (*key & 7) {
        case 0: {
            const auto value = readVarint(bytes, at);
            if (!value) return std::nullopt;
            if (field == 1) version = *value;
            break;
        }
        case 1:
            at += 8;
            break;
        case 2: {
            const auto length = readVarint(bytes, at);
            // Compared with the bytes that remain instead of being added to `at` first, because a
            // huge length would overflow the int.
            if (!length || *length > quint64(bytes.size() - at)) return std::nullopt;
            at += int(*length);
            break;
        }
        case 5:
            at += 4;
            break;
        // Wire types 3 and 4 are the old groups, 6 and 7 are not assigned; none of them can be
        // skipped by a known length.
        default:
            return std::nullopt;
        }
        // The fixed-width skips above move `at` without a check: an eight-byte field with three
        // bytes left is caught here.
        if (at > bytes.size()) return std::nullopt;
        // A version field of another wire type was skipped above; without this test it would pass
        // for an absent one and read as 0.
        if (field == 1 && (*key & 7) != 0) return std::nullopt;
    }
    return version;
}

Expected<std::unique_ptr<OpenedPackage>> PackageReader::open(const QString& path)
{
    return open(path, Options{});
}

Expected<std::unique_ptr<OpenedPackage>> PackageReader::open(const QString& path, const Options& options)
{
    using namespace PackageNotices;
    if (!QFileInfo(path).isFile()) return refuse(path, kMissingFile, QStringLiteral("no file at the path"));
    if (!kExtensions.contains(FileUtil::getFileExtension(path)))
        return refuse(path, kWrongExtension, QStringLiteral("extension not accepted"));

    QString root = options.tempRoot;
    // A root given in the options is used as it is; the import workspace supplies one only when it
    // is empty.
    if (root.isEmpty()) {
        auto parent = ImportWorkspace::parentFolder();
        if (!parent) return refuse(path, kBadContent, parent.error().message);
        root = *parent;
    }
    if (!QDir().mkpath(root)) return refuse(path, kBadContent, QStringLiteral("cannot create %1").arg(root));

    // From here on a refusal destroys `package`, and with it the working folder and all that was
    // unpacked into it.
    std::unique_ptr<OpenedPackage> package(new OpenedPackage);
    package->m_dir = std::make_unique<QTemporaryDir>(QDir(root).filePath(QStringLiteral("run-XXXXXX")));
    if (!package->m_dir->isValid())
        return refuse(path, kBadContent, QStringLiteral("no working folder: %1").arg(package->m_dir->errorString()));
    const QDir folder(package->m_dir->path());

    auto extracted = ZipUtil::extractZipArchive(path, folder.path(), isLayoutEntry, options.limits, options.progress);
    if (!extracted) {
        const int code = extracted.error().code;
        // The one extraction error whose own message is shown to the user; the others are mapped
        // to fixed notices, with kNotAnArchive for any code not named.
        if (code == ZipUtil::kNoSpace) return refuse(path, extracted.error().message, extracted.error().message);
        const QString& notice = code == ZipUtil::kOverLimits                                     ? kTooLarge
                                : code == ZipUtil::kInflatesAbnormally                           ? kInflatesAbnormally
                                : code == ZipUtil::kUnsafeName || code == ZipUtil::kRepeatedName ? kBadContent
                                                                                                 : kNotAnArchive;
        return refuse(path, notice, extracted.error().message);
    }
    const QStringList& written = extracted->written;

    // Stays empty when there is no meta entry, and the collection entries alone then decide. That
    // differs from a meta entry that yields 0, which is refused below.
    std::optional<quint64> version;
    if (written.contains(kMeta)) {
        auto bytes = readCapped(folder.filePath(kMeta), options.maxMetaBytes);
        if (!bytes) return refuse(path, kBadContent, bytes.error().message);
        version = metaVersion(*bytes);
        if (!version) return refuse(path, kBadContent, QStringLiteral("meta does not parse"));
    }
    // The format reads 0 as an unknown version: only a newer program could have written it.
    if (written.contains(kAnki21b) || (version && (*version == 0 || *version >= 3)))
        return refuse(path, kNewerFormat, QStringLiteral("newer package format (meta %1)").arg(version.value_or(0)));

    QString entry;
    // Version 2 accepts only collection.anki21. With version 1 or no meta entry, collection.anki2
    // serves when collection.anki21 is absent; when both exist, collection.anki21 wins.
    if (version && *version == 2)
        entry = written.contains(kAnki21) ? kAnki21 : QString();
    else
        entry = written.contains(kAnki21) ? kAnki21 : written.contains(kAnki2) ? kAnki2 : QString();
    if (entry.isEmpty()) return refuse(path, kBadContent, QStringLiteral("no collection entry"));
    package->m_format = entry == kAnki21 ? PackageFormat::Anki21 : PackageFormat::Anki2;
    package->m_collectionPath = folder.filePath(entry);

    auto db = DbService::openReadOnly(package->m_collectionPath);
    if (!db) return refuse(path, kBadContent, db.error().message);
    package->m_db = std::move(*db);
    DbService& pkg = *package->m_db;

    // Checked before the queries that name these columns: SQLite can take an unknown name in
    // double quotes for a string literal, so `rows` might return the column's name as its value
    // instead of failing.
    for (const auto& [table, columns] :
         {std::pair{QStringLiteral("notes"), PackageColumns::kNotes},
          std::pair{QStringLiteral("cards"), PackageColumns::kCards},
          std::pair{QStringLiteral("col"), QStringList{"crt", "decks", "models", "dconf"}}}) {
        auto checked = CollectionSchema::requireColumns(pkg, table, columns);
        if (!checked) return refuse(path, kBadContent, checked.error().message);
    }
    auto scheduling = badSchedulingValue(pkg);
    // Two different failures: here the query itself could not run, on the next line it ran and
    // found a bad card.
    if (!scheduling) return refuse(path, kBadContent, scheduling.error().message);
    if (!scheduling->isEmpty()) return refuse(path, kBadContent, *scheduling);

    auto col = pkg.rawQuery(QStringLiteral("SELECT crt, decks, models, dconf FROM col LIMIT 1"));
    if (!col) return refuse(path, kBadContent, col.error().message);
    if (col->isEmpty()) return refuse(path, kBadContent, QStringLiteral("no col row"));
    // A reference into the result held by `col`, which must therefore stay alive until the
    // documents are parsed.
    const Row& row = col->first();
    package->m_crt = row.value(QStringLiteral("crt")).toLongLong();
    auto decks = parseObject(row.value(QStringLiteral("decks")).toString(), "decks");
    auto models = parseObject(row.value(QStringLiteral("models")).toString(), "models");
    auto dconf = parseObject(row.value(QStringLiteral("dconf")).toString(), "dconf");
    // Tested before the documents are dereferenced below; when several are bad, the first in this
    // order is the one logged.
    for (const auto* parsed : {&decks, &models, &dconf})
        if (!*parsed) return refuse(path, kBadContent, parsed->error().message);
    auto documents = checkDocuments(*decks, *models, *dconf);
    if (!documents) return refuse(path, kBadContent, documents.error().message);
    package->m_decks = std::move(*decks);
    package->m_models = std::move(*models);
    package->m_dconf = std::move(*dconf);

    // Each table is paired with the member that receives its count. The note copy relies on the
    // note count for its progress fraction and for the limit of its first scan of the local notes.
    for (auto [table, count] : {std::pair{"notes", &package->m_noteCount}, std::pair{"cards", &package->m_cardCount}}) {
        auto counted = pkg.count(QLatin1String(table));
        if (!counted) return refuse(path, kBadContent, counted.error().message);
        *count = *counted;
    }

    // An absent or blank media entry is accepted and leaves `m_hasMediaMap` false, while an empty
    // object `{}` counts as a map.
    if (written.contains(kMedia)) {
        auto bytes = readCapped(folder.filePath(kMedia), options.maxMediaMapBytes);
        if (!bytes) return refuse(path, kBadContent, bytes.error().message);
        if (!bytes->trimmed().isEmpty()) {
            Json map = parseJson(*bytes);
            if (map.is_discarded() || !map.is_object())
                return refuse(path, kBadContent, QStringLiteral("the media map is not a JSON object"));
            // The map leads from entry to file name: {"0": "a.jpg"} says that the entry "0" holds
            // a.jpg. Only the type of the name is tested here.
            for (const auto& [key, name] : map.items())
                if (!name.is_string())
                    return refuse(
                        path, kBadContent,
                        QStringLiteral("media entry %1 does not name a file").arg(QString::fromStdString(key)));
            package->m_media = std::move(map);
            package->m_hasMediaMap = true;
        }
    }
    qCInfo(lcApp).noquote() << "package opened:" << path << entry << package->m_noteCount << "notes"
                            << package->m_cardCount << "cards";
    return package;
}
