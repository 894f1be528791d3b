#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// QR codes over libqrencode: error-correction level L, the smallest version that holds the text.
class QrCode
{
public:
    // Square modules, row by row; true is dark.
    struct Matrix
    {
        int width = 0;
        QList<bool> modules;
        bool dark(int x, int y) const { return modules.at(y * width + x); }
    };

    // The symbol for the UTF-8 bytes of `text`; nullopt when it cannot be encoded (too long).
    static std::optional<Matrix> encode(const QString& text);
    // Draws the dark modules in black into `target` shrunk by `quietZone` on every side; the rest
    // stays as it was (transparent on a transparent image).
    static void paint(QPainter& painter, const QRectF& target, const Matrix& matrix, double quietZone);
};
