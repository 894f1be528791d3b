// Our speaker animation drawn through rlottie: it loads, loops over its own frames and moves.

#include "LottieAnimation.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray speakerAnimation()
{
    QFile file(QStringLiteral(MORVANE_SOURCE_DIR "/assets/animation/yinpin2.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The rows of `image` holding any opaque pixel in column `x`.
int paintedRows(const QImage& image, int x)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        rows += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    return rows;
}

TEST(LottieAnimation, TheSpeakerBarsRiseAndFallOverAOneSecondLoop)
{
    const auto animation = LottieAnimation::fromData(speakerAnimation(), "yinpin2");
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->frameCount(), 30);
    EXPECT_DOUBLE_EQ(animation->frameRate(), 30.0);

    // The first bar stands in column 12 of the 48-pixel drawing: short at the start, tall halfway.
    const QImage start = animation->frame(0, QSize(48, 48));
    const QImage half = animation->frame(15, QSize(48, 48));
    EXPECT_GT(paintedRows(start, 12), 5);
    EXPECT_GT(paintedRows(half, 12), paintedRows(start, 12) * 2);
    // The loop closes: the frame after the last is the first.
    EXPECT_EQ(animation->frame(30, QSize(48, 48)), start);
}

TEST(LottieAnimation, AnythingElseIsRefused)
{
    for (const char* json : {"", "{}", "not json", "{\"v\":\"5.7.4\",\"layers\":[]}"}) {
        SCOPED_TRACE(json);
        EXPECT_FALSE(LottieAnimation::fromData(QByteArray(json), QByteArray("refused") + json));
    }
}

} // namespace
