/*
 * Recolours pixmaps and widget pictures pixel by pixel, cuts tiles out of film strips and finds
 * pixmaps by name. Both recolouring functions work on a 32-bit copy, so their source stays
 * untouched, and write opaque pixels whatever the alpha was.
 */
#include "framework/utilities/PixmapHelpers.h"

#include <QColor>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace NS_Utilities_vst_kelta_keltb {

QImage applyGreyTransformation(const QPixmap& pixmap)
{
    // ARGB32 stores one QRgb per pixel, which the cast of each scan line relies on.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // The weights add up to 100, so white stays 255; pure blue gives 28 and is lifted to
            // 50.
            const int grey = std::max((56 * qRed(p) + 33 * qGreen(p) + 11 * qBlue(p)) / 100, 50);
            line[x] = qRgb(grey, grey, grey);
        }
    }
    return image;
}

void createDisabledImage(QWidget* w, QPixmap* out)
{
    if (!w || !out)
        return;
    QImage image = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            int h = 0;
            int s = 0;
            int v = 0;
            // Greys have no hue and report -1, which fromHsv accepts back.
            QColor(qRed(line[x]), qGreen(line[x]), qBlue(line[x])).getHsv(&h, &s, &v);
            // For example, saturation 130 loses 110 and becomes 20, and value 100 gains 100 and
            // becomes 200.
            s = std::clamp(s - static_cast<int>(std::trunc(s * 0.85f)), 0, 255);
            v = std::clamp(v + static_cast<int>(std::trunc((255 - v) * 0.65f)), 0, 255);
            const QColor pale = QColor::fromHsv(h, s, v);
            line[x] = qRgb(pale.red(), pale.green(), pale.blue());
        }
    }
    *out = QPixmap::fromImage(image);
}

void drawPartialPixmap(QPainter& painter, const QPoint& cell, const QPixmap& strip, const QSize& grid,
                       const QPoint* dest)
{
    const int columns = grid.width();
    const int rows = grid.height();
    // A valid row implies at least one row, so neither division below can be by zero.
    if (strip.isNull() || columns < 1 || cell.y() < 0 || cell.y() >= rows)
        return;
    // Whole pixels only: a strip 100 wide in 3 columns gives tiles of 33, and the last pixel is
    // not drawn.
    const int tileWidth = strip.width() / columns;
    const int tileHeight = strip.height() / rows;
    painter.drawPixmap(dest ? *dest : QPoint(0, 0), strip,
                       QRect(tileWidth * cell.x(), tileHeight * cell.y(), tileWidth, tileHeight));
}

QPixmap loadPixmap(const QString& name)
{
    for (const QString& path : {":" + name, ":/images/" + name, "./images/" + name}) {
        QPixmap pixmap(path);
        // A file that exists but cannot be decoded also leaves the pixmap null, so the search
        // moves on.
        if (!pixmap.isNull())
            return pixmap;
    }
    return {};
}

} // namespace NS_Utilities_vst_kelta_keltb
