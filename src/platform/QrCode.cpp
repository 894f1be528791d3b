/*
 * Turns text into a square grid of modules with libqrencode and paints such a grid with QPainter.
 * encode() copies the library's symbol into a Matrix and frees it, so paint() needs nothing from
 * the library.
 */
#include "QrCode.h"

#include <QPainter>

#include <qrencode.h>

std::optional<QrCode::Matrix> QrCode::encode(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Version 0: the smallest that holds the data.
    QRcode* code = QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                                     QR_ECLEVEL_L);
    if (!code) return std::nullopt;
    Matrix matrix;
    matrix.width = code->width;
    matrix.modules.reserve(qsizetype(code->width) * code->width);
    // Only the lowest bit of each byte tells dark from light; the others carry further details
    // about the module.
    for (int i = 0; i < code->width * code->width; ++i)
        matrix.modules.append((code->data[i] & 1) != 0);
    QRcode_free(code);
    return matrix;
}

void QrCode::paint(QPainter& painter, const QRectF& target, const Matrix& matrix, double quietZone)
{
    if (matrix.width <= 0) return;
    const QRectF area = target.adjusted(quietZone, quietZone, -quietZone, -quietZone);
    // The width sets the module's side in both directions: 110 wide with a quiet zone of 5 and 25
    // modules gives 4.
    const double module = area.width() / matrix.width;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int y = 0; y < matrix.width; ++y)
        for (int x = 0; x < matrix.width; ++x)
            if (matrix.dark(x, y))
                painter.drawRect(QRectF(area.left() + x * module, area.top() + y * module, module, module));
    painter.restore();
}
