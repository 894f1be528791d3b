#include "ZipUtil.h"

#include "ZipEntryReader.h"
#include "ZipSpans.h"

#include "FileUtil.h"
#include "Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QStorageInfo>

#include <zip.h>

#include <limits>
#include <memory>

namespace ZipUtil {
namespace {

struct ArchiveCloser
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser
{
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

QString archiveError(zip_t* archive)
{
    return QString::fromUtf8(zip_strerror(archive));
}

QString openError(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// Windows tools write "\" between folders; the name is judged and unpacked with "/" only.
QString normalisedName(const char* raw)
{
    return QString::fromUtf8(raw).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

constexpr qint64 kNoCap = std::numeric_limits<qint64>::max();
// Skipped entries named in the log per archive; the rest are counted in one line.
constexpr qsizetype kLoggedSkips = 10;

// The size `compressed` bytes may inflate to before a ratio cap with this floor refuses them.
qint64 ratioCap(const Limits& limits, qint64 floor, qint64 compressed)
{
    if (limits.maxRatio <= 0 || compressed > kNoCap / limits.maxRatio) return kNoCap;
    return qMax(floor, compressed * limits.maxRatio);
}

qint64 ratioCap(const Limits& limits, qint64 compressed)
{
    return ratioCap(limits, limits.ratioFloorBytes, compressed);
}

qint64 declaredSize(const zip_stat_t& stat)
{
    return (stat.valid & ZIP_STAT_SIZE) ? qint64(qMin<zip_uint64_t>(stat.size, INT64_MAX)) : 0;
}

// Sums the sizes entries declare; a total too large to count is as refused as any past the caps.
void addInflated(qint64& inflated, qint64 size)
{
    inflated = size > kNoCap - inflated ? kNoCap : inflated + size;
}

// Entries small enough each to pass the ratio cap may still, by the thousand, inflate a small archive a
// thousandfold. What inflates is held to the declared sizes, so their sum is judged before any entry is.
Expected<void> checkWholeRatio(const QString& archivePath, qint64 inflated, const Limits& limits)
{
    const qint64 cap = ratioCap(limits, limits.wholeRatioFloorBytes, QFileInfo(archivePath).size());
    if (inflated <= cap) return success();
    return Error{kInflatesAbnormally, QStringLiteral("%1 inflates past the ratio cap as a whole").arg(archivePath)};
}

// Opens the archive for reading and judges what holds for it as a whole before any entry is looked at:
// that it is an archive, the number of its entries, and that no two entries share bytes.
Expected<Archive> openJudged(const QString& archivePath, const Limits& limits, zip_int64_t& count)
{
    if (!QFileInfo(archivePath).isFile()) return Error{1, QStringLiteral("Cannot read %1").arg(archivePath)};
    int code = 0;
    Archive archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code));
    if (!archive)
        return Error{kDamaged,
                     QStringLiteral("%1 is not a readable zip archive: %2").arg(archivePath, openError(code))};
    count = zip_get_num_entries(archive.get(), 0);
    if (count < 0) return Error{kDamaged, QStringLiteral("%1 is not a readable zip archive").arg(archivePath)};
    if (count > limits.maxEntries)
        return Error{kOverLimits,
                     QStringLiteral("%1 holds more entries than allowed (%2)").arg(archivePath).arg(count)};
    auto shared = entriesShareBytes(archivePath, archive.get());
    if (!shared) return shared.error();
    if (*shared)
        return Error{kInflatesAbnormally, QStringLiteral("%1 holds entries that share their bytes").arg(archivePath)};
    return archive;
}

qint64 compressedSize(const zip_stat_t& stat)
{
    return (stat.valid & ZIP_STAT_COMP_SIZE) ? qint64(qMin<zip_uint64_t>(stat.comp_size, INT64_MAX)) : 0;
}

// The name two entries would share once unpacked: "\" read as "/", "." and "//" folded.
QString fileKey(const QString& name)
{
    return QDir::cleanPath(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

bool insideFolder(const QString& path, const QString& root)
{
    return path.startsWith(root + QLatin1Char('/'));
}

struct Planned
{
    zip_uint64_t index;
    QString name;
    qint64 size; // as the archive declares it
};

struct Written
{
    qint64 bytes = 0;
    qint64 total = 0;
    const Progress* progress = nullptr;
    qint64 maxEntryBytes = 0;
    qint64 maxTotalBytes = 0;
    const std::atomic_bool* cancel = nullptr;
    bool flushEachFile = true;
};

Expected<void> writeEntry(zip_t* archive, const Planned& entry, const QString& target, const QString& root,
                          Written& written)
{
    const QString parent = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(parent)) return Error{1, QStringLiteral("Cannot create the folder %1").arg(parent)};
    // A folder inside the target may be a link that leads elsewhere.
    const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
    if (canonicalParent != root && !insideFolder(canonicalParent, root))
        return Error{1, QStringLiteral("The entry %1 would be written outside %2").arg(entry.name, root)};

    Entry file(zip_fopen_index(archive, entry.index, 0));
    if (!file)
        return Error{kDamaged, QStringLiteral("Cannot read the entry %1: %2").arg(entry.name, archiveError(archive))};
    QSaveFile saved(target);
    QFile plain(target);
    QFileDevice& out = written.flushEachFile ? static_cast<QFileDevice&>(saved) : plain;
    if (!out.open(QIODevice::WriteOnly))
        return Error{1, QStringLiteral("Cannot write %1: %2").arg(target, out.errorString())};
    // A plain file cut short by a failure is taken back with the others the call created.
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    while (true) {
        const zip_int64_t read = zip_fread(file.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (read < 0)
            return Error{kDamaged, QStringLiteral("The entry %1 is damaged: %2")
                                       .arg(entry.name, QString::fromUtf8(zip_file_strerror(file.get())))};
        if (read == 0) break;
        total += read;
        // The stored sizes may lie; the caps hold for what is actually unpacked. The declared size was
        // held to the ratio cap, so stopping at it keeps the ratio while inflating too.
        if (total > written.maxEntryBytes)
            return Error{kOverLimits, QStringLiteral("The entry %1 is larger than allowed").arg(entry.name)};
        if (total > entry.size)
            return Error{kOverLimits, QStringLiteral("The entry %1 inflates past its stored size").arg(entry.name)};
        if (written.bytes + read > written.maxTotalBytes)
            return Error{kOverLimits, QStringLiteral("The archive unpacks to more than allowed")};
        if (out.write(buffer.constData(), read) != read)
            return Error{1, QStringLiteral("Cannot write %1: %2").arg(target, out.errorString())};
        written.bytes += read;
        if (*written.progress) (*written.progress)(written.bytes, written.total);
        if (written.cancel && written.cancel->load())
            return Error{kCancelled, QStringLiteral("Unpacking %1 was stopped").arg(entry.name)};
    }
    const bool done = written.flushEachFile ? saved.commit() : (plain.close(), plain.error() == QFileDevice::NoError);
    if (!done) return Error{1, QStringLiteral("Cannot write %1: %2").arg(target, out.errorString())};
    return success();
}

} // namespace

struct EntryReader::Data
{
    Archive archive;
    QList<QString> names;
    QHash<QString, zip_uint64_t> indexByName;
    Limits limits;
};

EntryReader::EntryReader(std::unique_ptr<Data> data) : m_data(std::move(data)) {}
EntryReader::EntryReader(EntryReader&& other) noexcept = default;
EntryReader& EntryReader::operator=(EntryReader&& other) noexcept = default;
EntryReader::~EntryReader() = default;

Expected<EntryReader> EntryReader::open(const QString& archivePath, const Limits& limits)
{
    zip_int64_t count = 0;
    auto opened = openJudged(archivePath, limits, count);
    if (!opened) return opened.error();
    Archive archive = std::move(*opened);
    auto data = std::make_unique<Data>();
    data->limits = limits;
    data->limits.bytesAvailable = nullptr;
    data->limits.cancel = nullptr;
    QSet<QString> files;
    qint64 inflated = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!raw)
            return Error{kDamaged, QStringLiteral("%1 is damaged: %2").arg(archivePath, archiveError(archive.get()))};
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0)
            return Error{kDamaged, QStringLiteral("%1 is damaged: %2").arg(archivePath, archiveError(archive.get()))};
        addInflated(inflated, declaredSize(stat));
        const QString name = QString::fromUtf8(raw);
        data->names.append(name);
        if (limits.refuseRepeatedNames && !name.endsWith(QLatin1Char('/'))) {
            const QString file = fileKey(name);
            if (files.contains(file))
                return Error{kRepeatedName, QStringLiteral("%1 names the entry %2 twice").arg(archivePath, name)};
            files.insert(file);
        }
        // The first of two entries of one name is the one read, as libzip's own lookup does.
        if (!data->indexByName.contains(name)) data->indexByName.insert(name, zip_uint64_t(i));
    }
    if (auto whole = checkWholeRatio(archivePath, inflated, limits); !whole) return whole.error();
    data->archive = std::move(archive);
    return EntryReader(std::move(data));
}

QStringList EntryReader::names() const
{
    return m_data->names;
}

bool EntryReader::contains(const QString& name) const
{
    return m_data->indexByName.contains(name);
}

Expected<QByteArray> EntryReader::read(const QString& name, qint64 maxBytes) const
{
    const auto found = m_data->indexByName.constFind(name);
    if (found == m_data->indexByName.constEnd())
        return Error{kMissingEntry, QStringLiteral("The archive has no entry %1").arg(name)};
    zip_t* archive = m_data->archive.get();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, *found, 0, &stat) != 0)
        return Error{kDamaged, QStringLiteral("Cannot read the entry %1: %2").arg(name, archiveError(archive))};
    const qint64 declared = declaredSize(stat);
    const qint64 cap = qMin(maxBytes, m_data->limits.maxEntryBytes);
    const qint64 ratio = ratioCap(m_data->limits, compressedSize(stat));
    // Inflating stops at the declared size, so holding that to the ratio cap holds what inflates too.
    if (declared > ratio)
        return Error{kInflatesAbnormally, QStringLiteral("The entry %1 inflates past the ratio cap").arg(name)};
    Entry file(zip_fopen_index(archive, *found, 0));
    if (!file) return Error{kDamaged, QStringLiteral("Cannot read the entry %1: %2").arg(name, archiveError(archive))};
    constexpr qsizetype kChunk = 64 * 1024;
    // Inflated in place into room sized once from the declared size (within the cap): a large part is
    // neither copied nor regrown, and a bomb never grows it past the cap and one chunk.
    QByteArray bytes;
    bytes.reserve(qMin(declared, cap) + kChunk);
    qint64 kept = 0;
    while (true) {
        if (bytes.size() < kept + kChunk) bytes.resize(kept + kChunk);
        const zip_int64_t read = zip_fread(file.get(), bytes.data() + kept, zip_uint64_t(kChunk));
        if (read < 0)
            return Error{kDamaged, QStringLiteral("The entry %1 is damaged: %2")
                                       .arg(name, QString::fromUtf8(zip_file_strerror(file.get())))};
        if (read == 0) break;
        if (kept + read > cap)
            return Error{kOverLimits, QStringLiteral("The entry %1 is larger than allowed").arg(name)};
        if (kept + read > declared)
            return Error{kOverLimits, QStringLiteral("The entry %1 inflates past its stored size").arg(name)};
        kept += read;
    }
    bytes.resize(kept);
    return bytes;
}

bool isSafeEntryName(const QString& name)
{
    const QString normal = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normal.isEmpty() || normal.startsWith(QLatin1Char('/')) || normal.contains(QLatin1Char(':'))) return false;
    const QStringList parts = normal.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

bool isPlainName(const QString& name)
{
    return isSafeEntryName(name) && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QStringLiteral(".");
}

namespace {

Expected<void> closeArchive(Archive archive)
{
    zip_t* open = archive.release();
    if (zip_close(open) == 0) return success();
    const QString error = archiveError(open);
    zip_discard(open);
    return Error{1, error};
}

Expected<void> writeDeflated(const QStringList& files, const QString& outputPath)
{
    int code = 0;
    Archive archive(zip_open(QFile::encodeName(outputPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) return Error{1, openError(code)};
    for (const QString& path : files) {
        zip_source_t* source = zip_source_file(archive.get(), QFile::encodeName(path).constData(), 0, -1);
        if (!source) return Error{1, QStringLiteral("Cannot read %1: %2").arg(path, archiveError(archive.get()))};
        const QByteArray name = QFileInfo(path).fileName().toUtf8();
        const zip_int64_t index = zip_file_add(archive.get(), name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return Error{1, QStringLiteral("Cannot add %1: %2").arg(path, archiveError(archive.get()))};
        }
        zip_set_file_compression(archive.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
    }
    return closeArchive(std::move(archive));
}

// Readers refuse an entry that inflates past the ratio cap, so such an entry (a recording of silence) is
// rewritten as stored. Known only once deflated; the rewrite copies every other entry as it is.
Expected<void> storeWhatDeflatesPastTheRatio(const QString& path)
{
    int code = 0;
    Archive archive(zip_open(QFile::encodeName(path).constData(), 0, &code));
    if (!archive) return Error{1, openError(code)};
    const qint64 ratio = Limits().maxRatio;
    bool changed = false;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0) return Error{1, archiveError(archive.get())};
        if (declaredSize(stat) <= compressedSize(stat) * ratio) continue;
        if (zip_set_file_compression(archive.get(), zip_uint64_t(i), ZIP_CM_STORE, 0) != 0)
            return Error{1, archiveError(archive.get())};
        changed = true;
    }
    if (!changed) return success();
    return closeArchive(std::move(archive));
}

} // namespace

Expected<QString> createZipArchive(const QStringList& files, const QString& outputPath)
{
    if (files.isEmpty()) return QString();
    QSet<QString> names;
    for (const QString& path : files) {
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
            return Error{1, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString())};
        const QString name = QFileInfo(path).fileName();
        // One archive cannot hold two entries of one name.
        if (names.contains(name))
            return Error{1, QStringLiteral("Two files are named %1; an archive holds one entry per name").arg(name)};
        names.insert(name);
    }

    // Written beside the target and moved over it only when whole, so a failure leaves the old file.
    const QString writing = outputPath + QStringLiteral(".writing");
    auto written = writeDeflated(files, writing);
    if (written) written = storeWhatDeflatesPastTheRatio(writing);
    if (written) written = FileUtil::replaceFile(writing, outputPath);
    if (!written) {
        QFile::remove(writing);
        return Error{1, QStringLiteral("Cannot write %1: %2").arg(outputPath, written.error().message)};
    }
    qCInfo(lcApp).noquote() << "ZIP 文件已创建: " + outputPath;
    return outputPath;
}

Expected<Extracted> extractZipArchive(const QString& archivePath, const QString& folder, const EntryFilter& filter,
                                      const Limits& limits, const Progress& progress)
{
    zip_int64_t count = 0;
    auto opened = openJudged(archivePath, limits, count);
    if (!opened) return opened.error();
    Archive archive = std::move(*opened);

    // Everything is judged before the first write, so a refused archive leaves the folder untouched.
    Extracted result;
    QList<Planned> plan;
    QSet<QString> names;
    qint64 total = 0;
    // Every entry's, those left out too: the archive is judged as it is.
    qint64 inflated = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME))
            return Error{kDamaged, QStringLiteral("%1 is damaged: %2").arg(archivePath, archiveError(archive.get()))};
        addInflated(inflated, declaredSize(stat));
        const QString name = normalisedName(stat.name);
        const QString raw = QString::fromUtf8(stat.name);
        if (limits.refuseUnsafeNames && (!isSafeEntryName(raw) || raw.contains(QLatin1Char('\\'))))
            return Error{kUnsafeName, QStringLiteral("%1 holds the unsafe entry name %2").arg(archivePath, name)};
        if (name.endsWith(QLatin1Char('/'))) continue;
        if (limits.refuseRepeatedNames) {
            const QString file = fileKey(name);
            if (names.contains(file))
                return Error{kRepeatedName, QStringLiteral("%1 names the entry %2 twice").arg(archivePath, name)};
            names.insert(file);
        }
        if (!isSafeEntryName(name) || (filter && !filter(name))) {
            // An archive of thousands of refused entries would otherwise flood the log.
            if (result.skipped.size() < kLoggedSkips) qCWarning(lcApp) << "zip entry skipped:" << name;
            result.skipped.append(name);
            continue;
        }
        const qint64 size = declaredSize(stat);
        // A bomb is named as one, even when it is also over the size cap.
        if (size > ratioCap(limits, compressedSize(stat)))
            return Error{kInflatesAbnormally,
                         QStringLiteral("The entry %1 of %2 inflates past the ratio cap").arg(name, archivePath)};
        if (size > limits.maxEntryBytes)
            return Error{kOverLimits,
                         QStringLiteral("The entry %1 of %2 is larger than allowed").arg(name, archivePath)};
        total += size;
        if (total > limits.maxTotalBytes)
            return Error{kOverLimits, QStringLiteral("%1 unpacks to more than allowed").arg(archivePath)};
        plan.append({zip_uint64_t(i), name, size});
    }
    if (result.skipped.size() > kLoggedSkips)
        qCWarning(lcApp) << "zip entries skipped without a line of their own:" << result.skipped.size() - kLoggedSkips;
    if (auto whole = checkWholeRatio(archivePath, inflated, limits); !whole) return whole.error();

    if (!QDir().mkpath(folder)) return Error{1, QStringLiteral("Cannot create the folder %1").arg(folder)};
    const qint64 available =
        limits.bytesAvailable ? limits.bytesAvailable(folder) : QStorageInfo(folder).bytesAvailable();
    if (available >= 0 && total + limits.freeSpaceMargin > available)
        return Error{kNoSpace, QStringLiteral("磁盘空间不足")};
    const QString root = QFileInfo(folder).canonicalFilePath();
    Written written{
        0, total, &progress, limits.maxEntryBytes, limits.maxTotalBytes, limits.cancel, limits.flushEachFile};
    QStringList created;
    for (const Planned& entry : plan) {
        const QString target = QDir::cleanPath(QDir(root).filePath(entry.name));
        if (!insideFolder(target, root)) {
            result.skipped.append(entry.name);
            continue;
        }
        const bool existed = QFileInfo::exists(target);
        auto outcome = writeEntry(archive.get(), entry, target, root, written);
        if (!outcome) {
            // Half an archive is worth nothing to any caller and may be large: take back the files this
            // call created, the one cut short too (a file it replaced has no older copy to put back).
            if (!existed) created.append(target);
            for (const QString& path : created)
                QFile::remove(path);
            return outcome.error();
        }
        if (!existed) created.append(target);
        result.written.append(entry.name);
    }
    qCInfo(lcApp).noquote() << "ZIP 文件已解压到: " + folder;
    return result;
}

} // namespace ZipUtil
