/*
 * Describes the bar's pictures as a constant table and hands that table, with a resource path, to
 * the picture maker for each pixmap. ModeSync takes its background, lamps and online frames from
 * here.
 */
#include "addons/maineditor/modebar/ModeSyncPictures.h"

#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace MainEditor_vst_kelta_keltb::ModeSyncPictures {

namespace {

using Pictures_vst_kelta_keltb::LabelStyle;
using Pictures_vst_kelta_keltb::PictureLabel;
using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

// The radio buttons draw their lamps at the left of their places (voice at
// x 2, song at 57, pattern at 94); the modes' names follow the lamps.
constexpr PictureLabel ModeLabels[] = {
    {LabelStyle::Beside, {14, 0, 38, 15}, "Voice"},
    {LabelStyle::Beside, {69, 0, 25, 15}, "Song"},
    {LabelStyle::Beside, {106, 0, 37, 15}, "Pattern"},
};

// Each label starts 12 to the right of its button's x: 2 gives 14, 57 gives 69 and 94 gives 106,
// so moving a button means moving its label. The status texts follow the frame order ModeSync
// relies on: online values 0, 1 and 2, then the synchronisation at 3.
constexpr std::array rows{
    PictureRow{
        ":/img/sync/srdn_bak_mode_sync.png", {144, 15}, 1, 1, K::Background, 0xff303034, "", ModeLabels},
    PictureRow{":/img/sync/srdn_nsw_on_offline.png",
               {76, 60},
               4,
               1,
               K::Status,
               0xff404040,
               "Offline|Connecting|Online|Synchronizing"},
};

} // namespace

QPixmap modeBackground()
{
    // Repeats the path of the first row; the two have to change together.
    return Pictures_vst_kelta_keltb::picture(QStringLiteral(":/img/sync/srdn_bak_mode_sync.png"), rows);
}

QPixmap radioStrip()
{
    return Pictures_vst_kelta_keltb::picture(QStringLiteral(":/img/common/srdn_nsw_2_s.png"), rows);
}

QPixmap onlineStrip()
{
    return Pictures_vst_kelta_keltb::picture(QStringLiteral(":/img/sync/srdn_nsw_on_offline.png"), rows);
}

Pictures_vst_kelta_keltb::PictureTable pictureRows()
{
    return rows;
}

} // namespace MainEditor_vst_kelta_keltb::ModeSyncPictures
