#pragma once

#include <QString>

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

namespace Widgets_vst_kelta_keltb {

// One draggable handle of a graph editor: up to two parameters, one on the
// horizontal and one on the vertical axis, each read and written through a
// notifier of the editor (null: the axis is not bound and keeps the range
// 0..0, so it never moves). A plain record, copied into the editor's list.
struct GraphPoint {
    // Further addresses the editor observes itself (empty: none).
    QString xAddress;
    QString yAddress;
    // Display tables of the value texts.
    int xDisplayKind = 0;
    int yDisplayKind = 0;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* xNotifier = nullptr;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* yNotifier = nullptr;
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    // The handle's place in widget pixels, set by the editor's UpdatePoints.
    int screenX = 0;
    int screenY = 0;
    int xValue = 0;
    int yValue = 0;
    // +1: the horizontal value grows to the right; -1: to the left.
    int xDirection = 1;
};

// Which axes of a handle a drag moves.
enum DragModes { DragCross = 1, DragLeftRight = 2, DragUpDown = 3 };

// The frame of a cursor strip that tells where a dragged handle can still
// go: up-down 1 at the maximum, 2 at the minimum, else 0; left-right the
// same by the direction the value grows; cross a mask of the ways still
// open (bit 0 down, 1 right, 2 left, 3 up).
int upDownCursorFrame(const GraphPoint& point);
int leftRightCursorFrame(const GraphPoint& point);
int crossCursorFrame(const GraphPoint& point);

// The drag mode a handle allows by its ranges: up-down when its horizontal
// range is one value, else left-right when its vertical one is, else cross.
DragModes allowedDragModes(const GraphPoint& point);

} // namespace Widgets_vst_kelta_keltb
