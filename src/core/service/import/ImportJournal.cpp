#include "ImportJournal.h"

#include "common/FileUtil.h"
#include "common/Log.h"
#include "service/DbService.h"
#include "service/MediaFiles.h"
#include "service/MediaUsage.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <sqlite3.h>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <mutex>

namespace {

const QByteArray kJournalHeader = QByteArrayLiteral("morvane import journal 1\n");
constexpr qint64 kMaxJournalBytes = qint64(16) << 20;

// A start-up recovery and the next import's own may overlap; one at a time.
std::mutex& recoveryMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The names placements outside an import took while a journal waited, by the journal's path; guarded by
// the mutex, which a recovery also holds for each removal and for the removal of its journal.
std::mutex& claimsMutex()
{
    static std::mutex mutex;
    return mutex;
}

QHash<QString, QSet<QString>>& claims()
{
    static QHash<QString, QSet<QString>> claimed;
    return claimed;
}

QString claimsKey(const QString& journalPath)
{
    return QDir::cleanPath(QFileInfo(journalPath).absoluteFilePath());
}

bool isClaimed(const QString& key, const QString& name)
{
    const auto found = claims().constFind(key);
    return found != claims().constEnd() && found->contains(name);
}

// The journal goes, and with it the claims made while it waited: no recovery is left to keep them from.
void dropJournal(const QString& journalPath)
{
    std::lock_guard lock(claimsMutex());
    QFile::remove(journalPath);
    claims().remove(claimsKey(journalPath));
}

struct JournalEntry
{
    QString name;
    qint64 size = 0;
};

// Each line is "<size> <name>\n"; a line that lacks its newline was cut by the kill that left it.
std::optional<QList<JournalEntry>> parseJournal(const QByteArray& bytes)
{
    if (!bytes.startsWith(kJournalHeader) || !bytes.endsWith('\n')) return std::nullopt;
    QList<JournalEntry> entries;
    const QList<QByteArray> lines = bytes.mid(kJournalHeader.size()).split('\n');
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype space = line.indexOf(' ');
        bool sized = false;
        const qint64 size = space > 0 ? line.left(space).toLongLong(&sized) : 0;
        const QString name = QString::fromUtf8(line.mid(space + 1));
        if (!sized || size < 0 || !MediaFiles::isPlainName(name)) return std::nullopt;
        entries.append({name, size});
    }
    return entries;
}

// The files a run placed, each looked at (not following a link) and removed by its plain name relative to
// the folder, opened once: a journal lists tens of thousands, and each then costs one lookup and one
// removal, no path of its own.
class PlacedFiles
{
public:
    enum class State { Missing, Changed, AsPlaced };

    explicit PlacedFiles(const QString& folder) : m_folder(folder)
    {
#ifndef Q_OS_WIN
        m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
    }
    ~PlacedFiles()
    {
#ifndef Q_OS_WIN
        if (m_fd >= 0) ::close(m_fd);
#endif
    }
    PlacedFiles(const PlacedFiles&) = delete;
    PlacedFiles& operator=(const PlacedFiles&) = delete;

    // Changed: a link, not a plain file, or of another size than the run wrote.
    State stateOf(const QString& name, qint64 size) const
    {
#ifndef Q_OS_WIN
        struct stat info;
        if (m_fd < 0 || ::fstatat(m_fd, QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return State::Missing;
        return S_ISREG(info.st_mode) && qint64(info.st_size) == size ? State::AsPlaced : State::Changed;
#else
        const QFileInfo placed(m_folder.filePath(name));
        if (!placed.exists() && !placed.isSymLink()) return State::Missing;
        return placed.isFile() && !placed.isSymLink() && placed.size() == size ? State::AsPlaced : State::Changed;
#endif
    }

    bool remove(const QString& name) const
    {
#ifndef Q_OS_WIN
        return m_fd >= 0 && ::unlinkat(m_fd, QFile::encodeName(name).constData(), 0) == 0;
#else
        return QFile::remove(m_folder.filePath(name));
#endif
    }

private:
    QDir m_folder;
#ifndef Q_OS_WIN
    int m_fd = -1;
#endif
};

constexpr int kRecoveryStopped = 4310;

// Which of the entries' names some note's fields hold, in any spelling the media usage scan knows (it
// errs on keeping): one pass over the notes looking for every name at once.
Expected<QSet<QString>> namedByNotes(DbService& db, const QList<JournalEntry>& entries, const std::atomic_bool* stop)
{
    if (entries.isEmpty()) return QSet<QString>();
    QStringList names;
    names.reserve(entries.size());
    for (const JournalEntry& entry : entries)
        names.append(entry.name);
    MediaUsage::Matcher matcher(names);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db.database(), "SELECT flds FROM notes", -1, &statement, nullptr) != SQLITE_OK)
        return Error{1, QString::fromUtf8(sqlite3_errmsg(db.database()))};
    int step = SQLITE_ROW;
    bool stopped = false;
    while (!matcher.allFound() && (step = sqlite3_step(statement)) == SQLITE_ROW) {
        if (stop && stop->load(std::memory_order_relaxed)) {
            stopped = true;
            break;
        }
        matcher.scan(QByteArrayView(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                                    sqlite3_column_bytes(statement, 0)));
    }
    const bool failed = step != SQLITE_ROW && step != SQLITE_DONE;
    const QString message = QString::fromUtf8(sqlite3_errmsg(db.database()));
    sqlite3_finalize(statement);
    if (stopped) return Error{kRecoveryStopped, QStringLiteral("stopped before the notes were read")};
    if (failed) return Error{1, message};
    return matcher.found();
}

} // namespace

QString ImportJournal::pathFor(const QString& userFilesFolder)
{
    return QDir(userFilesFolder).filePath(QStringLiteral("import_journal/placed"));
}

QString ImportJournal::stagingFor(const QString& userFilesFolder)
{
    return QDir(userFilesFolder).filePath(QStringLiteral("import_journal/staged"));
}

ImportJournal::ImportJournal(QString path) : m_path(std::move(path)) {}

ImportJournal::~ImportJournal()
{
    m_file.close();
}

Expected<void> ImportJournal::begin()
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return Error{1, QStringLiteral("cannot create the folder of %1").arg(m_path)};
    m_file.setFileName(m_path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        m_file.write(kJournalHeader) != kJournalHeader.size() || !m_file.flush())
        return Error{1, QStringLiteral("cannot write %1: %2").arg(m_path, m_file.errorString())};
    return success();
}

Expected<void> ImportJournal::add(const QString& name, qint64 size)
{
    const QByteArray line = QByteArray::number(size) + ' ' + name.toUtf8() + '\n';
    // Flushed to the system before the file is placed, so a kill of the process cannot lose the line.
    if (!m_file.isOpen() || m_file.write(line) != line.size() || !m_file.flush())
        return Error{1, QStringLiteral("cannot write %1: %2").arg(m_path, m_file.errorString())};
    return success();
}

void ImportJournal::list(const QString& name, qint64 size)
{
    m_listed += QByteArray::number(size) + ' ' + name.toUtf8() + '\n';
}

Expected<void> ImportJournal::sync()
{
    if (!m_file.isOpen() || m_file.write(m_listed) != m_listed.size() || !m_file.flush())
        return Error{1, QStringLiteral("cannot write %1: %2").arg(m_path, m_file.errorString())};
    m_listed.clear();
    // The journal, its folder, and that folder's own name in the user files folder.
    const QString folder = QFileInfo(m_path).absolutePath();
    for (const QString& path : {m_path, folder, QFileInfo(folder).absolutePath()})
        if (auto synced = FileUtil::syncToDisk(path); !synced) return synced;
    return success();
}

void ImportJournal::clear()
{
    m_file.close();
    dropJournal(m_path);
    // The folder goes with its last file (rmdir leaves a folder that still holds anything).
    QDir().rmdir(QFileInfo(m_path).absolutePath());
}

ImportJournal::Recovery ImportJournal::recover(DbService& db, const QString& userFilesFolder,
                                               const std::atomic_bool* stop)
{
    std::lock_guard lock(recoveryMutex());
    Recovery recovery;
    const QString path = pathFor(userFilesFolder);
    QFile file(path);
    if (!file.exists()) return recovery;
    recovery.found = true;
    QDir(stagingFor(userFilesFolder)).removeRecursively();

    std::optional<QList<JournalEntry>> entries;
    if (file.size() <= kMaxJournalBytes && file.open(QIODevice::ReadOnly)) entries = parseJournal(file.readAll());
    file.close();
    if (!entries) {
        recovery.damaged = true;
        qCWarning(lcApp).noquote() << "import journal damaged, nothing removed:" << path;
        dropJournal(path);
        return recovery;
    }

    auto named = namedByNotes(db, *entries, stop);
    if (!named) {
        // Kept for the next try: without the notes nothing can be told apart.
        qCWarning(lcApp).noquote() << "import journal not recovered:" << named.error().message;
        return recovery;
    }
    PlacedFiles placed(userFilesFolder);
    const QString key = claimsKey(path);
    for (const JournalEntry& entry : std::as_const(*entries)) {
        // Looked at and removed under the placements' lock: a file that one took meanwhile is claimed, and
        // stays.
        std::lock_guard claimed(claimsMutex());
        const PlacedFiles::State state = placed.stateOf(entry.name, entry.size);
        if (state == PlacedFiles::State::Missing) continue;
        if (state == PlacedFiles::State::Changed || named->contains(entry.name) || isClaimed(key, entry.name)) {
            ++recovery.kept;
            continue;
        }
        if (placed.remove(entry.name))
            ++recovery.removed;
        else
            qCWarning(lcApp).noquote() << "import journal: cannot remove" << QDir(userFilesFolder).filePath(entry.name);
    }
    qCInfo(lcApp) << "unfinished import recovered:" << recovery.removed << "files removed," << recovery.kept << "kept";
    dropJournal(path);
    return recovery;
}

ImportJournal::Claim::Claim(const QString& userFilesFolder) : m_lock(claimsMutex()), m_journal(pathFor(userFilesFolder))
{
}

void ImportJournal::Claim::add(const QString& name)
{
    if (QFileInfo::exists(m_journal)) claims()[claimsKey(m_journal)].insert(name);
}
