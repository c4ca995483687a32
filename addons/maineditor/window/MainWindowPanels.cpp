/*
 * Defines the virtual destructors that let panels and their factory be deleted through base
 * pointers.
 */
#include "addons/maineditor/window/MainWindowPanels.h"

namespace MainEditor_vst_kelta_keltb {

MixerPanel::~MixerPanel() = default;
TreeAndInfoPanel::~TreeAndInfoPanel() = default;
KeyboardPanel::~KeyboardPanel() = default;
PanelFactory::~PanelFactory() = default;

} // namespace MainEditor_vst_kelta_keltb
