/*
 * Keeps the shell's pictures as rows of one constant table and asks the picture maker for each by
 * its resource path. Both picture functions pass the whole table along with the path, and
 * shellPictureRows returns that same table to callers elsewhere. No state is kept here between
 * calls.
 */
#include "genericeditor/ui/ShellPictures.h"

#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace GenericEditor_vst_kelta_keltb {

namespace {

using Pictures_vst_kelta_keltb::LabelStyle;
using Pictures_vst_kelta_keltb::PictureLabel;
using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

constexpr QRgb Startup = 0xff2a2a2e;

// The editor's name in the middle of the window while the first editor is made.
constexpr PictureLabel StartupLabels[] = {
    {LabelStyle::Column, {307, 320, 400, 24}, "KELTA/KELTB Editor"},
};

// The first row's label box is centred across the picture: 307 plus half of 400 is 507, half of
// 1014.
constexpr std::array rows{
    PictureRow{":/img/common/srdn_startup.png", {1014, 679}, 1, 1, K::Background, Startup, "", StartupLabels},
    PictureRow{":/img/common/srdn_bak_menu_bar.png", {1014, 24}, 1, 1, K::Background, 0xff202022},
};

} // namespace

QPixmap startupPicture()
{
    return Pictures_vst_kelta_keltb::picture(QStringLiteral(":/img/common/srdn_startup.png"), rows);
}

QPixmap menuBarBackground()
{
    return Pictures_vst_kelta_keltb::picture(QStringLiteral(":/img/common/srdn_bak_menu_bar.png"), rows);
}

Pictures_vst_kelta_keltb::PictureTable shellPictureRows()
{
    return rows;
}

} // namespace GenericEditor_vst_kelta_keltb
