#pragma once

// The main window's panel factory with the real panels: each of the six
// mixer kinds and the keyboard panel get their own host over the window (a
// child of the panel, so it goes with it); the tree-and-information panel
// its port over the window with the real pages' maker. Holds no state; GUI
// thread only. The window keeps it for the mixers it makes later.

#include "addons/maineditor/window/MainWindowPanels.h"
#include "main_editor_addon_export.h"

namespace MainEditor_vst_kelta_keltb {

class MAIN_EDITOR_ADDON_EXPORT MixerPanelFactory final : public PanelFactory {
public:
    MixerPanel* createMixer(MixerKind kind, QWidget* parent, MainEditorIEditorExtensions_vst_kelta_keltb* window) override;
    TreeAndInfoPanel* createTreeAndInfo(QWidget* parent, MainEditorIEditorExtensions_vst_kelta_keltb* window) override;
    // The keyboard panel, with its own host over the window.
    KeyboardPanel* createKeyboard(QWidget* parent, MainEditorIEditorExtensions_vst_kelta_keltb* window) override;
};

} // namespace MainEditor_vst_kelta_keltb
