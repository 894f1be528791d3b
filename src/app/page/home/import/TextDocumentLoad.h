#pragma once

#include "common/Expected.h"
#include "service/import/TextFileDecoder.h"

#include <QFont>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QTextDocument;
class QThread;

// Loads a text file into a new document for the text area on a worker, so that a file of hundreds of
// megabytes neither holds up the window nor shows half-read: the text area keeps its document until the
// new one is whole, and a cancelled load leaves it as it was.
class TextDocumentLoad : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        qint64 maxBytes = TextFileDecoder::kDefaultMaxBytes;
        qint64 pieceBytes = TextFileDecoder::kDefaultPieceBytes;
        // The text area's font: the document is laid out in it once.
        QFont font;
        // Tests, on the worker after each piece: the bytes read so far.
        std::function<void(qint64 read)> pieceProbe;
    };

    TextDocumentLoad(QString path, Options options, QObject* parent = nullptr);
    // Cancels a load still going on; the worker drops its document by itself.
    ~TextDocumentLoad() override;

    // Starts the load once.
    void start();
    // No signal comes after this.
    void cancel();
    bool isRunning() const { return m_cancel != nullptr; }

    // The whole load on the calling thread (the worker's body; also for benchmarks): the document, without
    // a parent, handed to `target`'s thread; `fraction` is told the share of the file read after each piece.
    static Expected<std::unique_ptr<QTextDocument>> build(const QString& path, const Options& options,
                                                          const std::atomic_bool& cancel,
                                                          const std::function<void(double)>& fraction, QThread* target);

Q_SIGNALS:
    void progressChanged(double fraction);
    // Once, unless cancelled: the receiver takes the document (without a parent, on this thread).
    void loaded(QTextDocument* document);
    // Once, unless cancelled: why the file gave no text (the message is the notice to show).
    void refused(const Error& error);

private:
    QString m_path;
    Options m_options;
    std::shared_ptr<std::atomic_bool> m_cancel;
    bool m_started = false;
};
