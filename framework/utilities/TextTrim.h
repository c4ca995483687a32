#pragma once

#include "utilities_export.h"

#include <QString>

class QFont;
class QPaintDevice;

namespace NS_Utilities_vst_kelta_keltb {

// text shortened with ellipsis until it fits maxWidth pixels (measured with
// font on device). The horizontal alignment says where characters go: from
// the middle for AlignHCenter, from the front (ellipsis leading) for
// AlignLeft alone, from the end otherwise. A text that fits comes back
// unchanged; when every character must go, the ellipsis alone remains.
UTILITIES_EXPORT QString trimText(const QPaintDevice* device, const QFont& font, const QString& text,
                                  int maxWidth, const QString& ellipsis, Qt::Alignment alignment);

} // namespace NS_Utilities_vst_kelta_keltb
