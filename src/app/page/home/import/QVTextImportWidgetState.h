#pragma once

#include "common/Json.h"
#include "service/import/BatchImportJob.h"
#include "service/import/ImporterTargets.h"
#include "service/import/TextFileDecoder.h"

#include <QFont>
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
    // How much of a file one step of a load reads; tests: a probe on the worker after each step.
    qint64 loadPieceBytes = TextFileDecoder::kDefaultPieceBytes;
    std::function<void(qint64 read)> loadProbe;
    // How much of the text a run takes from the text area per turn of the event loop: a few milliseconds.
    int takeSliceChars = 1 << 20;
};

class QTextDocument;
class TextDocumentLoad;

// The text importer's data and operations: the text, the two separators, the target deck and note
// type, the hint of the text area, loading a text file and the run that makes the cards.
class QVTextImportWidgetState : public QObject
{
    Q_OBJECT
public:
    explicit QVTextImportWidgetState(TextImportOptions options = {}, QObject* parent = nullptr);
    ~QVTextImportWidgetState() override;

    // The text area's text, its one copy: the text area shows and edits this document.
    QTextDocument& contentController() const { return *m_content; }
    // The text as a run takes it, lines joined by line feeds.
    QString contentText() const;
    // The font the text area shows its text in.
    void setContentFont(const QFont& font);

    // The two separator boxes, taken exactly as typed.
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

    // "开始制卡": the run, on a worker; ignored while a run or a load goes on.
    void creatCards();
    // From the start of a run (the text is taken first, a slice per turn of the event loop) to its end.
    bool isRunning() const;
    // "导入.txt文本": the open-file dialog, then loadFile.
    void importTextFile();
    // Reads the file on a worker and puts its text into the text area once it is whole; a notice, and the
    // text kept, when it cannot. Ignored while a run or a load goes on.
    void loadFile(const QString& path);
    bool isLoading() const;
    // Stops a load: the text area keeps its text.
    void cancelLoad();

    // The page closes while a run goes on: the run is handed to the application and finishes there, and
    // `afterRun` is called once it has. False (and nothing kept) when no run goes on.
    bool handOverRun(std::function<void()> afterRun);

Q_SIGNALS:
    void changed();
    // The text area must show `contentController()`, a new document (a loaded file, an emptied area).
    void contentReplaced();
    void loadProgressChanged(double fraction);
    void runFinished(const BatchImportOutcome& outcome);

private:
    void replaceContent(QTextDocument* document);
    void takeTextSlice();
    void startJob(QString text);

    TextImportOptions m_options;
    QTextDocument* m_content = nullptr;
    QFont m_font;
    QPointer<TextDocumentLoad> m_load;
    // The run's copy of the text while it is being taken, and how far.
    std::optional<QString> m_taken;
    int m_takenTo = 0;
    QPointer<BatchImportJob> m_job;
};
