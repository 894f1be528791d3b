/*
 * Runs one child process per document and talks to it over its standard input and output. load()
 * starts the child and reads its opening line; after that pageSize(), render() and savePicture()
 * send one-line commands through ask(), and render() also reads raw pixels behind the reply.
 * Waiting for output happens in readLine() and readBytes(), which work in short slices against a
 * ChildDeadline. A wait that fails goes through end(), which leaves m_process null, so page calls
 * that need the child fail until load() runs again. The settings and the stop flag are shared by
 * all instances.
 */
#include "ProcessPdfPages.h"

#include "common/LaunchEnvironment.h"
#include "common/Log.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <unistd.h>

namespace {

// Raised by stopAll() and looked at in load() and in both wait loops, which may run on other
// threads; hence atomic.
std::atomic_bool g_stopped = false;
// A wait is cut into slices this long, so that a quit is noticed promptly.
constexpr int kSliceMs = 100;
// A wait's wall time may run to this many times its CPU time, for a child that waits on something it never
// gets: a busy machine gives a child a small share of a core and stretches its wall time alone.
constexpr int kWallFactor = 5;

// A static inside a function is built on first use, so the settings work whatever the order in
// which the program's globals are set up.
QMutex& settingsLock()
{
    static QMutex lock;
    return lock;
}

ProcessPdfPages::Bounds& currentBounds()
{
    static ProcessPdfPages::Bounds bounds;
    return bounds;
}

QString& programOverride()
{
    static QString path;
    return path;
}

// A running process's peak resident size, from the kernel's account; 0 where there is none.
qint64 peakResidentOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (pid <= 0 || !status.open(QIODevice::ReadOnly)) return 0;
    // The line reads like "VmHWM: 5120 kB": the text past the six-character label is trimmed, its
    // first word taken, and 5120 becomes 5242880 bytes.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// The CPU time a running process has taken, from the kernel's account; -1 where there is none.
qint64 cpuMsOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly)) return -1;
    // The name may itself hold spaces or parentheses, so the cut is made at the last ')'; the 2
    // skips it and the space after it.
    const QByteArray line = stat.readAll();
    // Past the name in parentheses, the state is the first field; user and system time are the 12th and 13th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    static const long ticks = sysconf(_SC_CLK_TCK);
    if (fields.size() < 13 || ticks <= 0) return -1;
    // Clock ticks to milliseconds: at 100 ticks a second, 150 of user and 50 of system time give
    // 200 * 1000 / 100 = 2000.
    return (fields[11].toLongLong() + fields[12].toLongLong()) * 1000 / ticks;
}

// The end of a wait on the child: once the child has taken `timeoutMs` of CPU time, or kWallFactor times as
// much wall time (only the wall time where the kernel keeps no account).
class ChildDeadline
{
public:
    // The CPU time already taken is the zero point, so each wait gets a full allowance. With a
    // timeout of 12000 the wall limit is 60000 ms, or 12000 when the CPU time can't be read.
    ChildDeadline(qint64 pid, int timeoutMs)
        : m_pid(pid), m_timeoutMs(timeoutMs), m_cpuAtStart(cpuMsOf(pid)),
          m_wall(m_cpuAtStart < 0 ? qint64(timeoutMs) : qint64(timeoutMs) * kWallFactor)
    {
    }
    bool hasExpired() const
    {
        if (m_wall.hasExpired()) return true;
        // A reading of -1, as when the process has gone, never expires the wait by itself; the
        // wall limit still does.
        const qint64 cpu = m_cpuAtStart < 0 ? -1 : cpuMsOf(m_pid);
        return cpu >= 0 && cpu - m_cpuAtStart > m_timeoutMs;
    }
    // The last slice shrinks to what is left: with 40 ms of wall time remaining the wait is 40,
    // not 100.
    int nextWaitMs() const { return int(std::min<qint64>(kSliceMs, m_wall.remainingTime())); }

private:
    qint64 m_pid;
    int m_timeoutMs;
    // Must stay declared before m_wall, whose initializer reads it: members are initialized in the
    // order of declaration.
    qint64 m_cpuAtStart;
    QDeadlineTimer m_wall;
};

} // namespace

ProcessPdfPages::ProcessPdfPages() = default;

// Defined here because destroying m_process needs the complete QProcess type, which the header
// only declares.
ProcessPdfPages::~ProcessPdfPages()
{
    if (m_process) {
        m_process->closeWriteChannel();
        // An idle child ends once its input closes; a busy one is ended.
        if (!m_process->waitForFinished(kSliceMs)) end("closed while busy");
    }
}

// Leaves m_pastBounds to the caller, since changing to another document and closing come through
// here too.
void ProcessPdfPages::end(const char* why) const
{
    if (!m_process) return;
    // Has to be read before the kill, because the kernel's account goes away with the process;
    // readerPeakBytes() answers from this copy afterwards.
    m_readerPeak = peakResidentOf(m_process->processId());
    qCInfo(lcApp) << "PDF reader ended:" << why << "peak" << (m_readerPeak >> 20) << "MiB";
    m_process->kill();
    m_process->waitForFinished(1000);
    // A null m_process is the mark of an ended child that ask(), readLine() and readBytes() test.
    m_process.reset();
}

// Waits until a whole line is buffered, then returns it without its line end. On failure the child
// is already ended and m_pastBounds is set, unless there was no child to begin with.
bool ProcessPdfPages::readLine(QByteArray& line, int timeoutMs) const
{
    const ChildDeadline deadline(m_process ? m_process->processId() : 0, timeoutMs);
    while (m_process && !m_process->canReadLine()) {
        if (g_stopped.load()) {
            m_pastBounds = true;
            end("the application is quitting");
            return false;
        }
        if (deadline.hasExpired()) {
            m_pastBounds = true;
            end("no answer in time");
            return false;
        }
        // A false wait may only mean that the slice ran out, so the state is checked too.
        // canReadLine() is asked again last, because a child can write its line and exit within
        // the same slice.
        if (!m_process->waitForReadyRead(deadline.nextWaitMs()) && m_process->state() != QProcess::Running &&
            !m_process->canReadLine()) {
            // Ended by its memory limit, or by a fault of the library.
            m_pastBounds = true;
            end("the reader stopped");
            return false;
        }
    }
    if (!m_process) return false;
    line = m_process->readLine().trimmed();
    return true;
}

bool ProcessPdfPages::readBytes(QByteArray& bytes, qint64 count, int timeoutMs) const
{
    const ChildDeadline deadline(m_process ? m_process->processId() : 0, timeoutMs);
    bytes.clear();
    bytes.reserve(count);
    while (m_process) {
        // Asks only for the bytes still missing, so output behind the pixels stays buffered for
        // the next reply.
        bytes += m_process->read(count - bytes.size());
        if (bytes.size() == count) return true;
        // Read once, so that the reason logged below matches the one that ended the wait.
        const bool stopped = g_stopped.load();
        // The wait itself sits in the last operand and is skipped once stopping or expiry has
        // decided. A child that has exited counts as a failure only when nothing is left to read;
        // otherwise the next turn takes the rest.
        if (stopped || deadline.hasExpired() ||
            (!m_process->waitForReadyRead(deadline.nextWaitMs()) && m_process->state() != QProcess::Running &&
             m_process->bytesAvailable() == 0)) {
            m_pastBounds = true;
            end(stopped ? "the application is quitting" : "the pixels did not arrive");
            return false;
        }
    }
    return false;
}

// The command must be a single line, which is why savePicture() passes its path as hex. A reply
// starting with neither "ok" nor "past" fails this call alone: the child lives on and m_pastBounds
// keeps its value.
bool ProcessPdfPages::ask(const QByteArray& command, QByteArray& reply, int timeoutMs) const
{
    if (!m_process) return false;
    m_process->write(command + '\n');
    if (!readLine(reply, timeoutMs)) return false;
    if (reply.startsWith("past")) {
        qCInfo(lcApp).noquote() << "PDF page refused:" << QString::fromUtf8(reply.mid(5));
        m_pastBounds = true;
        end("past the page budget");
        return false;
    }
    return reply.startsWith("ok");
}

PdfPages::Status ProcessPdfPages::load(const QString& path)
{
    if (m_process) end("another document");
    // Cleared before the first early return, so that after a failed load the page count is 0 and
    // page calls stop at their range check.
    m_pageCount = 0;
    m_sizes.clear();
    m_pastBounds = false;
    if (!QFileInfo(path).isFile()) return Status::FileNotFound;
    if (g_stopped.load()) return Status::Other;
    // One copy serves the whole load, so a setBounds() from elsewhere can't change the limits
    // halfway.
    const Bounds limits = bounds();
    m_process = std::make_unique<QProcess>();
    // The child's error output goes to this process's own, which keeps its messages out of the
    // replies read from standard output.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    LaunchEnvironment::applyTo(*m_process);
    // The path travels as the hex of its UTF-8 bytes, plain ASCII whatever the name holds:
    // "/a.pdf" becomes "2f612e706466".
    m_process->start(program(), {QString::number(limits.memoryBytes), QString::number(limits.pageContentBytes),
                                 QString::number(limits.pageOperators), QString::fromLatin1(path.toUtf8().toHex())});
    if (!m_process->waitForStarted(limits.openTimeoutMs)) {
        qCWarning(lcApp).noquote() << "the PDF reader did not start:" << program() << m_process->errorString();
        m_process.reset();
        return Status::Other;
    }
    QByteArray opened;
    // A child that dies or times out while opening is reported as a bad file; readLine() has set
    // m_pastBounds by then.
    if (!readLine(opened, limits.openTimeoutMs)) return Status::InvalidFileFormat;
    const QList<QByteArray> words = opened.split(' ');
    if (words.size() != 3 || words[0] != "open") {
        end("an unreadable answer");
        return Status::Other;
    }
    // The number is cast straight to the enum, so the child has to number its statuses as
    // PdfPages::Status does.
    const auto status = Status(words[1].toInt());
    if (status != Status::Ok) {
        end("the document did not open");
        return status;
    }
    const int count = words[2].toInt();
    // toInt() gives 0 for a word that is no number, so that is refused here as well.
    if (count <= 0 || count > limits.maxPages) {
        qCInfo(lcApp) << "PDF refused for its page count:" << count;
        // Only too many pages counts as passing a bound: with the default limit 10001 sets the
        // flag, while 0 is merely an invalid file.
        m_pastBounds = count > limits.maxPages;
        end("past the page budget");
        return Status::InvalidFileFormat;
    }
    m_pageCount = count;
    return Status::Ok;
}

qint64 ProcessPdfPages::readerPeakBytes() const
{
    return m_process ? peakResidentOf(m_process->processId()) : m_readerPeak;
}

int ProcessPdfPages::pageCount() const
{
    return m_pageCount;
}

// Sizes are asked for once and kept in m_sizes, where an invalid QSizeF marks a page not asked
// yet. Asking for page 4 first grows the list to five entries, the first four invalid.
QSizeF ProcessPdfPages::pageSize(int page) const
{
    if (page < 0 || page >= m_pageCount) return {};
    if (m_sizes.size() > page && m_sizes[page].isValid()) return m_sizes[page];
    QByteArray reply;
    if (!ask("size " + QByteArray::number(page), reply, bounds().pageTimeoutMs)) return {};
    const QList<QByteArray> words = reply.split(' ');
    if (words.size() != 3) return {};
    const QSizeF size(words[1].toDouble(), words[2].toDouble());
    if (m_sizes.size() <= page) m_sizes.resize(page + 1);
    m_sizes[page] = size;
    return size;
}

QImage ProcessPdfPages::render(int page, QSize size)
{
    if (page < 0 || page >= m_pageCount || size.isEmpty() || size.width() > kMaxSide || size.height() > kMaxSide)
        return {};
    QByteArray reply;
    const int timeout = bounds().pageTimeoutMs;
    if (!ask("render " + QByteArray::number(page) + ' ' + QByteArray::number(size.width()) + ' ' +
                 QByteArray::number(size.height()),
             reply, timeout))
        return {};
    // The reply is "ok", width, height, bytes per line, image format and byte count. For 100 by 50
    // pixels at 400 bytes per line the count has to be 20000.
    const QList<QByteArray> words = reply.split(' ');
    if (words.size() != 6) return {};
    const int width = words[1].toInt();
    const int height = words[2].toInt();
    const qsizetype perLine = words[3].toLongLong();
    const auto format = QImage::Format(words[4].toInt());
    const qint64 count = words[5].toLongLong();
    // The child answers for what was asked; anything else is a fault, and the pixels are not read.
    if (width != size.width() || height != size.height() || perLine < qsizetype(width) * 4 ||
        count != perLine * height || format <= QImage::Format_Invalid || format >= QImage::NImageFormats) {
        // The pixels of the refused answer may still be on their way and would be taken for the
        // next reply, so the child can't be kept.
        m_pastBounds = true;
        end("an answer of another size");
        return {};
    }
    QByteArray pixels;
    if (!readBytes(pixels, count, timeout)) return {};
    QImage image(width, height, format);
    // QImage picks its own line length; only when it equals the child's does the single copy of
    // `count` bytes fill the image exactly.
    if (image.isNull() || image.bytesPerLine() != perLine) return {};
    std::memcpy(image.bits(), pixels.constData(), size_t(count));
    return image;
}

Expected<void> ProcessPdfPages::savePicture(int page, const QString& path)
{
    if (m_pastBounds) return Error{kPastBounds, QStringLiteral("the document went past a bound")};
    if (page < 0 || page >= m_pageCount) return Error{1, QStringLiteral("no page %1").arg(page + 1)};
    QByteArray reply;
    const bool saved =
        ask("save " + QByteArray::number(page) + ' ' + path.toUtf8().toHex(), reply, bounds().pageTimeoutMs);
    // Tested before `saved`, because ask() returns false both for a passed bound, which condemns
    // the document, and for a page that just gave no picture.
    if (m_pastBounds) return Error{kPastBounds, QStringLiteral("page %1 went past a bound").arg(page + 1)};
    if (!saved) return Error{1, QStringLiteral("page %1 gave no picture").arg(page + 1)};
    return success();
}

void ProcessPdfPages::install()
{
    PdfPages::installFactory([] { return std::make_unique<ProcessPdfPages>(); });
    // The quit hook needs an existing application object, so install() has to run after that is
    // made for children to be stopped on quitting.
    if (auto* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, [] { stopAll(); });
}

void ProcessPdfPages::setBounds(const Bounds& bounds)
{
    QMutexLocker lock(&settingsLock());
    currentBounds() = bounds;
}

ProcessPdfPages::Bounds ProcessPdfPages::bounds()
{
    QMutexLocker lock(&settingsLock());
    return currentBounds();
}

void ProcessPdfPages::setProgram(const QString& path)
{
    QMutexLocker lock(&settingsLock());
    programOverride() = path;
}

QString ProcessPdfPages::program()
{
    {
        // The lock covers only the override and is released before the file checks below. An empty
        // override means the default search.
        QMutexLocker lock(&settingsLock());
        if (!programOverride().isEmpty()) return programOverride();
    }
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/morvane-pdf");
    if (QFileInfo(beside).isExecutable()) return beside;
    return QStringLiteral(MORVANE_PDF_READER);
}

// Only raises the flag: each child is ended by the thread that waits on it, as a QProcess must not
// be touched from another one.
void ProcessPdfPages::stopAll()
{
    g_stopped = true;
}

void ProcessPdfPages::resume()
{
    g_stopped = false;
}
