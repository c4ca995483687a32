#pragma once

#include "widgets/binding/DoubleBuffered.h"
#include "widgets_export.h"

#include <QColor>
#include <QWidget>

// The key-follow picture between two faders of a page: a straight line
// pivoting at mid-height on a centre position, its slope set by a height in
// pixels, with an optional vertical centre mark. Both slots take a fader's
// thumb position in pixels (its changePos signal), so the line follows the
// thumbs. Bound to nothing. Writing a property only stores it; the slots
// redraw. GUI thread only.
#ifdef Q_MOC_RUN
class CFollow : public QWidget
#else
class WIDGETS_EXPORT CFollow_vst_kelta_keltb : public Widgets_vst_kelta_keltb::DoubleBuffered<QWidget>
#endif
{
    Q_OBJECT
    Q_PROPERTY(bool isDrawCenterline READ isDrawCenterline WRITE setDrawCenterline)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)
    Q_PROPERTY(QColor centerLineColor READ centerLineColor WRITE setCenterLineColor)
    Q_PROPERTY(int centerPosition READ centerPosition WRITE setCenterPosition)

public:
    explicit CFollow_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);

    bool isDrawCenterline() const { return m_drawCenterline; }
    void setDrawCenterline(bool draw) { m_drawCenterline = draw; }
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor& colour) { m_lineColor = colour; }
    QColor centerLineColor() const { return m_centerLineColor; }
    void setCenterLineColor(const QColor& colour) { m_centerLineColor = colour; }
    int centerPosition() const { return m_centerPosition; }
    void setCenterPosition(int x) { m_centerPosition = x; }
    int sensitivity() const { return m_sensitivity; }

    // The y of the straight line through (x1, y1) and (x2, y2) at x; 0 for a
    // vertical line.
    static float calculationPoint(float x1, float y1, float x2, float y2, float x);

    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    void centerNotePos(int pos);
    // Raises the graph above its siblings (the faders beside it).
    void sensitivityParam(int param);

private:
    int m_centerPosition = 0;
    int m_sensitivity = 0;
    bool m_drawCenterline = true;
    QColor m_lineColor{0, 0, 0};
    QColor m_centerLineColor{255, 128, 0};
};
using CFollow = CFollow_vst_kelta_keltb;
