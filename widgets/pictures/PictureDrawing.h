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
WIDGETS_EXPORT QImage drawPicture(const PictureRow& row, qreal ratio = 1.0);

// The row drawn on an image of the format, cleared first (transparent, or
// black where the format has no alpha channel).
//
// At a device pixel ratio above 1 the image holds that many pixels for
// each of the row's (its devicePixelRatio says so): each cell takes a whole
// number of them, the cell's size times the ratio rounded, so that a film
// strip cut by its pixels gives every frame whole; the drawing is the
// same, made at that resolution (text by the font engine at the larger
// size), not enlarged. At 1 it is the row's size, pixel for pixel.
WIDGETS_EXPORT QImage drawPicture(const PictureRow& row, QImage::Format format, qreal ratio = 1.0);

// The pixels of a picture of `cells` cells of `cell` along one side, the
// leftover beyond them included, at the ratio.
WIDGETS_EXPORT int devicePixels(int length, int cells, qreal ratio);

} // namespace Pictures_vst_kelta_keltb
