/*
 * Lets a frame be dragged over a picture and writes the framed part to a JPEG whose path goes to
 * the callback. The picture and m_frame are in picture pixels, mouse and paint positions in widget
 * pixels, and imageArea is the rectangle that ties the two together. A press records the grabbed
 * edges, the point and the frame; moves work from that record and go through setFrame, which
 * repaints. Confirm runs writeCrop and then finish, cancel goes straight to finish.
 */
#include "PhotoCropDialog.h"

#include "App.h"
#include "common/ImageReadUtil.h"
#include "common/Log.h"
#include "component/PhotoScratch.h"
#include "component/Route.h"
#include "component/RouteStack.h"

#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCropButtonRow = 56;
constexpr double kCropGrip = 14;
// In picture pixels, unlike the two above, which are widget pixels. It limits right minus left,
// and QRect's right is left + width - 1, so the narrowest frame a drag leaves is 17 pixels wide.
constexpr int kCropMinSide = 16;
// A panorama held upright is still a photo; a picture taller than this is fitted to it.
constexpr int kTallestPhoto = 8 * PhotoScratch::kMaxPhotoWidth;

} // namespace

PhotoCropDialog::PhotoCropDialog(const QString& path, std::function<void(const QString&)> done, QWidget* parent)
    : QWidget(parent), m_done(std::move(done))
{
    // The crop works on the picture as the picker hands photos over: at most 1800 pixels wide.
    QImageReader reader(path);
    // An unreadable file leaves a null image: the dialog still opens, with an empty frame and the
    // confirm button disabled.
    m_image = ImageReadUtil::readFitted(reader, QSize(PhotoScratch::kMaxPhotoWidth, kTallestPhoto));
    if (m_image.isNull()) qCWarning(lcApp).noquote() << "crop: picture not readable:" << reader.errorString();
    m_frame = m_image.rect();

    const QWidget* frame = App::exists() ? App::app().navigator() : nullptr;
    const QSize room = frame ? frame->size() : QSize(390, 844);
    setFixedSize(std::max(240, room.width() - 40), std::max(320, room.height() - 160));
    setObjectName(QStringLiteral("photoCrop"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#photoCrop { background: #222222; border-radius: 12px; }"
                                 "QPushButton { color: white; font-size: 15px; border: none; background: "
                                 "transparent; min-width: 64px; min-height: 36px; }"));
    m_cancel = new QPushButton(App::changeLangeString(this, QStringLiteral("取消")), this);
    m_confirm = new QPushButton(App::changeLangeString(this, QStringLiteral("确定")), this);
    m_confirm->setEnabled(!m_image.isNull());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 0, 12, 0);
    column->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(m_cancel);
    row->addStretch(1);
    row->addWidget(m_confirm);
    auto* bar = new QWidget(this);
    bar->setFixedHeight(kCropButtonRow);
    bar->setLayout(row);
    column->addWidget(bar);
    connect(m_cancel, &QPushButton::clicked, this, [this] { finish(QString()); });
    connect(m_confirm, &QPushButton::clicked, this, [this] {
        const auto written = writeCrop(m_image, m_frame);
        if (!written) qCWarning(lcApp).noquote() << "crop not written:" << written.error().message;
        finish(written ? *written : QString());
    });
}

void PhotoCropDialog::setFrame(const QRect& frame)
{
    m_frame = frame.intersected(m_image.rect());
    update();
}

Expected<QString> PhotoCropDialog::writeCrop(const QImage& image, const QRect& frame)
{
    const QRect part = frame.intersected(image.rect());
    if (image.isNull() || part.isEmpty()) return Error{1, QStringLiteral("nothing to crop")};
    QImage cropped = image.copy(part);
    if (cropped.width() > PhotoScratch::kMaxPhotoWidth)
        cropped = cropped.scaledToWidth(PhotoScratch::kMaxPhotoWidth, Qt::SmoothTransformation);
    const QString folder = PhotoScratch::folder();
    if (folder.isEmpty()) return Error{1, QStringLiteral("no temporary folder")};
    // One crop at a time: the previous one has been handed over already.
    QDir dir(folder);
    // Earlier crops go before the new one is saved, so their paths are dead even when this save
    // fails.
    for (const QString& old : dir.entryList({QStringLiteral("crop-*.jpg")}, QDir::Files))
        dir.remove(old);
    const QString path = dir.filePath(QStringLiteral("crop-%1.jpg").arg(QDateTime::currentMSecsSinceEpoch()));
    if (!cropped.convertToFormat(QImage::Format_RGB32).save(path, "JPG", 92))
        return Error{1, QStringLiteral("cannot write %1").arg(path)};
    return path;
}

void PhotoCropDialog::finish(const QString& path)
{
    // Copied to the stack first, because closing the route may end the dialog and m_done with it.
    // An empty path, from cancel or a failed write, closes without a call.
    const auto done = m_done;
    if (Route* route = Route::of(this)) route->close();
    if (done && !path.isEmpty()) done(path);
}

// The picture keeps its proportions, centred above the buttons with 12 pixels around. In a 350 x
// 684 dialog the room is 326 x 604, so an 1800 x 1200 picture is shown at about 326 x 217.
QRectF PhotoCropDialog::imageArea() const
{
    if (m_image.isNull()) return {};
    const QRectF room(12, 12, width() - 24, height() - kCropButtonRow - 24);
    QSizeF size = QSizeF(m_image.size()).scaled(room.size(), Qt::KeepAspectRatio);
    return QRectF(room.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QPointF PhotoCropDialog::toImage(const QPointF& point) const
{
    const QRectF area = imageArea();
    if (area.isEmpty()) return {};
    const double scale = m_image.width() / area.width();
    return (point - area.topLeft()) * scale;
}

int PhotoCropDialog::edgeAt(const QPointF& point) const
{
    const QRectF area = imageArea();
    if (area.isEmpty()) return None;
    const double scale = area.width() / m_image.width();
    const QRectF shown(area.topLeft() + QPointF(m_frame.topLeft()) * scale, QSizeF(m_frame.size()) * scale);
    // The tests below measure the distance to a line without ends, so points away from the frame
    // have to be turned down first.
    if (!shown.adjusted(-kCropGrip, -kCropGrip, kCropGrip, kCropGrip).contains(point)) return None;
    int edge = None;
    if (std::abs(point.x() - shown.left()) < kCropGrip) edge |= Left;
    if (std::abs(point.x() - shown.right()) < kCropGrip) edge |= Right;
    if (std::abs(point.y() - shown.top()) < kCropGrip) edge |= Top;
    if (std::abs(point.y() - shown.bottom()) < kCropGrip) edge |= Bottom;
    // Edges win over moving. They are bits, so near the top left corner the result is Left | Top =
    // 5 and both sides follow the drag.
    return edge == None && shown.contains(point) ? Move : edge;
}

void PhotoCropDialog::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const QRectF area = imageArea();
    if (area.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, m_image);
    const double scale = area.width() / m_image.width();
    const QRectF shown(area.topLeft() + QPointF(m_frame.topLeft()) * scale, QSizeF(m_frame.size()) * scale);
    // A painter path fills odd-even by default, so the frame, covered by both rectangles, stays
    // clear and only the rest of the picture is darkened.
    QPainterPath outside;
    outside.addRect(area);
    outside.addRect(shown);
    painter.fillPath(outside, QColor(0, 0, 0, 140));
    painter.setPen(QPen(QColor(255, 255, 255, 120), 1));
    for (int i = 1; i < 3; ++i) {
        const double x = shown.left() + shown.width() * i / 3;
        const double y = shown.top() + shown.height() * i / 3;
        painter.drawLine(QPointF(x, shown.top()), QPointF(x, shown.bottom()));
        painter.drawLine(QPointF(shown.left(), y), QPointF(shown.right(), y));
    }
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(shown);
}

void PhotoCropDialog::mousePressEvent(QMouseEvent* event)
{
    m_dragging = edgeAt(event->position());
    m_pressAt = toImage(event->position());
    m_pressFrame = m_frame;
    if (m_dragging == None) QWidget::mousePressEvent(event);
}

void PhotoCropDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging == None) return;
    // Measured from the press, not from the last move, so rounding does not add up and a frame
    // held at the border follows again once the pointer comes back.
    const QPoint d = (toImage(event->position()) - m_pressAt).toPoint();
    QRect next = m_pressFrame;
    const QRect bounds = m_image.rect();
    if (m_dragging == Move) {
        next.translate(d);
        // Limiting the position rather than the rectangle keeps the size: a 600 wide frame in an
        // 1800 wide picture stops at left 1200.
        next.moveLeft(std::clamp(next.left(), 0, bounds.width() - next.width()));
        next.moveTop(std::clamp(next.top(), 0, bounds.height() - next.height()));
    } else {
        // The side opposite the grabbed one holds still and sets the limit. With left 100 and
        // right 200, dragging the left side 300 to the right stops it at 184.
        if (m_dragging & Left) next.setLeft(std::clamp(next.left() + d.x(), 0, next.right() - kCropMinSide));
        if (m_dragging & Right)
            next.setRight(std::clamp(next.right() + d.x(), next.left() + kCropMinSide, bounds.right()));
        if (m_dragging & Top) next.setTop(std::clamp(next.top() + d.y(), 0, next.bottom() - kCropMinSide));
        if (m_dragging & Bottom)
            next.setBottom(std::clamp(next.bottom() + d.y(), next.top() + kCropMinSide, bounds.bottom()));
    }
    setFrame(next);
}

void PhotoCropDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = None;
    QWidget::mouseReleaseEvent(event);
}
