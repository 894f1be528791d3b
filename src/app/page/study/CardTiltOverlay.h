#pragma once

#include <QColor>
#include <QPixmap>
#include <QTransform>
#include <QWidget>

// The dragged study card: a picture of it moved and turned about its centre over its resting place,
// which it covers. The web page itself can neither turn nor leave its layout, so the picture stands in
// for it until the drag settles.
class CardTiltOverlay : public QWidget
{
public:
    explicit CardTiltOverlay(QWidget* parent);

    // Takes `picture` of the card resting at `home` (in the parent) and covers `home` with `background`.
    void start(const QPixmap& picture, const QRect& home, const QColor& background);
    void setDrag(QPointF offset, double angleRadians);

    // Where a card of `size` at the origin is drawn: turned about its centre, then moved by `offset`.
    static QTransform transform(QPointF offset, double angleRadians, const QSizeF& size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    QRect m_home;
    QColor m_background;
    QPointF m_offset;
    double m_angle = 0;
};
