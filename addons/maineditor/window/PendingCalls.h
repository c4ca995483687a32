#pragma once

// The main window's call points into work that other parts of the add-on
// bring (colour conversion, compare, input locks and screens). Until they
// land each one does nothing.

class MainEditorIEditorExtensions_vst_kelta_keltb;
class QWidget;

namespace MainEditor_vst_kelta_keltb {

// Recolours a widget tree to the editor's colour hue (degrees).
void recolourWindow(QWidget* root, int hue);

// What hiding the window ends besides a shown library: both compares, the
// instrument's own compare and audition with their input lock, the lock,
// job, wait and sync screens.
void endTemporaryModes(MainEditorIEditorExtensions_vst_kelta_keltb& window);

// What leaving the online state ends: the instrument's own compare and
// audition with the input lock they hold.
void endSelfCompareAndAudition(MainEditorIEditorExtensions_vst_kelta_keltb& window);

// Hides the information area's explanation when its widget lies inside page.
void hideInfoInside(MainEditorIEditorExtensions_vst_kelta_keltb& window, QWidget* page);

} // namespace MainEditor_vst_kelta_keltb
