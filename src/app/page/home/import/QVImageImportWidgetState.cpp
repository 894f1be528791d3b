#include "QVImageImportWidgetState.h"

#include "App.h"
#include "BatchJobHandOver.h"
#include "QVImporterTargetRows.h"
#include "common/CryptoUtil.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/ZipUtil.h"
#include "component/FilePicker.h"
#include "component/ImportDialog.h"
#include "component/PhotoSource.h"
#include "component/SelectPhotoDialog.h"
#include "service/import/ImportWorkspace.h"
#include "service/import/MediaCardFields.h"
#include "service/import/PackageMergeService.h"
#include "service/import/PackageReader.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QTemporaryDir>
#include <QtConcurrent>

namespace {

QString imageShown(const QObject* context, const QString& text)
{
    return App::changeLangeString(context, text);
}

// Entries the listing can use: the top level and one folder below it, without a Mac archive's
// "__MACOSX/" shadow folder or hidden "._" files (which would give a second top folder and no card).
bool usableZipEntry(const QString& name)
{
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2) return false;
    for (const QString& part : parts)
        if (part.startsWith(QLatin1Char('.')) || part == QLatin1String("__MACOSX")) return false;
    return true;
}

struct ZipRun
{
    Expected<ZipUtil::Extracted> extracted = Error{1, QString()};
};

} // namespace

QVImageImportWidgetState::QVImageImportWidgetState(QObject* parent)
    : QObject(parent), targets(QVImporterTargetRows::targetsOf(App::exists() ? App::app().colRowOwner() : nullptr))
{
}

QVImageImportWidgetState::~QVImageImportWidgetState()
{
    for (const QString& crop : std::as_const(m_ownCrops))
        QFile::remove(crop);
}

QString QVImageImportWidgetState::pickName(qint64 nowMs, const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    const QString stem = CryptoUtil::generateMd5(QString::number(nowMs));
    return suffix.isEmpty() ? stem : stem + QLatin1Char('.') + suffix;
}

QString QVImageImportWidgetState::scratch()
{
    if (!m_scratch) m_scratch = ImportWorkspace::scratchFolder(QStringLiteral("picks-XXXXXX"));
    return m_scratch ? m_scratch->path() : QString();
}

void QVImageImportWidgetState::dropOwnCrop(const QString& path)
{
    if (m_ownCrops.removeAll(path) > 0) QFile::remove(path);
}

void QVImageImportWidgetState::addImage(int index)
{
    if (!currentDeck()) {
        App::app().toast(imageShown(this, QStringLiteral("请先选择一个记忆库")));
        return;
    }
    QPointer<QVImageImportWidgetState> self(this);
    App::app().dialog(this, new SelectPhotoDialog([self, index](const QString& path) {
                          if (self) self->picked(path, index);
                      }),
                      true);
}

void QVImageImportWidgetState::picked(const QString& path, int index)
{
    const QFileInfo info(path);
    if (path.isEmpty()) return;
    QFile probe(path);
    if (!info.isFile() || !probe.open(QIODevice::ReadOnly)) {
        App::app().toast(imageShown(this, QStringLiteral("无法读取文件~")));
        return;
    }
    probe.close();
    QString kept = path;
    // The chooser keeps one crop at a time: a crop moves into this page's own folder, which goes with it.
    const QString cropFolder = PhotoSource::scratchFolder();
    if (!cropFolder.isEmpty() && info.absolutePath() == QDir(cropFolder).absolutePath() && !scratch().isEmpty()) {
        const QString moved = QDir(scratch()).filePath(info.fileName());
        QFile::remove(moved);
        if (QFile::rename(path, moved)) {
            kept = moved;
            m_ownCrops.append(moved);
        }
    }
    const QString name = pickName(App::app().clock().nowMilliseconds(), kept);
    if (index >= 0 && index < imagePathList.size()) {
        dropOwnCrop(imagePathList[index]);
        imagePathList[index] = kept;
        m_names[index] = name;
    } else {
        imagePathList.append(kept);
        m_names.append(name);
    }
    Q_EMIT changed();
}

bool QVImageImportWidgetState::isRunning() const
{
    return m_unpacking || (m_job && m_job->isRunning());
}

void QVImageImportWidgetState::creatImageCards()
{
    if (isRunning()) return;
    if (!currentDeck()) {
        App::app().toast(imageShown(this, QStringLiteral("请选择一个记忆库")));
        return;
    }
    if (imagePathList.isEmpty()) {
        App::app().toast(imageShown(this, QStringLiteral("请先添加图片/视频")));
        return;
    }
    QList<BatchImportItem::File> files;
    for (qsizetype i = 0; i < imagePathList.size(); ++i)
        files.append({imagePathList[i], m_names.value(i)});
    insertCards(files, 0, nullptr);
}

void QVImageImportWidgetState::insertCards(const QList<BatchImportItem::File>& files, int unsafeEntries,
                                           std::shared_ptr<QTemporaryDir> workFolder)
{
    BatchImportInput input;
    input.deckId = currentDeck() ? currentDeck()->value("id", 0LL) : 0;
    input.modelId = 1000000000000LL;
    input.successText = QStringLiteral("批量制卡成功");
    input.emptyText = QStringLiteral("压缩包中没有图片或视频~");
    input.items = [files, unsafeEntries] {
        std::vector<BatchImportItem> items;
        for (const BatchImportItem::File& file : files) {
            BatchImportItem item;
            item.files = {file};
            item.fields = [](const QStringList& placed, qint64) {
                return placed.isEmpty()
                           ? ImporterRows::Fields()
                           : ImporterRows::Fields{MediaCardFields::fieldFor(placed.first()), placed.first()};
            };
            items.push_back(std::move(item));
        }
        // Entries skipped for their unsafe names count as failed items, so the end says some were left out.
        for (int i = 0; i < unsafeEntries; ++i) {
            BatchImportItem skipped;
            skipped.makeFiles = []() -> Expected<QList<BatchImportItem::File>> {
                return Error{1, QStringLiteral("an archive entry with an unsafe name")};
            };
            items.push_back(std::move(skipped));
        }
        return items;
    };
    BatchImportJob::Options options;
    options.db = App::app().db();
    options.owner = App::app().colRowOwner();
    options.clock = &App::app().clock();
    auto* job = new BatchImportJob(std::move(input), std::move(options), this);
    m_job = job;
    m_runFolder = std::move(workFolder);
    connect(job, &BatchImportJob::finished, this, [this, job](const BatchImportOutcome& outcome) {
        job->deleteLater();
        m_runFolder.reset();
        Q_EMIT changed();
        Q_EMIT runFinished(outcome);
    });
    job->start();
    Q_EMIT changed();
}

bool QVImageImportWidgetState::handOverRun(std::function<void()> afterRun)
{
    std::shared_ptr<QTemporaryDir> folder = m_runFolder;
    return handOverBatchJob(m_job, this, [folder, afterRun = std::move(afterRun)] {
        if (afterRun) afterRun();
    });
}

void QVImageImportWidgetState::importFromZip()
{
    if (isRunning()) return;
    if (!currentDeck()) {
        App::app().toast(imageShown(this, QStringLiteral("请先选择一个记忆库")));
        return;
    }
    QPointer<QVImageImportWidgetState> self(this);
    FilePicker::openFile(this, QString(), [self](const QString& path) {
        if (self) self->loadZip(path);
    });
}

void QVImageImportWidgetState::loadZip(const QString& path)
{
    if (isRunning() || path.isEmpty()) return;
    if (!QFileInfo(path).isFile()) {
        ImportDialog::openReasonNotice(this, imageShown(this, PackageNotices::kMissingFile));
        return;
    }
    if (QFileInfo(path).suffix() != QLatin1String("zip")) {
        Notices::current().error(imageShown(this, QStringLiteral("请导入ZIP文件~")));
        return;
    }
    std::shared_ptr<QTemporaryDir> folder = ImportWorkspace::scratchFolder(QStringLiteral("zip-XXXXXX"));
    if (!folder) {
        Notices::current().error(imageShown(this, PackageMergeService::kFailed));
        return;
    }
    App::app().toast(imageShown(this, QStringLiteral("解压资源中请稍等")));
    m_unpacking = true;
    Q_EMIT changed();
    const QString status = imageShown(this, QStringLiteral("解压资源中请稍等"));
    QPointer<QVImageImportWidgetState> self(this);
    auto progress = [self, status](qint64 written, qint64 total) {
        const double fraction = total > 0 ? double(written) / double(total) : 0.0;
        QMetaObject::invokeMethod(
            qApp,
            [self, status, fraction] {
                if (self && self->m_unpacking) Notices::current().progress(status, fraction);
            },
            Qt::QueuedConnection);
    };
    auto* watcher = new QFutureWatcher<ZipRun>(this);
    const QString target = folder->path();
    connect(watcher, &QFutureWatcher<ZipRun>::finished, this, [this, watcher, folder, target] {
        watcher->deleteLater();
        m_unpacking = false;
        Notices::current().dismissLoading();
        const ZipRun run = watcher->result();
        if (!run.extracted) {
            const int code = run.extracted.error().code;
            qCInfo(lcApp).noquote() << "archive not unpacked:" << run.extracted.error().message;
            const bool tooLarge = code == ZipUtil::kOverLimits || code == ZipUtil::kNoSpace;
            Notices::current().error(
                imageShown(this, tooLarge ? PackageNotices::kTooLarge : PackageNotices::kNotAnArchive));
            Q_EMIT changed();
            return;
        }
        int unsafe = 0;
        for (const QString& name : run.extracted->skipped)
            if (!ZipUtil::isSafeEntryName(name)) ++unsafe;
        // One folder alone at the top holds the pictures.
        QDir listed(target);
        QFileInfoList top = listed.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
        if (top.size() == 1 && top.first().isDir()) listed = QDir(top.first().filePath());
        QFileInfoList entries = listed.entryInfoList(QDir::Files);
        // "2.jpg" before "10.jpg", as the row's promise of the pictures' numbers says.
        // A collator of the "C" locale ignores the numeric mode, so one of a real language sorts.
        QCollator numeric(QLocale::system().language() == QLocale::C ? QLocale(QLocale::English) : QLocale::system());
        numeric.setNumericMode(true);
        std::sort(entries.begin(), entries.end(), [&numeric](const QFileInfo& a, const QFileInfo& b) {
            return numeric.compare(a.fileName(), b.fileName()) < 0;
        });
        QList<BatchImportItem::File> files;
        for (const QFileInfo& entry : entries)
            files.append({entry.filePath(), entry.fileName()});
        if (files.isEmpty()) {
            App::app().toast(imageShown(this, QStringLiteral("压缩包中没有图片或视频~")));
            Q_EMIT changed();
            return;
        }
        insertCards(files, unsafe, folder);
    });
    watcher->setFuture(QtConcurrent::run([path, target, progress, limits = zipLimits] {
        ZipRun run;
        run.extracted = ZipUtil::extractZipArchive(path, target, usableZipEntry, limits, progress);
        return run;
    }));
}
