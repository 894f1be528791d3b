#pragma once

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

// PDF files for tests and benchmarks, written with Qt's own writer: `pages` pages of `size`, each filled
// with a band of its own colour (drawn without text, so no font database is needed).
inline bool writePdf(const QString& path, int pages, const QPageSize& size = QPageSize(QPageSize::A4))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QPdfWriter writer(path);
    writer.setPageSize(size);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    for (int i = 0; i < pages; ++i) {
        if (i > 0) writer.newPage();
        const QRect page = painter.viewport();
        painter.fillRect(QRect(0, 0, page.width(), page.height() / 3), QColor::fromHsv((i * 47) % 360, 200, 220));
    }
    return painter.end();
}
