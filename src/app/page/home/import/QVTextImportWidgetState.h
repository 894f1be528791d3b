#pragma once

#include "common/Json.h"
#include "service/import/BatchImportJob.h"
#include "service/import/ImporterTargets.h"
#include "service/import/TextFileDecoder.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

// What the text importer reaches outside itself; unset members take the application's.
struct TextImportOptions
{
    // Files bigger than this are refused before they are read.
    qint64 maxFileBytes = TextFileDecoder::kDefaultMaxBytes;
    // Passed to the batch job (tests: a shorter interval, a probe on the worker thread).
    int progressIntervalMs = 50;
    std::function<void(qint64 done)> itemProbe;
};

// The text importer's data and operations: the text, the two separators, the target deck and note
// type, the hint of the text area, loading a text file and the run that makes the cards.
class QVTextImportWidgetState : public QObject
{
    Q_OBJECT
public:
    explicit QVTextImportWidgetState(TextImportOptions options = {}, QObject* parent = nullptr);
    ~QVTextImportWidgetState() override;

    // The text area and the two separator boxes, taken exactly as typed.
    QString contentController;
    QString fieldSeparatorController = QStringLiteral("**");
    QString cardSeparatorController = QStringLiteral("//");
    // The deck and template rows' choice: no deck and the first note type at the start.
    ImporterTargets targets;

    const std::optional<Json>& currentDeck() const { return targets.deck(); }
    const std::optional<Json>& currentModel() const { return targets.model(); }

    // The text area's hint: a sample of the built-in note type, or the note type's field names.
    QString hintText() const;
    // The template row's field list.
    QString modelFls() const;

    // "开始制卡": the run, on a worker; ignored while a run goes on.
    void creatCards();
    bool isRunning() const;
    // "导入.txt文本": the open-file dialog, then loadFile.
    void importTextFile();
    // Puts the file's text into the text area; a notice, and the text kept, when it cannot.
    void loadFile(const QString& path);

    // The page closes while a run goes on: the run is handed to the application and finishes there, and
    // `afterRun` is called once it has. False (and nothing kept) when no run goes on.
    bool handOverRun(std::function<void()> afterRun);

Q_SIGNALS:
    void changed();
    // The text area must show `contentController` (a loaded file, an emptied area).
    void contentReplaced();
    void runFinished(const BatchImportOutcome& outcome);

private:
    TextImportOptions m_options;
    QPointer<BatchImportJob> m_job;
};
