#pragma once

#include "utilities_export.h"

#include <QColor>
#include <QPixmap>

namespace NS_Utilities_vst_kelta_keltb {

// Colour themes: every colour and picture of a widget can be turned round the
// colour circle by the widget's hue offset in degrees. Greys never change,
// the largest component stays exactly what it was, and alpha is kept.

// color turned by hueOffset degrees; color itself for 0.
UTILITIES_EXPORT QColor createConversionColor(const QColor& color, int hueOffset);

// Every pixel turned like createConversionColor; for 0 the same picture
// (implicitly shared, so a later paint on either side leaves the other be).
UTILITIES_EXPORT QPixmap createConversionPixmap(const QPixmap& pixmap, int hueOffset);

} // namespace NS_Utilities_vst_kelta_keltb
