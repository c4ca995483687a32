#pragma once

// What the forms of the mixers, the keyboard panel and the pages share: the
// two fonts, the fixed settings of a knob and those of a popup list. The
// callers pass the pictures, each from its own stand-in table, and add what
// their kind of control needs beyond these; the popup knob, the same for
// every knob, is the common one. GUI thread only.

#include "addons/common/FormFonts.h"

#include <QColor>
#include <QFont>
#include <QPixmap>

#include <functional>

class CPopupDial_vst_kelta_keltb;
class CVPopup_vst_kelta_keltb;

namespace Looks_vst_kelta_keltb {

inline const QColor FormWhite{255, 255, 255, 255};
inline const QColor FormValueRed{255, 102, 102, 255};

// The forms' own font (that of every add-on window) and the knobs'
// smaller bold one.
using EditorWindows_vst_kelta_keltb::formFont;
QFont knobFont();

// A knob on a 121-frame film strip with a popup knob, click focus,
// horizontal drags, value table 5 and no disabled frame. The knob is given
// its strip (from strip()) when it is first painted and the popup knob,
// shown only while a knob is pressed, when the pointer first comes over it
// (or presses it): a knob on a page not yet shown draws neither, and the
// popup knob is drawn (once a process) when a person first reaches for a
// knob.
void setUpKnob(CPopupDial_vst_kelta_keltb* knob, std::function<QPixmap()> strip);

// A popup list's click focus, opaque list, spin buttons and colours: red
// values, grey list rows on alternating dark lines, white on red for the
// chosen row and white on dark red for the focused one.
void setUpList(CVPopup_vst_kelta_keltb* list, const QPixmap& spinButtons);

} // namespace Looks_vst_kelta_keltb
