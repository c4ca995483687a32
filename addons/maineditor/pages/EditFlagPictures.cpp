/*
 * Describes the four lights as table rows and leaves finding a path's row and making its pixmap to
 * the shared picture maker.
 */
#include "addons/maineditor/pages/EditFlagPictures.h"

#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace EditFlagPictures {

namespace {

using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

// The paths repeat those in EditFlagLamps.cpp exactly, so a renamed picture has to change in both
// tables.
constexpr std::array rows{
    PictureRow{":/img/editor/srdn_led_editflag_v_l.png", {9, 9}, 1, 1, K::Led, 0xff33ff66},
    PictureRow{":/img/editor/srdn_led_editflag_m_l.png", {9, 9}, 1, 1, K::Led, 0xffffcc33},
    PictureRow{":/img/editor/srdn_led_editflag_g_l.png", {9, 9}, 1, 1, K::Led, 0xff33ccff},
    PictureRow{":/img/editor/srdn_led_editflag_f_l.png", {9, 9}, 1, 1, K::Led, 0xffff3333},
};

} // namespace

QPixmap picture(const QString& path)
{
    return Pictures_vst_kelta_keltb::picture(path, rows);
}

Pictures_vst_kelta_keltb::PictureTable pictureRows()
{
    return rows;
}

} // namespace EditFlagPictures
