#pragma once

#include "widgets/binding/DoubleBuffered.h"
#include "widgets_export.h"

#include <QColor>
#include <QWidget>

// The velocity-sensitivity picture of a part: the line that maps the played
// velocity (left to right) to the resulting one (bottom to top) for a depth
// and an offset (64: none), clipped to the widget, and a level marker that
// follows the offset fader's thumb. Bound to nothing: the page feeds the
// depth and offset faders' values and the offset thumb's position. The
// marker's position alone does not redraw (the offset change that moves the
// thumb does). The face has no background of its own. GUI thread only.
#ifdef Q_MOC_RUN
class CVelocitySense : public QWidget
#else
class WIDGETS_EXPORT CVelocitySense_vst_kelta_keltb : public Widgets_vst_kelta_keltb::DoubleBuffered<QWidget>
#endif
{
    Q_OBJECT
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)
    Q_PROPERTY(QColor offsetLineColor READ offsetLineColor WRITE setOffsetLineColor)

public:
    explicit CVelocitySense_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);

    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor& colour) { m_lineColor = colour; }
    QColor offsetLineColor() const { return m_offsetLineColor; }
    void setOffsetLineColor(const QColor& colour) { m_offsetLineColor = colour; }

    void polish() override { setDoubleBufferUpdate(true); }
    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    void depthValue(int param);
    void offsetValue(int param);
    void offsetDrawLinePos(int pos) { m_offsetLinePos = pos; }

private:
    void drawCurve(QPainter& painter) const;

    QColor m_lineColor{0, 0, 0};
    QColor m_offsetLineColor{255, 128, 0};
    int m_curveDepth = 0;
    int m_curveOffset = 0;
    int m_offsetLinePos = 0;
};
using CVelocitySense = CVelocitySense_vst_kelta_keltb;
