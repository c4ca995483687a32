#pragma once

#include "widgets/gallery/GalleryMemory.h"
#include "widgets_export.h"

class QWidget;

namespace Widgets_vst_kelta_keltb {

// The keyboards, each over a stand-in for its keyboard picture made from
// the keys' layout (white keys outlined in grey, black keys black): the
// keyboard panel's keyboard ("keyboardInstrument", 88 keys from note 21)
// with middle C (note 60) lit as a note the instrument played, and the
// initialise-part dialog's drum-key selector ("drumkeySelectKeyboard") with
// the drum keys from note 36 to 47 chosen.
WIDGETS_EXPORT QWidget* makeKeyboardsGalleryPage(GalleryMemory& memory);

} // namespace Widgets_vst_kelta_keltb
