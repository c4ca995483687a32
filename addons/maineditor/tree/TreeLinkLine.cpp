/*
 * Works out where a connector line starts and ends in tree coordinates and paints it into a pixmap
 * for the layer. Both widgets must lie below the tree, as mapTo requires.
 */
#include "addons/maineditor/tree/TreeLinkLine.h"

#include "widgets/frames/CExpress.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace MainEditor_vst_kelta_keltb {

std::pair<QPoint, QPoint> linkEnds(const QWidget* tree, const QWidget* from, const QWidget* to)
{
    if (from == nullptr || to == nullptr)
        return {};
    // A 28 by 13 tab at (23, 44) gives (51, 50); a 139 by 17 button at (64, 43) gives (63, 50), so
    // the two lie level.
    return {from->mapTo(tree, QPoint(from->width(), from->height() / 2)),
            to->mapTo(tree, QPoint(-1, to->height() / 2 - 1))};
}

void drawLinkLine(CExpress& layer, QSize treeSize, QPoint from, QPoint to)
{
    QPixmap line(treeSize);
    line.fill(Qt::transparent);
    // QPoint::isNull means (0, 0), so an end at the tree's origin also counts as missing.
    if (!from.isNull() && !to.isNull()) {
        QPainter painter(&line);
        painter.setPen(LinkLineColor);
        if (from.y() == to.y()) {
            painter.drawLine(from, to);
        } else {
            // From (51, 50) to (63, 67) the middle is 57.
            const int middle = (from.x() + to.x()) / 2;
            painter.drawLine(from, QPoint(middle, from.y()));
            painter.drawLine(QPoint(middle, from.y()), QPoint(middle, to.y()));
            painter.drawLine(QPoint(middle, to.y()), to);
        }
    }
    layer.setBackgroundPixmap(line);
}

} // namespace MainEditor_vst_kelta_keltb
