/*
 * Gathers rows from workbooks and feeds them to a batch job. Picked paths wait in a queue that is
 * read one at a time: a worker thread parses the file, and the handler back on this object's
 * thread stores the rows or the refusal, then starts the next reading. A run starts only when
 * neither a reading nor another run is going on, and its end is announced by signals.
 */
#include "QVExcelImportWidgetState.h"

#include "App.h"
#include "BatchJobHandOver.h"
#include "CollectionJobOptions.h"
#include "QVImporterTargetRows.h"
#include "ShownText.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "component/FilePicker.h"
#include "service/import/SpreadsheetImportEntries.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

QVExcelImportWidgetState::QVExcelImportWidgetState(ExcelImportOptions options, QObject* parent)
    : QObject(parent), targets(QVImporterTargetRows::targetsOf(App::exists() ? App::app().colRowOwner() : nullptr)),
      m_options(std::move(options))
{
}

QVExcelImportWidgetState::~QVExcelImportWidgetState() = default;

QString QVExcelImportWidgetState::modelFls() const
{
    return targets.fieldsText(t(this, "字段有"));
}

void QVExcelImportWidgetState::readExcel()
{
    // The dialog can answer after the page has gone; the guarded pointer is null by then and the
    // pick is dropped.
    QPointer<QVExcelImportWidgetState> self(this);
    // Both cases: the dialog's filter is case-sensitive on Linux.
    FilePicker::openFile(this, QStringLiteral("Excel (*.xlsx *.XLSX)"), [self](const QString& path) {
        if (self) self->loadFile(path);
    });
}

void QVExcelImportWidgetState::loadFile(const QString& path)
{
    fileName = QFileInfo(path).fileName();
    m_refusal.clear();
    m_pending.append(path);
    Q_EMIT changed();
    // With a reading under way the path just waits: the finished handler calls readNext, which
    // takes it up.
    if (!m_reading) readNext();
}

bool QVExcelImportWidgetState::isReading() const
{
    return m_reading != nullptr;
}

void QVExcelImportWidgetState::readNext()
{
    if (m_pending.isEmpty()) return;
    const QString path = m_pending.takeFirst();
    Notices::current().loadingStatus(t(this, "读取文件"));
    m_reading = new QFutureWatcher<Expected<XlsxReader::Rows>>(this);
    // Connected before the future is set below, so that even a very quick reading is not missed.
    connect(m_reading, &QFutureWatcherBase::finished, this, [this, name = QFileInfo(path).fileName()] {
        Expected<XlsxReader::Rows> rows = m_reading->future().takeResult();
        m_reading->deleteLater();
        // Cleared before the signals go out, because isReading is just this pointer and redraw
        // asks for it.
        m_reading = nullptr;
        Notices::current().dismissLoading();
        if (rows) {
            rowList.append(std::move(*rows));
        } else {
            m_refusal = XlsxReader::noticeFor(rows.error());
            // The upload row names what was loaded; a refused file was not, unless a later pick is on its way.
            if (m_pending.isEmpty() && name == fileName) fileName.clear();
            App::app().toast(App::changeLangeString(this, m_refusal));
        }
        Q_EMIT fileRead(rows.ok());
        Q_EMIT changed();
        readNext();
    });
    // The worker gets copies of the path and the limits and touches no member of this object.
    m_reading->setFuture(
        QtConcurrent::run([path, limits = m_options.limits] { return XlsxReader::readRows(path, limits); }));
}

bool QVExcelImportWidgetState::isRunning() const
{
    return m_job && m_job->isRunning();
}

void QVExcelImportWidgetState::creatCards()
{
    // One run at a time, and none over rows still being read.
    if (isRunning() || isReading()) return;
    if (!currentDeck()) {
        App::app().toast(t(this, "请选择一个记忆库"));
        return;
    }
    // A refused file's own reason stands until another is picked.
    if (!m_refusal.isEmpty()) {
        App::app().toast(App::changeLangeString(this, m_refusal));
        return;
    }
    if (rowList.isEmpty()) {
        App::app().toast(t(this, "请输入内容"));
        return;
    }
    // Starts from the options shared by the collection jobs; only the interval and the probe are
    // this importer's own.
    BatchImportJob::Options options = collectionJobOptions();
    options.progressIntervalMs = m_options.progressIntervalMs;
    options.itemProbe = m_options.itemProbe;
    auto* job = new BatchImportJob(
        SpreadsheetImportEntries::input(rowList, currentDeck()->value("id", 0LL), currentModel()->value("id", 0LL)),
        std::move(options), this);
    m_job = job;
    // The job is the sender of this signal, so it is deleted later and not inside its own
    // emission.
    connect(job, &BatchImportJob::finished, this, [this, job](const BatchImportOutcome& outcome) {
        job->deleteLater();
        Q_EMIT changed();
        Q_EMIT runFinished(outcome);
    });
    job->start();
    // Sent after the start, so that redraw sees the run and disables the start button.
    Q_EMIT changed();
}

bool QVExcelImportWidgetState::handOverRun(std::function<void()> afterRun)
{
    return handOverBatchJob(m_job, this, std::move(afterRun));
}
