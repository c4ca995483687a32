/*
 * Draws a straight line that turns around a centre position, with an optional vertical mark there.
 * The slots store a pixel position, mark the buffered face as out of date and request a paint; the
 * painting extends the line to both side edges with calculationPoint.
 */
#include "widgets/lines/CFollow.h"

#include <QPainter>

CFollow_vst_kelta_keltb::CFollow_vst_kelta_keltb(QWidget* parent, const char* name)
    : DoubleBuffered<QWidget>(parent)
{
    setObjectName(QString::fromLatin1(name));
}

float CFollow_vst_kelta_keltb::calculationPoint(float x1, float y1, float x2, float y2, float x)
{
    const float dx = x2 - x1;
    if (dx == 0.0f)
        return 0.0f;
    return (x - x1) * (y2 - y1) / dx + y1;
}

void CFollow_vst_kelta_keltb::centerNotePos(int pos)
{
    m_centerPosition = pos;
    setDoubleBufferUpdate(true);
    update();
}

void CFollow_vst_kelta_keltb::sensitivityParam(int param)
{
    raise();
    m_sensitivity = param;
    setDoubleBufferUpdate(true);
    update();
}

void CFollow_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    const int w = width();
    const int h = height();
    if (m_drawCenterline) {
        painter.setPen(m_centerLineColor);
        painter.drawLine(m_centerPosition, h, m_centerPosition, h / 2);
    }
    // The line passes through (left, h - s) and (left + w, s): it crosses
    // mid-height at the centre position.
    const float left = static_cast<float>(m_centerPosition - w / 2);
    // With w 113, h 76, centre 56 and s 60, left is 0 and the line runs from (0, 16) to (113, 60).
    // An s of half the height makes it level. The end heights may lie outside the widget, where
    // the painter cuts the line off.
    const float s = static_cast<float>(m_sensitivity);
    const float fh = static_cast<float>(h);
    int yLeft = 0;
    int yRight = 0;
    if (w != 0) {
        yLeft = static_cast<int>(calculationPoint(left, fh - s, left + static_cast<float>(w), s, 0.0f));
        yRight = static_cast<int>(
            calculationPoint(left, fh - s, left + static_cast<float>(w), s, static_cast<float>(w)));
    }
    painter.setPen(m_lineColor);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawLine(0, yLeft, w, yRight);
}
