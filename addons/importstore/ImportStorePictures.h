#pragma once

// The pictures of the import and store windows by their resource names
// (":/img/<name>"). No pictures are shipped: a missing one is made at run
// time as a placeholder of the picture's size, one band per sub-image
// (lighter for later ones); a large one (a window background) is labelled
// with its name in its bottom right corner, clear of the widgets.

#include "import_store_addon_export.h"

#include <QPixmap>
#include <QSize>

namespace ImportStore_vst_kelta_keltb {

struct ImportStorePicture {
    const char* name;
    QSize size;
    // Sub-images one above the other (film strips): 1 for a plain picture.
    int subImages = 1;
};

inline constexpr ImportStorePicture ImportBackgroundPicture{"srdn_bak_import.png", {1014, 655}};
inline constexpr ImportStorePicture StoreBackgroundPicture{"srdn_bak_store.png", {1014, 655}};
inline constexpr ImportStorePicture EnterPicture{"srdn_bak_enter.png", {45, 21}};
inline constexpr ImportStorePicture ClosePicture{"srdn_nsw_close.png", {21, 42}, 2};
inline constexpr ImportStorePicture FileButtonPicture{"srdn_nsw_set_file.png", {41, 34}, 2};
inline constexpr ImportStorePicture ImportButtonPicture{"srdn_nsw_set_import.png", {41, 34}, 2};
inline constexpr ImportStorePicture StoreButtonPicture{"srdn_nsw_set_store.png", {41, 34}, 2};
inline constexpr ImportStorePicture ViewRadioPicture{"srdn_nsw_2_s.png", {57, 30}, 2};
inline constexpr ImportStorePicture FolderUpPicture{"srdn_nsw_scr_up_2.png", {13, 24}, 2};
inline constexpr ImportStorePicture FolderDownPicture{"srdn_nsw_scr_dow_2.png", {13, 24}, 2};
inline constexpr ImportStorePicture ScrollUpPicture{"srdn_nsw_scr_up_1.png", {13, 24}, 2};
inline constexpr ImportStorePicture ScrollDownPicture{"srdn_nsw_scr_dow_1.png", {13, 24}, 2};
inline constexpr ImportStorePicture HandleUpperPicture{"srdn_skb_up.png", {13, 4}};
inline constexpr ImportStorePicture HandleLowerPicture{"srdn_skb_dow.png", {13, 4}};
inline constexpr ImportStorePicture HandleCenterPicture{"srdn_skb_mid.png", {13, 8}};
inline constexpr ImportStorePicture HandleGapPicture{"srdn_skb_gap.png", {13, 1}};

IMPORT_STORE_ADDON_EXPORT QPixmap importStorePicture(const ImportStorePicture& picture);

} // namespace ImportStore_vst_kelta_keltb
