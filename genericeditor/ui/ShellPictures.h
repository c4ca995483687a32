#pragma once

#include <QPixmap>

namespace GenericEditor_vst_kelta_keltb {

// The pictures of the shell, made at run time in their sizes: the start-up
// picture shown while the first editor is made (1014 by 679) and the menu
// bar's background (1014 by 24). GUI thread only.
QPixmap startupPicture();
QPixmap menuBarBackground();

} // namespace GenericEditor_vst_kelta_keltb
