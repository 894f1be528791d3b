/*
 * Supplies pictures and videos through one replaceable object. Callers go through current(), which
 * looks up the installed source on each call and otherwise gives the desktop one. That one sends
 * picks to FilePicker, shots to CameraCapture and crops to a PhotoCropDialog, and passes the
 * caller's callback along for the result.
 */
#include "PhotoSource.h"

#include "App.h"
#include "common/CameraCapture.h"
#include "common/Log.h"
#include "component/FilePicker.h"
#include "component/PhotoCropDialog.h"
#include "component/PhotoScratch.h"
#include "service/FileService.h"

#include <QDir>
#include <QPointer>

namespace {

const QString kMediaFilter = QStringLiteral("Images and videos (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.heic "
                                            "*.mp4 *.mov *.m4v *.webm *.avi *.mkv *.3gp)");

class DesktopPhotoSource : public PhotoSource
{
public:
    Permission storagePermission() override { return Permission::Granted; }
    void requestStoragePermission(std::function<void(Permission)> done) override { done(Permission::Granted); }

    void pickPhoto(QObject* context, OnPath done) override
    {
        FilePicker::openFile(context, QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.heic)"),
                             std::move(done));
    }

    void pickMedia(QObject* context, OnPath done) override
    {
        FilePicker::openFile(context, kMediaFilter, std::move(done));
    }

    void pickMediaFiles(QObject* context, OnPaths done) override
    {
        FilePicker::openFiles(context, kMediaFilter, std::move(done));
    }

    bool hasCamera() override
    {
        // Made only to ask the question, without a context, and so deleted here.
        CameraCapture* camera = CameraCapture::create(nullptr);
        const bool has = camera && camera->hasCamera();
        delete camera;
        return has;
    }

    void takePhoto(QObject* context, OnPath done) override
    {
        CameraCapture* camera = CameraCapture::create(context);
        const QString folder = scratchFolder();
        // Without a camera or a folder to write to, the caller hears the same "" as after a
        // cancel.
        if (!camera || folder.isEmpty()) {
            delete camera;
            done(QString());
            return;
        }
        // The callback comes from the camera's own capture, so the camera is freed with
        // deleteLater rather than at once; the guard turns null if it has gone before then.
        QPointer<CameraCapture> guard(camera);
        camera->capture(folder, [guard, done = std::move(done)](const QString& path) {
            if (guard) guard->deleteLater();
            done(path);
        });
    }

    void crop(const QString& path, OnPath done) override
    {
        if (!App::exists()) return;
        App::app().dialog(nullptr, new PhotoCropDialog(path, std::move(done)), false);
    }
};

// Returns a reference to the pointer, so install() can assign through it; null stands for the
// desktop source.
PhotoSource*& installedPhotoSource()
{
    static PhotoSource* source = nullptr;
    return source;
}

} // namespace

void PhotoSource::pickMediaFiles(QObject* context, OnPaths done)
{
    pickMedia(context, [done = std::move(done)](const QString& path) {
        // An empty path becomes an empty list, not a list holding one empty string.
        if (done) done(path.isEmpty() ? QStringList() : QStringList{path});
    });
}

PhotoSource& PhotoSource::current()
{
    static DesktopPhotoSource desktop;
    return installedPhotoSource() ? *installedPhotoSource() : desktop;
}

void PhotoSource::install(PhotoSource* source)
{
    installedPhotoSource() = source;
}

QString PhotoSource::scratchFolder()
{
    return PhotoScratch::folder();
}
