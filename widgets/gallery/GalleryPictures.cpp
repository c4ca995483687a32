/*
 * Paints plain pixmaps at run time, as one fill or as stacked bands; QPixmap needs a running
 * QGuiApplication first.
 */
#include "widgets/gallery/GalleryPictures.h"

#include <QPainter>

namespace Widgets_vst_kelta_keltb {

QPixmap filledPicture(QSize size, const QColor& colour)
{
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

QPixmap bandStrip(QSize band, const QList<QColor>& colours)
{
    // The bands cover the strip completely, so it needs no fill beforehand.
    QPixmap strip(band.width(), band.height() * static_cast<int>(colours.size()));
    QPainter painter(&strip);
    for (int i = 0; i < colours.size(); ++i)
        painter.fillRect(0, band.height() * i, band.width(), band.height(), colours[i]);
    return strip;
}

} // namespace Widgets_vst_kelta_keltb
