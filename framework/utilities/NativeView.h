#pragma once

#include "utilities_export.h"

#include <QString>

namespace NS_Utilities_vst_kelta_keltb {

// The native window that holds an editor view inside a host: an X11 window
// id, or the native id of one of our own widgets.

// Redraws the view at once: our own widget is repainted, a host's window is
// cleared with exposure so that its owner draws it again. Nothing for 0.
UTILITIES_EXPORT void flushScreen(long view);

// Gives the top-level window that holds the view the title (through Qt when
// it is one of ours, else as the window's X11 name). False, with nothing
// changed, for 0 or when no such window can be found.
UTILITIES_EXPORT bool setWindowTitle(long view, const QString& title);

} // namespace NS_Utilities_vst_kelta_keltb
