#pragma once

// The scale the editor is drawn at. Its layout is the same at every scale;
// Qt follows the desktop's (Xft.dpi, QT_SCALE_FACTOR on X11) and gives the
// device pixel ratio, by which the editor's pictures are made and its size
// is told to the host in the host's pixels. A host that scales its views
// itself gives its factor, which then replaces the desktop's. GUI thread.

#include <QSize>

namespace VstServer_vst_kelta_keltb {

// The screen's pixels a size of the editor's own covers: at the device
// pixel ratio of the primary screen, rounded up so that nothing is cut.
QSize screenPixels(QSize logical);

// Draws every editor shown from now on at the factor: Qt's factor for the
// whole process is set so that the primary screen's device pixel ratio
// becomes the factor (a factor the screen has already changes nothing).
void followHostScale(double factor);

} // namespace VstServer_vst_kelta_keltb
