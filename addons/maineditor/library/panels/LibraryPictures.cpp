/*
 * Describes the libraries' own pictures as a constant table and hands it to the picture maker,
 * which looks a picture up by its resource path. The form asks for pictures by the same path
 * strings, so a path changed here must change there too.
 */
#include "addons/maineditor/library/panels/LibraryPictures.h"

#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace LibraryPictures {

namespace {

using Pictures_vst_kelta_keltb::LabelStyle;
using Pictures_vst_kelta_keltb::PictureLabel;
using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

constexpr QRgb Panel = 0xff202428;
constexpr QRgb Band = 0xff30363c;
constexpr QRgb Title = 0xffb8c4d0;
constexpr QRgb Button = 0xffcc3333;

// The view's radio buttons are lamps at the left of their places; their
// words stand beside them.
constexpr PictureLabel ViewLabels[] = {
    {LabelStyle::Beside, {12, 9, 45, 15}, "Category"},
    {LabelStyle::Beside, {78, 9, 28, 15}, "Bank"},
};

// A size covers the whole strip: a button of 41 by 34 with two states has 34 / 2 = 17 pixels for
// each, the height the form gives it. Label places count from the picture's own corner.
constexpr std::array rows{
    PictureRow{":/img/library/srdn_bak_lib.png", {515, 540}, 1, 1, K::Background, Panel},
    PictureRow{
        ":/img/library/srdn_bak_cate_bank_select.png", {126, 31}, 1, 1, K::Background, Band, "", ViewLabels},
    PictureRow{":/img/library/srdn_bak_refresh.png", {43, 31}, 1, 1, K::Background, Band},
    PictureRow{":/img/library/srdn_bak_favorites.png", {66, 15}, 1, 1, K::Plate, Band},
    // The words of the push buttons, short enough for their 17 pixels.
    PictureRow{":/img/library/srdn_nsw_lib_refresh.png", {41, 34}, 2, 1, K::Button, Button, "Refresh"},
    PictureRow{":/img/library/srdn_nsw_lib_ok.png", {41, 34}, 2, 1, K::Button, Button, "OK"},
    PictureRow{":/img/library/srdn_nsw_lib_cancel.png", {41, 34}, 2, 1, K::Button, Button, "Cancel"},
    PictureRow{":/img/library/srdn_txt_voice_lib.png", {125, 14}, 1, 1, K::Words, Title, "Voice Library"},
    PictureRow{":/img/library/srdn_txt_arp_lib.png", {125, 14}, 1, 1, K::Words, Title, "Arpeggio Library"},
    PictureRow{":/img/library/srdn_txt_wave_lib.png", {125, 14}, 1, 1, K::Words, Title, "Wave Library"},
};

} // namespace

// The form also asks here for paths under :/img/common, which have no row in this table; they are
// passed on like the others.
QPixmap picture(const QString& path)
{
    return Pictures_vst_kelta_keltb::picture(path, rows);
}

Pictures_vst_kelta_keltb::PictureTable pictureRows()
{
    return rows;
}

} // namespace LibraryPictures
