/*
 * Copies the collection database into a folder and keeps that folder in order. The file name alone
 * carries a copy's time and kind: `fileName` writes thirteen digits and a suffix, and the patterns
 * in `patternOf` find the copies of one kind again, so the two have to change together. `backUp`
 * makes the copy and then drops the oldest of a kind that has a limit; `backUpAtStart` calls it
 * unless `changeMark` matches that of the newest startup copy. `listBackups` is wider and lists
 * files of other names too.
 */
#include "BackupService.h"

#include "DbService.h"
#include "FileService.h"
#include "common/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>

namespace BackupService {
namespace {

// Anchored at both ends, so a name fits at most one kind and thinning one kind cannot delete
// another's copies.
const QRegularExpression& patternOf(BackupKind kind)
{
    static const QRegularExpression startup(QStringLiteral("^[0-9]{13}\\.anki2$"));
    static const QRegularExpression user(QStringLiteral("^[0-9]{13}\\.user\\.anki2$"));
    static const QRegularExpression beforeRestore(QStringLiteral("^[0-9]{13}\\.before-restore\\.anki2$"));
    static const QRegularExpression beforeDownload(QStringLiteral("^[0-9]{13}\\.before-download\\.anki2$"));
    switch (kind) {
    case BackupKind::User:
        return user;
    case BackupKind::BeforeRestore:
        return beforeRestore;
    case BackupKind::BeforeDownload:
        return beforeDownload;
    case BackupKind::Startup:
        break;
    }
    return startup;
}

// How many copies of a kind stay; 0 keeps them all.
int keptOf(BackupKind kind)
{
    switch (kind) {
    case BackupKind::Startup:
        return kKeep;
    case BackupKind::BeforeDownload:
        return kKeepBeforeDownload;
    case BackupKind::User:
    case BackupKind::BeforeRestore:
        break;
    }
    return 0;
}

// In the listing a stamp below this counts as seconds: 1700000000 is shown as the time
// 1700000000000 milliseconds.
constexpr qint64 kMillisecondStamps = 100000000000LL;

} // namespace

QString fileName(BackupKind kind, qint64 nowMs)
{
    // Padding to thirteen digits keeps the name within the patterns and the text order equal to
    // the time order: 5 becomes 0000000000005.
    const QString stamp = QStringLiteral("%1").arg(nowMs, 13, 10, QLatin1Char('0'));
    switch (kind) {
    case BackupKind::User:
        return stamp + QStringLiteral(".user.anki2");
    case BackupKind::BeforeRestore:
        return stamp + QStringLiteral(".before-restore.anki2");
    case BackupKind::BeforeDownload:
        return stamp + QStringLiteral(".before-download.anki2");
    case BackupKind::Startup:
        break;
    }
    return stamp + QStringLiteral(".anki2");
}

bool isBackupName(const QString& fileName)
{
    return patternOf(BackupKind::Startup).match(fileName).hasMatch();
}

QStringList namesOf(const QString& folder, BackupKind kind)
{
    QStringList names = QDir(folder).entryList(QDir::Files);
    const QRegularExpression& pattern = patternOf(kind);
    names.removeIf([&pattern](const QString& name) { return !pattern.match(name).hasMatch(); });
    // Thirteen digits each: the text order is the time order.
    names.sort();
    return names;
}

QStringList backupNames(const QString& folder)
{
    return namesOf(folder, BackupKind::Startup);
}

Expected<QString> backUp(DbService& connection, const QString& folder, qint64 nowMs, BackupKind kind)
{
    auto ensured = FileService::ensureFolder(folder);
    if (!ensured) return ensured.error();
    const QString target = FileService::join(folder, fileName(kind, nowMs));
    if (auto copied = connection.backupTo(target); !copied) return copied.error();

    // Runs only after the copy succeeded, so a failed backup costs no older one.
    if (const int keep = keptOf(kind); keep > 0) {
        const QStringList names = namesOf(folder, kind);
        // The names run oldest first and include the new copy: with five names and `keep` at 3,
        // indexes 0 and 1 go. A file that cannot be deleted is logged, and the backup still
        // succeeds.
        for (qsizetype i = 0; i + keep < names.size(); ++i) {
            const QString old = FileService::join(folder, names.at(i));
            if (!QFile::remove(old)) qCWarning(lcDb) << "cannot remove the old backup" << old;
        }
    }
    return target;
}

// Builds a fingerprint of the content: counts, newest times and lengths joined in a fixed order.
// Two marks are compared as whole strings, so both must come from this same query.
Expected<QString> changeMark(DbService& connection)
{
    // The outer SELECT has no table and so gives one row; `max` over an empty table is null and
    // becomes empty text, while `total` gives 0.
    auto row = connection.rawQuery(QStringLiteral(
        "SELECT (SELECT mod FROM col WHERE id = 1) AS colMod,"
        " (SELECT count(*) FROM notes) AS notes, (SELECT max(mod) FROM notes) AS notesMod,"
        " (SELECT count(*) FROM cards) AS cards, (SELECT max(mod) FROM cards) AS cardsMod,"
        " (SELECT count(*) FROM revlog) AS reviews, (SELECT max(id) FROM revlog) AS newestReview,"
        " (SELECT count(*) FROM remarks) AS remarks, (SELECT max(id) FROM remarks) AS newestRemark,"
        // Own notes carry no time of change: their length stands in for it.
        " (SELECT total(length(marks)) + total(length(voices)) + total(length(data)) FROM remarks) AS remarkText"));
    if (!row) return row.error();
    if (row->isEmpty()) return Error{1, QStringLiteral("The collection cannot be read")};
    QStringList parts;
    for (const char* column : {"colMod", "notes", "notesMod", "cards", "cardsMod", "reviews", "newestReview", "remarks",
                               "newestRemark", "remarkText"})
        parts.append(row->first().value(QString::fromLatin1(column)).toString());
    return parts.join(QLatin1Char(','));
}

// An empty text in the result means that nothing changed and no copy was made; otherwise it is the
// new file's path. Copies of other kinds are not compared.
Expected<QString> backUpAtStart(DbService& connection, const QString& folder, qint64 nowMs)
{
    auto now = changeMark(connection);
    if (!now) return now.error();
    const QStringList names = namesOf(folder, BackupKind::Startup);
    if (!names.isEmpty()) {
        // A newest copy that cannot be read is no reason to skip: a fresh copy is made.
        if (auto newest = DbService::openReadOnly(FileService::join(folder, names.last())); newest) {
            if (auto then = changeMark(**newest); then && *then == *now) return QString();
        }
    }
    return backUp(connection, folder, nowMs, BackupKind::Startup);
}

// Goes by suffix alone, so it must not run while such a file is still being written in this
// folder.
int removeUnfinished(const QString& folder)
{
    int removed = 0;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.part"), QStringLiteral("*.part-journal")},
                                                     QDir::Files | QDir::System);
    for (const QString& name : names) {
        if (QFile::remove(FileService::join(folder, name)))
            ++removed;
        else
            qCWarning(lcDb) << "cannot remove an unfinished backup" << name;
    }
    return removed;
}

RowList listBackups(const QString& folder, qint64 nowMs)
{
    struct Listed
    {
        std::optional<qint64> stamp;
        Row row;
    };
    std::vector<Listed> listed;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        // What stands before the first dot is the stamp; a name without a dot is tried whole.
        const QString stampText = dot < 0 ? name : name.left(dot);
        bool isNumber = false;
        const qint64 parsed = stampText.toLongLong(&isNumber);
        const std::optional<qint64> stamp = isNumber ? std::optional<qint64>(parsed) : std::nullopt;
        // A file without a stamp shows `nowMs` as its time, but its `timeStamp` stays null so a
        // caller can tell.
        const qint64 shown = stamp.value_or(nowMs);
        const qint64 ms = shown >= kMillisecondStamps ? shown : shown * 1000;
        Row row;
        row.insert(QStringLiteral("fileName"), name);
        row.insert(QStringLiteral("timeStr"),
                   QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        // Bytes to units of 1048576: 1572864 becomes "1.50".
        row.insert(QStringLiteral("fileSize"), QString::number(double(entry.size()) / 1048576.0, 'f', 2));
        row.insert(QStringLiteral("timeStamp"), stamp ? QVariant(*stamp) : QVariant());
        listed.push_back({stamp, std::move(row)});
    }
    // Newest first; names without a stamp last, among themselves by name.
    std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        if (a.stamp.has_value() != b.stamp.has_value()) return a.stamp.has_value();
        // Equal stamps, as when two kinds were made in the same millisecond, fall through to the
        // name.
        if (a.stamp && *a.stamp != *b.stamp) return *a.stamp > *b.stamp;
        return a.row.value(QStringLiteral("fileName")).toString() < b.row.value(QStringLiteral("fileName")).toString();
    });
    RowList rows;
    rows.reserve(qsizetype(listed.size()));
    for (Listed& entry : listed)
        rows.append(std::move(entry.row));
    return rows;
}

} // namespace BackupService
