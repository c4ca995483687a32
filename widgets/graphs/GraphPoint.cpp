/*
 * Judges a handle by exact comparison of its values with its limits, giving cursor frames and a
 * drag mode; it reads only the record passed in.
 */
#include "widgets/graphs/GraphPoint.h"

namespace Widgets_vst_kelta_keltb {

int upDownCursorFrame(const GraphPoint& point)
{
    // The maximum is tested first, so a range of one value gives 1, not 2.
    if (point.yValue == point.yMax)
        return 1;
    return point.yValue == point.yMin ? 2 : 0;
}

int leftRightCursorFrame(const GraphPoint& point)
{
    bool const leftward = point.xDirection == -1;
    if (point.xValue == point.xMax)
        return leftward ? 2 : 1;
    if (point.xValue == point.xMin)
        return leftward ? 1 : 2;
    return 0;
}

int crossCursorFrame(const GraphPoint& point)
{
    return (point.yValue != point.yMin ? 1 : 0) | (point.xValue != point.xMax ? 2 : 0) |
           (point.xValue != point.xMin ? 4 : 0) | (point.yValue != point.yMax ? 8 : 0);
}

DragModes allowedDragModes(const GraphPoint& point)
{
    if (point.xMin == point.xMax)
        return DragUpDown;
    return point.yMin == point.yMax ? DragLeftRight : DragCross;
}

} // namespace Widgets_vst_kelta_keltb
