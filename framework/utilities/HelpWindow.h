#pragma once

#include "utilities_export.h"

#include <QString>

class QWidget;

namespace NS_Utilities_vst_kelta_keltb {

// Shows a help document (HTML, with its pictures and links beside it) in a
// window of the editor's own, for a desktop that has no program to open it.
// The window belongs to owner (closed with it; null: a window of its own)
// and is deleted when the user closes it, with its close button or Ctrl+W,
// which closes that window alone; a document already shown in such a window
// is raised there instead of opened again. Answers the window. GUI thread
// only.
UTILITIES_EXPORT QWidget* showHelpWindow(const QString& path, QWidget* owner);

} // namespace NS_Utilities_vst_kelta_keltb
