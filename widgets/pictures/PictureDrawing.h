#pragma once

// One drawing per kind of picture: a row drawn at its size, cell by cell,
// so that a person sees what the control is, which state or value each
// frame shows, and reads its words. Text is drawn in the machine's sans
// serif font (DejaVu Sans, which the build installs), as large as the cell
// allows down to MinTextPixels; words that do not fit are left out (the
// control's tool tip carries them). Any thread (it draws into an image).

#include "widgets/pictures/PictureRow.h"
#include "widgets_export.h"

#include <QImage>

namespace Pictures_vst_kelta_keltb {

inline constexpr int MinTextPixels = 7;

WIDGETS_EXPORT QImage drawPicture(const PictureRow& row);

} // namespace Pictures_vst_kelta_keltb
