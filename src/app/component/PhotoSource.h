#pragma once

#include "PhotoScratch.h"

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// Where the photo chooser gets its pictures: the storage permission, the gallery and library pickers,
// the camera and the crop step. On the desktop the permission is always granted, the pickers are the
// open-file dialog, the camera is Qt Multimedia's and the crop step is our own dialog. Tests install a
// scripted source.
class PhotoSource
{
public:
    enum class Permission { Granted, Denied, Other };
    // A file's path, or "" when the user cancelled.
    using OnPath = std::function<void(const QString&)>;
    // The paths in the order picked, or none when the user cancelled.
    using OnPaths = std::function<void(const QStringList&)>;

    // Photos are at most this wide.
    static constexpr int kMaxPhotoWidth = PhotoScratch::kMaxPhotoWidth;

    virtual ~PhotoSource() = default;
    virtual Permission storagePermission() = 0;
    virtual void requestStoragePermission(std::function<void(Permission)> done) = 0;
    virtual void pickPhoto(QObject* context, OnPath done) = 0;
    // An image or a video.
    virtual void pickMedia(QObject* context, OnPath done) = 0;
    // Images or videos, one or more at once; by default the single pick.
    virtual void pickMediaFiles(QObject* context, OnPaths done);
    virtual bool hasCamera() = 0;
    virtual void takePhoto(QObject* context, OnPath done) = 0;
    virtual void crop(const QString& path, OnPath done) = 0;

    // The installed source, or the desktop's.
    static PhotoSource& current();
    // Installs `source` (not owned); nullptr restores the desktop's.
    static void install(PhotoSource* source);
    // "<temp>/Morvane/photos", created when missing ("" when it cannot be).
    static QString scratchFolder();
};
