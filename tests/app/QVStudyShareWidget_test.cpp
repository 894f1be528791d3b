/*
 * Covers the picture a card is shared as, from its parts up to the finished file. The first tests
 * check the pure helpers: turning note fields into body text, formatting the date, fitting lines
 * into a box and drawing the QR code. The sheet tests then export real images through a handler
 * that records the paths instead of sharing them, and follow the files on disk: a new export
 * replaces the last one, and closing the sheet removes what is left.
 */
#include "AppFixture.h"
#include "QrCode.h"
#include "ShareFiles.h"
#include "Utf8.h"
#include "page/study/QVStudyShareWidget.h"
#include "page/study/QVStudyShareWidgetState.h"
#include "page/study/ShareBodyText.h"
#include "service/FileService.h"

#include <QDateTime>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace {

TEST(ShareImage, BodyTextDropsMarkupAndTheLeadingSortField)
{
    const struct
    {
        const char* name;
        const char* sortField;
        // Fields are joined by the character 0x1f, which becomes a line break in the body.
        // "<b>apple</b>", 0x1f, "苹果" loses its tags, then the leading "apple" equal to the sort
        // field and the one break after it, which leaves "苹果". With an empty field between them a
        // second break remains, giving "\n苹果".
        QString fields;
        const char* body;
    } cases[] = {
        {"sortFieldInTags", "apple", u("<b>apple</b>") + QChar(0x1f) + u("苹果"), "苹果"},
        {"firstFieldDiffers", "apple", u("<div>fruit</div>") + QChar(0x1f) + u("苹果") + QChar(0x1f) + u("red"),
         "fruit\n苹果\nred"},
        {"onlyOneBreakDropped", "apple", u("apple") + QChar(0x1f) + QChar(0x1f) + u("苹果"), "\n苹果"},
        {"sortFieldLaterStays", "apple", u("red") + QChar(0x1f) + u("apple"), "red\napple"},
        {"emptySortField", "", u("a") + QChar(0x1f) + u("b"), "a\nb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QVStudyShareWidgetState::contentString(u(c.sortField), c.fields), u(c.body));
    }
}

TEST(ShareImage, TheDateIsTheLocalDayWithItsCharacters)
{
    const struct
    {
        QDate day;
        const char* shown;
    } cases[] = {
        {QDate(2024, 1, 5), "2024年01月05日"},
        {QDate(2023, 12, 31), "2023年12月31日"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The first and last seconds of a local day must give the same date; formatting in another
        // time zone could move one of them to a neighbouring day.
        for (const QTime time : {QTime(0, 0, 1), QTime(23, 59, 59)})
            EXPECT_EQ(QVStudyShareWidgetState::dateText(QDateTime(c.day, time).toMSecsSinceEpoch()), u(c.shown));
    }
}

TEST(ShareImage, TheBodyShowsWholeLinesAndAnEllipsisWhenCut)
{
    const QFont font = ShareBodyText::bodyFont();
    const double lineHeight = ShareBodyText::kFontSize * ShareBodyText::kLineHeight;
    const QFontMetricsF metrics(font);
    // Sixty repeats make the text far too long for a box of 200 by 100, so it has to be cut.
    const QString longText = u("记忆口诀苹果红又圆，").repeated(60);
    const QStringList cut = ShareBodyText::fitLines(longText, font, lineHeight, 200, 100);
    ASSERT_EQ(cut.size(), int(std::floor(100 / lineHeight))) << "whole lines only";
    EXPECT_TRUE(cut.last().endsWith(QChar(0x2026)));
    // The last line is measured with its ellipsis, so room for that character has to be taken from
    // the text.
    for (const QString& line : cut)
        EXPECT_LE(metrics.horizontalAdvance(line), 200.0) << line.toStdString();

    const QStringList whole = ShareBodyText::fitLines(u("苹果\nred"), font, lineHeight, 200, 100);
    EXPECT_EQ(whole, (QStringList{u("苹果"), u("red")})) << "a short body is shown as it is";
    // The box is lower than one line, and since half a line may not be shown, the result is empty.
    EXPECT_TRUE(ShareBodyText::fitLines(longText, font, lineHeight, 200, int(lineHeight) - 1).isEmpty());
}

TEST(ShareImage, TheQrCodeDrawsItsModulesInsideTheQuietZone)
{
    const auto matrix = QrCode::encode(u("https://example.com/api/home/redirectToAppStore"));
    ASSERT_TRUE(matrix);
    // 47 bytes at level L need version 3.
    ASSERT_EQ(matrix->width, 29);
    // The three finder patterns: a dark ring, a light ring and a dark 3 x 3 centre.
    for (const QPoint corner : {QPoint(0, 0), QPoint(22, 0), QPoint(0, 22)})
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x) {
                // A finder pattern is 7 modules wide, so on a side of 29 the far ones start at 29
                // - 7 = 22. Within it, offsets 0 and 6 form the dark ring, 2 to 4 the dark centre,
                // and what lies between must be light.
                const bool ring = x == 0 || y == 0 || x == 6 || y == 6;
                const bool centre = x >= 2 && x <= 4 && y >= 2 && y <= 4;
                EXPECT_EQ(matrix->dark(corner.x() + x, corner.y() + y), ring || centre) << x << "," << y;
            }

    constexpr int kQuiet = 10;
    constexpr int kModule = 4;
    // Two quiet zones of 10 and 29 modules of 4 pixels make 136 pixels, so each module covers
    // whole pixels and can be sampled exactly.
    const int side = 2 * kQuiet + matrix->width * kModule;
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QrCode::paint(painter, QRectF(0, 0, side, side), *matrix, kQuiet);
    painter.end();
    int wrong = 0;
    for (int y = 0; y < matrix->width; ++y)
        for (int x = 0; x < matrix->width; ++x) {
            // Samples near the middle of the module, away from its edges: module 1 is read at 10 +
            // 4 + 2 = 16.
            const QColor pixel =
                image.pixelColor(kQuiet + x * kModule + kModule / 2, kQuiet + y * kModule + kModule / 2);
            // Alpha is tested too, because a fully transparent pixel also has black as its colour
            // and would otherwise pass for a dark module.
            const bool dark = pixel.alpha() == 255 && pixel.black() == 255;
            // Light modules must be left untouched, not painted white, so that the background
            // shows through them.
            wrong += dark != matrix->dark(x, y) || (!dark && pixel.alpha() != 0);
        }
    EXPECT_EQ(wrong, 0);
    int markedQuietZone = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The outer 10 pixels on each side must stay transparent, as scanners need an empty
            // margin to find the code.
            const bool quiet = x < kQuiet || y < kQuiet || x >= side - kQuiet || y >= side - kQuiet;
            markedQuietZone += quiet && image.pixelColor(x, y).alpha() != 0;
        }
    EXPECT_EQ(markedQuietZone, 0);
}

class ShareSheet : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        root = plainRoot();
    }

    QVStudyShareWidget* open()
    {
        auto* sheet =
            new QVStudyShareWidget(u("apple"), u("apple") + QChar(0x1f) + u("苹果，一种红色的水果"), u("英语"));
        app->modalPage(root, sheet,
                       SheetOptions{.backgroundColor = QColor(Qt::transparent), .height = double(root->height() - 44)});
        settle();
        return sheet;
    }

    QWidget* root = nullptr;
};

TEST_F(ShareSheet, ExportsTheThemedCardAndKeepsOnlyTheNewestPicture)
{
    // The address is stored before the sheet opens; the sheet test without one expects no QR code.
    ASSERT_TRUE(app->sp()->setString(QStringLiteral("serviceBaseUrl"), QStringLiteral("http://127.0.0.1:9/")).ok());
    QStringList shared;
    // Takes the place of real sharing while it is in scope: it records the paths and reports
    // success.
    ShareFiles::ScopedHandler recordShares([&](const QStringList& paths, QWidget*) -> Expected<void> {
        shared += paths;
        return {};
    });
    QVStudyShareWidget* sheet = open();
    EXPECT_EQ(sheet->dateLabel()->text(), QVStudyShareWidgetState::dateText(kNow));
    EXPECT_TRUE(sheet->qrCode()) << "with a service address";
    EXPECT_EQ(sheet->state().theme(), 0);

    sheet->exportButton()->click();
    ASSERT_EQ(shared.size(), 1);
    const QString first = shared[0];
    const auto temp = FileService::getTempPath();
    ASSERT_TRUE(temp);
    EXPECT_TRUE(first.startsWith(FileService::join(*temp, QStringLiteral("Morvane/share/")))) << first.toStdString();
    // The picture is loaded into memory now, because the second export deletes this file and the
    // colours are compared after that.
    const QImage firstImage(first);
    ASSERT_FALSE(firstImage.isNull());

    sheet->thumbnails()[2]->click();
    EXPECT_EQ(sheet->state().theme(), 2);
    // The clock moves on between the exports, and the second picture must get a path of its own.
    clock.set(kNow + 1500);
    sheet->exportButton()->click();
    ASSERT_EQ(shared.size(), 2);
    const QImage secondImage(shared[1]);
    ASSERT_FALSE(secondImage.isNull());
    EXPECT_NE(shared[1], first);
    EXPECT_FALSE(QFile::exists(first)) << "a new export replaces the previous one";
    EXPECT_NE(firstImage.pixelColor(5, 5), secondImage.pixelColor(5, 5)) << "the backdrop follows the theme";
    // rgb() gives an opaque value on both sides, so the colour alone is compared.
    EXPECT_EQ(secondImage.pixelColor(5, 5).rgb(), QColor(0x4A68CA).rgb());

    app->pop();
    settle();
    EXPECT_FALSE(QFile::exists(shared[1])) << "the last picture goes with the sheet";
}

TEST_F(ShareSheet, WithoutAServiceAddressThereIsNoQrCode)
{
    QVStudyShareWidget* sheet = open();
    EXPECT_EQ(sheet->qrCode(), nullptr);
    // The missing code must not take the text with it: the body still shows its lines.
    EXPECT_FALSE(sheet->body()->shownLines().isEmpty());
}

} // namespace
