/*
 * Creates camera captures through a factory held in a function-local static, which exists from its
 * first use onwards.
 */
#include "CameraCapture.h"

namespace {

CameraCapture::Factory& installedCamera()
{
    static CameraCapture::Factory factory;
    return factory;
}

} // namespace

CameraCapture* CameraCapture::create(QObject* parent)
{
    return installedCamera() ? installedCamera()(parent) : nullptr;
}

void CameraCapture::installFactory(Factory factory)
{
    installedCamera() = std::move(factory);
}
