#pragma once

#include <QPixmap>
#include <QTransform>
#include <QWidget>

// Draws the turning card: a picture of the view under a rotation about its vertical centre line with
// a slight perspective. The web page itself cannot turn, so the picture stands in for it while the new
// side is written behind it.
class CardFlipOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit CardFlipOverlay(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    // The animation's value from 0 to 1: edge-on at 0.5, flat again at 1.
    void setValue(double value);

    // The transform at `value` for a picture of `size`: the perspective entry 0.0003 of a 4×4 matrix
    // rotated about the y axis by 3.14·v up to half time and 3.14·(v − 1) after it.
    static QTransform transform(double value, const QSizeF& size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    double m_value = 0;
};
