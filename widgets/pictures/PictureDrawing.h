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

// Whether the row's drawing paints every pixel opaquely: its cells tile
// the picture, its colour is opaque and its kind covers each cell before
// drawing on it.
WIDGETS_EXPORT bool drawnOpaque(const PictureRow& row);

// The row drawn without an alpha channel where drawnOpaque says so (a
// pixmap made from it is neither searched for transparency nor
// converted), else on a transparent ground.
WIDGETS_EXPORT QImage drawPicture(const PictureRow& row);

// The row drawn on an image of the format, cleared first (transparent, or
// black where the format has no alpha channel).
WIDGETS_EXPORT QImage drawPicture(const PictureRow& row, QImage::Format format);

} // namespace Pictures_vst_kelta_keltb
