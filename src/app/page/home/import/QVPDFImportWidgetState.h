#pragma once

#include "QVImageCoverEditorWidget.h"
#include "service/import/BatchImportJob.h"
#include "service/import/ImporterTargets.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QTemporaryDir;

// The PDF importer's data and operations: the chosen deck and file, the page the viewer shows, the quick
// make of every page and the per-page mode (the shown page drawn, cropped and handed to the cover editor).
class QVPDFImportWidgetState : public QObject
{
    Q_OBJECT
public:
    explicit QVPDFImportWidgetState(QObject* parent = nullptr);
    ~QVPDFImportWidgetState() override;

    // The deck row's choice: none at the start.
    ImporterTargets targets;
    QString filePath;
    QString fileName;
    int currentPage = 0;
    int pageCount = 0;

    const std::optional<Json>& currentDeck() const { return targets.deck(); }
    // The file row's page indicator, "1/0" before the viewer has reported.
    QString pageText() const;
    // The file row's middle: the first 10 characters of the name, the last refusal's reason, or the
    // upload prompt.
    QString fileText() const;
    // The reason the last chosen file was refused (untranslated); empty while none is.
    const QString& refusal() const { return m_refusal; }

    // The open-file dialog for one PDF file.
    void readPDF();
    void choose(const QString& path);
    // The viewer shows another page, or has counted the pages.
    void viewerReported(int page, int count);
    // The chosen file cannot be used: it is forgotten, and until another is picked the page shows only
    // `notice` (untranslated), which every action repeats without reading the file again. The notice
    // is shown as a toast unless one already said it.
    void refuse(const QString& notice, bool toast = true);

    // The quick make: the file checked off the screen's thread, then every page a card, as one job;
    // ignored while one is checked or runs.
    void renderPdfImage();
    bool isRunning() const;
    // The shown page is being drawn for the per-page mode.
    bool isDrawingPage() const { return m_drawingPage; }
    bool handOverRun(std::function<void()> afterRun);

    // The per-page mode: the shown page drawn (off the screen's thread), cropped, kept for the cover
    // editor, which is pushed.
    void makeCurrentPage();
    // The deck the cover editor writes into: the chosen one, else the top-level deck named after the
    // file, else one made with that name when the card is made.
    ImportDeckTarget coverTarget() const;

Q_SIGNALS:
    void changed();
    void runFinished(const BatchImportOutcome& outcome);
    // A cropped page is kept in the cover folder under `imageName`.
    void coverReady(const QString& imageName, const ImportDeckTarget& target);

private:
    void startQuickMake(int pages);
    void cropDrawnPage(const Expected<QString>& drawn);
    void keepCrop(const QString& cropped);
    QString pageScratch();

    QString m_refusal;
    QPointer<BatchImportJob> m_job;
    bool m_checking = false;
    bool m_drawingPage = false;
    std::shared_ptr<QTemporaryDir> m_runScratch;
    std::unique_ptr<QTemporaryDir> m_pageScratch;
};
