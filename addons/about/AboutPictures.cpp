#include "addons/about/AboutPictures.h"

#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace About_vst_kelta_keltb {

namespace {

using Pictures_vst_kelta_keltb::LabelStyle;
using Pictures_vst_kelta_keltb::PictureLabel;
using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

// The editor's name as the box's version line gives it.
constexpr const char* EditorNameWords = "KELTA/KELTB Editor";

// The box's panel, its title beside the close box at (77, 60).
constexpr PictureLabel AboutLabels[] = {
    {LabelStyle::Title, {66, 54, 882, 546}, "About"},
};

constexpr std::array rows{
    PictureRow{":/img/srdn_bak_about.png", {1014, 655}, 1, 1, K::About, 0xff202024, EditorNameWords, AboutLabels},
    PictureRow{":/img/srdn_vst_standalone_bak_about.png", {1014, 655}, 1, 1, K::About, 0xff1c2230, EditorNameWords,
               AboutLabels},
};

} // namespace

QPixmap aboutPicture(const AboutPicture& picture)
{
    return Pictures_vst_kelta_keltb::picture(QString::fromLatin1(picture.path), rows);
}

Pictures_vst_kelta_keltb::PictureTable pictureRows()
{
    return rows;
}

} // namespace About_vst_kelta_keltb
