#pragma once

// The words a drawn picture shows: the row's own caption, or words taken
// from the picture's name ("srdn_nsw_set_ok.png" gives "OK",
// "srdn_nsw_close.png" gives "×"), never the name itself.

#include "widgets/pictures/PictureRow.h"
#include "widgets_export.h"

#include <QString>
#include <QStringView>

namespace Pictures_vst_kelta_keltb {

// The caption of a row: its own, else the words of its name.
WIDGETS_EXPORT QString captionOf(const PictureRow& row);

// Words taken from a picture's path: the folders, the ".png", the family
// prefix, the picture-type and state tokens and a trailing size token are
// dropped; the abbreviations that are left become words. Empty when
// nothing is left.
WIDGETS_EXPORT QString captionFromName(QStringView path);

// The words of one frame of a caption whose frames are separated by "|";
// a frame beyond the last part has none.
WIDGETS_EXPORT QString frameCaption(const QString& caption, int frame);

} // namespace Pictures_vst_kelta_keltb
