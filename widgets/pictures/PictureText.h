#pragma once

// Words in a drawn picture: the machine's sans serif font at a pixel size,
// and text fitted into a box, shrunk as far as MinTextPixels and left out
// when it does not fit even then.

#include "widgets_export.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace Pictures_vst_kelta_keltb {

WIDGETS_EXPORT QFont pictureFont(int pixels, bool bold = false);

// One line, at most maxPixels high; false (nothing drawn) when it does not fit.
WIDGETS_EXPORT bool writeFitted(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour,
                                int maxPixels, Qt::Alignment alignment = Qt::AlignCenter, bool bold = false);

// Word-wrapped lines, at most maxPixels high; false when they do not fit.
bool writeWrapped(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour,
                  int maxPixels, bool bold = false);

} // namespace Pictures_vst_kelta_keltb
