#pragma once

#include "widgets_export.h"

#include <QPoint>

class QWidget;

namespace Widgets_vst_kelta_keltb {

// Value units per pixel of a drag with the pointer held at a widget's
// centre, by the parameter's range r (maximum - minimum): narrow ranges
// take several pixels a step, those from 33 values on one pixel a step.
WIDGETS_EXPORT double linearDragFactor(int r);

// Moves the pointer to the widget's centre pixel ((w - 1) / 2, (h - 1) / 2)
// unless it is there already; answers where it is now, in the widget.
WIDGETS_EXPORT QPoint holdPointerAtCentre(QWidget& widget);

} // namespace Widgets_vst_kelta_keltb
