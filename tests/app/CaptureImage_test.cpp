/*
 * Shows a label, makes it the widget RepaintBoundaryUtils captures, and checks the PNG that
 * captureImage writes to the temp folder: its name, size and colour. The same widget is then
 * hidden and at last deleted, and a capture must fail in both states.
 */
#include "AppFixture.h"
#include "QtPrinters.h"
#include "component/RepaintBoundaryUtils.h"
#include "service/FileService.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QLabel>

namespace {

using CaptureImage = AppFixture;

TEST_F(CaptureImage, WritesTheKeyedViewAsAPngNamedByTheTime)
{
    auto* root = plainRoot();
    auto* card = new QLabel(QStringLiteral("分享卡片"), root);
    card->setGeometry(10, 10, 120, 80);
    card->setStyleSheet(QStringLiteral("background: #E2FFB2;"));
    card->show();
    RepaintBoundaryUtils::boundaryKey = card;

    auto path = RepaintBoundaryUtils::captureImage();
    ASSERT_TRUE(path.ok()) << path.error().message.toStdString();
    const QFileInfo file(*path);
    EXPECT_EQ(file.absolutePath(), QFileInfo(FileService::getTempPath().value()).absoluteFilePath());
    EXPECT_EQ(file.fileName(), QDateTime::fromMSecsSinceEpoch(kNow).toString(QStringLiteral("yyyyMMdd_HHmmsszzz")) +
                                   QStringLiteral(".png"));
    QImage image;
    ASSERT_TRUE(image.load(*path, "PNG"));
    const qreal ratio = card->devicePixelRatioF();
    // The picture is measured in device pixels: at a ratio of 2 the 120 by 80 label gives 240 by
    // 160.
    EXPECT_EQ(image.size(), QSize(qRound(120 * ratio), qRound(80 * ratio)));
    // Two pixels below the top edge lies above the vertically centred text, so only the background
    // is sampled.
    EXPECT_EQ(image.pixelColor(image.width() / 2, 2), QColor(0xE2, 0xFF, 0xB2));

    card->hide();
    EXPECT_FALSE(RepaintBoundaryUtils::captureImage().ok()) << "a view that is not on the screen";
    delete card;
    EXPECT_FALSE(RepaintBoundaryUtils::captureImage().ok()) << "no view carries the key";
}

} // namespace
