#pragma once

#include <QWidget>

#include <functional>

class QPushButton;
class SelectPhotoDialogState;

// The photo and video chooser, shown with App::dialog: "相册选择" (a picture, then cropped), "视频选择"
// (a picture or a video, as picked) and "拍照获取" (a camera shot, then cropped). A choice closes the
// dialog and hands the file's path to `onPicked`; `onCropStart` runs just before the crop step. The
// third callback is never called.
class SelectPhotoDialog : public QWidget
{
    Q_OBJECT
public:
    SelectPhotoDialog(std::function<void(const QString&)> onPicked, std::function<void()> onCropStart = {},
                      std::function<void()> onOther = {}, QWidget* parent = nullptr);

    SelectPhotoDialogState& state() const { return *m_state; }
    // The options top to bottom: gallery, library, camera.
    QPushButton* option(int row) const { return m_options.value(row); }

protected:
    // A tap on the box between the options closes it as a tap outside does.
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SelectPhotoDialogState* m_state;
    QList<QPushButton*> m_options;
};
