// The PDF reader in its own process: a good document reads as the library draws it, and one whose page
// inflates or draws past its budget, inflates without end, takes too long, or has too many pages is
// refused within the bounds while the caller stays small and can go on.

#include "CpuTime.h"
#include "LogCapture.h"
#include "PdfFiles.h"
#include "ProcessPdfPages.h"
#include "QtPdfPages.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <thread>

namespace {

// The peak resident size of this process, from the kernel's account.
qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

class ProcessPdfPagesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ProcessPdfPages::resume();
        m_saved = ProcessPdfPages::bounds();
    }
    void TearDown() override
    {
        ProcessPdfPages::setBounds(m_saved);
        ProcessPdfPages::resume();
    }
    QString good(int pages = 3)
    {
        const QString path = QDir(m_dir.path()).filePath(QStringLiteral("good-%1.pdf").arg(pages));
        EXPECT_TRUE(writePdf(path, pages));
        return path;
    }
    QString bomb()
    {
        const QString path = QDir(m_dir.path()).filePath(QStringLiteral("bomb.pdf"));
        EXPECT_TRUE(writeInflatingPdf(path, qint64(3) << 30));
        EXPECT_LT(QFileInfo(path).size(), 1 << 20) << "a small file";
        return path;
    }
    QString out(const char* name) const { return QDir(m_dir.path()).filePath(QLatin1String(name)); }
    // Bounds under which only the process's own memory and time limits can stop a page.
    static ProcessPdfPages::Bounds withoutPageBudget()
    {
        ProcessPdfPages::Bounds bounds;
        bounds.pageContentBytes = qint64(1) << 50;
        bounds.pageOperators = qint64(1) << 50;
        return bounds;
    }

    QTemporaryDir m_dir;
    ProcessPdfPages::Bounds m_saved;
};

TEST_F(ProcessPdfPagesTest, ReadsAGoodDocumentAsTheLibraryDrawsIt)
{
    const QString path = good();
    QtPdfPages library;
    ProcessPdfPages reader;
    ASSERT_EQ(library.load(path), PdfPages::Status::Ok);
    ASSERT_EQ(reader.load(path), PdfPages::Status::Ok);
    EXPECT_EQ(reader.pageCount(), 3);
    EXPECT_EQ(reader.pageSize(1), library.pageSize(1));
    EXPECT_EQ(reader.picture(1), library.picture(1));
    ASSERT_TRUE(reader.savePicture(2, out("page3.png")).ok());
    EXPECT_EQ(QImage(out("page3.png")).convertToFormat(QImage::Format_RGB32), library.picture(2));
    EXPECT_TRUE(reader.picture(3).isNull()) << "no page past the last";
    EXPECT_FALSE(reader.savePicture(3, out("page4.png")).ok());
    EXPECT_FALSE(reader.pastBounds());
}

// Pages of many operators within the budget, of paths and of a form drawn often, are drawn as the library draws them.
TEST_F(ProcessPdfPagesTest, APageWithinItsBudgetIsDrawn)
{
    ASSERT_TRUE(writeEndlessPathsPdf(out("paths.pdf"), qint64(2) << 20));
    ASSERT_TRUE(writeRepeatedFormPdf(out("form.pdf"), 300, 1000));
    for (const char* name : {"paths.pdf", "form.pdf"}) {
        SCOPED_TRACE(name);
        QtPdfPages library;
        ProcessPdfPages reader;
        ASSERT_EQ(library.load(out(name)), PdfPages::Status::Ok);
        ASSERT_EQ(reader.load(out(name)), PdfPages::Status::Ok);
        const QImage drawn = reader.picture(0);
        EXPECT_FALSE(drawn.isNull());
        EXPECT_EQ(drawn, library.picture(0));
        EXPECT_FALSE(reader.pastBounds());
    }
}

TEST_F(ProcessPdfPagesTest, TellsWhyAFileDoesNotOpen)
{
    QFile text(out("notes.pdf"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just some text, not a document");
    text.close();
    ProcessPdfPages reader;
    EXPECT_EQ(reader.load(out("notes.pdf")), PdfPages::Status::InvalidFileFormat);
    EXPECT_EQ(reader.load(out("gone.pdf")), PdfPages::Status::FileNotFound);
    EXPECT_EQ(reader.load(QStringLiteral(MORVANE_SOURCE_DIR "/tests/data/pdf/password-protected.pdf")),
              PdfPages::Status::PasswordRequired);
    EXPECT_EQ(reader.pageCount(), 0);
    EXPECT_FALSE(reader.pastBounds());
}

struct PageBombCase
{
    const char* name;
    bool (*write)(const QString& path);
};

void PrintTo(const PageBombCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProcessPdfPageBomb : public ProcessPdfPagesTest, public testing::WithParamInterface<PageBombCase>
{
};

// A page that inflates or draws past its budget is refused by the page's own count, in seconds and with
// the reader small, under the bounds the application runs with; the file stays small. The seconds are CPU
// seconds of the reader and the test, which a busy machine does not stretch; the log tells the count from
// the page's time-out and the memory limit.
TEST_P(ProcessPdfPageBomb, IsRefusedInSecondsWithTheReaderSmall)
{
    const QString path = out("bomb.pdf");
    ASSERT_TRUE(GetParam().write(path));
    EXPECT_LT(QFileInfo(path).size(), qint64(4) << 20);
    ProcessPdfPages::setBounds({});
    LogCapture log("morvane.app");
    const long long cpuBefore = CpuTime::withChildrenMs();
    QElapsedTimer took;
    took.start();
    ProcessPdfPages reader;
    ASSERT_EQ(reader.load(path), PdfPages::Status::Ok);
    EXPECT_FALSE(reader.pageSize(0).isEmpty()) << "its size is read without drawing it";
    const auto saved = reader.savePicture(0, out("bomb.png"));
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().code, PdfPages::kPastBounds);
    const long long cpu = CpuTime::withChildrenMs() - cpuBefore;
    std::cout << "[ time ] refused in " << took.elapsed() << " ms, " << cpu << " ms of CPU\n";
    EXPECT_LT(cpu, 5000);
    EXPECT_EQ(log.lines().filter(QStringLiteral("PDF reader ended: past the page budget")).size(), 1)
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(reader.pastBounds());
    EXPECT_GT(reader.readerPeakBytes(), 0);
    EXPECT_LT(reader.readerPeakBytes(), qint64(512) << 20);
    EXPECT_FALSE(QFile::exists(out("bomb.png")));
    EXPECT_TRUE(reader.render(0, QSize(100, 100)).isNull()) << "nothing more is read";
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProcessPdfPageBomb,
    testing::Values(
        // 400 MiB of stroked paths under one Flate filter.
        PageBombCase{"endlessPaths", [](const QString& path) { return writeEndlessPathsPdf(path, qint64(400) << 20); }},
        // Zeros under a doubled Flate filter, far past any page's content.
        PageBombCase{"doubledFlateOfZeros",
                     [](const QString& path) { return writeInflatingPdf(path, qint64(8) << 30, '\0'); }},
        // LZW, whose codes stand for up to 3 839 bytes each.
        PageBombCase{"lzwOfSpaces", [](const QString& path) { return writeLzwPdf(path, qint64(1) << 30); }},
        // Within the bytes, past the operators: 48 MiB of paths.
        PageBombCase{"pathsPastTheOperators",
                     [](const QString& path) { return writeEndlessPathsPdf(path, qint64(48) << 20); }},
        // Paths after a dictionary and an array left open, which a reader ends at the first operator.
        PageBombCase{"pathsAfterAnOpenArray",
                     [](const QString& path) {
                         const QByteArray content = "<< /A [ " + QByteArray("0 0 m 1 1 l S\n").repeated(1200000);
                         return writeOneStreamPdf(path, qCompress(content, 9).mid(4), "/FlateDecode");
                     }},
        // A small form drawn by a small page thousands of times: every use counts.
        PageBombCase{"oneFormDrawnOften", [](const QString& path) { return writeRepeatedFormPdf(path, 4000, 2000); }},
        // Twelve million operators under the number the table gives, one path under the same number after it.
        PageBombCase{"contentShadowedByALaterObject",
                     [](const QString& path) { return writeShadowedContentPdf(path, 4'000'000); }},
        // A page that draws a form often, under the number the table gives; an empty page of that number after it.
        PageBombCase{"pageShadowedByALaterObject",
                     [](const QString& path) { return writeShadowedPagePdf(path, 4000, 2000, false); }},
        // The same with a cross-reference stream, the real page packed in an object stream.
        PageBombCase{"packedPageShadowedByALaterObject",
                     [](const QString& path) { return writeShadowedPagePdf(path, 4000, 2000, true); }},
        // Ten million operators between inline pictures that end at "EI" right after a delimiter.
        PageBombCase{"pathsAfterInlinePicturesEndedAtADelimiter",
                     [](const QString& path) { return writeInlinePictureEndPdf(path, 230); }},
        // Twenty thousand glyphs of a Type3 font whose procedure strokes two thousand paths.
        PageBombCase{"type3GlyphProcedures",
                     [](const QString& path) { return writeType3GlyphsPdf(path, 20000, 2000); }},
        // A triangle mesh of a gigabyte of zeros.
        PageBombCase{"shadingMesh", [](const QString& path) { return writeShadingMeshPdf(path, qint64(1) << 30); }},
        // A hundred thousand triangles of a few bytes each, filled pixel by pixel over much of the page.
        PageBombCase{"shadingMeshOfLargeTriangles",
                     [](const QString& path) { return writeTriangleMeshPdf(path, largeTriangles()); }},
        // A pattern of two thousand paths drawn in each of a million cells.
        PageBombCase{"tilingPatternDrawnInEveryCell",
                     [](const QString& path) { return writeTilingPatternPdf(path, 2000); }},
        // The same pattern over the page, by a path that the current matrix moves onto it, after a matrix
        // that a restored state undoes, and by a curve from off the page whose control points cross it.
        PageBombCase{"tilingPatternOverAPathMovedOntoThePage",
                     [](const QString& path) {
                         return writeTilingPatternPdf(
                             path, 2000, "q 1 0 0 1 -10000 0 cm /Pattern cs /P1 scn 10000 0 595 842 re f Q");
                     }},
        PageBombCase{"tilingPatternAfterARestoredMatrix",
                     [](const QString& path) {
                         return writeTilingPatternPdf(path, 2000,
                                                      "q 1 0 0 1 10000 0 cm Q /Pattern cs /P1 scn 0 0 595 842 re f");
                     }},
        PageBombCase{"tilingPatternOverACurveFromOffThePage",
                     [](const QString& path) {
                         return writeTilingPatternPdf(path, 2000,
                                                      "/Pattern cs /P1 scn -10 -10 m 605 852 -10 852 -10 -10 c f");
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

struct HonestFileCase
{
    const char* name;
    bool (*write)(const QString& path);
    int pages;
};

void PrintTo(const HonestFileCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProcessPdfHonestFile : public ProcessPdfPagesTest, public testing::WithParamInterface<HonestFileCase>
{
};

// Files that ask much of the library without being hostile are drawn whole under the bounds the
// application runs with, every page as the importer draws it.
TEST_P(ProcessPdfHonestFile, IsDrawnWholeUnderTheApplicationsBounds)
{
    const QString path = out("honest.pdf");
    ASSERT_TRUE(GetParam().write(path));
    ProcessPdfPages::setBounds({});
    ProcessPdfPages reader;
    ASSERT_EQ(reader.load(path), PdfPages::Status::Ok);
    ASSERT_EQ(reader.pageCount(), GetParam().pages);
    for (int page = 0; page < reader.pageCount(); ++page) {
        const QString png = out("page.png");
        const auto saved = reader.savePicture(page, png);
        ASSERT_TRUE(saved.ok()) << "page " << page + 1 << ": " << saved.error().message.toStdString();
        ASSERT_FALSE(QImage(png).isNull());
    }
    EXPECT_FALSE(reader.pastBounds());
    EXPECT_LT(reader.readerPeakBytes(), qint64(512) << 20);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProcessPdfHonestFile,
    testing::Values(
        // A logo of a thousand paths on each of 250 labels.
        HonestFileCase{"formDrawn250Times", [](const QString& path) { return writeRepeatedFormPdf(path, 250, 1000); },
                       1},
        // A page of text in a Type3 font, as some typesetters write glyphs.
        HonestFileCase{"type3TextPage", [](const QString& path) { return writeType3GlyphsPdf(path, 3000, 20); }, 1},
        HonestFileCase{"gradientMeshOverThePage",
                       [](const QString& path) { return writeTriangleMeshPdf(path, gradientTriangles()); }, 1},
        HonestFileCase{"scannedPageAt600Dpi", [](const QString& path) { return writeScannedPagePdf(path); }, 1},
        HonestFileCase{"threeHundredPages", [](const QString& path) { return writePdf(path, 300); }, 300}),
    [](const auto& info) { return std::string(info.param.name); });

class ProcessPdfHatchedChart : public ProcessPdfPagesTest, public testing::WithParamInterface<HonestFileCase>
{
};

// Bar charts of a plotting library with hatched bars pass the page budget, each bar's hatch counted over
// the bar alone, and are drawn. The library takes seconds over each (every cell of a hatch is drawn anew
// where a bar is narrower than the cell), so the page's deadline is set aside: the budget is what decides
// here, and a shared machine may be slow.
TEST_P(ProcessPdfHatchedChart, PassesThePageBudgetAndIsDrawn)
{
    const QString path = out("chart.pdf");
    ASSERT_TRUE(GetParam().write(path));
    ProcessPdfPages::Bounds bounds;
    bounds.pageTimeoutMs = 600000;
    ProcessPdfPages::setBounds(bounds);
    ProcessPdfPages reader;
    ASSERT_EQ(reader.load(path), PdfPages::Status::Ok);
    const auto saved = reader.savePicture(0, out("chart.png"));
    ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
    EXPECT_FALSE(QImage(out("chart.png")).isNull());
    EXPECT_FALSE(reader.pastBounds());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProcessPdfHatchedChart,
    testing::Values(HonestFileCase{"threeHundredBarsInTwelveHatches",
                                   [](const QString& path) { return writeHatchedBarChartPdf(path, 300, 1, 12); }, 1},
                    HonestFileCase{"eightHundredHatchedBars",
                                   [](const QString& path) { return writeHatchedBarChartPdf(path, 800, 1, 12); }, 1},
                    HonestFileCase{"fortyColumnsOfTenStackedHatchedBars",
                                   [](const QString& path) { return writeHatchedBarChartPdf(path, 40, 10, 12); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Each bound in turn ends the reader on the bomb; the caller's own memory stays where it was, and the
// same reader then opens a good document.
TEST_F(ProcessPdfPagesTest, ADocumentPastABoundIsRefusedAndTheNextOneOpens)
{
    const QString inflating = bomb();
    const struct
    {
        const char* name;
        qint64 memoryBytes;
        int pageTimeoutMs;
    } cases[] = {
        {"memory", qint64(768) << 20, 120000},
        {"time", qint64(64) << 30, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProcessPdfPages::Bounds bounds = withoutPageBudget();
        bounds.memoryBytes = c.memoryBytes;
        bounds.pageTimeoutMs = c.pageTimeoutMs;
        ProcessPdfPages::setBounds(bounds);
        const qint64 peakBefore = peakResidentBytes();
        ProcessPdfPages reader;
        if (reader.load(inflating) == PdfPages::Status::Ok) {
            auto saved = reader.savePicture(0, out("bomb.png"));
            ASSERT_FALSE(saved.ok());
            EXPECT_EQ(saved.error().code, PdfPages::kPastBounds);
        }
        EXPECT_TRUE(reader.pastBounds());
        EXPECT_FALSE(QFile::exists(out("bomb.png")));
        EXPECT_LT(peakResidentBytes() - peakBefore, qint64(64) << 20);

        ASSERT_EQ(reader.load(good()), PdfPages::Status::Ok);
        EXPECT_FALSE(reader.pastBounds());
        EXPECT_FALSE(reader.picture(0).isNull());
    }
}

TEST_F(ProcessPdfPagesTest, ADocumentOfMorePagesThanTheBudgetIsRefused)
{
    ProcessPdfPages::Bounds bounds;
    bounds.maxPages = 2;
    ProcessPdfPages::setBounds(bounds);
    ProcessPdfPages reader;
    EXPECT_EQ(reader.load(good(3)), PdfPages::Status::InvalidFileFormat);
    EXPECT_TRUE(reader.pastBounds());
    EXPECT_EQ(reader.load(good(2)), PdfPages::Status::Ok);
}

// A quit ends a reader that waits on a page at its next look, long before any bound would.
TEST_F(ProcessPdfPagesTest, AStopEndsAWaitingReaderAtOnceAndRefusesNewOnes)
{
    const QString inflating = bomb();
    ProcessPdfPages::Bounds bounds = withoutPageBudget();
    bounds.memoryBytes = qint64(64) << 30;
    bounds.openTimeoutMs = 600000;
    bounds.pageTimeoutMs = 600000;
    ProcessPdfPages::setBounds(bounds);
    ProcessPdfPages reader;
    ASSERT_EQ(reader.load(inflating), PdfPages::Status::Ok);
    std::thread stopper([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ProcessPdfPages::stopAll();
    });
    QElapsedTimer waited;
    waited.start();
    auto saved = reader.savePicture(0, out("bomb.png"));
    stopper.join();
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().code, PdfPages::kPastBounds);
    EXPECT_LT(waited.elapsed(), 60000) << "ended by the stop, not by a bound";
    EXPECT_NE(reader.load(good()), PdfPages::Status::Ok);
}

} // namespace
