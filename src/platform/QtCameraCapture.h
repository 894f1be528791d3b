#pragma once

#include "common/CameraCapture.h"

// A still from the default camera over Qt Multimedia.
class QtCameraCapture : public CameraCapture
{
    Q_OBJECT
public:
    using CameraCapture::CameraCapture;

    bool hasCamera() const override;
    void capture(const QString& folder, OnTaken done) override;

    // Makes every CameraCapture::create use this implementation.
    static void install();
};
