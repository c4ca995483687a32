/*
 * Looks a picture up in three places in turn: the resources, QPixmapCache and the table's rows.
 * Cells are painted only when the first two have nothing, and the result then goes into the cache
 * for the next call. The path is normalised first, so the resource, the cache key and the row
 * comparison all use one spelling.
 */
#include "addons/maineditor/looks/StandInPictures.h"

#include <QColor>
#include <QPainter>
#include <QPixmapCache>

namespace Looks_vst_kelta_keltb {

namespace {

QPixmap drawStandIn(const StandInPicture& row, const StandInLook& look)
{
    QPixmap picture(row.size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QSize cell(row.size.width() / row.categories, row.size.height() / row.frames);
    // With 3 frames and a spread of 60 the divisor is 3 and the last frame gets 60 * 2 / 3 = 40
    // percent; with spreadToLastFrame it is 2 and the last frame gets all 60. A single frame keeps
    // 1, as row.frames - 1 would divide by zero.
    const int divisor = look.spreadToLastFrame && row.frames > 1 ? row.frames - 1 : row.frames;
    const QColor base = QColor::fromRgba(row.colour);
    for (int category = 0; category < row.categories; ++category)
        for (int frame = 0; frame < row.frames; ++frame) {
            const QRect area(QPoint(category * cell.width(), frame * cell.height()), cell);
            painter.fillRect(area, base.lighter(100 + look.frameSpread * frame / divisor + look.categoryStep * category));
            if (look.outlined) {
                painter.setPen(base.darker(160));
                // A one-pixel pen draws its right and bottom edges just outside the rectangle
                // given, so without the shrinking they would fall into the neighbouring cells.
                painter.drawRect(area.adjusted(0, 0, -1, -1));
            }
        }
    return picture;
}

} // namespace

QString resourcePath(const QString& path)
{
    if (path.startsWith(QLatin1Char(':')) && !path.startsWith(QLatin1String(":/")))
        return QStringLiteral(":/") + path.mid(1);
    return path;
}

QPixmap picture(const QString& requested, const StandInTable& table)
{
    const QString path = resourcePath(requested);
    QPixmap resource(path);
    if (!resource.isNull())
        return resource;
    // Drawn once and shared, as loaded pictures are: a page holds dozens of
    // knobs of one film strip.
    const QString key = QLatin1String(table.cacheName) + QLatin1Char(':') + path;
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    for (const StandInPicture& row : table.pictures)
        if (path == QLatin1String(row.path)) {
            QPixmap drawn = drawStandIn(row, table.look);
            QPixmapCache::insert(key, drawn);
            return drawn;
        }
    return {};
}

} // namespace Looks_vst_kelta_keltb
