/*
 * Draws the response line for a depth and an offset over a horizontal marker. The value slots
 * store their input and request a redraw, and painting puts the marker down first so that the
 * curve lies on top of it. drawCurve settles the flat cases first and then joins up to three
 * pieces: bottom edge, slope and top edge.
 */
#include "widgets/lines/CVelocitySense.h"

#include <QPainter>

CVelocitySense_vst_kelta_keltb::CVelocitySense_vst_kelta_keltb(QWidget* parent, const char* name)
    : DoubleBuffered<QWidget>(parent)
{
    setObjectName(QString::fromLatin1(name));
}

void CVelocitySense_vst_kelta_keltb::depthValue(int param)
{
    m_curveDepth = param;
    setDoubleBufferUpdate(true);
    update();
}

void CVelocitySense_vst_kelta_keltb::offsetValue(int param)
{
    m_curveOffset = param;
    setDoubleBufferUpdate(true);
    update();
}

void CVelocitySense_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    painter.setPen(m_offsetLineColor);
    painter.drawLine(0, m_offsetLinePos, width(), m_offsetLinePos);
    painter.setPen(m_lineColor);
    painter.setRenderHint(QPainter::Antialiasing, true);
    drawCurve(painter);
}

// The resulting velocity at a played velocity x (0 to 1) is (o + d x) / 64
// of the height, held within the widget.
void CVelocitySense_vst_kelta_keltb::drawCurve(QPainter& painter) const
{
    const int w = width();
    const int bottom = height() - 1;
    const float fullHeight = static_cast<float>(height());
    const int o = m_curveOffset - 64;
    const int d = m_curveDepth;
    // Level 0 is the bottom row and 64 lies just above the top: at height 76, level 32 gives y 37.
    const auto levelY = [&](int level) {
        return static_cast<int>(static_cast<float>(bottom) - fullHeight * static_cast<float>(level) / 64.0f);
    };

    // The highest offset, 127, is drawn as full level whatever the depth.
    if (o == 63) {
        painter.drawLine(0, 0, w, 0);
        return;
    }
    // Handled apart because the crossings below divide by d.
    if (d == 0) {
        const int y = o <= 0 ? bottom : levelY(o);
        painter.drawLine(0, y, w, y);
        return;
    }
    // The x, as a fraction of the width, at which the line leaves level 0; t1 is where it reaches
    // 64. With o -32, d 127 and w 100 they fall at pixels 25 and 75: flat, slope, flat.
    const float t0 = static_cast<float>(-o) / static_cast<float>(d);
    const float t1 = static_cast<float>(64 - o) / static_cast<float>(d);
    if (t0 >= 1.0f) {
        painter.drawLine(0, bottom, w, bottom);
        return;
    }
    QPoint start;
    // A start far to the left is replaced by the height at x 0. Between -1 and 0 the start stays
    // left of the widget on the bottom row, and the line enters through the left edge.
    if (t0 < -1.0f) {
        start = QPoint(0, levelY(o));
    } else {
        const int x0 = static_cast<int>(static_cast<float>(w) * t0);
        if (t0 >= 0.0f)
            painter.drawLine(0, bottom, x0, bottom);
        start = QPoint(x0, bottom);
    }
    if (t1 > 1.0f) {
        painter.drawLine(start, QPoint(w, levelY(o + d)));
        return;
    }
    const int x1 = static_cast<int>(static_cast<float>(w) * t1);
    painter.drawLine(start, QPoint(x1, 0));
    if (t1 < 1.0f)
        painter.drawLine(x1, 0, w, 0);
}
