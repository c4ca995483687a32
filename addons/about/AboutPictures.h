#pragma once

// The about box's pictures by their resource names (":/img/<name>"). No
// pictures are shipped: a missing one is made at run time as a placeholder
// of the picture's size, plain and labelled with its name.

#include <QPixmap>
#include <QSize>

namespace About_vst_kelta_keltb {

struct AboutPicture {
    const char* name;
    QSize size;
};

inline constexpr AboutPicture BackgroundPicture{"srdn_bak_about.png", {1014, 655}};
inline constexpr AboutPicture StandaloneBackgroundPicture{"srdn_vst_standalone_bak_about.png", {1014, 655}};
// Two sub-images one above the other: off and on.
inline constexpr AboutPicture ClosePicture{"srdn_nsw_close.png", {21, 42}};

QPixmap aboutPicture(const AboutPicture& picture);

} // namespace About_vst_kelta_keltb
