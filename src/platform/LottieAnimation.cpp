/*
 * Loads a Lottie animation from JSON and renders single frames into images of a requested size.
 */
#include "LottieAnimation.h"

#include <rlottie.h>

LottieAnimation::LottieAnimation(std::unique_ptr<rlottie::Animation> animation) : m_animation(std::move(animation)) {}

LottieAnimation::~LottieAnimation() = default;

std::unique_ptr<LottieAnimation> LottieAnimation::fromData(const QByteArray& json, const QByteArray& cacheKey)
{
    auto animation = rlottie::Animation::loadFromData(json.toStdString(), cacheKey.toStdString(), std::string(), false);
    // Refusing an animation without frames here keeps the modulo in frame() from dividing by zero.
    if (!animation || animation->totalFrame() == 0) return nullptr;
    return std::unique_ptr<LottieAnimation>(new LottieAnimation(std::move(animation)));
}

int LottieAnimation::frameCount() const
{
    return int(m_animation->totalFrame());
}

double LottieAnimation::frameRate() const
{
    return m_animation->frameRate();
}

QImage LottieAnimation::frame(int frame, const QSize& size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size.isEmpty()) return image;
    // The surface draws straight into the image's memory, so the image must outlive the rendering,
    // and the row length is passed in bytes.
    rlottie::Surface surface(reinterpret_cast<uint32_t*>(image.bits()), size_t(size.width()), size_t(size.height()),
                             size_t(image.bytesPerLine()));
    // Frame numbers past the end wrap round: of 60 frames, number 65 shows frame 5.
    m_animation->renderSync(size_t(frame % frameCount()), surface);
    return image;
}
