#include "addons/maineditor/element/pitchfilter/PitchFilterPictures.h"

#include "addons/maineditor/partcommon/PagePictures.h"
#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace PitchFilter_vst_kelta_keltb::PitchFilterPictures {

namespace {

using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

constexpr QRgb NormalBackground = 0xff262626;
constexpr QRgb DrumBackground = 0xff2a2620;
constexpr QRgb FilterBackground = 0xff24262a;

// The key-on delay's note values, one a frame: the tempo note names of the
// parameter's values 5 to 21.
constexpr const char* TempoNotes =
    "16th|8th/3|16th.|8th|4th/3|8th.|4th|2nd/3|4th.|2nd|whole/3|2nd.|4th x 4|4th x 5|"
    "4th x 6|4th x 7|4th x 8";

constexpr std::array rows{
    PictureRow{":/img/editor/srdn_bak_pitch_osc.png", {515, 540}, 1, 1, K::Background, NormalBackground},
    PictureRow{":/img/editor/srdn_bak_pitch_osc_drum.png", {515, 540}, 1, 1, K::Background, DrumBackground},
    PictureRow{":/img/editor/srdn_bak_filter.png", {515, 540}, 1, 1, K::Background, FilterBackground},
    PictureRow{":/img/editor/srdn_bak_wave_select.png", {343, 11}, 1, 1, K::Highlight, 0xff7a3030},
    PictureRow{":/img/editor/srdn_txt_tempo_osc.png", {59, 527}, 17, 1, K::Words, 0xffff6666, TempoNotes},
};

} // namespace

QPixmap picture(const QString& path)
{
    if (Pictures_vst_kelta_keltb::findRow(path, rows) == nullptr)
        return PartCommon_vst_kelta_keltb::PagePictures::picture(path);
    return Pictures_vst_kelta_keltb::picture(path, rows);
}

Pictures_vst_kelta_keltb::PictureTable pictureRows()
{
    return rows;
}

} // namespace PitchFilter_vst_kelta_keltb::PitchFilterPictures
