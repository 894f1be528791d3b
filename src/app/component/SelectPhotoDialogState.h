#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class PhotoSource;

// The photo chooser's choices: a photo from the gallery (then cropped), one from the camera (then
// cropped) or a media file from the library (as picked). A choice that yields a file closes the dialog
// through `close` before anything is reported.
class SelectPhotoDialogState : public QObject
{
    Q_OBJECT
public:
    enum Kind { Gallery = 0, Camera = 1, Media = 2 };

    SelectPhotoDialogState(std::function<void(const QString&)> onPicked, std::function<void()> onCropStart,
                           std::function<void()> close, QObject* parent = nullptr);

    // Lets the library choice take several files at once, handed over together in the order picked
    // instead of one by one through `onPicked`.
    void setOnPickedFiles(std::function<void(const QStringList&)> onPickedFiles);

    void selectImage(int kind);
    // Runs the crop step on `path`; `removeAfter` deletes `path` once the step ended (a camera shot).
    void cropImage(const QString& path, bool removeAfter = false);

private:
    void pick(int kind);

    std::function<void(const QString&)> m_onPicked;
    std::function<void()> m_onCropStart;
    std::function<void()> m_close;
    std::function<void(const QStringList&)> m_onPickedFiles;
};
