/*
 * Compares a bundle's packaged version text with the one stored for the current user and, when
 * they differ or the entry page is missing, unpacks the archive and renames it into place.
 * install() does the comparing itself, then hands installBundle() to the global pool through a
 * promise. The watcher's finished signal brings the result to finishInstall(), which stores the
 * version and answers the waiters. The worker gets copies of the folder, the bundle and the size
 * cap and touches no member, so the members need no lock.
 */
#include "WebBaseService.h"

#include "FileService.h"
#include "Preferences.h"
#include "common/Log.h"
#include "common/QVConst.h"
#include "common/ZipUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPromise>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <memory>

namespace {

// Both caps bound what readBundleCapped() holds in memory, as the version text and the archive are
// each read whole.
constexpr qint64 kMaxVersionBytes = 4 * 1024;
constexpr qint64 kMaxArchiveBytes = 64LL * 1024 * 1024;
const QString kHtmlFolder = QStringLiteral("HTML");

Expected<QByteArray> readBundleCapped(const QString& path, qint64 cap)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{1, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString())};
    // One byte beyond the cap tells an oversized file from one exactly at it, without reading the
    // rest: with a cap of 4096, a result of 4097 bytes is refused and 4096 pass.
    QByteArray bytes = file.read(cap + 1);
    if (bytes.size() > cap) return Error{1, QStringLiteral("%1 is larger than allowed").arg(path)};
    return bytes;
}

// The bundle may only bring its own names: a top-level file from the built-in list or the "HTML"
// folder. Anything else could shadow a media file.
bool isBundleEntry(const QString& name)
{
    // "HTML/css/a.css" has its first slash at 4, and the 4 characters before it match the folder;
    // "HTMLx/a.css" fails. A name without a slash has to be in the list.
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    if (slash < 0) return QVConst::appMedialList.contains(name);
    return name.left(slash) == kHtmlFolder;
}

bool removePath(const QString& path)
{
    // A link to a folder is removed as a link; removeRecursively() would empty the folder it
    // points to.
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) return QDir(path).removeRecursively();
    return QFile::remove(path);
}

// Moves the unpacked bundle into `folder`. What it replaces goes to `trash` first, so that each name
// is missing only between two renames; on a failure the replaced names are put back.
Expected<void> swapIn(const QString& folder, const QString& unpacked, const QString& trash)
{
    // Top-level names are enough, since renaming a folder carries its contents along. Hidden
    // entries are listed so that they move too.
    const QStringList incoming =
        QDir(unpacked).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    // An older bundle's entry page and folder go even when the new bundle lacks them.
    QStringList replaced = incoming;
    for (const QString& old : {QString::fromLatin1(WebBaseService::kEntryPage), kHtmlFolder}) {
        if (!replaced.contains(old)) replaced.append(old);
    }
    if (!QDir().mkpath(trash)) return Error{1, QStringLiteral("Cannot create the folder %1").arg(trash)};

    QStringList moved;
    // Puts back only the names in `moved`, which are the ones that reached `trash`. Their places
    // in `folder` must be free by then.
    auto restore = [&] {
        for (const QString& name : std::as_const(moved))
            QDir().rename(QDir(trash).filePath(name), QDir(folder).filePath(name));
    };
    for (const QString& name : std::as_const(replaced)) {
        const QString target = QDir(folder).filePath(name);
        // exists() follows links and reports a dangling one as missing, yet its name would still
        // block the incoming rename, so links are asked about separately.
        if (!QFileInfo::exists(target) && !QFileInfo(target).isSymLink()) continue;
        qCInfo(lcApp).noquote() << (name == kHtmlFolder ? QStringLiteral("删除资源文件")
                                                        : QStringLiteral("删除入口文件"))
                                << name;
        if (!QDir().rename(target, QDir(trash).filePath(name))) {
            restore();
            return Error{1, QStringLiteral("Cannot replace %1").arg(target)};
        }
        moved.append(name);
    }
    for (const QString& name : incoming) {
        if (!QDir().rename(QDir(unpacked).filePath(name), QDir(folder).filePath(name))) {
            // Clears what was already moved in, so that restore() finds the names free. If b of a,
            // b, c fails, only the new a is removed, then the old entries return.
            for (const QString& done : incoming) {
                if (done == name) break;
                removePath(QDir(folder).filePath(done));
            }
            restore();
            return Error{1, QStringLiteral("Cannot move %1 into %2").arg(name, folder)};
        }
    }
    return success();
}

// Replaces the bundle's own folder `target` with `unpacked` by two renames; on a failure the old
// folder is put back.
Expected<void> swapFolder(const QString& target, const QString& unpacked, const QString& trash)
{
    // Here `trash` is the old folder's new name and must not exist yet, unlike in swapIn(), where
    // it is a folder that collects names. A dangling link counts as old content too.
    const bool hadOld = QFileInfo::exists(target) || QFileInfo(target).isSymLink();
    if (hadOld && !QDir().rename(target, trash)) return Error{1, QStringLiteral("Cannot replace %1").arg(target)};
    if (!QDir().rename(unpacked, target)) {
        if (hadOld) QDir().rename(trash, target);
        return Error{1, QStringLiteral("Cannot move the bundle into %1").arg(target)};
    }
    return success();
}

// One install, off the UI thread. `folder` is the user files folder.
Expected<void> installBundle(const QString& folder, const WebBundle& bundle, qint64 maxUnpackedBytes)
{
    // Inside the install folder, so that the swap is a rename on one file system.
    QTemporaryDir staging(QDir(folder).filePath(QStringLiteral(".bundle-install-XXXXXX")));
    // The staging folder deletes itself on every return below, and with it the archive copy, a
    // partial unpack and whatever the swap moved to "replaced".
    if (!staging.isValid())
        return Error{1, QStringLiteral("Cannot stage the web bundle: %1").arg(staging.errorString())};

    auto bytes = readBundleCapped(bundle.archivePath, kMaxArchiveBytes);
    if (!bytes) return bytes.error();
    qCInfo(lcApp) << "byteslength:" << bytes->size();
    const QString zipPath = staging.filePath(QStringLiteral("bundle.zip"));
    // The extractor takes a path, while the packaged archive is a ":/" resource, so it is copied
    // to disk first. The file gets its final name only at commit().
    QSaveFile zip(zipPath);
    if (!zip.open(QIODevice::WriteOnly) || zip.write(*bytes) != bytes->size() || !zip.commit())
        return Error{1, QStringLiteral("Cannot write %1: %2").arg(zipPath, zip.errorString())};

    const bool ownFolder = !bundle.subFolder.isEmpty();
    const QString unpacked = staging.filePath(QStringLiteral("bundle"));
    // A bundle in its own folder may bring any safe name; one beside the media files only its own.
    ZipUtil::Limits limits;
    limits.maxTotalBytes = maxUnpackedBytes;
    // The limit for one entry keeps its default unless the total allowed is smaller.
    limits.maxEntryBytes = std::min(limits.maxEntryBytes, maxUnpackedBytes);
    auto extracted = ownFolder ? ZipUtil::extractZipArchive(zipPath, unpacked, {}, limits)
                               : ZipUtil::extractZipArchive(zipPath, unpacked, isBundleEntry, limits);
    if (!extracted) return extracted.error();
    // Checked before the swap, so an archive without its entry page replaces nothing. Once
    // installed, such a bundle would also fail the page check in install() and be unpacked again
    // on each call.
    if (!extracted->written.contains(bundle.entryPage))
        return Error{1, QStringLiteral("The web bundle holds no %1").arg(bundle.entryPage)};
    if (ownFolder)
        return swapFolder(QDir(folder).filePath(bundle.subFolder), unpacked,
                          staging.filePath(QStringLiteral("replaced")));
    return swapIn(folder, unpacked, staging.filePath(QStringLiteral("replaced")));
}

} // namespace

// A non-empty subFolder makes installBundle() replace that folder as a whole and skip the name
// filter. The separate folder and version key keep this bundle apart from word(), whose entry page
// has the same name.
WebBundle WebBundle::editor()
{
    return {.archivePath = QStringLiteral(":/assets/editor.zip"),
            .versionPath = QStringLiteral(":/assets/ve_version.txt"),
            .versionKey = QString::fromLatin1(WebBaseService::editorVersionKey),
            .subFolder = QStringLiteral("editor"),
            .entryPage = QStringLiteral("index.html")};
}

WebBundle WebBundle::word()
{
    return {.archivePath = QStringLiteral(":/assets/word_html.zip"),
            .versionPath = QStringLiteral(":/assets/wd_version.txt"),
            .versionKey = QString::fromLatin1(WebBaseService::wordVersionKey),
            .subFolder = QStringLiteral("word_html"),
            .entryPage = QStringLiteral("index.html")};
}

// `preferences` is not owned and may be null: the stored version then reads as empty, the default
// size cap applies and no version is saved.
WebBaseService::WebBaseService(Preferences* preferences, WebBundle bundle, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_bundle(std::move(bundle))
{
}

// Waiters of an install still running here get no answer, because the watcher goes with this
// object before its finished signal can be handled. The version is not stored either.
WebBaseService::~WebBaseService()
{
    // The worker writes into the user files folder; it must not outlive its owner's world.
    m_running.waitForFinished();
}

// With userId 7 the editor's key is "7:currentUseEditorVersion"; with no id stored it is
// "null:currentUseEditorVersion".
QString WebBaseService::installedVersionKey(const Preferences* preferences, const QString& versionKey)
{
    const std::optional<int> userId = preferences ? preferences->getInt(QStringLiteral("userId")) : std::nullopt;
    const QString user = userId ? QString::number(*userId) : QStringLiteral("null");
    return user + QLatin1Char(':') + versionKey;
}

void WebBaseService::answer(QObject* context, OnFolder done, Expected<QString> result)
{
    // The queued call lets install() return before `done` runs, even for an early error. The
    // context is checked at delivery, and a null context drops the answer as a destroyed one does.
    QMetaObject::invokeMethod(
        this,
        [guard = QPointer<QObject>(context), done = std::move(done), result = std::move(result)] {
            if (guard) done(result);
        },
        Qt::QueuedConnection);
}

void WebBaseService::install(QObject* context, OnFolder done)
{
    // A caller that joins here gets the running install's result, with no version check of its
    // own.
    if (m_installing) {
        m_waiters.append({context, std::move(done)});
        return;
    }
    auto folder = FileService::getUserFilePath();
    if (!folder) return answer(context, std::move(done), folder.error());
    QString path = QDir::fromNativeSeparators(*folder);
    // fromNativeSeparators() converts backslashes on Windows only; this covers the other
    // platforms.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    qCInfo(lcApp).noquote() << "initViewerFileDirectoryPath:" << path;
    // Kept before the sub-folder is appended to `path`, because installBundle() appends it itself;
    // passing `path` would give "editor/editor".
    const QString userFolder = path;

    auto version = readBundleCapped(m_bundle.versionPath, kMaxVersionBytes);
    if (!version) return answer(context, std::move(done), version.error());
    const QString packaged = QString::fromUtf8(*version);
    const QString key = installedVersionKey(m_preferences, m_bundle.versionKey);
    const QString installed = m_preferences ? m_preferences->getString(key).value_or(QString()) : QString();
    if (!m_bundle.subFolder.isEmpty()) path = QDir(path).filePath(m_bundle.subFolder);
    // The texts are compared for equality, not order, so a packaged "3" also replaces an installed
    // "4". A version never stored reads as empty and differs from any non-empty one.
    if (installed == packaged && QFileInfo(QDir(path).filePath(m_bundle.entryPage)).isFile()) {
        qCInfo(lcApp).noquote() << "版本一致无需更新";
        return answer(context, std::move(done), path);
    }
    qCInfo(lcApp).noquote() << "版本不一致 -- " + installed + "--- " + packaged;

    m_installing = true;
    ++m_installsStarted;
    m_folder = path;
    m_version = packaged;
    m_waiters.append({context, std::move(done)});

    // QPromise can only be moved; the shared pointer lets the pool's lambda hold it and still be
    // copyable.
    auto promise = std::make_shared<QPromise<Expected<void>>>();
    m_running = promise->future();
    auto* watcher = new QFutureWatcher<Expected<void>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        // A promise destroyed before it got a result finishes the future with none, and result()
        // must not be called then.
        finishInstall(watcher->future().resultCount() > 0
                          ? watcher->result()
                          : Expected<void>(Error{1, QStringLiteral("The install stopped")}));
    });
    // Set after connect(), so that the finished signal cannot be missed.
    watcher->setFuture(m_running);
    promise->start();
    // Read here so that the worker needs only the number and not the preferences.
    const qint64 maxUnpacked = m_preferences ? m_preferences->get(kMaxUnpackedBytes) : kMaxUnpackedBytes.defaultValue;
    QThreadPool::globalInstance()->start([promise, folder = userFolder, bundle = m_bundle, maxUnpacked] {
        promise->addResult(installBundle(folder, bundle, maxUnpacked));
        promise->finish();
    });
}

// Turns the worker's result into one answer for all waiters. A version that cannot be stored is
// only logged: the bundle is in place, so the callers still get the folder.
void WebBaseService::finishInstall(const Expected<void>& installed)
{
    Expected<QString> result = m_folder;
    if (!installed) {
        qCWarning(lcApp).noquote() << m_bundle.entryPage << "bundle not installed:" << installed.error().message;
        result = installed.error();
    } else if (m_preferences) {
        // Stored only after a whole install, so a failed one is tried again by the next card view.
        if (auto stored = m_preferences->setString(installedVersionKey(m_preferences, m_bundle.versionKey), m_version);
            !stored)
            qCWarning(lcApp).noquote() << "bundle version not stored:" << stored.error().message;
    }
    if (installed) qCInfo(lcApp).noquote() << m_bundle.entryPage << "卡片浏览器复制完成";
    // The flag is down and the list empty before the queued callbacks run, so a callback may call
    // install() again, and after a failure that starts a new attempt.
    m_installing = false;
    const QList<Waiter> waiters = std::exchange(m_waiters, {});
    for (const Waiter& waiter : waiters)
        answer(waiter.context, waiter.done, result);
}
