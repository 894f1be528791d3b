/*
 * Takes a chosen kind through permission, picking and cropping to a reported path. A camera shot
 * needs a camera but no storage check here; the other kinds go through pick() once storage access
 * is granted. Camera and gallery pictures end in cropImage(), while library media is reported as
 * picked. Picker and permission callbacks hold a guarded pointer, because the dialog may be gone
 * when they answer.
 */
#include "SelectPhotoDialogState.h"

#include "App.h"
#include "common/Notices.h"
#include "component/PhotoSource.h"

#include <QFile>
#include <QPointer>

SelectPhotoDialogState::SelectPhotoDialogState(std::function<void(const QString&)> onPicked,
                                               std::function<void()> onCropStart, std::function<void()> close,
                                               QObject* parent)
    : QObject(parent), m_onPicked(std::move(onPicked)), m_onCropStart(std::move(onCropStart)), m_close(std::move(close))
{
}

void SelectPhotoDialogState::selectImage(int kind)
{
    PhotoSource& source = PhotoSource::current();
    if (kind == Camera) {
        if (!source.hasCamera()) {
            Notices::current().toast(App::changeLangeString(this, QStringLiteral("未找到摄像头")));
            return;
        }
        QPointer<SelectPhotoDialogState> guard(this);
        source.takePhoto(this, [guard](const QString& path) {
            // An empty path means there is no shot, and the dialog stays open.
            if (!guard || path.isEmpty()) return;
            // The dialog goes with this state: the crop step keeps its own copies.
            SelectPhotoDialogState* self = guard;
            self->cropImage(path, true);
        });
        return;
    }
    switch (source.storagePermission()) {
    case PhotoSource::Permission::Granted:
        pick(kind);
        return;
    case PhotoSource::Permission::Denied: {
        Notices::current().toast(App::changeLangeString(this, QStringLiteral("请打开相册权限")));
        QPointer<SelectPhotoDialogState> guard(this);
        source.requestStoragePermission([guard, kind](PhotoSource::Permission answer) {
            // Any answer but Granted ends here with the dialog still open, so the user can choose
            // again.
            if (guard && answer == PhotoSource::Permission::Granted) guard->pick(kind);
        });
        return;
    }
    case PhotoSource::Permission::Other:
        Notices::current().toast(App::changeLangeString(this, QStringLiteral("无相册访问权限")));
        return;
    }
}

void SelectPhotoDialogState::setOnPickedFiles(std::function<void(const QStringList&)> onPickedFiles)
{
    m_onPickedFiles = std::move(onPickedFiles);
}

void SelectPhotoDialogState::pick(int kind)
{
    QPointer<SelectPhotoDialogState> guard(this);
    if (kind == Media && m_onPickedFiles) {
        PhotoSource::current().pickMediaFiles(this, [guard](const QStringList& paths) {
            if (!guard || paths.isEmpty()) return;
            // Copied before closing, so that the report does not depend on this object outliving
            // the dialog.
            const auto onPickedFiles = guard->m_onPickedFiles;
            if (guard->m_close) guard->m_close();
            onPickedFiles(paths);
        });
        return;
    }
    auto picked = [guard, kind](const QString& path) {
        // A cancelled picker leaves the dialog open.
        if (!guard || path.isEmpty()) return;
        if (kind == Media) {
            const auto onPicked = guard->m_onPicked;
            if (guard->m_close) guard->m_close();
            if (onPicked) onPicked(path);
            return;
        }
        // removeAfter stays false here: the picture belongs to the user's gallery and must not be
        // deleted.
        guard->cropImage(path);
    };
    if (kind == Media)
        PhotoSource::current().pickMedia(this, std::move(picked));
    else
        PhotoSource::current().pickPhoto(this, std::move(picked));
}

void SelectPhotoDialogState::cropImage(const QString& path, bool removeAfter)
{
    // The crop callback captures these copies instead of this object, since closing the dialog
    // sets its deletion going before the crop has ended.
    const auto onPicked = m_onPicked;
    const auto onCropStart = m_onCropStart;
    if (m_close) m_close();
    if (onCropStart) onCropStart();
    PhotoSource::current().crop(path, [onPicked, path, removeAfter](const QString& cropped) {
        // Runs before the result is checked, so a camera shot is deleted even when the crop yields
        // an empty path and nothing is reported.
        if (removeAfter) QFile::remove(path);
        if (!cropped.isEmpty() && onPicked) onPicked(cropped);
    });
}
