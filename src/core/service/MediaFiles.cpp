/*
 * Checks file names, picks one that is free or already holds the same bytes, and puts the file
 * there by copy or rename. choose() writes nothing, and copyNew() and moveNew() join the name they
 * get to the folder unchecked, so it should come from choose(). Nothing holds a name between the
 * two steps: both test the target again, and a run that chooses several names before writing
 * passes the earlier ones as reserved.
 */
#include "MediaFiles.h"

#include "service/import/ImportJournal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <optional>

namespace MediaFiles {
namespace {

// The part before the first dot decides, in either case and without surrounding spaces:
// "con.tar.gz" gives "CON" and is refused.
bool reservedDeviceName(const QString& name)
{
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QSet<QString> devices{"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    if (devices.contains(stem)) return true;
    // The length test comes first so that stem[3] exists: "LPT1" matches, while "COM" and "COM10"
    // are ordinary names.
    return stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
           stem[3] >= QLatin1Char('0') && stem[3] <= QLatin1Char('9');
}

Expected<QByteArray> md5Of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Error{1, QStringLiteral("cannot read %1").arg(path)};
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file)) return Error{1, QStringLiteral("cannot read %1").arg(path)};
    return hash.result();
}

// Different sizes settle it without reading either file; equal sizes cost a full read of both. A
// failed read is an error, not a difference, so choose() stops instead of picking another name.
Expected<bool> sameBytes(const QString& a, const QString& b)
{
    if (QFileInfo(a).size() != QFileInfo(b).size()) return false;
    auto left = md5Of(a);
    if (!left) return left.error();
    auto right = md5Of(b);
    if (!right) return right.error();
    return *left == *right;
}

// Copies the whole of `in` to `out`; false when a read or a write fails.
bool copyAll(QFile& in, QIODevice& out)
{
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    while (true) {
        const qint64 read = in.read(buffer.data(), buffer.size());
        if (read < 0) return false;
        if (read == 0) return true;
        if (out.write(buffer.constData(), read) != read) return false;
    }
}

} // namespace

bool isPlainName(const QString& name)
{
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) return false;
    if (QFileInfo(name).fileName() != name) return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')) return false;
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('"') || c == QLatin1Char('|') ||
            c == QLatin1Char('?') || c == QLatin1Char('*'))
            return false;
    }
    // Windows drops trailing dots and spaces, so "a.png." would land on "a.png".
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) return false;
    return !reservedDeviceName(name);
}

Expected<Choice> choose(const QString& folder, const QString& name, const QString& sourcePath,
                        const QSet<QString>& reserved)
{
    if (!isPlainName(name)) return Error{1, QStringLiteral("%1 is not a plain file name").arg(name)};
    const QDir dir(folder);
    const auto taken = [&](const QString& candidate) -> Expected<std::optional<bool>> {
        // nullopt: free; true: identical bytes there; false: other bytes.
        if (reserved.contains(candidate)) return std::optional<bool>(false);
        const QString existing = dir.filePath(candidate);
        if (!QFileInfo::exists(existing)) return std::optional<bool>();
        auto same = sameBytes(existing, sourcePath);
        if (!same) return same.error();
        return std::optional<bool>(*same);
    };
    auto first = taken(name);
    if (!first) return first.error();
    // An empty optional means free, true means identical bytes. Since false never gets here,
    // has_value() doubles as the reuse flag.
    if (!*first || **first) return Choice{name, first->has_value()};

    auto md5 = md5Of(sourcePath);
    if (!md5) return md5.error();
    const QFileInfo info(name);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // Only the last extension is split off: "photo.tar.gz" with an MD5 beginning 1a2b3c4d becomes
    // "photo.tar_1a2b3c4d.gz".
    const QString base = info.completeBaseName() + QLatin1Char('_') + QString::fromLatin1(md5->toHex().left(8));
    // The name derives from the content, so the same bytes offered again under the same taken name
    // find their earlier copy and reuse it. The counter moves on only past names that are reserved
    // or hold other bytes.
    for (int n = 0; n < 100000; ++n) {
        const QString candidate = n == 0 ? base + suffix : QStringLiteral("%1-%2%3").arg(base).arg(n).arg(suffix);
        auto state = taken(candidate);
        if (!state) return state.error();
        if (!*state || **state) return Choice{candidate, state->has_value()};
    }
    return Error{1, QStringLiteral("no free name for %1").arg(name)};
}

Expected<void> copyNew(const QString& sourcePath, const QString& folder, const QString& name)
{
    const QString target = QDir(folder).filePath(name);
    // commit() replaces whatever stands at the target, so this test is what keeps an existing
    // file.
    if (QFileInfo::exists(target)) return Error{1, QStringLiteral("%1 exists already").arg(target)};
    QFile in(sourcePath);
    if (!in.open(QIODevice::ReadOnly)) return Error{1, QStringLiteral("cannot read %1").arg(sourcePath)};
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) return Error{1, QStringLiteral("cannot write %1").arg(target)};
    if (!copyAll(in, out)) return Error{1, QStringLiteral("cannot copy %1 to %2").arg(sourcePath, target)};
    if (!out.commit()) return Error{1, QStringLiteral("cannot write %1: %2").arg(target, out.errorString())};
    return success();
}

Expected<void> copyAside(const QString& sourcePath, const QString& target)
{
    QFile in(sourcePath);
    if (!in.open(QIODevice::ReadOnly)) return Error{1, QStringLiteral("cannot read %1").arg(sourcePath)};
    QFile out(target);
    // NewOnly makes an existing target fail here, before the clean-up below, so the removal only
    // hits a file this call made.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return Error{1, QStringLiteral("cannot write %1: %2").arg(target, out.errorString())};
    // flush() hands Qt's buffer to the system, so that a late write error such as a full disk is
    // still reported.
    if (!copyAll(in, out) || !out.flush()) {
        out.close();
        QFile::remove(target);
        return Error{1, QStringLiteral("cannot copy %1 to %2").arg(sourcePath, target)};
    }
    out.close();
    return success();
}

// Device and mount point must both match: one device mounted in two places counts as two disks, as
// does a volume that cannot be determined.
bool sameDisk(const QString& sourcePath, const QString& folder)
{
    const QStorageInfo from(QFileInfo(sourcePath).absolutePath());
    const QStorageInfo to(folder);
    return from.isValid() && to.isValid() && from.device() == to.device() && from.rootPath() == to.rootPath();
}

// QFile::rename falls back to copying and deleting when the system cannot rename, so across disks
// this would become a slow copy; sameDisk() tells beforehand.
Expected<void> moveNew(const QString& sourcePath, const QString& folder, const QString& name)
{
    const QString target = QDir(folder).filePath(name);
    // A rename that finds the name taken fails: nothing is replaced.
    if (QFileInfo::exists(target)) return Error{1, QStringLiteral("%1 exists already").arg(target)};
    if (!QFile::rename(sourcePath, target)) return Error{1, QStringLiteral("cannot move %1").arg(sourcePath)};
    return success();
}

Expected<Choice> place(const QString& folder, const QString& name, const QString& sourcePath)
{
    // A killed import's recovery may be removing its files meanwhile; it waits for this, then keeps the
    // name taken here even though no note names it yet.
    ImportJournal::Claim claim(folder);
    auto choice = choose(folder, name, sourcePath);
    if (!choice) return choice;
    if (!choice->reuse) {
        auto copied = copyNew(sourcePath, folder, choice->name);
        if (!copied) return copied.error();
    }
    // Reused names are claimed like copied ones; a failed copy has returned before this.
    claim.add(choice->name);
    return choice;
}

} // namespace MediaFiles
