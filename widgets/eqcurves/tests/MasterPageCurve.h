#pragma once

// The master EQ curve as its page sets it up: graph area (18, 10) to
// (352, 88), gain range -24 to 24, drags within -12 to 12, ratio 3.8, five
// bands with 9-pixel handles, cursor strips of 3, 3, 3 and 16 frames; the
// pictures are generated frames of one colour each.
#include "widgets/eqcurves/CEqCurve.h"

#include <QPainter>
#include <QPixmap>

namespace WidgetTest {

// A strip of square frames of side pixels, one colour each.
inline QPixmap eqFrames(int frames, int side)
{
    QPixmap strip(side, side * frames);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (int frame = 0; frame < frames; ++frame)
        painter.fillRect(0, frame * side, side, side, QColor::fromHsv(frame * 20 % 360, 200, 240));
    return strip;
}

inline void setMasterPageCurve(CEqCurve& curve)
{
    curve.setHandleImage(eqFrames(10, 9));
    curve.setNHandleImages(5);
    curve.setBandCount(5);
    curve.setCrossLrCursorPixmap(eqFrames(3, 16));
    curve.setCrossUpDownCursorPixmap(eqFrames(3, 16));
    curve.setUpDownCursorPixmap(eqFrames(3, 16));
    curve.setCrossCursorPixmap(eqFrames(16, 16));
    for (const char* name : {"crossLrCursorPixmapCount", "crossUpDownCursorPixmapCount", "upDownCursorPixmapCount"})
        curve.setProperty(name, 3);
    curve.setProperty("crossCursorPixmapCount", 16);
    for (auto [name, value] : {std::pair{"gainMin", -24}, {"gainMax", 24}, {"realgainMin", -12}, {"realgainMax", 12}})
        curve.setProperty(name, value);
    curve.setProperty("graphArea", QRect(QPoint(18, 10), QPoint(352, 88)));
    curve.setProperty("ratioValue", 3.8);
    curve.resize(370, 100);
}

} // namespace WidgetTest
