#pragma once

// The scale the editor is drawn at. Its layout is the same at every scale;
// Qt follows the desktop's (Xft.dpi, QT_SCALE_FACTOR on X11) and gives the
// device pixel ratio, by which the editor's pictures are made and its size
// is told to the host in the host's pixels. A host that scales its views
// itself gives its factor (followHostScale). GUI thread.

#include "vstserver_export.h"

#include <QSize>

namespace VstServer_vst_kelta_keltb {

// The screen's pixels a size of the editor's own covers: at the device
// pixel ratio of the primary screen, rounded up so that nothing is cut.
VSTSERVER_EXPORT QSize screenPixels(QSize logical);

// Draws the editors at the host's factor where it is above the desktop's
// scale: a host that scales its views up beyond the desktop gets its scale,
// while one that gives less (1 from a host that does not scale its views,
// whatever the desktop) leaves the desktop's, which the person chose so that
// the editor's words are large enough to read. Qt's factor for the whole
// process is set for it; the editors' windows follow it.
VSTSERVER_EXPORT void followHostScale(double factor);

} // namespace VstServer_vst_kelta_keltb
