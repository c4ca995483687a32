#include "addons/importstore/ImportStorePictures.h"

#include <QColor>
#include <QHash>
#include <QPainter>

namespace ImportStore_vst_kelta_keltb {

QPixmap importStorePicture(const ImportStorePicture& picture)
{
    const QString name = QString::fromLatin1(picture.name);
    QPixmap pixmap(QStringLiteral(":/img/") + name);
    if (!pixmap.isNull())
        return pixmap;
    pixmap = QPixmap(picture.size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const int hue = int(qHash(name) % 360);
    const int band = picture.size.height() / picture.subImages;
    for (int image = 0; image < picture.subImages; ++image) {
        const QRect rect(0, image * band, picture.size.width(), band);
        painter.fillRect(rect, QColor::fromHsv(hue, 60, 120 + 80 * image / picture.subImages));
        painter.setPen(QColor(20, 20, 20));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        // Named in the bottom right corner, where no window puts a widget.
        if (rect.width() > 60 && rect.height() > 20)
            painter.drawText(rect.adjusted(4, 2, -6, -4), Qt::AlignRight | Qt::AlignBottom, name);
    }
    return pixmap;
}

} // namespace ImportStore_vst_kelta_keltb
