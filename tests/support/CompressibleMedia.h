#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QtEndian>

// Honest media that deflate hundreds of times over, as users' files do.

// A 1920×1080 slide saved as a 24-bit bitmap (about 6.2 MB): a white page with a title bar and a box.
inline QByteArray bmpSlide()
{
    QImage image(1920, 1080, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, 1920, 160, QColor(30, 60, 120));
    painter.fillRect(200, 400, 1520, 400, QColor(240, 200, 80));
    painter.end();
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bmp;
}

// `seconds` of silence as a 16-bit mono WAV at 44.1 kHz (88 200 bytes a second).
inline QByteArray silentWav(int seconds)
{
    const quint32 data = quint32(seconds) * 88200;
    QByteArray wav(44, '\0');
    auto put16 = [&wav](int at, quint16 v) { qToLittleEndian(v, wav.data() + at); };
    auto put32 = [&wav](int at, quint32 v) { qToLittleEndian(v, wav.data() + at); };
    wav.replace(0, 4, "RIFF");
    put32(4, 36 + data);
    wav.replace(8, 8, "WAVEfmt ");
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, 44100);
    put32(28, 88200);
    put16(32, 2);
    put16(34, 16);
    wav.replace(36, 4, "data");
    put32(40, data);
    return wav + QByteArray(qsizetype(data), '\0');
}
