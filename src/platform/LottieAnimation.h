#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>

namespace rlottie {
class Animation;
}

// A vector animation in the Lottie JSON format, drawn frame by frame with rlottie.
class LottieAnimation
{
public:
    ~LottieAnimation();

    // nullptr when the document is not an animation rlottie can draw.
    static std::unique_ptr<LottieAnimation> fromData(const QByteArray& json, const QByteArray& cacheKey);

    int frameCount() const;
    double frameRate() const;
    // Frame `frame` (wrapped into the animation's length) at `size`, premultiplied ARGB.
    QImage frame(int frame, const QSize& size) const;

private:
    explicit LottieAnimation(std::unique_ptr<rlottie::Animation> animation);
    std::unique_ptr<rlottie::Animation> m_animation;
};
