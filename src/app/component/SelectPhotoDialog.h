#pragma once

#include <QWidget>

#include <functional>

// The photo picker: "相册选择" (a picture) and "视频选择" (a video) through the open-file dialog; the
// camera choice is off on the desktop. A choice closes the dialog and hands the file's path to
// `onPath`. Until the editor's media picker arrives there is no cropping, so `onCropStart` is not called.
class SelectPhotoDialog : public QWidget
{
    Q_OBJECT
public:
    SelectPhotoDialog(std::function<void(const QString&)> onPath, std::function<void()> onCropStart = {},
                      std::function<void()> onOther = {}, QWidget* parent = nullptr);

    // "相册选择" is 0, "视频选择" 1, "拍照获取" 2.
    void choose(int choice);

private:
    std::function<void(const QString&)> m_onPath;
    std::function<void()> m_onCropStart;
    std::function<void()> m_onOther;
};
