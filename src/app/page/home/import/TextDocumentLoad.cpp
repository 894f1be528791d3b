#include "TextDocumentLoad.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QThreadPool>

#include <utility>

namespace {

// A document on its way to the window: deleted there if nobody takes it (a load cancelled meanwhile).
struct DocumentInTransit
{
    QTextDocument* document = nullptr;
    ~DocumentInTransit()
    {
        if (document) document->deleteLater();
    }
};

} // namespace

TextDocumentLoad::TextDocumentLoad(QString path, Options options, QObject* parent)
    : QObject(parent), m_path(std::move(path)), m_options(std::move(options))
{
}

TextDocumentLoad::~TextDocumentLoad()
{
    cancel();
}

void TextDocumentLoad::cancel()
{
    if (const std::shared_ptr<std::atomic_bool> cancel = std::exchange(m_cancel, nullptr)) cancel->store(true);
}

void TextDocumentLoad::start()
{
    if (m_started) return;
    m_started = true;
    auto cancel = std::make_shared<std::atomic_bool>(false);
    m_cancel = cancel;
    // Everything reaches the load through the application object, which outlives it: what comes after a
    // cancel, or after the load is gone, is dropped there.
    QPointer<TextDocumentLoad> self(this);
    auto toWindow = [self, cancel](std::function<void(TextDocumentLoad&)> deliver) {
        QMetaObject::invokeMethod(
            qApp,
            [self, cancel, deliver = std::move(deliver)] {
                if (self && !cancel->load()) deliver(*self);
            },
            Qt::QueuedConnection);
    };
    QThreadPool::globalInstance()->start([path = m_path, options = m_options, cancel, toWindow, target = thread()] {
        int shownPermille = -1;
        auto fraction = [&](double value) {
            // A step the bar can show, not one call per piece of a small file.
            const int permille = int(value * 1000);
            if (permille == shownPermille) return;
            shownPermille = permille;
            toWindow([value](TextDocumentLoad& load) { Q_EMIT load.progressChanged(value); });
        };
        Expected<std::unique_ptr<QTextDocument>> document = build(path, options, *cancel, fraction, target);
        if (!document) {
            toWindow([error = document.error()](TextDocumentLoad& load) {
                load.m_cancel.reset();
                Q_EMIT load.refused(error);
            });
            return;
        }
        auto transit = std::make_shared<DocumentInTransit>();
        transit->document = document->release();
        toWindow([transit](TextDocumentLoad& load) {
            load.m_cancel.reset();
            Q_EMIT load.loaded(std::exchange(transit->document, nullptr));
        });
    });
}

Expected<std::unique_ptr<QTextDocument>> TextDocumentLoad::build(const QString& path, const Options& options,
                                                                 const std::atomic_bool& cancel,
                                                                 const std::function<void(double)>& fraction,
                                                                 QThread* target)
{
    auto document = std::make_unique<QTextDocument>();
    // Nobody undoes the loading itself.
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(options.font);
    QTextCursor cursor(document.get());
    QTextBlock unlaid = document->firstBlock();
    TextFileDecoder::Pieces pieces;
    pieces.pieceBytes = options.pieceBytes;
    pieces.append = [&](const QString& piece) {
        if (cancel.load()) return false;
        cursor.insertText(piece);
        // The text area lays every block out afresh when it takes the document: with the blocks' layouts
        // made here, it only clears them there. The last block may still grow.
        for (const QTextBlock last = document->lastBlock(); unlaid != last; unlaid = unlaid.next())
            unlaid.layout();
        return true;
    };
    pieces.restart = [&] {
        document->clear();
        cursor = QTextCursor(document.get());
        unlaid = document->firstBlock();
    };
    pieces.progress = [&](qint64 read, qint64 total) {
        if (fraction) fraction(total > 0 ? double(read) / double(total) : 1.0);
        if (options.pieceProbe) options.pieceProbe(read);
    };
    if (Expected<void> done = TextFileDecoder::readFile(path, options.maxBytes, pieces); !done) return done.error();
    if (cancel.load()) return Error{TextFileDecoder::kStopped, QString()};
    document->lastBlock().layout();
    document->setUndoRedoEnabled(true);
    document->moveToThread(target);
    return document;
}
