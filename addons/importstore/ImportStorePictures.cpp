#include "addons/importstore/ImportStorePictures.h"

#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace ImportStore_vst_kelta_keltb {

namespace {

using Pictures_vst_kelta_keltb::LabelStyle;
using Pictures_vst_kelta_keltb::PictureLabel;
using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

// The windows' panels, their titles in a band along the top beside the
// close box at (77, 28).
constexpr QRect WindowPanel{66, 22, 882, 578};

// The import window's view switches (the document by category or by bank)
// and its search field.
constexpr PictureLabel ImportLabels[] = {
    {LabelStyle::Title, WindowPanel, "Import"},
    {LabelStyle::Beside, {315, 77, 46, 13}, "Category"},
    {LabelStyle::Beside, {381, 77, 30, 13}, "Bank"},
    {LabelStyle::Beside, {79, 570, 38, 13}, "Search"},
};

constexpr PictureLabel StoreLabels[] = {
    {LabelStyle::Title, WindowPanel, "Store Voice"},
};

constexpr std::array rows{
    PictureRow{":/img/srdn_bak_import.png", {1014, 655}, 1, 1, K::Background, 0xff26262a, "", ImportLabels},
    PictureRow{":/img/srdn_bak_store.png", {1014, 655}, 1, 1, K::Background, 0xff26262a, "", StoreLabels},
    PictureRow{":/img/srdn_nsw_set_file.png", {41, 34}, 2, 1, K::Button, 0xffcc3333},
    PictureRow{":/img/srdn_nsw_set_import.png", {41, 34}, 2, 1, K::Button, 0xffcc3333},
};

} // namespace

QPixmap importStorePicture(const ImportStorePicture& picture)
{
    return Pictures_vst_kelta_keltb::picture(QString::fromLatin1(picture.path), rows);
}

Pictures_vst_kelta_keltb::PictureTable pictureRows()
{
    return rows;
}

} // namespace ImportStore_vst_kelta_keltb
