#pragma once

#include "service/import/PdfPages.h"

#include <QByteArray>
#include <QList>

#include <memory>

class QProcess;

// PdfPages drawn by a child process (morvane-pdf) per document: a hostile file that makes the PDF
// library inflate or loop without end costs that process alone, which counts what a page inflates and
// draws before drawing it, runs under a memory limit and is ended when it takes too much CPU time (or far
// more wall time) to open the file or to answer for one page. After that every call fails and savePicture
// reports kPastBounds, so the document is refused whole. Used only by the thread that made it (its child is a
// QProcess).
class ProcessPdfPages : public PdfPages
{
public:
    struct Bounds
    {
        // Address space of the child. The library and Qt reserve about 700 MiB of it before a page is
        // drawn, and a page at the largest picture size takes 64 MiB more; a page scanned at 600 dpi
        // draws within it, since the library decodes a large picture at the size it is drawn.
        qint64 memoryBytes = qint64(1) << 30;
        // What one page may inflate (its content and forms) and draw; a page past either is refused.
        qint64 pageContentBytes = qint64(64) << 20;
        qint64 pageOperators = 3'000'000;
        // The child's CPU time (a busy machine stretches only the wall time, which may run to five times
        // as much) for opening the file and for one page: about three times the slowest honest page.
        int openTimeoutMs = 20000;
        int pageTimeoutMs = 12000;
        // Documents with more pages are refused as they open.
        int maxPages = 10000;
    };

    ProcessPdfPages();
    ~ProcessPdfPages() override;

    Status load(const QString& path) override;
    int pageCount() const override;
    QSizeF pageSize(int page) const override;
    QImage render(int page, QSize size) override;
    Expected<void> savePicture(int page, const QString& path) override;

    // True once the child went past a bound (or was stopped) while this document was read.
    bool pastBounds() const { return m_pastBounds; }
    // The child's peak resident size so far, or when it was last ended (0 when unknown).
    qint64 readerPeakBytes() const;

    // Makes every PdfPages::create use this implementation, and stops every child as the application quits.
    static void install();
    static void setBounds(const Bounds& bounds);
    static Bounds bounds();
    // The child program; by default beside the application, else where the build put it.
    static void setProgram(const QString& path);
    static QString program();
    // Ends every child at its next wait (at most a tenth of a second) and refuses loads from now on:
    // the application is quitting. `resume` undoes it (tests).
    static void stopAll();
    static void resume();

private:
    // Sends `command` and reads the answer line; false (and the child ended) on a timeout or a death.
    bool ask(const QByteArray& command, QByteArray& reply, int timeoutMs) const;
    bool readLine(QByteArray& line, int timeoutMs) const;
    bool readBytes(QByteArray& bytes, qint64 count, int timeoutMs) const;
    void end(const char* why) const;

    mutable std::unique_ptr<QProcess> m_process;
    mutable bool m_pastBounds = false;
    mutable qint64 m_readerPeak = 0;
    mutable QList<QSizeF> m_sizes;
    int m_pageCount = 0;
};
