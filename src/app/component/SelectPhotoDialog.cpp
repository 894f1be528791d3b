#include "SelectPhotoDialog.h"

#include "App.h"
#include "component/FilePicker.h"
#include "component/Route.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

SelectPhotoDialog::SelectPhotoDialog(std::function<void(const QString&)> onPath, std::function<void()> onCropStart,
                                     std::function<void()> onOther, QWidget* parent)
    : QWidget(parent), m_onPath(std::move(onPath)), m_onCropStart(std::move(onCropStart)), m_onOther(std::move(onOther))
{
    setFixedSize(280, 190);
    setObjectName(QStringLiteral("selectPhoto"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#selectPhoto { background: white; border-radius: 12px; }"
                                 "QPushButton { min-height: 40px; font-size: 15px; color: #333333; }"));
    auto* column = new QVBoxLayout(this);
    const char* labels[] = {"相册选择", "视频选择", "拍照获取"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(App::changeLangeString(this, QString::fromUtf8(labels[i])), this);
        button->setObjectName(QStringLiteral("photoChoice%1").arg(i));
        // No camera on the desktop.
        button->setEnabled(i != 2);
        connect(button, &QPushButton::clicked, this, [this, i] { choose(i); });
        column->addWidget(button);
    }
}

void SelectPhotoDialog::choose(int choice)
{
    if (choice == 2) return;
    const QString filter = choice == 0 ? QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp)")
                                       : QStringLiteral("Videos (*.mp4 *.mov *.m4v *.webm *.avi)");
    QPointer<SelectPhotoDialog> self(this);
    auto onPath = m_onPath;
    FilePicker::openFile(this, filter, [self, onPath](const QString& path) {
        if (self) {
            if (Route* route = Route::of(self)) route->close();
        }
        if (onPath) onPath(path);
    });
}
