// morvane-pdf: reads one PDF document and draws its pages for the application, which starts it for every
// document it opens. A hostile file can make the PDF library inflate or loop without end; here that
// costs only this process, which runs under a memory limit and which the application ends when a page
// takes too long. Before the library draws a page, the page's own cost is counted (PdfPageBudget), so
// such a page is refused in the time it takes to inflate its streams up to the bound.
//
// Usage: morvane-pdf <memory limit in bytes> <content bytes> <operators> <document path as hex of its UTF-8>
// It answers "open <status> <pages>" and then serves one command a line on stdin:
//   size <page>                 -> "ok <width> <height>" in points
//   render <page> <w> <h>       -> "ok <w> <h> <bytes per line> <format> <byte count>" and the pixels
//   save <page> <hex path>      -> "ok": the importers' picture of the page saved as PNG
// A page past its budget answers "past <why>"; any other failure answers "err".

#include "PdfPageBudget.h"
#include "QtPdfPages.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QList>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

void limitResources(qint64 memoryBytes)
{
#ifdef Q_OS_LINUX
    // Gone with the application, even when it is killed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1) std::_Exit(1);
    const rlimit memory{rlim_t(memoryBytes), rlim_t(memoryBytes)};
    if (memoryBytes > 0) setrlimit(RLIMIT_AS, &memory);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
#else
    Q_UNUSED(memoryBytes);
#endif
}

void answer(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int pageOf(const QByteArray& word, const PdfPages& pages)
{
    bool ok = false;
    const int page = word.toInt(&ok);
    return ok && page >= 0 && page < pages.pageCount() ? page : -1;
}

struct Reader
{
    QtPdfPages pages;
    QString path;
    PdfPageBudget budget;
};

QByteArray serve(Reader& reader, const QList<QByteArray>& words, QByteArray& pixels)
{
    QtPdfPages& pages = reader.pages;
    if (words.size() >= 2 && (words[0] == "render" || words[0] == "save")) {
        const int page = pageOf(words[1], pages);
        if (page >= 0) {
            const QString why = reader.budget.check(reader.path, page, pages.pageCount());
            if (!why.isEmpty()) return "past " + why.toUtf8();
        }
    }
    if (words.size() == 2 && words[0] == "size") {
        const int page = pageOf(words[1], pages);
        if (page < 0) return "err";
        const QSizeF size = pages.pageSize(page);
        return "ok " + QByteArray::number(size.width(), 'g', 17) + ' ' + QByteArray::number(size.height(), 'g', 17);
    }
    if (words.size() == 4 && words[0] == "render") {
        const int page = pageOf(words[1], pages);
        const int width = words[2].toInt();
        const int height = words[3].toInt();
        if (page < 0 || width <= 0 || height <= 0 || width > PdfPages::kMaxSide || height > PdfPages::kMaxSide)
            return "err";
        const QImage image = pages.render(page, QSize(width, height));
        if (image.isNull()) return "err";
        pixels = QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        return "ok " + QByteArray::number(image.width()) + ' ' + QByteArray::number(image.height()) + ' ' +
               QByteArray::number(image.bytesPerLine()) + ' ' + QByteArray::number(int(image.format())) + ' ' +
               QByteArray::number(pixels.size());
    }
    if (words.size() == 3 && words[0] == "save") {
        const int page = pageOf(words[1], pages);
        if (page < 0) return "err";
        const QImage picture = pages.picture(page);
        const QString path = QString::fromUtf8(QByteArray::fromHex(words[2]));
        return !picture.isNull() && picture.save(path, "PNG") ? "ok" : "err";
    }
    return "err";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) return 2;
    limitResources(QByteArray(argv[1]).toLongLong());
    QCoreApplication app(argc, argv);

    PdfPageBudget::Limits limits;
    limits.contentBytes = QByteArray(argv[2]).toLongLong();
    limits.operators = QByteArray(argv[3]).toLongLong();
    Reader reader{QtPdfPages(), QString::fromUtf8(QByteArray::fromHex(argv[4])), PdfPageBudget(limits)};
    QtPdfPages& pages = reader.pages;
    const PdfPages::Status status = pages.load(reader.path);
    answer("open " + QByteArray::number(int(status)) + ' ' +
           QByteArray::number(status == PdfPages::Status::Ok ? pages.pageCount() : 0));
    if (status != PdfPages::Status::Ok) return 0;

    char line[8192];
    while (std::fgets(line, sizeof line, stdin)) {
        QByteArray pixels;
        const QByteArray reply = serve(reader, QByteArray(line).trimmed().split(' '), pixels);
        std::fwrite(reply.constData(), 1, size_t(reply.size()), stdout);
        std::fputc('\n', stdout);
        if (!pixels.isEmpty()) std::fwrite(pixels.constData(), 1, size_t(pixels.size()), stdout);
        std::fflush(stdout);
    }
    return 0;
}
