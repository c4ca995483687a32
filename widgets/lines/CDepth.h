#pragma once

#include "widgets/binding/DoubleBuffered.h"
#include "widgets_export.h"

#include <QColor>
#include <QPointF>
#include <QWidget>

// A modulation depth shown as the slope of a straight line: depth 64 is
// level, higher depths tilt it up to the right, lower ones down, and the
// line runs along the top or bottom row once it reaches it. Type 0
// (bipolar) pivots in the centre, any other type (unipolar) at the left
// edge; both reach the same height at the right edge. Bound to nothing: the
// page feeds the depth value. GUI thread only.
#ifdef Q_MOC_RUN
class CDepth : public QWidget
#else
class WIDGETS_EXPORT CDepth_vst_kelta_keltb : public Widgets_vst_kelta_keltb::DoubleBuffered<QWidget>
#endif
{
    Q_OBJECT
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)

public:
    explicit CDepth_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);

    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor& colour) { m_lineColor = colour; }
    int depth() const { return m_depth; }
    int graphType() const { return m_graphType; }
    void setGraphType(int type);

    // The pivot: the middle of the widget for type 0, the middle of the left
    // edge otherwise, one pixel above the half height.
    QPointF getBasePoint() const;
    // The line's point on the right edge.
    QPointF getRightEndIntersection(const QPointF& base) const;
    // The x at which the line through (x1, y1) and (x2, y2) reaches y; 0
    // for a level line.
    static float calculationPointX(float x1, float y1, float x2, float y2, float y);

    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    // Values outside 0 to 127 are ignored.
    void setDepthParam(int depth);

private:
    int m_depth = 0;
    int m_graphType = 0;
    QColor m_lineColor{0, 0, 0};
};
using CDepth = CDepth_vst_kelta_keltb;
