/*
 * Keeps the chosen PDF and makes cards from it, either all pages through a batch job or the
 * current page through a cropper. Both ways read the file on a pool thread and come back to this
 * object by a future watcher, with flags that keep a second request out meanwhile. A file that
 * cannot be read goes through refuse, which forgets it and keeps the notice, and that notice
 * answers further attempts until another file is chosen. Scratch folders hold the drawn pages and
 * are shared by pointer, so they last as long as someone uses them.
 */
#include "QVPDFImportWidgetState.h"

#include "App.h"
#include "BatchJobHandOver.h"
#include "CollectionJobOptions.h"
#include "QVImporterTargetRows.h"
#include "common/Log.h"
#include "component/FilePicker.h"
#include "component/PhotoSource.h"
#include "service/import/ImportWorkspace.h"
#include "service/import/PackageMergeService.h"
#include "service/import/PdfPages.h"
#include "service/import/PdfQuickMake.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QTemporaryDir>
#include <QtConcurrent>

namespace {

QString pdfShown(const QObject* context, const QString& text)
{
    return App::changeLangeString(context, text);
}

} // namespace

QVPDFImportWidgetState::QVPDFImportWidgetState(QObject* parent)
    : QObject(parent), targets(QVImporterTargetRows::targetsOf(App::exists() ? App::app().colRowOwner() : nullptr))
{
}

QVPDFImportWidgetState::~QVPDFImportWidgetState() = default;

QString QVPDFImportWidgetState::pageText() const
{
    // currentPage is zero-based: page 0 of 12 reads "1/12".
    return QStringLiteral("%1/%2").arg(currentPage + 1).arg(pageCount);
}

QString QVPDFImportWidgetState::fileText() const
{
    // A refusal takes the place of the file name, which is otherwise cut to its first 10
    // characters.
    if (!m_refusal.isEmpty()) return pdfShown(this, m_refusal);
    return fileName.isEmpty() ? pdfShown(this, QStringLiteral("上传PDF文件")) : fileName.left(10);
}

namespace {

// What the PDF reader answered off the screen's thread: a page count or a drawn page's path, or the
// notice (untranslated).
struct PdfAnswer
{
    int pages = 0;
    QString path;
    // Empty means success; the other members count only then.
    QString notice;
};

} // namespace

void QVPDFImportWidgetState::readPDF()
{
    QPointer<QVPDFImportWidgetState> self(this);
    FilePicker::openFile(this, QStringLiteral("PDF (*.pdf *.PDF)"), [self](const QString& path) {
        if (self) self->choose(path);
    });
}

void QVPDFImportWidgetState::choose(const QString& path)
{
    if (path.isEmpty()) return;
    m_refusal.clear();
    // Path and reset counters are set before the signal, because the page starts its viewer from
    // within changed().
    filePath = path;
    fileName = QFileInfo(path).fileName();
    currentPage = 0;
    pageCount = 0;
    Q_EMIT changed();
}

void QVPDFImportWidgetState::refuse(const QString& notice, bool toast)
{
    m_refusal = notice;
    // With the path empty, the page's redraw takes the viewer down. The notice has to outlive the
    // file, since fileText and both ways of making cards look at it.
    filePath.clear();
    fileName.clear();
    currentPage = 0;
    pageCount = 0;
    if (toast) App::app().toast(pdfShown(this, notice));
    Q_EMIT changed();
}

void QVPDFImportWidgetState::viewerReported(int page, int count)
{
    if (count < 0) return;
    // With a count of 0 the upper bound is held at 0, so currentPage does not become -1.
    currentPage = std::clamp(page, 0, std::max(0, count - 1));
    pageCount = count;
    Q_EMIT changed();
}

bool QVPDFImportWidgetState::isRunning() const
{
    // The job does not exist until the check has passed, so the flag covers the time before it.
    return m_checking || (m_job && m_job->isRunning());
}

void QVPDFImportWidgetState::renderPdfImage()
{
    if (isRunning()) return;
    if (!m_refusal.isEmpty()) {
        App::app().toast(pdfShown(this, m_refusal));
        return;
    }
    if (filePath.isEmpty()) {
        App::app().toast(pdfShown(this, PdfQuickMake::kNoFile));
        return;
    }
    // Checked before anything is made: a file that does not open makes no deck. The reader may take
    // until its bounds on a hostile file, so the screen does not wait for it.
    m_checking = true;
    auto* watcher = new QFutureWatcher<PdfAnswer>(this);
    connect(watcher, &QFutureWatcher<PdfAnswer>::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_checking = false;
        const PdfAnswer checked = watcher->result();
        if (!checked.notice.isEmpty()) {
            refuse(checked.notice);
            return;
        }
        startQuickMake(checked.pages);
    });
    watcher->setFuture(QtConcurrent::run([path = filePath] {
        const auto checked = PdfQuickMake::check(path);
        return checked ? PdfAnswer{*checked, {}, {}} : PdfAnswer{0, {}, checked.error().message};
    }));
    Q_EMIT changed();
}

void QVPDFImportWidgetState::startQuickMake(int pages)
{
    pageCount = pages;
    std::shared_ptr<QTemporaryDir> scratch = ImportWorkspace::scratchFolder(QStringLiteral("pdf-XXXXXX"));
    if (!scratch) {
        qCWarning(lcApp) << "no scratch folder for the PDF pages";
        App::app().toast(pdfShown(this, PackageMergeService::kFailed));
        return;
    }
    // Keeps the folder on disk during the run: a QTemporaryDir deletes its folder when the last
    // pointer to it goes.
    m_runScratch = scratch;
    // 0 stands for no chosen deck; the file name is passed along with it.
    const qint64 deckId = currentDeck() ? currentDeck()->value("id", 0LL) : 0;
    BatchImportJob::Options options = collectionJobOptions();
    options.progressText = PdfQuickMake::kProgress;
    auto* job = new BatchImportJob(PdfQuickMake::input(filePath, deckId, fileName, scratch->path(), options.clock),
                                   std::move(options), this);
    m_job = job;
    // Connected before start(), so the outcome cannot slip by.
    connect(job, &BatchImportJob::finished, this, [this, job](const BatchImportOutcome& outcome) {
        job->deleteLater();
        // Gives up this object's share of the folder; a handed-over callback may still hold
        // another.
        m_runScratch.reset();
        // The job has shown its notice; a file it refused is forgotten as any refused file is.
        if (outcome.kind == BatchImportOutcome::Kind::Refused || outcome.kind == BatchImportOutcome::Kind::Empty)
            refuse(outcome.notice, false);
        Q_EMIT changed();
        Q_EMIT runFinished(outcome);
    });
    job->start();
    Q_EMIT changed();
}

bool QVPDFImportWidgetState::handOverRun(std::function<void()> afterRun)
{
    // The pages are drawn into the scratch folder until the run ends.
    std::shared_ptr<QTemporaryDir> scratch = m_runScratch;
    // The callback carries its own share of the folder, because this object may be destroyed with
    // the page while the job is still writing pictures there.
    return handOverBatchJob(m_job, this, [scratch, afterRun = std::move(afterRun)] {
        if (afterRun) afterRun();
    });
}

QString QVPDFImportWidgetState::pageScratch()
{
    // Made at the first use and kept for later pages. After a failure the pointer stays null, so
    // the next call tries again, and the caller gets an empty path.
    if (!m_pageScratch) m_pageScratch = ImportWorkspace::scratchFolder(QStringLiteral("pdf-page-XXXXXX"));
    return m_pageScratch ? m_pageScratch->path() : QString();
}

void QVPDFImportWidgetState::makeCurrentPage()
{
    if (m_drawingPage) return;
    if (!m_refusal.isEmpty()) {
        App::app().toast(pdfShown(this, m_refusal));
        return;
    }
    if (filePath.isEmpty()) {
        App::app().toast(pdfShown(this, PdfQuickMake::kNoFile));
        return;
    }
    const QString folder = pageScratch();
    if (folder.isEmpty()) {
        App::app().toast(pdfShown(this, PdfQuickMake::kUnreadable));
        return;
    }
    const qint64 now = App::app().clock().nowMilliseconds();
    // The time plus the page number names the picture: at 5000 ms, page index 3 gives "5003.png".
    const QString path = QDir(folder).filePath(QString::number(now + currentPage) + QStringLiteral(".png"));
    m_drawingPage = true;
    auto* watcher = new QFutureWatcher<PdfAnswer>(this);
    connect(watcher, &QFutureWatcher<PdfAnswer>::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_drawingPage = false;
        const PdfAnswer drawn = watcher->result();
        cropDrawnPage(drawn.notice.isEmpty() ? Expected<QString>(drawn.path) : Error{1, drawn.notice});
    });
    // The reader is made, used and ended on the pool's thread.
    watcher->setFuture(QtConcurrent::run([file = filePath, page = currentPage, path] {
        std::unique_ptr<PdfPages> pages = PdfPages::create();
        if (!pages || pages->load(file) != PdfPages::Status::Ok) return PdfAnswer{0, {}, PdfQuickMake::kUnreadable};
        if (!pages->savePicture(page, path)) return PdfAnswer{0, {}, PdfQuickMake::kUnreadable};
        return PdfAnswer{0, path, {}};
    }));
}

void QVPDFImportWidgetState::cropDrawnPage(const Expected<QString>& rendered)
{
    if (!rendered) {
        refuse(rendered.error().message);
        return;
    }
    QPointer<QVPDFImportWidgetState> self(this);
    // The cropped file belongs to whoever receives it: keepCrop deletes it after copying, and if
    // this object is gone the callback does so itself.
    PhotoSource::current().crop(*rendered, [self](const QString& cropped) {
        if (self)
            self->keepCrop(cropped);
        else
            QFile::remove(cropped);
    });
    // The cropper has read the picture as it opened, and a cancel reports nothing: the drawing goes now.
    QFile::remove(*rendered);
}

void QVPDFImportWidgetState::keepCrop(const QString& cropped)
{
    if (cropped.isEmpty()) return;
    const QString folder = QVImageCoverEditorWidget::coverFolder();
    const QString name = QString::number(App::app().clock().nowMilliseconds() + 20) + QStringLiteral(".png");
    const QImage picture(cropped);
    // Loaded and saved anew as PNG in the cover folder. A missing folder, an unreadable picture or
    // a failed save all end in the same notice.
    const bool kept = !folder.isEmpty() && !picture.isNull() && picture.save(QDir(folder).filePath(name), "PNG");
    // Removed whether or not the copy succeeded, but only after the picture has been loaded from
    // it.
    QFile::remove(cropped);
    if (!kept) {
        App::app().toast(pdfShown(this, PackageMergeService::kFailed));
        return;
    }
    // Only the bare file name is sent, without the cover folder.
    Q_EMIT coverReady(name, coverTarget());
}

ImportDeckTarget QVPDFImportWidgetState::coverTarget() const
{
    // A target carries either a deck's id with an empty name, or id 0 with the file's name when no
    // deck fits.
    if (currentDeck()) return {currentDeck()->value("id", 0LL), QString()};
    // Read afresh: a card made a moment ago may have made the deck.
    const ImporterTargets fresh = QVImporterTargetRows::targetsOf(App::exists() ? App::app().colRowOwner() : nullptr);
    for (const Json& deck : fresh.deckList()) {
        // Names that are not strings are skipped. The match is exact and includes the ending, so
        // "book.pdf" does not find a deck called "book".
        const Json name = deck.value("name", Json());
        if (name.is_string() && QString::fromStdString(name.get<std::string>()) == fileName)
            return {deck.value("id", 0LL), QString()};
    }
    return {0, fileName};
}
