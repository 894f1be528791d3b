/*
 * Takes a single picture with the default camera and hands its path to a callback, or an empty
 * string on failure. Each capture() builds its own session, which owns the camera and the image
 * capture and is deleted once a result is in.
 */
#include "QtCameraCapture.h"

#include "common/Log.h"

#include <QCamera>
#include <QDateTime>
#include <QDir>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>

bool QtCameraCapture::hasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void QtCameraCapture::capture(const QString& folder, OnTaken done)
{
    if (!hasCamera()) {
        // Without a camera the callback runs before capture() returns; callers must be ready for
        // that.
        done(QString());
        return;
    }
    auto* session = new QMediaCaptureSession(this);
    auto* camera = new QCamera(QMediaDevices::defaultVideoInput(), session);
    auto* still = new QImageCapture(session);
    session->setCamera(camera);
    session->setImageCapture(still);
    const QString path =
        QDir(folder).filePath(QStringLiteral("camera-%1.jpg").arg(QDateTime::currentMSecsSinceEpoch()));
    // Shared by the handlers below, so that the first result empties it for all of them and the
    // callback runs once.
    auto finish = std::make_shared<OnTaken>(std::move(done));
    const auto end = [session, finish](const QString& result) {
        if (!*finish) return;
        const OnTaken callback = std::exchange(*finish, {});
        // Deleted later, not here, because this runs inside a signal from one of the session's own
        // children.
        session->deleteLater();
        callback(result);
    };
    // The camera needs time to start, so the picture is requested only when the capture object
    // says it is ready.
    connect(still, &QImageCapture::readyForCaptureChanged, session, [still, path](bool ready) {
        if (ready) still->captureToFile(path);
    });
    connect(still, &QImageCapture::imageSaved, session, [end](int, const QString& saved) { end(saved); });
    connect(still, &QImageCapture::errorOccurred, session, [end](int, QImageCapture::Error, const QString& why) {
        qCWarning(lcApp).noquote() << "camera capture failed:" << why;
        end(QString());
    });
    connect(camera, &QCamera::errorOccurred, session, [end](QCamera::Error, const QString& why) {
        qCWarning(lcApp).noquote() << "camera failed:" << why;
        end(QString());
    });
    camera->start();
}

void QtCameraCapture::install()
{
    CameraCapture::installFactory([](QObject* parent) -> CameraCapture* { return new QtCameraCapture(parent); });
}
