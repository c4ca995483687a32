/*
 * Scales drags by the parameter's range and parks the pointer at a widget's centre.
 */
#include "widgets/binding/PointerDrag.h"

#include "widgets/binding/CursorService.h"

#include <QWidget>

namespace Widgets_vst_kelta_keltb {

double linearDragFactor(int r)
{
    if (r < 9)
        return 0.125;
    if (r < 17)
        return 0.25;
    if (r < 33)
        return 0.5;
    return 1.0;
}

QPoint holdPointerAtCentre(QWidget& widget)
{
    const QPoint centre = widget.mapToGlobal(QPoint((widget.width() - 1) / 2, (widget.height() - 1) / 2));
    if (cursorService().pointerPosition() != centre)
        cursorService().warpPointer(centre);
    // Read back after the warp, so the answer is right even if the pointer did not land on the
    // centre.
    return widget.mapFromGlobal(cursorService().pointerPosition());
}

} // namespace Widgets_vst_kelta_keltb
