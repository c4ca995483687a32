#include "addons/maineditor/window/PendingCalls.h"

#include "addons/maineditor/window/MainEditorWindow.h"

namespace MainEditor_vst_kelta_keltb {

void recolourWindow(QWidget*, int) {}

void endTemporaryModes(MainEditorIEditorExtensions_vst_kelta_keltb&) {}

void endSelfCompareAndAudition(MainEditorIEditorExtensions_vst_kelta_keltb&) {}

void hideInfoInside(MainEditorIEditorExtensions_vst_kelta_keltb&, QWidget*) {}

} // namespace MainEditor_vst_kelta_keltb

// The window's commands of copy and paste, compare, MIDI reset, mute, the
// voice library and cancel.
// The information area's refresh.
void MainEditorIEditorExtensions_vst_kelta_keltb::updateInfo(bool) {}
