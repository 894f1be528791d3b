#pragma once

#include "common/Json.h"
#include "service/import/BatchImportJob.h"
#include "service/import/ImporterTargets.h"
#include "service/import/XlsxReader.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

template <typename T> class QFutureWatcher;

// What the spreadsheet importer reaches outside itself; unset members take the application's.
struct ExcelImportOptions
{
    XlsxReader::Limits limits;
    // Passed to the batch job (tests: a shorter interval, a probe on the worker thread).
    int progressIntervalMs = 50;
    std::function<void(qint64 done)> itemProbe;
};

// The spreadsheet importer's data and operations: the rows of every workbook loaded while the page is
// open, the target deck and note type, the name on the upload row, and the run that makes the cards.
class QVExcelImportWidgetState : public QObject
{
    Q_OBJECT
public:
    explicit QVExcelImportWidgetState(ExcelImportOptions options = {}, QObject* parent = nullptr);
    ~QVExcelImportWidgetState() override;

    // Every loaded row of every sheet, in load order; it only grows while the page is open.
    QList<QStringList> rowList;
    // The upload row's label: the name of the file picked last.
    QString fileName;
    ImporterTargets targets;

    const std::optional<Json>& currentDeck() const { return targets.deck(); }
    const std::optional<Json>& currentModel() const { return targets.model(); }
    QString modelFls() const;

    // The upload row: the open-file dialog (workbooks only), then loadFile.
    void readExcel();
    // Reads the workbook off the UI thread and appends its rows; a pick while a reading runs waits for
    // it, so the rows keep the order of the picks. A refusal shows its notice and adds nothing.
    void loadFile(const QString& path);
    bool isReading() const;

    // "开始制卡": the run, on a worker; ignored while a run or a reading goes on.
    void creatCards();
    bool isRunning() const;
    // The page closes while a run goes on: the run is handed to the application and finishes there, and
    // `afterRun` is called once it has. False (and nothing kept) when no run goes on.
    bool handOverRun(std::function<void()> afterRun);

Q_SIGNALS:
    void changed();
    // After each reading: the rows it added, or its refusal.
    void fileRead(bool ok);
    void runFinished(const BatchImportOutcome& outcome);

private:
    void readNext();

    ExcelImportOptions m_options;
    QStringList m_pending;
    QFutureWatcher<Expected<XlsxReader::Rows>>* m_reading = nullptr;
    QPointer<BatchImportJob> m_job;
    // The notice of the last file refused (untranslated), until another is picked.
    QString m_refusal;
};
