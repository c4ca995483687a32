/*
 * Fills the marker's pixmap once during construction, so a later change to size or color shows
 * only after createPixmap() runs again.
 */
#include "addons/maineditor/effect/HandleInfo.h"

namespace MainEditor_vst_kelta_keltb {

HandleInfo::HandleInfo(const QPoint& point, const QSize& size, const QColor& color, int handleIndex)
    : point(point), size(size), color(color), handleIndex(handleIndex)
{
    createPixmap();
}

void HandleInfo::createPixmap()
{
    // An empty size leaves a null pixmap.
    if (size.isEmpty()) {
        pixmap = QPixmap();
        return;
    }
    pixmap = QPixmap(size);
    pixmap.fill(color);
}

} // namespace MainEditor_vst_kelta_keltb
