/*
 * Describes the pictures of the oscillator-and-pitch and filter pages as rows of one constant
 * table and answers a path from it. A row gives path, size in pixels, frame count, kind and
 * colour, and where needed the words of its frames or the captions drawn on it. picture looks in
 * this table first and hands a path without a row on to the shared page pictures, so callers need
 * not know which table holds a picture. pictureRows gives out the same table, from which the tests
 * read the captions and their places.
 */
#include "addons/maineditor/element/pitchfilter/PitchFilterPictures.h"

#include "addons/maineditor/partcommon/PagePictures.h"
#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace PitchFilter_vst_kelta_keltb::PitchFilterPictures {

namespace {

using Pictures_vst_kelta_keltb::LabelStyle;
using Pictures_vst_kelta_keltb::PictureLabel;
using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

// Colours are written as alpha, red, green, blue; the leading ff makes them opaque. The normal one
// is a neutral grey, the drum one leans to red and the filter one to blue.
constexpr QRgb NormalBackground = 0xff262626;
constexpr QRgb DrumBackground = 0xff2a2620;
constexpr QRgb FilterBackground = 0xff24262a;

// The key-on delay's note values, one a frame: the tempo note names of the
// parameter's values 5 to 21.
constexpr const char* TempoNotes =
    "16th|8th/3|16th.|8th|4th/3|8th.|4th|2nd/3|4th.|2nd|whole/3|2nd.|4th x 4|4th x 5|"
    "4th x 6|4th x 7|4th x 8";

// The labels of srdn_bak_pitch_osc.png
constexpr PictureLabel BakPitchOscLabels[] = {
    {LabelStyle::Caption, {369, 29, 63, 10}, "Tessel Control"},
    {LabelStyle::Caption, {416, 58, 97, 10}, "Element Group Number"},
    {LabelStyle::Caption, {4, 60, 55, 10}, "Key On Delay"},
    {LabelStyle::Caption, {78, 70, 51, 10}, "Tempo Sync"},
    {LabelStyle::Caption, {83, 109, 115, 10}, "Velocity Limit"},
    {LabelStyle::Caption, {207, 109, 115, 10}, "Note Limit"},
    {LabelStyle::Caption, {2, 155, 85, 10}, "Velocity Cross Fade"},
    {LabelStyle::Caption, {353, 176, 131, 10}, "Pitch Key Follow Center Key"},
    {LabelStyle::Caption, {5, 179, 53, 10}, "Coarse Tune"},
    {LabelStyle::Caption, {72, 179, 42, 10}, "Fine Tune"},
    {LabelStyle::Caption, {140, 179, 107, 10}, "Pitch Velocity Sensitivity"},
    {LabelStyle::Caption, {163, 222, 108, 10}, "Pitch Fine Scaling Sensitivity"},
    {LabelStyle::Caption, {264, 179, 85, 10}, "Random Pitch Depth"},
    {LabelStyle::Caption, {362, 245, 113, 10}, "PEG Time Key Flw Sens"},
    {LabelStyle::Caption, {353, 354, 131, 10}, "PEG Time Key Flw Center Key"},
    {LabelStyle::Caption, {2, 357, 61, 10}, "PEG Hold Time"},
    {LabelStyle::Caption, {78, 357, 73, 10}, "PEG Attack Time"},
    {LabelStyle::Caption, {119, 400, 73, 10}, "PEG Decay1 Time"},
    {LabelStyle::Caption, {181, 357, 73, 10}, "PEG Decay2 Time"},
    {LabelStyle::Caption, {264, 357, 75, 10}, "PEG Release Time"},
    {LabelStyle::Caption, {2, 424, 63, 10}, "PEG Hold Level"},
    {LabelStyle::Caption, {78, 424, 75, 10}, "PEG Attack Level"},
    {LabelStyle::Caption, {118, 467, 75, 10}, "PEG Decay1 Level"},
    {LabelStyle::Caption, {180, 424, 75, 10}, "PEG Decay2 Level"},
    {LabelStyle::Caption, {264, 424, 77, 10}, "PEG Release Level"},
    {LabelStyle::Caption, {6, 476, 109, 10}, "PEG Time Velocity Sensitivity"},
    {LabelStyle::Caption, {223, 476, 46, 10}, "PEG Depth"},
    {LabelStyle::Caption, {293, 476, 81, 10}, "PEG Level Vel Sens"},
    {LabelStyle::Caption, {317, 519, 107, 10}, "PEG Level Sens Vel Curve"},
    {LabelStyle::Caption, {100, 512, 102, 10}, "PEG Time Velocity Segment"},
};

// The labels of srdn_bak_filter.png
constexpr PictureLabel BakFilterLabels[] = {
    {LabelStyle::Caption, {412, 138, 101, 10}, "Filter Cutoff Key Flw Sens"},
    {LabelStyle::Caption, {424, 180, 89, 10}, "HPF Cutoff Key Flw Sens"},
    {LabelStyle::Caption, {13, 118, 94, 9}, "Filter Type"},
    {LabelStyle::Caption, {256, 144, 46, 10}, "Filter Gain"},
    {LabelStyle::Caption, {13, 222, 95, 10}, "Filter Cutoff Vel Sens"},
    {LabelStyle::Caption, {170, 222, 86, 10}, "Filter Reso Vel Sens"},
    {LabelStyle::Caption, {328, 180, 90, 10}, "HPF Cutoff Frequency"},
    {LabelStyle::Caption, {362, 245, 113, 10}, "FEG Time Key Flw Sens"},
    {LabelStyle::Caption, {353, 354, 131, 10}, "FEG Time Key Flw Center Key"},
    {LabelStyle::Caption, {2, 357, 61, 10}, "FEG Hold Time"},
    {LabelStyle::Caption, {78, 357, 73, 10}, "FEG Attack Time"},
    {LabelStyle::Caption, {119, 400, 73, 10}, "FEG Decay1 Time"},
    {LabelStyle::Caption, {181, 357, 73, 10}, "FEG Decay2 Time"},
    {LabelStyle::Caption, {264, 357, 75, 10}, "FEG Release Time"},
    {LabelStyle::Caption, {2, 424, 63, 10}, "FEG Hold Level"},
    {LabelStyle::Caption, {78, 424, 75, 10}, "FEG Attack Level"},
    {LabelStyle::Caption, {118, 467, 75, 10}, "FEG Decay1 Level"},
    {LabelStyle::Caption, {180, 424, 75, 10}, "FEG Decay2 Level"},
    {LabelStyle::Caption, {264, 424, 77, 10}, "FEG Release Level"},
    {LabelStyle::Caption, {6, 476, 109, 10}, "FEG Time Velocity Sensitivity"},
    {LabelStyle::Caption, {223, 476, 46, 10}, "FEG Depth"},
    {LabelStyle::Caption, {293, 476, 81, 10}, "FEG Level Vel Sens"},
    {LabelStyle::Caption, {317, 519, 106, 10}, "FEG Level Velocity Curve"},
    {LabelStyle::Caption, {100, 512, 102, 10}, "FEG Time Velocity Segment"},
};

// Fields are given by position, so the two captioned backgrounds need an empty words text before
// their labels, while the drum background has neither. Label places count in pixels of the 515 x
// 540 picture; the lowest ends at 519 + 10 = 529, inside it. The tempo strip stacks 17 frames of
// 527 / 17 = 31 pixels height, one for each of the 17 names between the bars. A name added to or
// taken from TempoNotes therefore needs a new frame count and a new height as well.
constexpr std::array rows{
    PictureRow{":/img/editor/srdn_bak_pitch_osc.png", {515, 540}, 1, 1, K::Background, NormalBackground, "", BakPitchOscLabels},
    PictureRow{":/img/editor/srdn_bak_pitch_osc_drum.png", {515, 540}, 1, 1, K::Background, DrumBackground},
    PictureRow{":/img/editor/srdn_bak_filter.png", {515, 540}, 1, 1, K::Background, FilterBackground, "", BakFilterLabels},
    PictureRow{":/img/editor/srdn_bak_wave_select.png", {343, 11}, 1, 1, K::Highlight, 0xff7a3030},
    PictureRow{":/img/editor/srdn_txt_tempo_osc.png", {59, 527}, 17, 1, K::Words, 0xffff6666, TempoNotes},
};

} // namespace

// A path with a row here is drawn from that row even if the shared pictures know it too. The
// cursor pictures of the envelope graphs, such as srdn_cur_l_r.png, have no row here and take the
// shared way.
QPixmap picture(const QString& path)
{
    if (Pictures_vst_kelta_keltb::findRow(path, rows) == nullptr)
        return PartCommon_vst_kelta_keltb::PagePictures::picture(path);
    // Reached only when findRow has found a row for path in this same table.
    return Pictures_vst_kelta_keltb::picture(path, rows);
}

// The table and the label arrays its rows refer to are constants of this namespace, so what is
// returned may be kept for the whole run.
Pictures_vst_kelta_keltb::PictureTable pictureRows()
{
    return rows;
}

} // namespace PitchFilter_vst_kelta_keltb::PitchFilterPictures
