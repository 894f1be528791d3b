/*
 * Brings the user's media folder level with the service through a chain of asynchronous steps. The
 * reply to the posted name list fills two queues, names to upload and archive addresses to
 * download. Uploads empty their queue first, then downloads, and each completion handler starts
 * the next step or ends the run. The steps share these queues, the progress counters and the run
 * number m_run. Callbacks capture the run number when they are created and do nothing once it has
 * changed. A run is closed in end(), which raises the number, clears the scratch folder and emits
 * finished().
 */
#include "MediaSyncer.h"

#include "SyncTransfer.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/QVConst.h"
#include "common/Timers.h"
#include "common/Translate.h"
#include "common/ZipUtil.h"
#include "common/net/DioManager.h"
#include "common/net/request.h"
#include "service/MediaFiles.h"
#include "service/import/JournalRecovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Rounds to the nearest whole percent, halves upwards: 0.375 gives 37.5 and so 38.
int percentOf(double fraction)
{
    return int(std::lround(fraction * 100.0));
}

// Empty when the body is no object, or the code is missing or no integer. An empty optional equals
// no number, so the callers' "!= 1" tests treat a malformed reply like a failing one.
std::optional<qint64> resultCode(const Json& body)
{
    if (!body.is_object()) return std::nullopt;
    const auto it = body.find("result_code");
    if (it == body.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<qint64>();
}

// A missing key or a value of the wrong shape gives an empty list rather than an error, and items
// that are not strings are dropped. The order of the reply is kept.
QStringList stringsOf(const Json& data, const char* key)
{
    QStringList out;
    if (!data.is_object()) return out;
    const auto it = data.find(key);
    if (it == data.end() || !it->is_array()) return out;
    for (const Json& item : *it) {
        if (item.is_string()) out.append(QString::fromStdString(item.get<std::string>()));
    }
    return out;
}

// This code ends the whole run wherever it arrives; other failing codes of an upload cost only
// that batch.
constexpr qint64 kCloudFull = 10001;

} // namespace

MediaSyncer::MediaSyncer(Config config, QObject* parent) : QObject(parent), m_config(std::move(config))
{
    // The delayed steps use this pointer without a null test.
    if (!m_config.timers) m_config.timers = &Timers::system();
}

// Emits no finished(). While a sync only waits for the recovery m_running is still false, and no
// scratch folder has been made yet.
MediaSyncer::~MediaSyncer()
{
    // A sync cut short by its screen leaves no scratch behind.
    if (m_running) QDir(scratchFolder()).removeRecursively();
}

// The whole folder is deleted at the end of a run, so nothing that must outlive the run may be put
// here.
QString MediaSyncer::scratchFolder() const
{
    return QDir(m_config.tempFolder).filePath(QStringLiteral("Morvane/media"));
}

QString MediaSyncer::syncLabel()
{
    return translated("云同步");
}

QString MediaSyncer::doneLabel()
{
    return translated("已同步");
}

QString MediaSyncer::uploadLabel(int percent)
{
    return translated("上传%1%").arg(percent);
}

QString MediaSyncer::downloadLabel(int percent)
{
    return translated("下载%1%").arg(percent);
}

QStringList MediaSyncer::listMediaFiles(const QString& folder)
{
    QStringList names;
    // QDir::System also lets broken links and device files through on Unix, which is why the loop
    // tests each entry again.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        // A broken link or a device is no media file.
        if (!entry.isFile()) continue;
        const QString name = entry.fileName();
        if (QVConst::appMedialList.contains(name)) continue;
        names.append(name);
    }
    return names;
}

// Sizes of 6, 5 and 1 MiB give {2, 1}: after the first file the total is below 10 MiB, the second
// brings it to 11 and closes the batch, and the third starts a new one. An empty list gives no
// batches.
QList<int> MediaSyncer::batchSizes(const QList<qint64>& sizes)
{
    QList<int> batches;
    qsizetype next = 0;
    while (next < sizes.size()) {
        qint64 total = 0;
        int count = 0;
        // The total starts at 0, so this loop takes at least one file per batch and the outer loop
        // is sure to advance, even past a single file larger than the limit.
        while (total < kBatchBytes && next < sizes.size()) {
            total += sizes[next++];
            ++count;
        }
        batches.append(count);
    }
    return batches;
}

void MediaSyncer::start()
{
    // m_waiting covers the time before m_running is set, so a second start() during the recovery
    // does not queue a second listing.
    if (m_running || m_waiting) return;
    m_waiting = true;
    JournalRecovery::whenIdle(this, [this] {
        m_waiting = false;
        startListing();
    });
}

void MediaSyncer::startListing()
{
    if (m_running) return;
    m_running = true;
    // Both the start and the end of a run raise the number, so callbacks left over from an earlier
    // run cannot match this one.
    ++m_run;
    // The time runs from here, after the wait for the recovery, and is shared by the list request
    // and the downloads.
    m_deadline = QDeadlineTimer(m_config.deadlineMs);
    m_listed.clear();
    m_uploadFileNames.clear();
    m_batches.clear();
    m_downloadUrls.clear();
    m_needUploadMediaZipCount = 0;
    m_uploadedMediaZipCount = 0;
    m_downloadMediaCount = 0;

    const QStringList names = listMediaFiles(m_config.userFilesFolder);
    m_listed = QSet<QString>(names.begin(), names.end());
    Json list = Json::array();
    for (const QString& name : names)
        list.push_back(name.toStdString());
    Json params = Json::object();
    params["user_id"] = m_config.userId.toStdString();
    // The list travels as JSON text inside a string parameter, such as "[\"a.png\",\"b.mp3\"]",
    // not as a nested array.
    params["file_list"] = list.dump();
    qCInfo(lcNet) << "media sync: listing" << names.size() << "files";
    const int run = m_run;
    request::postRequestResponse(
        this, QString::fromLatin1(kFileListPath), params,
        [this, run](const Json& body) {
            if (run == m_run) onFileList(body);
        },
        [this, run] {
            // A transport failure, or a signed-out reply (401) that the request layer answers with no body.
            if (run == m_run) end(Ending::Refused, syncLabel());
        },
        // The list only asks which files each side lacks.
        request::Repeat::Safe, m_deadline);
}

// Turns the reply into the two queues and chooses the first step. The counts are stored separately
// because the queues shrink as the work goes on, while the progress labels need the totals.
void MediaSyncer::onFileList(const Json& body)
{
    const std::optional<qint64> code = resultCode(body);
    if (code != 1) {
        if (code == kCloudFull) Notices::current().toast(translated("云空间不足～"));
        end(Ending::Refused, syncLabel());
        return;
    }
    // A code was found, so body is known to be an object here and value() can be called on it. If
    // data is null or of another type, both lists come out empty.
    const Json data = body.value("data", Json::object());
    QSet<QString> taken;
    for (const QString& name : stringsOf(data, "upload")) {
        // Only a file just listed may leave the device, and each once.
        if (!m_listed.contains(name) || taken.contains(name)) {
            qCWarning(lcNet).noquote() << "media sync: the service asked for an unlisted name, skipped:" << name;
            continue;
        }
        taken.insert(name);
        m_uploadFileNames.append(name);
    }
    m_downloadUrls = stringsOf(data, "download_url");
    m_downloadMediaCount = int(m_downloadUrls.size());

    // The sizes follow the order of m_uploadFileNames, since uploadNextBatch() takes names from
    // the front by count alone. A file that has vanished counts as 0 bytes but keeps its place.
    QList<qint64> sizes;
    const QDir folder(m_config.userFilesFolder);
    for (const QString& name : m_uploadFileNames)
        sizes.append(QFileInfo(folder.filePath(name)).size());
    m_batches = batchSizes(sizes);
    m_needUploadMediaZipCount = int(m_batches.size());
    qCInfo(lcNet) << "media sync:" << m_uploadFileNames.size() << "to upload in" << m_needUploadMediaZipCount
                  << "batches," << m_downloadMediaCount << "archives to download";

    // Downloads wait behind uploads; when both exist, afterUploads() leads to them. With nothing
    // to move, the run ends normally but the button keeps its plain label.
    if (!m_uploadFileNames.isEmpty())
        uploadNextBatch();
    else if (!m_downloadUrls.isEmpty())
        downloadNext();
    else
        end(Ending::Normal, syncLabel());
}

void MediaSyncer::uploadNextBatch()
{
    // Without a planned batch, the remaining names go together.
    const int count = m_batches.isEmpty() ? int(m_uploadFileNames.size()) : m_batches.takeFirst();
    const QDir folder(m_config.userFilesFolder);
    QStringList files;
    for (int i = 0; i < count && !m_uploadFileNames.isEmpty(); ++i) {
        const QString path = folder.filePath(m_uploadFileNames.takeFirst());
        // A file removed since the listing leaves the rest of its batch to go.
        if (QFileInfo(path).isFile()) files.append(path);
    }

    const int run = m_run;
    // The shared way on for a batch that was sent, failed or could not be built: it counts as
    // returned, so one bad batch does not hold up the rest.
    auto returned = [this, run] {
        if (run == m_run) onBatchReturned();
    };
    QDir().mkpath(scratchFolder());
    const QString zipPath = QDir(scratchFolder()).filePath(QString::fromLatin1(kBatchFileName));
    // Each batch uses the same file name, so an earlier archive must be gone before the next is
    // written.
    QFile::remove(zipPath);
    const Expected<QString> zipped = ZipUtil::createZipArchive(files, zipPath);
    const std::optional<QUrl> url = request::serviceUrl(QString::fromLatin1(kUploadPath));
    if (!zipped || zipped->isEmpty() || !url) {
        qCWarning(lcNet).noquote() << "media sync: batch not sent:"
                                   << (!url ? QStringLiteral("no service address")
                                            : (zipped ? QStringLiteral("nothing to zip") : zipped.error().message));
        // Queued rather than called directly, so that a row of batches that cannot be sent does
        // not nest uploadNextBatch() calls ever deeper.
        QMetaObject::invokeMethod(this, returned, Qt::QueuedConnection);
        return;
    }
    // Taken now because the label is emitted later, when the counter may have moved on. With 4
    // batches, 1 returned and half of the next sent, the label shows (1 + 0.5) / 4, so 38%.
    const int returnedBefore = m_uploadedMediaZipCount;
    SyncTransfer::postFile(
        this, *url, zipPath, {{QByteArray("user_id"), m_config.userId.toUtf8()}},
        [this, run, returnedBefore](qint64 sent, qint64 total) {
            m_config.timers->singleShot(kUploadLabelDelayMs, this, [this, run, returnedBefore, sent, total] {
                // The label comes 500 ms late, but afterUploads() runs 200 ms after the last
                // batch. Without the count test a late upload text could replace the label set
                // there.
                if (run != m_run || m_uploadedMediaZipCount >= m_needUploadMediaZipCount) return;
                const double done = returnedBefore + double(sent) / double(total);
                Q_EMIT labelChanged(uploadLabel(percentOf(done / m_needUploadMediaZipCount)));
            });
        },
        [this, run, zipPath, returned](std::optional<Json> reply) {
            // Tested before the archive is removed: a newer run uses the same path, and a late
            // reply must not delete its file.
            if (run != m_run) return;
            QFile::remove(zipPath);
            if (!reply) {
                qCWarning(lcNet) << "media sync: 上传失败, the batch is dropped";
            } else if (resultCode(*reply) == kCloudFull) {
                Notices::current().toast(translated("云空间不足～"));
                end(Ending::Refused, syncLabel());
                return;
            } else if (resultCode(*reply) != 1) {
                qCWarning(lcNet).noquote() << "media sync: 上传失败Code:"
                                           << QString::fromStdString(reply->value("result_code", Json()).dump());
            }
            returned();
        });
}

// Counts the batch and goes on while names are left; the names, not the batch list, decide whether
// another upload follows.
void MediaSyncer::onBatchReturned()
{
    if (m_uploadedMediaZipCount < m_needUploadMediaZipCount) ++m_uploadedMediaZipCount;
    if (!m_uploadFileNames.isEmpty()) {
        uploadNextBatch();
        return;
    }
    const int run = m_run;
    m_config.timers->singleShot(kAfterUploadsDelayMs, this, [this, run] {
        if (run == m_run) afterUploads();
    });
}

void MediaSyncer::afterUploads()
{
    if (m_downloadUrls.isEmpty()) {
        end(Ending::Normal, doneLabel());
        return;
    }
    // Replaces the last upload percentage until the first download reports progress.
    Q_EMIT labelChanged(syncLabel());
    downloadNext();
}

// Needs a non-empty m_downloadUrls. The address stays at the front of the queue until its archive
// has been handled, and the progress sum relies on that.
void MediaSyncer::downloadNext()
{
    if (DioManager::getInstance().downloadRunning) {
        // The request layer runs one download at a time and would drop this one without a word.
        qCWarning(lcNet) << "media sync: another download is running; the media sync stops";
        end(Ending::Refused, syncLabel());
        return;
    }
    const QUrl url(m_downloadUrls.first());
    QDir().mkpath(scratchFolder());
    // Our own name: the address's last part could be anything.
    const QString localPath =
        QDir(scratchFolder())
            .filePath(QStringLiteral("archive-%1.zip").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    const int run = m_run;
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        qCWarning(lcNet) << "media sync: not a web address, skipped";
        // Reported as a failed download, which ends the sync. The call is queued so that
        // finished() is not emitted from within the step that started it.
        QMetaObject::invokeMethod(
            this,
            [this, run, localPath] {
                if (run == m_run) onArchiveEnded(localPath, false);
            },
            Qt::QueuedConnection);
        return;
    }
    request::download(
        this, url, localPath,
        [this, run](double fraction) {
            if (run != m_run || m_downloadMediaCount == 0) return;
            // Total minus remaining gives the archives already handled, as the current one is
            // still queued. With 4 archives, 2 handled and the third half loaded: 4 - 2 + 0.5 =
            // 2.5, so 63%.
            const double done = m_downloadMediaCount - m_downloadUrls.size() + std::clamp(fraction, 0.0, 1.0);
            Q_EMIT labelChanged(downloadLabel(percentOf(done / m_downloadMediaCount)));
        },
        [this, run, localPath] {
            if (run == m_run) onArchiveEnded(localPath, true);
        },
        [this, run, localPath] {
            if (run == m_run) onArchiveEnded(localPath, false);
        },
        m_deadline);
}

void MediaSyncer::onArchiveEnded(const QString& localPath, bool downloaded)
{
    if (!downloaded) {
        // A refused or broken download is no success: the archives after it are not fetched either,
        // and the next sync's listing asks for the missing files again.
        qCWarning(lcNet) << "media sync: an archive could not be downloaded; the media sync stops";
        QFile::remove(localPath);
        end(Ending::Refused, syncLabel());
        return;
    }
    // Unlike a failed download, an archive that cannot be unpacked does not stop the chain; the
    // ones after it are still fetched.
    const bool unpacked = unpack(localPath);
    QFile::remove(localPath);
    m_downloadUrls.removeFirst();
    if (!m_downloadUrls.isEmpty()) {
        downloadNext();
        return;
    }
    end(Ending::Normal, unpacked ? doneLabel() : syncLabel());
}

bool MediaSyncer::unpack(const QString& archivePath)
{
    const QDir folder(m_config.userFilesFolder);
    // Catches a name that occurs twice within one archive, whether or not the first entry is on
    // disk when the filter sees the second.
    QSet<QString> accepted;
    // Flat media names only; a name already here keeps its local file (the service sends only what
    // the device lacked, so a file of that name arrived meanwhile).
    const ZipUtil::EntryFilter filter = [&](const QString& name) {
        const char* why = nullptr;
        // This test must stay first: QDir::filePath() returns an absolute name unchanged, so the
        // exists() test below looks inside the folder only for plain names.
        if (!MediaFiles::isPlainName(name))
            why = "not a plain file name";
        else if (QVConst::appMedialList.contains(name, Qt::CaseInsensitive))
            why = "a name the card viewer owns";
        else if (accepted.contains(name) || QFileInfo::exists(folder.filePath(name)))
            why = "the name is taken here";
        if (why) {
            qCWarning(lcNet).noquote() << "media sync: archive entry skipped (" << why << "):" << name;
            return false;
        }
        accepted.insert(name);
        return true;
    };
    const auto extracted = ZipUtil::extractZipArchive(archivePath, m_config.userFilesFolder, filter);
    if (!extracted) {
        qCWarning(lcNet).noquote() << "media sync: an archive could not be unpacked:" << extracted.error().message;
        return false;
    }
    qCInfo(lcNet) << "media sync: unpacked" << extracted->written.size() << "files, skipped"
                  << extracted->skipped.size();
    return true;
}

void MediaSyncer::end(Ending ending, const QString& label)
{
    // Makes a second call harmless, so a run emits finished() once.
    if (!m_running) return;
    m_running = false;
    ++m_run;
    // The state and the scratch folder are settled before the signal, because a slot of finished()
    // may start the next sync at once. Anything cleaned up after the emit could hit that new run.
    QDir(scratchFolder()).removeRecursively();
    if (ending == Ending::Normal) Notices::current().toast(translated("媒体同步完成"));
    qCInfo(lcNet) << "media sync ended" << (ending == Ending::Normal ? "normally" : "refused");
    Q_EMIT finished(ending, label);
}
