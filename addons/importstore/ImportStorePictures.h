#pragma once

// The import and store windows' rows of the picture maker
// (widgets/pictures/PictureMaker.h) and the pictures they ask for by path:
// their backgrounds and their File and Import buttons, besides the common
// close, store, view and scroll pictures.

#include "import_store_addon_export.h"
#include "widgets/pictures/PictureRow.h"

#include <QPixmap>

namespace ImportStore_vst_kelta_keltb {

struct ImportStorePicture {
    const char* path;
    // Sub-images one above the other (film strips): 1 for a plain picture.
    int subImages = 1;
};

inline constexpr ImportStorePicture ImportBackgroundPicture{":/img/srdn_bak_import.png"};
inline constexpr ImportStorePicture StoreBackgroundPicture{":/img/srdn_bak_store.png"};
inline constexpr ImportStorePicture EnterPicture{":/img/srdn_bak_enter.png"};
inline constexpr ImportStorePicture ClosePicture{":/img/srdn_nsw_close.png", 2};
inline constexpr ImportStorePicture FileButtonPicture{":/img/srdn_nsw_set_file.png", 2};
inline constexpr ImportStorePicture ImportButtonPicture{":/img/srdn_nsw_set_import.png", 2};
inline constexpr ImportStorePicture StoreButtonPicture{":/img/srdn_nsw_set_store.png", 2};
inline constexpr ImportStorePicture ViewRadioPicture{":/img/srdn_nsw_2_s.png", 2};
inline constexpr ImportStorePicture FolderUpPicture{":/img/srdn_nsw_scr_up_2.png", 2};
inline constexpr ImportStorePicture FolderDownPicture{":/img/srdn_nsw_scr_dow_2.png", 2};
inline constexpr ImportStorePicture ScrollUpPicture{":/img/srdn_nsw_scr_up_1.png", 2};
inline constexpr ImportStorePicture ScrollDownPicture{":/img/srdn_nsw_scr_dow_1.png", 2};
inline constexpr ImportStorePicture HandleUpperPicture{":/img/srdn_skb_up.png"};
inline constexpr ImportStorePicture HandleLowerPicture{":/img/srdn_skb_dow.png"};
inline constexpr ImportStorePicture HandleCenterPicture{":/img/srdn_skb_mid.png"};
inline constexpr ImportStorePicture HandleGapPicture{":/img/srdn_skb_gap.png"};

IMPORT_STORE_ADDON_EXPORT QPixmap importStorePicture(const ImportStorePicture& picture);

IMPORT_STORE_ADDON_EXPORT Pictures_vst_kelta_keltb::PictureTable pictureRows();

} // namespace ImportStore_vst_kelta_keltb
