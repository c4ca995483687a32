#pragma once

// A mixer row's highlight, a wide and a narrow picture of which at most one
// shows. GUI thread only.

class CExpress;

namespace MainEditor_vst_kelta_keltb {

// on: shows the picture of the layout (wide when stretched) unless one
// already shows; off: hides both. False when nothing changed.
bool showHighlight(CExpress* wide, CExpress* narrow, bool stretched, bool on);

} // namespace MainEditor_vst_kelta_keltb
