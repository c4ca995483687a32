#pragma once

#include "main_editor_addon_export.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QSize>

namespace MainEditor_vst_kelta_keltb {

// A coloured band marker beside a graph: where it goes on its page, its
// size and colour, the band it stands for (-1: none) and a pixmap of that
// colour. A page keeps its records in a table made on its first use (a
// pixmap needs the application). GUI thread only.
struct MAIN_EDITOR_ADDON_EXPORT HandleInfo {
    HandleInfo() = default;
    HandleInfo(const QPoint& point, const QSize& size, const QColor& color, int handleIndex);

    // Replaces the pixmap by one of `size` filled with `color`.
    void createPixmap();

    QPoint point;
    QSize size{0, 0};
    QColor color{0, 0, 0, 0};
    QPixmap pixmap;
    int handleIndex = -1;
};

} // namespace MainEditor_vst_kelta_keltb
