#pragma once

// The editor shell's widgets as the main window and its parts find them
// through the shell's services. GUI thread.

class QMainWindow;
class QWidget;

namespace MemAPI_vst_kelta_keltb {
class IClientServices;
} // namespace MemAPI_vst_kelta_keltb

namespace MainEditor_vst_kelta_keltb {

// The shell's main widget, which holds the editor windows; null without
// services or when the shell gives none.
QWidget* shellMainWidget(MemAPI_vst_kelta_keltb::IClientServices* services);
// The main window that holds the main widget, with the menu bar; else null.
QMainWindow* shellMainWindow(MemAPI_vst_kelta_keltb::IClientServices* services);

} // namespace MainEditor_vst_kelta_keltb
