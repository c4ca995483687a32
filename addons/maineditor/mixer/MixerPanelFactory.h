#pragma once

// The main window's panel factory with the real mixers: each of the six
// kinds gets its panel and its own host over the window (a child of the
// panel, so it goes with it). The tree-and-information and keyboard panels
// are not made here (null: the window skips them). Holds no state; GUI
// thread only.

#include "addons/maineditor/window/MainWindowPanels.h"
#include "main_editor_addon_export.h"

namespace MainEditor_vst_kelta_keltb {

class MAIN_EDITOR_ADDON_EXPORT MixerPanelFactory final : public PanelFactory {
public:
    MixerPanel* createMixer(MixerKind kind, QWidget* parent, MainEditorIEditorExtensions_vst_kelta_keltb* window) override;
    TreeAndInfoPanel* createTreeAndInfo(QWidget*, MainEditorIEditorExtensions_vst_kelta_keltb*) override
    {
        return nullptr;
    }
    // The keyboard panel, with its own host over the window.
    KeyboardPanel* createKeyboard(QWidget* parent, MainEditorIEditorExtensions_vst_kelta_keltb* window) override;
};

} // namespace MainEditor_vst_kelta_keltb
