/*
 * Draws a depth value as a sloped line around a pivot. The setters store a value, mark the
 * buffered face as out of date and request a paint; repaintScreenPrimitive then derives the pivot,
 * the height at the right edge and the crossing with the top or bottom edge, and joins them into
 * one polyline.
 */
#include "widgets/lines/CDepth.h"

#include <QPainter>
#include <QPolygonF>

CDepth_vst_kelta_keltb::CDepth_vst_kelta_keltb(QWidget* parent, const char* name)
    : DoubleBuffered<QWidget>(parent)
{
    setObjectName(QString::fromLatin1(name));
}

void CDepth_vst_kelta_keltb::setDepthParam(int depth)
{
    // Returns before the redraw flag is set, so a rejected value costs no repaint either.
    if (depth < 0 || depth > 127)
        return;
    m_depth = depth;
    setDoubleBufferUpdate(true);
    update();
}

void CDepth_vst_kelta_keltb::setGraphType(int type)
{
    m_graphType = type;
    setDoubleBufferUpdate(true);
    update();
}

QPointF CDepth_vst_kelta_keltb::getBasePoint() const
{
    const double y = height() * 0.5 - 1.0;
    return {m_graphType == 0 ? width() * 0.5 : 0.0, y};
}

QPointF CDepth_vst_kelta_keltb::getRightEndIntersection(const QPointF& base) const
{
    // The negative factor turns "up" into a smaller y. At height 76, depth 127 gives about -75.4,
    // so from a pivot at y 37 the line aims at about -38.4, well above the widget; depth 64 gives
    // 0.
    const float rise = 2.0f * static_cast<float>(m_depth - 64) * (static_cast<float>(height()) / -127.0f);
    return {static_cast<double>(width()), base.y() + static_cast<double>(rise)};
}

float CDepth_vst_kelta_keltb::calculationPointX(float x1, float y1, float x2, float y2, float y)
{
    if (y2 == y1)
        return 0.0f;
    return (x2 - x1) * (y - y1) / (y2 - y1) + x1;
}

void CDepth_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    const QPointF base = getBasePoint();
    const double w = width();
    const double ry = getRightEndIntersection(base).y();
    const bool leavesBottom = m_depth < 64;
    const double limit = leavesBottom ? height() : 0;
    const double farRow = leavesBottom ? height() - 1 : 0;
    const double nearRow = leavesBottom ? 0 : height() - 1;
    // Where the slope meets the edge. On 113 x 76 at type 0 and depth 127 this is about x 84.2,
    // mirrored to about 28.8 on the left, so the line runs along the bottom, rises through the
    // centre and follows the top. A level line yields 0 and so counts as not crossing.
    const double cx = ry == base.y() ? 0.0
                                     : calculationPointX(static_cast<float>(base.x()), static_cast<float>(base.y()),
                                                         static_cast<float>(w), static_cast<float>(ry),
                                                         static_cast<float>(limit));
    const bool crosses = cx > 0.0 && cx < w;

    QPolygonF line;
    if (m_graphType == 0) {
        if (crosses)
            line << QPointF(0, nearRow) << QPointF(2 * base.x() - cx, nearRow) << QPointF(cx, farRow)
                 << QPointF(w, farRow);
        else
            line << QPointF(w, ry) << QPointF(0, 2 * base.y() - ry);
    } else {
        line << base;
        if (crosses)
            line << QPointF(cx, farRow);
        line << QPointF(w, crosses ? farRow : ry);
    }
    painter.setPen(m_lineColor);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawPolyline(line);
}
