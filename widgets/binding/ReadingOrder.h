#pragma once

// The order Tab and Shift+Tab move the keyboard focus in across a form: the
// way a page is read, row by row from the top and each row from the left,
// whatever order the form's controls were made in.
#include "widgets_export.h"

class QWidget;

namespace Widgets_vst_kelta_keltb {

// Orders the controls below root that Tab reaches by their places on root:
// rows from the top, each from the left; a control whose top stands less
// than ReadingRowHeight pixels below the top of a row's first one is in
// that row. The rows are those of the controls shown to root; the hidden
// ones follow them in rows of their own. The controls stay together in the
// window's focus chain where root's first one stood. GUI thread; run once
// the form's controls stand at their places.
WIDGETS_EXPORT void arrangeInReadingOrder(QWidget& root);

constexpr int ReadingRowHeight = 12;

} // namespace Widgets_vst_kelta_keltb
