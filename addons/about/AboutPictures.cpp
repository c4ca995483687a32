#include "addons/about/AboutPictures.h"

#include <QColor>
#include <QHash>
#include <QPainter>

namespace About_vst_kelta_keltb {

QPixmap aboutPicture(const AboutPicture& picture)
{
    const QString name = QString::fromLatin1(picture.name);
    QPixmap pixmap(QStringLiteral(":/img/") + name);
    if (!pixmap.isNull())
        return pixmap;
    pixmap = QPixmap(picture.size);
    pixmap.fill(QColor::fromHsv(int(qHash(name) % 360), 40, 200));
    QPainter painter(&pixmap);
    painter.drawText(pixmap.rect(), Qt::AlignCenter | Qt::TextWordWrap, name);
    return pixmap;
}

} // namespace About_vst_kelta_keltb
