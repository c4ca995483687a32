#pragma once

class QWidget;

namespace MainEditor_vst_kelta_keltb {

// Abandons the text being typed where the application's focus lies, when
// that is the window or inside it: a value field's entry keeps its old
// value, a name editor gives the focus to its parent. GUI thread.
void abortEdit(QWidget& window);

} // namespace MainEditor_vst_kelta_keltb
