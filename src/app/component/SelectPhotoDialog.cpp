/*
 * Builds the box of three option buttons and leaves the work behind them to a
 * SelectPhotoDialogState, which it owns as a child. Each button passes its kind to selectImage();
 * the state calls back through the closure given here to close the route around the dialog.
 */
#include "SelectPhotoDialog.h"

#include "App.h"
#include "SelectPhotoDialogState.h"
#include "component/ImageAssets.h"
#include "component/Route.h"
#include "component/RouteStack.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

SelectPhotoDialog::SelectPhotoDialog(std::function<void(const QString&)> onPicked, std::function<void()> onCropStart,
                                     std::function<void()> /*onOther*/, QWidget* parent)
    : QWidget(parent)
{
    QPointer<SelectPhotoDialog> self(this);
    m_state = new SelectPhotoDialogState(
        std::move(onPicked), std::move(onCropStart),
        [self] {
            // The route is looked up at call time, since the dialog has no route yet while it is
            // being constructed. Outside a route nothing is closed.
            if (!self) return;
            if (Route* route = Route::of(self)) route->close();
        },
        this);
    const QWidget* frame = App::exists() ? App::app().navigator() : nullptr;
    // Leaves 136 pixels of the navigator's width free, but never goes below 200: a width of 500
    // gives 364, while 300 gives 164 and so 200. Without an App the width is 254.
    const int width = frame ? frame->width() - 136 : 254;
    setFixedSize(std::max(200, width), 237);
    setObjectName(QStringLiteral("selectPhoto"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#selectPhoto { background: white; border-radius: 12px; }"
                                 "QPushButton { min-height: 55px; max-height: 55px; font-size: 15px; color: #333333; "
                                 "background: #F3F6FF; border: 1px solid #333333; border-radius: 8px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 18, 16, 18);
    column->setSpacing(12);
    const struct
    {
        const char* label;
        const char* icon;
        int kind;
    } options[] = {{"相册选择", "assets/images/photo_image_select.png", SelectPhotoDialogState::Gallery},
                   {"视频选择", "assets/images/select_video_item.png", SelectPhotoDialogState::Media},
                   {"拍照获取", "assets/images/photo_camera_select.png", SelectPhotoDialogState::Camera}};
    for (const auto& option : options) {
        auto* button = new QPushButton(App::changeLangeString(this, QString::fromUtf8(option.label)), this);
        button->setIcon(ImageAssets::pixmap(QString::fromLatin1(option.icon), QSize(22, 22)));
        button->setIconSize(QSize(22, 22));
        button->setCursor(Qt::PointingHandCursor);
        // Copied by value because the options array is gone by the time a button is clicked.
        const int kind = option.kind;
        connect(button, &QPushButton::clicked, m_state, [this, kind] { m_state->selectImage(kind); });
        column->addWidget(button);
        m_options.append(button);
    }
}

void SelectPhotoDialog::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Closes with an empty result, and does nothing if the route has already closed.
    if (Route* route = Route::of(this)) route->close();
}
