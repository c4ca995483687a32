#pragma once

// A mixer row's highlight, a wide and a narrow picture of which at most one
// shows. GUI thread only.

class CExpress;
class QPixmap;
class QRect;
class QSize;

namespace MainEditor_vst_kelta_keltb {

// on: shows the picture of the layout (wide when stretched) unless one
// already shows; off: hides both. False when nothing changed.
bool showHighlight(CExpress* wide, CExpress* narrow, bool stretched, bool on);

// A layout switch: shows the picture of the layout (wide when stretched),
// then hides the other.
void showLayout(CExpress* wide, CExpress* narrow, bool stretched);

// A strip's drop highlight: a transparent picture of size with a one-pixel
// outline, in the flash frame colour turned by hue, along the inside edge
// of box.
QPixmap dropOutline(const QSize& size, const QRect& box, int hue);

} // namespace MainEditor_vst_kelta_keltb
