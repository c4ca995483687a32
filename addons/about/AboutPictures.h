#pragma once

// The about box's rows of the picture maker (widgets/pictures/PictureMaker.h):
// its two backgrounds, laid out with the editor's name above the places of
// the version and the notice; the close button is a common picture.

#include "about_addon_export.h"
#include "widgets/pictures/PictureRow.h"

#include <QPixmap>

namespace About_vst_kelta_keltb {

struct AboutPicture {
    const char* path;
};

inline constexpr AboutPicture BackgroundPicture{":/img/srdn_bak_about.png"};
inline constexpr AboutPicture StandaloneBackgroundPicture{":/img/srdn_vst_standalone_bak_about.png"};
// Two sub-images one above the other: off and on.
inline constexpr AboutPicture ClosePicture{":/img/srdn_nsw_close.png"};

ABOUT_ADDON_EXPORT QPixmap aboutPicture(const AboutPicture& picture);

ABOUT_ADDON_EXPORT Pictures_vst_kelta_keltb::PictureTable pictureRows();

} // namespace About_vst_kelta_keltb
