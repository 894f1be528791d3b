/*
 * Lists the cached readings and carries out selecting, playing, deleting, clearing and exporting
 * them. getDataList(false) reads the folder and drops vanished names from the selection; m_pages
 * then holds the rows and gives out the part shown so far. The selection is a list of file names,
 * not row numbers, so it survives a reload. Deleting and clearing end in such a reload, and
 * changed() tells the page to redraw. Playing a single row uses m_rowPlayer, while the bottom
 * button only sets a list and a flag from which the page makes its player panel.
 */
#include "QVMineAudioManagerWidgetState.h"

#include "App.h"
#include "ShownText.h"
#include "common/AudioPlayer.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/QVConst.h"
#include "component/FilePicker.h"
#include "service/FileService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

const QString kFileName = QStringLiteral("fileName");

// End-of-central-directory record without entries: the whole of an empty ZIP archive.
QByteArray emptyZipArchive()
{
    // After the four signature bytes come the counts, sizes, offset and comment length, which are
    // all zero for an archive without entries.
    QByteArray bytes(22, '\0');
    bytes[0] = 'P';
    bytes[1] = 'K';
    bytes[2] = 0x05;
    bytes[3] = 0x06;
    return bytes;
}

// Copies in pieces of 1 MiB, so a large archive is not held in memory whole. QSaveFile puts the
// target in place only on commit(), so a failed copy leaves an existing file there as it was.
bool copyWhole(const QString& from, const QString& to)
{
    QFile source(from);
    QSaveFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) return false;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        // An empty piece before the end means the read failed; without this check the loop would
        // never finish.
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            return false;
        }
    }
    return target.commit();
}

} // namespace

QVMineAudioManagerWidgetState::QVMineAudioManagerWidgetState(QObject* parent)
    : QObject(parent), m_rowPlayer(AudioPlayer::create(this))
{
}

// Returns an empty string when the cache path cannot be had.
QString QVMineAudioManagerWidgetState::folder()
{
    auto path = FileService::getSpeechCachePath();
    return path ? *path : QString();
}

// Up to and including 1048576 bytes the size is given in KB: 1536 gives "1.5KB", 1048576 gives
// "1024.0KB" and one byte more "1.0M".
QString QVMineAudioManagerWidgetState::sizeText(qint64 bytes)
{
    if (bytes <= 1048576) return QString::number(double(bytes) / 1024.0, 'f', 1) + QStringLiteral("KB");
    return QString::number(double(bytes) / 1048576.0, 'f', 1) + QStringLiteral("M");
}

QString QVMineAudioManagerWidgetState::timeText(const QDateTime& time)
{
    const QDateTime local = time.toLocalTime();
    // Two digits each, so "12-17 06:02" reads as a time and the column lines up.
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // The four texts are filled in by one arg() call, in the order month, day, hour, minute. The
    // year is not shown.
    return QStringLiteral("%1-%2 %3:%4")
        .arg(two(local.date().month()), two(local.date().day()), two(local.time().hour()), two(local.time().minute()));
}

void QVMineAudioManagerWidgetState::initState()
{
    getDataList(false);
}

void QVMineAudioManagerWidgetState::getDataList(bool loadMore)
{
    if (loadMore) {
        // The folder is not read again here. loadEnded() is left to the callback given to m_pages,
        // and changed() goes out without waiting for it.
        m_pages.loadMore(App::app().timers(), this, [this] { Q_EMIT loadEnded(); });
        Q_EMIT changed();
        return;
    }
    RowList rows;
    const QString path = folder();
    // An empty path must not reach QDir, which would take it for the current working directory and
    // list unrelated files.
    const QFileInfoList entries = path.isEmpty()
                                      ? QFileInfoList()
                                      : QDir(path).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        // Names in appCacheMedialList are kept out of the rows, so they can be neither selected
        // nor played from here.
        if (!entry.isFile() || QVConst::appCacheMedialList.contains(entry.fileName())) continue;
        rows.append(Row{{kFileName, entry.fileName()},
                        {QStringLiteral("fileSize"), sizeText(entry.size())},
                        {QStringLiteral("creatTime"), timeText(entry.lastModified())}});
    }
    // A file deleted or cleared away leaves the selection, so "play selected" never names it.
    m_selected.removeIf([&rows](const QString& name) {
        return std::none_of(rows.cbegin(), rows.cend(),
                            [&name](const Row& row) { return row.value(kFileName).toString() == name; });
    });
    m_pages.reset(std::move(rows));
    Q_EMIT loadEnded();
    Q_EMIT changed();
}

void QVMineAudioManagerWidgetState::toggleSelected(const QString& fileName)
{
    // New names go to the end, so the selection keeps the order of the clicks, and that is also
    // the playing order. Clicking b, then a gives b, a; clicking b again leaves a.
    if (!m_selected.removeOne(fileName)) m_selected.append(fileName);
    Q_EMIT changed();
}

void QVMineAudioManagerWidgetState::selectAll()
{
    // Works on the rows shown so far, not the whole folder, and compares counts: with 20 rows
    // shown and 5 selected it selects the 20, and pressed again it clears them. After another page
    // has loaded the counts differ, so the next press selects the longer list.
    const RowList rows = m_pages.shown();
    const bool allSelected = m_selected.size() == rows.size();
    m_selected.clear();
    if (!allSelected)
        for (const Row& row : rows)
            m_selected.append(row.value(kFileName).toString());
    Q_EMIT changed();
}

void QVMineAudioManagerWidgetState::playRow(const QString& fileName)
{
    // There may be no player, and then the click does nothing. Playing a row leaves m_playing
    // alone, so neither the panel nor the bottom button changes.
    if (!m_rowPlayer) return;
    m_rowPlayer->stop();
    m_rowPlayer->setSource(QDir(folder()).filePath(fileName));
    m_rowPlayer->play();
}

QString QVMineAudioManagerWidgetState::bottomText() const
{
    if (m_playing) return t(this, "停止播放");
    return m_selected.isEmpty() ? t(this, "播放所有") : t(this, "播放选中");
}

// Switches between stopping and starting. The flag is set before the signals go out, because
// bottomText() reads it when the page rebuilds.
void QVMineAudioManagerWidgetState::bottomPressed()
{
    if (m_playing) {
        m_playing = false;
        Q_EMIT playingChanged(false);
        Q_EMIT changed();
        return;
    }
    QStringList list = m_selected;
    // Without a selection the whole list is played, including rows not yet scrolled into view,
    // hence all() and not shown().
    if (list.isEmpty())
        for (const Row& row : m_pages.all())
            list.append(row.value(kFileName).toString());
    if (list.isEmpty()) {
        Notices::current().toast(t(this, "没有可播放的音频"));
        return;
    }
    // Must be set before playingChanged(true): the page reads playbackList() inside that signal to
    // make its panel.
    m_playbackList = list;
    m_playing = true;
    Q_EMIT playingChanged(true);
    Q_EMIT changed();
}

void QVMineAudioManagerWidgetState::deleteSelected()
{
    if (m_selected.isEmpty()) {
        Notices::current().toast(t(this, "请选择要操作的文件"));
        return;
    }
    const QDir dir(folder());
    int failed = 0;
    int deleted = 0;
    for (const QString& name : std::as_const(m_selected)) {
        const QString path = dir.filePath(name);
        const QFileInfo info(path);
        // A file already gone is what the user wanted; only a plain file of the folder is deleted.
        if (!info.exists() && !info.isSymLink()) continue;
        // A name containing a folder part differs from its own fileName() and is counted as
        // failed, which keeps the deletion inside the cache folder.
        if (QFileInfo(name).fileName() == name && (info.isFile() || info.isSymLink()) && QFile::remove(path)) {
            ++deleted;
        } else {
            qCWarning(lcApp).noquote() << "删除失败:" << path;
            ++failed;
        }
    }
    // One notice is shown, and failures take precedence: three deleted and one failed reports just
    // the one. If the files had already gone, no notice appears.
    if (failed > 0)
        Notices::current().error(tn(this, "%n个文件无法删除", int(failed)));
    else if (deleted > 0)
        Notices::current().toast(t(this, "删除成功"));
    // Also takes the deleted names out of m_selected; a file that could not be deleted stays
    // listed and selected.
    getDataList(false);
}

void QVMineAudioManagerWidgetState::clearAll()
{
    const QString path = folder();
    // removeEntries() reports how many entries it could not remove. Without a path there is
    // nothing to clear and the count is 0.
    const int failed = path.isEmpty() ? 0 : FileService::removeEntries(path);
    if (failed > 0) Notices::current().error(tn(this, "%n个文件无法删除", int(failed)));
    getDataList(false);
}

// Gives the place where the export is built before the user picks a target. An empty string means
// the temporary path or the folder in it was not available, which exportSelected() treats as a
// failed build.
QString QVMineAudioManagerWidgetState::archivePath()
{
    auto temp = FileService::getTempPath();
    auto scratch = temp ? FileService::ensureFolder(FileService::join(*temp, QStringLiteral("Morvane")))
                        : Expected<QString>(temp.error());
    return scratch ? FileService::join(*scratch, QString::fromLatin1(kArchiveName)) : QString();
}

void QVMineAudioManagerWidgetState::exportSelected()
{
    Notices& notices = Notices::current();
    // The loading notice stays up until a failed build or the end of the save dialog dismisses it;
    // a new way out of this method has to do the same.
    notices.loadingStatus(t(this, "导出中～"));
    const QString archive = archivePath();
    const QDir dir(folder());
    QStringList files;
    for (const QString& name : std::as_const(m_selected)) {
        const QString path = dir.filePath(name);
        // A reading deleted since it was selected is left out.
        if (QFileInfo(name).fileName() == name && QFileInfo(path).isFile()) files.append(path);
    }
    bool built = !archive.isEmpty();
    if (built) {
        // The archive has a fixed name, so one left by an earlier export is removed before
        // building.
        QFile::remove(archive);
        // With nothing selected, or the selected files gone, the export still goes ahead with an
        // empty archive.
        if (files.isEmpty()) {
            QSaveFile out(archive);
            const QByteArray empty = emptyZipArchive();
            built = out.open(QIODevice::WriteOnly) && out.write(empty) == empty.size() && out.commit();
        } else if (auto made = App::createZipArchive(files, archive); !made) {
            qCWarning(lcApp).noquote() << "the export archive was not made:" << made.error().message;
            built = false;
        }
    }
    if (!built) {
        notices.dismissLoading();
        notices.error(t(this, "文件复制失败"));
        return;
    }
    // The notice and the scratch file are settled however the dialog ends, also after the page has gone.
    FilePicker::saveFile(
        this, t(this, "选择导出位置"), QString::fromLatin1(kArchiveName), [archive](const QString& target) {
            Notices::current().dismissLoading();
            if (!target.isEmpty()) {
                // If the user chose the scratch file itself, it already is the result: it is not
                // copied onto itself, and the removal below spares it.
                const bool copied = target == archive || copyWhole(archive, target);
                if (copied)
                    Notices::current().toast(App::changeLangeString(nullptr, QStringLiteral("文件已经复制")));
                else
                    Notices::current().error(App::changeLangeString(nullptr, QStringLiteral("文件复制失败")));
            }
            // An empty target means no place was chosen; the scratch archive is removed then as
            // well, without a notice.
            if (target != archive) QFile::remove(archive);
        });
}
