#pragma once

#include "common/Expected.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QPushButton;

// The crop step: the picture with a frame that is moved by dragging inside it and resized by dragging
// its edges and corners, over a grid of thirds. "确定" writes the framed part (at most 1800 pixels wide)
// under "<temp>/Morvane/photos" and reports its path; "取消" reports "".
class PhotoCropDialog : public QWidget
{
    Q_OBJECT
public:
    PhotoCropDialog(const QString& path, std::function<void(const QString&)> done, QWidget* parent = nullptr);

    // The frame in picture pixels.
    QRect frame() const { return m_frame; }
    void setFrame(const QRect& frame);
    const QImage& image() const { return m_image; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* confirmButton() const { return m_confirm; }

    // Writes the framed part; an earlier crop's file goes.
    static Expected<QString> writeCrop(const QImage& image, const QRect& frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum Edge { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8, Move = 16 };

    QRectF imageArea() const;
    QPointF toImage(const QPointF& point) const;
    int edgeAt(const QPointF& point) const;
    void finish(const QString& path);

    QImage m_image;
    QRect m_frame;
    std::function<void(const QString&)> m_done;
    QPushButton* m_cancel;
    QPushButton* m_confirm;
    int m_dragging = None;
    QPointF m_pressAt;
    QRect m_pressFrame;
};
