// The text importer's file load at 100 and 250 MB (a tab-separated word list of some 250-byte lines):
// the page's load, from the click to the text painted in the text area, beside the floor of reading the
// file and decoding it whole, and beside the whole text set on the window's thread as a text area takes
// it by itself. Each reports its peak memory and the longest the window went without turning its event
// loop. Run one size per process, so that one run's heap does not serve the next:
//   build/bench/text_load_bench --benchmark_filter=/100/ --benchmark_repetitions=5
//   build/bench/text_load_bench --benchmark_filter=/250/ --benchmark_repetitions=5

#include "BenchSupport.h"

#include "page/home/import/QVTextImportWidgetState.h"
#include "service/FileService.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <optional>

namespace {

// The word list of about `megabytes` MB, made once into the benchmarks' cache folder.
QString wordList(int megabytes, QString& error)
{
    const QString path =
        QDir(QStringLiteral(MORVANE_BENCH_CACHE_DIR)).filePath(QStringLiteral("word-list-%1mb.tsv").arg(megabytes));
    const qint64 size = qint64(megabytes) * 1000 * 1000;
    if (QFileInfo(path).size() >= size) return path;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path + QStringLiteral(".partial"));
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return QString();
    }
    const QByteArray meaning = QByteArray("a meaning of the word with an example sentence that uses it; ").repeated(3);
    QByteArray block;
    for (qint64 k = 0, written = 0; written < size; ++k) {
        block += "word" + QByteArray::number(k) + '\t' + meaning + QByteArray::number(k % 97) + '\n';
        if (block.size() > (1 << 20) || written + block.size() >= size) {
            written += file.write(block);
            block.clear();
        }
    }
    file.close();
    QFile::remove(path);
    if (!QFile::rename(file.fileName(), path)) error = QStringLiteral("cannot place the word list");
    return path;
}

// The longest time the window's event loop went without turning, sampled by a short timer.
class StallWatch
{
public:
    StallWatch()
    {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_sinceTurn.restart()); });
        m_sinceTurn.start();
        m_timer.start();
    }
    qint64 longestMs()
    {
        m_longest = std::max(m_longest, m_sinceTurn.restart());
        return m_longest;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTurn;
    qint64 m_longest = 0;
};

struct Figures
{
    PeakMemory memory;
    qint64 longestStallMs = 0;
    qint64 fileBytes = 0;

    void report(benchmark::State& state) const
    {
        memory.report(state);
        state.counters["stallMs"] = double(longestStallMs);
        state.counters["fileMB"] = double(fileBytes) / 1e6;
    }
};

// Each run starts from a heap handed back to the system, so that its peak is its own.
void startRun(Figures& figures)
{
    malloc_trim(0);
    figures.memory.startRun();
}

// The word list of the run's size in MB; empty, and the run skipped, if it cannot be made.
QString wordListOrSkip(benchmark::State& state)
{
    QString error;
    const QString path = wordList(int(state.range(0)), error);
    if (path.isEmpty()) state.SkipWithError(qPrintable(error));
    return path;
}

// Each size once per registration, timed by the wall and the whole process's CPU.
void loadRuns(benchmark::internal::Benchmark* b)
{
    b->Arg(100)->Arg(250)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime()->MeasureProcessCPUTime();
}

// The word list read and decoded as UTF-8 at once; nothing, and the run skipped, if it does not open.
std::optional<QString> readWhole(benchmark::State& state, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the word list does not open");
        return std::nullopt;
    }
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless)(file.readAll());
}

// Ends a run with a text area on screen: its longest stall and peak are taken, and the timing pauses so
// that tearing the area down is not counted.
void endShownRun(benchmark::State& state, Figures& figures, StallWatch& stalls)
{
    figures.longestStallMs = std::max(figures.longestStallMs, stalls.longestMs());
    figures.memory.endRun();
    state.PauseTiming();
}

// Each run hands `run` a fresh text area on screen; `run` ends with endShownRun, or returns false to stop
// the runs. The area and what `run` made are torn down outside the timing.
template <typename Run> void shownRuns(benchmark::State& state, Run run)
{
    const QString path = wordListOrSkip(state);
    if (path.isEmpty()) return;
    Figures figures;
    for (auto _ : state) {
        startRun(figures);
        {
            QPlainTextEdit area;
            area.resize(420, 600);
            area.show();
            if (!run(area, path, figures)) break;
        }
        state.ResumeTiming();
        figures.fileBytes = QFileInfo(path).size();
    }
    figures.report(state);
}

// The floor: the whole file read and decoded as UTF-8, with its line ends made "\n".
void BM_TextFileFloor(benchmark::State& state)
{
    const QString path = wordListOrSkip(state);
    if (path.isEmpty()) return;
    Figures figures;
    for (auto _ : state) {
        startRun(figures);
        std::optional<QString> text = readWhole(state, path);
        if (!text) break;
        text->replace(QLatin1String("\r\n"), QLatin1String("\n"));
        benchmark::DoNotOptimize(text->data());
        figures.memory.endRun();
        figures.fileBytes = QFileInfo(path).size();
    }
    figures.report(state);
}
BENCHMARK(BM_TextFileFloor)->Apply(loadRuns);

// The page's load: read and decoded on a worker into a new document, which the text area takes once it
// is whole, up to its first paint.
void BM_TextFileLoad(benchmark::State& state)
{
    shownRuns(state, [&](QPlainTextEdit& area, const QString& path, Figures& figures) {
        QVTextImportWidgetState page;
        page.setContentFont(area.font());
        QObject::connect(&page, &QVTextImportWidgetState::contentReplaced, &area,
                         [&] { area.setDocument(&page.contentController()); });
        area.setDocument(&page.contentController());
        QCoreApplication::processEvents();
        StallWatch stalls;
        page.loadFile(path);
        while (page.isLoading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        area.repaint();
        endShownRun(state, figures, stalls);
        if (page.contentController().isEmpty()) state.SkipWithError("nothing loaded");
        return true;
    });
}
BENCHMARK(BM_TextFileLoad)->Apply(loadRuns);

// For contrast: the file read and decoded whole on the window's thread and set into a text area at once.
void BM_TextFileSetWhole(benchmark::State& state)
{
    shownRuns(state, [&](QPlainTextEdit& area, const QString& path, Figures& figures) {
        QCoreApplication::processEvents();
        StallWatch stalls;
        const std::optional<QString> text = readWhole(state, path);
        if (!text) return false;
        area.setPlainText(*text);
        area.repaint();
        QCoreApplication::processEvents();
        endShownRun(state, figures, stalls);
        return true;
    });
}
BENCHMARK(BM_TextFileSetWhole)->Apply(loadRuns);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv(FileService::kHomeVariable, home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("morvane.*.info=false"));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
