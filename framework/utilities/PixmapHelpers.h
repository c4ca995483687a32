#pragma once

#include "utilities_export.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;
class QWidget;

namespace NS_Utilities_vst_kelta_keltb {

// A grey copy: each pixel becomes (56 R + 33 G + 11 B) / 100, at least 50,
// opaque.
UTILITIES_EXPORT QImage applyGreyTransformation(const QPixmap& pixmap);

// A pale, nearly colourless picture of w for areas that are switched off:
// 15 % of the saturation stays and the value moves 65 % of the way to white.
// Nothing happens when w or out is null.
UTILITIES_EXPORT void createDisabledImage(QWidget* w, QPixmap* out);

// Draws tile cell (column x, row y) of a film strip cut into grid (columns,
// rows) equal tiles, unscaled, at dest or (0, 0). A row outside the grid, a
// grid without columns or rows, or a null strip draws nothing.
UTILITIES_EXPORT void drawPartialPixmap(QPainter& painter, const QPoint& cell, const QPixmap& strip,
                                        const QSize& grid, const QPoint* dest);

// The first that loads of the resources ":name", ":/images/name" and the
// file "./images/name"; a null pixmap when none does.
UTILITIES_EXPORT QPixmap loadPixmap(const QString& name);

} // namespace NS_Utilities_vst_kelta_keltb
