// The PDF renderer over Qt Pdf: what it tells of files it cannot open, and the pictures it draws.

#include "PdfFiles.h"
#include "QtPdfPages.h"
#include "TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// `make` is a plain function pointer, so it takes a function or a lambda without captures. It runs
// inside the test, once the temporary folder exists, not when the cases are registered.
struct PdfLoadCase
{
    const char* name;
    // Makes the file in `folder` and returns its path.
    QString (*make)(const QDir& folder);
    PdfPages::Status status;
};

void PrintTo(const PdfLoadCase& c, std::ostream* os)
{
    *os << c.name;
}

QString goodPdf(const QDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("three.pdf"));
    writePdf(path, 3);
    return path;
}

class PdfImportRendererLoad : public testing::TestWithParam<PdfLoadCase>
{
};

TEST_P(PdfImportRendererLoad, TellsWhyAFileDoesNotOpen)
{
    // Declared before `pages`, so it is destroyed after it, and the file stays on disk as long as
    // the reader may have it open.
    QTemporaryDir folder;
    const QString path = GetParam().make(QDir(folder.path()));
    QtPdfPages pages;
    EXPECT_EQ(pages.load(path), GetParam().status);
    // After a failed load the object can still be asked: it has no pages, and a picture is null.
    if (GetParam().status != PdfPages::Status::Ok) {
        EXPECT_EQ(pages.pageCount(), 0);
        EXPECT_TRUE(pages.picture(0).isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, PdfImportRendererLoad,
    testing::Values(PdfLoadCase{"threePages", goodPdf, PdfPages::Status::Ok},
                    PdfLoadCase{"notAPdf",
                                [](const QDir& folder) {
                                    // The name ends in .pdf, so only the content can give the file
                                    // away.
                                    const QString path = folder.filePath(QStringLiteral("notes.pdf"));
                                    writeFile(path, "just some text, not a document");
                                    return path;
                                },
                                PdfPages::Status::InvalidFileFormat},
                    PdfLoadCase{"cutAtHalf",
                                [](const QDir& folder) {
                                    // A PDF keeps its cross-reference table and trailer at the
                                    // end, so the first half still starts like a PDF but lacks
                                    // what locates its objects.
                                    const QString whole = goodPdf(folder);
                                    const QByteArray bytes = readFile(whole);
                                    const QString path = folder.filePath(QStringLiteral("cut.pdf"));
                                    writeFile(path, bytes.left(bytes.size() / 2));
                                    return path;
                                },
                                PdfPages::Status::InvalidFileFormat},
                    PdfLoadCase{"empty",
                                [](const QDir& folder) {
                                    // The file exists with no bytes in it, which has to be told
                                    // apart from a missing one: a wrong format, not a file not
                                    // found.
                                    const QString path = folder.filePath(QStringLiteral("empty.pdf"));
                                    writeFile(path, QByteArray());
                                    return path;
                                },
                                PdfPages::Status::InvalidFileFormat},
                    PdfLoadCase{"missing",
                                [](const QDir& folder) { return folder.filePath(QStringLiteral("gone.pdf")); },
                                PdfPages::Status::FileNotFound},
                    PdfLoadCase{"passwordProtected",
                                [](const QDir&) {
                                    // This case ignores the temporary folder and reads a file kept
                                    // in the source tree.
                                    return QStringLiteral(MORVANE_SOURCE_DIR "/tests/data/pdf/password-protected.pdf");
                                },
                                PdfPages::Status::PasswordRequired}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PdfImportRenderer, DrawsEachPageAtOneAndAHalfOnWhite)
{
    QTemporaryDir folder;
    QtPdfPages pages;
    ASSERT_EQ(pages.load(goodPdf(QDir(folder.path()))), PdfPages::Status::Ok);
    ASSERT_EQ(pages.pageCount(), 3);
    // A4 is 595 × 842 points.
    const QImage picture = pages.picture(1);
    // At 1.5 the width is 892.5, rounded up to 893, and the height is exactly 1263.
    EXPECT_EQ(picture.size(), QSize(893, 1263));
    EXPECT_FALSE(picture.hasAlphaChannel());
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() - 10), QColor(Qt::white))
        << "the unpainted part of the page is white, not transparent";
    EXPECT_NE(picture.pixelColor(picture.width() / 2, 10), QColor(Qt::white)) << "the page's band is drawn";
    // Pages count from 0, so the three pages are 0 to 2 and 3 is the first index past them.
    EXPECT_TRUE(pages.picture(3).isNull()) << "no page past the last";
}

TEST(PdfImportRenderer, KeepsAHugePageWithinTheSideCap)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("huge.pdf"));
    // 5 080 mm: 14 400 points, which at 1.5 would be 21 600 pixels a side.
    ASSERT_TRUE(writePdf(path, 1, QPageSize(QSizeF(5080, 2540), QPageSize::Millimeter)));
    QtPdfPages pages;
    ASSERT_EQ(pages.load(path), PdfPages::Status::Ok);
    const QImage picture = pages.picture(0);
    // The page is 14 400 by 7 200 points. The longer side is held to 4096, a scale of about 0.284,
    // and the same scale gives 2048 for the other, so the proportions stay.
    EXPECT_EQ(picture.size(), QSize(4096, 2048));
    // 100.7 by 200.2 is cut to 100 by 200 and then scaled to 150 by 300. Scaling first would give
    // 151.05 for the width, a pixel more.
    EXPECT_EQ(PdfPages::pictureSize(QSizeF(100.7, 200.2)), QSize(150, 300)) << "whole points, then the scale";
}

} // namespace
