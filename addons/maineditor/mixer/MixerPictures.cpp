/*
 * Builds, at compile time, the table of rows from which the mixers' pictures are drawn. Heading
 * labels are joined from small shared groups into one list per mixer and width, two helpers turn
 * four paths and a colour into four rows, and the controls add one row each. It all ends in a
 * single constant table: picture hands it to the picture maker together with a path, and
 * pictureRows gives it out as it is. The paths are the keys by which callers ask, so a path
 * changed here must change at its users too.
 */
#include "addons/maineditor/mixer/MixerPictures.h"

#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace MainEditor_vst_kelta_keltb::MixerPictures {

namespace {

using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

// Backgrounds are dark, highlights a muted red, buttons and LEDs bright.
// A selected row's bar is dark enough that the red values and white names
// on it stand 4.5:1 or more, as on an unselected row.
constexpr QRgb Part = PartGround;
constexpr QRgb Voice = VoiceGround;
constexpr QRgb Audio = AudioGround;
// Shared by the bars of the common row and of the part strips, so both selections look alike in
// the part mixer.
constexpr QRgb Highlight = 0xff3c1a1a;
constexpr QRgb VoiceHighlight = 0xff1a2438;
constexpr QRgb AudioHighlight = 0xff262616;
constexpr QRgb SelectRed = 0xffa03030;
constexpr QRgb Plate = 0xff101010;

using Pictures_vst_kelta_keltb::joined;
using Pictures_vst_kelta_keltb::PictureLabel;
constexpr auto Column = Pictures_vst_kelta_keltb::LabelStyle::Column;

// The column headings: above the multi common row (its master EQ bands,
// effect types and master volume) and above the first strip (the words of
// the strips' parameters: part, solo, voice, EQ bands, insertion, sends,
// pan, volume, receive channel, output, arpeggio). Each mixer shows those
// of its own width.
constexpr PictureLabel Insert{Column, {425, 56, 32, 11}, "Insert"};
constexpr PictureLabel Chorus{Column, {464, 56, 26, 11}, "Cho"};
// Runs from x 490 to 516, past the medium width of 493, so it may only go into the large lists;
// Chorus before it ends at 490 and still fits.
constexpr PictureLabel Reverb{Column, {490, 56, 26, 11}, "Rev"};
constexpr PictureLabel Pan{Column, {521, 56, 27, 11}, "Pan"};
constexpr PictureLabel Volume{Column, {549, 56, 78, 11}, "Volume"};

// A y of 8 puts a heading above the common row, a y of 56 above the first strip. The last of these
// ends at 324 + 124 = 448, inside the medium width.
constexpr std::array<PictureLabel, 7> CommonMedium{{
    {Column, {70, 8, 27, 11}, "Low"},
    {Column, {96, 8, 27, 11}, "Lo-Mid"},
    {Column, {122, 8, 27, 11}, "Mid"},
    {Column, {148, 8, 27, 11}, "Hi-Mid"},
    {Column, {174, 8, 27, 11}, "High"},
    {Column, {200, 8, 124, 11}, "Chorus Type"},
    {Column, {324, 8, 124, 11}, "Reverb Type"},
}};
// The two added headings reach to 603 and 683, so they need the large picture.
constexpr auto CommonLarge = joined(CommonMedium, std::array<PictureLabel, 2>{{
                                                      {Column, {451, 8, 152, 11}, "Master Effect"},
                                                      {Column, {607, 8, 76, 11}, "Master Volume"},
                                                  }});
constexpr std::array<PictureLabel, 5> StripMedium{{
    {Column, {73, 56, 80, 11}, "Voice"},
    {Column, {337, 56, 27, 11}, "Low"},
    {Column, {363, 56, 27, 11}, "Mid"},
    {Column, {389, 56, 27, 11}, "High"},
    Chorus,
}};
constexpr auto StripLarge = joined(StripMedium, std::array{Reverb});
constexpr std::array<PictureLabel, 2> SmallPartColumns{{
    {Column, {2, 56, 32, 11}, "Part"},
    {Column, {51, 56, 22, 11}, "Solo"},
}};
// The insertion heading travels with the part columns and not with StripMedium: the voice mixer
// uses the strip headings too, but shows no part, solo or insertion heading.
constexpr auto PartColumns = joined(SmallPartColumns, std::array{Insert});
constexpr std::array<PictureLabel, 5> VolumeLarge{{
    Pan,
    Volume,
    {Column, {633, 56, 54, 11}, "Rcv Ch"},
    {Column, {690, 56, 72, 11}, "Output"},
    {Column, {766, 56, 32, 11}, "Arp"},
}};
// The small cut has its own positions: its voice heading is 95 wide instead of 80, and pan and
// volume move left to end at 279, within the 290 of the picture. The master volume shares the
// volume column's x and differs only in y.
constexpr std::array<PictureLabel, 4> SmallStrip{{
    {Column, {73, 56, 95, 11}, "Voice"},
    {Column, {173, 56, 27, 11}, "Pan"},
    {Column, {203, 56, 76, 11}, "Volume"},
    {Column, {203, 8, 76, 11}, "Master Volume"},
}};
constexpr std::array AudioMedium{Insert, Chorus};

// The way to the audio-input mixer: the strip under the parts is its button.
constexpr std::array AudioInputWay{PictureLabel{Column, {150, 509, 120, 11}, "Audio Input"}};
// The way back from the audio-input mixer to the parts: the strip's left end.
constexpr std::array PartWay{PictureLabel{Column, {10, 509, 127, 11}, "Part"}};

// One list per mixer and width follows. The large part mixer, for example, gets 9 common, 6 strip,
// 3 part, 5 volume and 1 way heading, 24 in all; the medium one gets 7 + 5 + 3 + 1 = 16.
constexpr auto PartLarge = joined(CommonLarge, StripLarge, PartColumns, VolumeLarge, AudioInputWay);
constexpr auto PartMedium = joined(CommonMedium, StripMedium, PartColumns, AudioInputWay);
// Kept without a way heading because two mixers build on it: the part mixer adds the way to the
// audio inputs, the audio-input mixer the way back to the parts.
constexpr auto PartSmall = joined(SmallStrip, SmallPartColumns);
constexpr auto PartSmallWithWay = joined(PartSmall, AudioInputWay);
constexpr auto SmallVoice = SmallStrip;
constexpr auto VoiceLarge = joined(CommonLarge, StripLarge, VolumeLarge);
constexpr auto VoiceMedium = joined(CommonMedium, StripMedium);
// The audio-input lists take the common headings but leave out the voice and EQ band headings of
// the strips, so they can't be built from StripLarge or StripMedium.
constexpr auto AudioInputLarge = joined(CommonLarge, AudioMedium, std::array{Reverb, Pan, Volume}, PartWay);
constexpr auto AudioInputMedium = joined(CommonMedium, AudioMedium, PartWay);
constexpr auto AudioInputSmall = joined(PartSmall, PartWay);
constexpr auto VoiceAudioInputLarge = joined(VoiceLarge, PartWay);
constexpr auto VoiceAudioInputMedium = joined(VoiceMedium, PartWay);
constexpr auto VoiceAudioInputSmall = joined(SmallVoice, PartWay);

// Each mixer picture comes in four cuts: the large one twice (as opened
// and at its large size), the small and the medium one.
struct Cuts {
    // The brace lists below fill these by position, and all four are plain strings: two paths in
    // the wrong order still compile, but give a picture of the wrong width under each name.
    const char* opened;
    const char* small;
    const char* large;
    const char* medium;
};
// The headings' rectangles above are laid out for these widths. A heading whose x plus width goes
// beyond its cut's value here would run out of the picture.
constexpr int LargeWidth = 805;
constexpr int SmallWidth = 290;
constexpr int MediumWidth = 493;

// The three list lengths are template parameters because each width has its own number of
// headings, 24, 7 and 16 for the part mixer. Mind the order: the lists come as large, small,
// medium, while the paths come as opened, small, large, medium.
template <std::size_t L, std::size_t S, std::size_t M>
constexpr std::array<PictureRow, 4> backgrounds(const Cuts& cuts, QRgb colour, const std::array<PictureLabel, L>& large,
                                                const std::array<PictureLabel, S>& small,
                                                const std::array<PictureLabel, M>& medium)
{
    // The opened and the large row get the same size, colour and headings and differ only in their
    // path, so the two can't drift apart.
    return {{
        {cuts.opened, {LargeWidth, 522}, 1, 1, K::Background, colour, "", large},
        {cuts.small, {SmallWidth, 522}, 1, 1, K::Background, colour, "", small},
        {cuts.large, {LargeWidth, 522}, 1, 1, K::Background, colour, "", large},
        {cuts.medium, {MediumWidth, 522}, 1, 1, K::Background, colour, "", medium},
    }};
}

// A selection bar runs across its mixer but for two pixels at each side.
constexpr std::array<PictureRow, 4> bars(const Cuts& cuts, QRgb colour)
{
    // Four pixels less than the background makes bars of 801, 286 and 489 pixels. A change of a
    // width constant therefore carries over to background and bar together.
    return {{
        {cuts.opened, {LargeWidth - 4, 27}, 1, 1, K::Highlight, colour},
        {cuts.small, {SmallWidth - 4, 27}, 1, 1, K::Highlight, colour},
        {cuts.large, {LargeWidth - 4, 27}, 1, 1, K::Highlight, colour},
        {cuts.medium, {MediumWidth - 4, 27}, 1, 1, K::Highlight, colour},
    }};
}

// The four groups are the part mixer, the voice mixer, the audio-input mixer and the audio-input
// view of the voice mixer. The last keeps the voice ground and the voice headings and gains only
// the way back to the parts.
constexpr auto Backgrounds =
    joined(backgrounds({":/img/mixer/srdn_bak_part_mix_op.png", ":/img/mixer/srdn_bak_part_mix_s.png",
                        ":/img/mixer/srdn_bak_part_mix_l.png", ":/img/mixer/srdn_bak_part_mix_m.png"},
                       Part, PartLarge, PartSmallWithWay, PartMedium),
           backgrounds({":/img/mixer/srdn_bak_voi_mix_op.png", ":/img/mixer/srdn_bak_voi_mix_s.png",
                        ":/img/mixer/srdn_bak_voi_mix_l.png", ":/img/mixer/srdn_bak_voi_mix_m.png"},
                       Voice, VoiceLarge, SmallVoice, VoiceMedium),
           backgrounds({":/img/mixer/srdn_bak_adfenlink_mix_op.png", ":/img/mixer/srdn_bak_adfenlink_mix_s.png",
                        ":/img/mixer/srdn_bak_adfenlink_mix_l.png", ":/img/mixer/srdn_bak_adfenlink_mix_m.png"},
                       Audio, AudioInputLarge, AudioInputSmall, AudioInputMedium),
           backgrounds({":/img/mixer/srdn_bak_voi_adfenlink_mix_op.png", ":/img/mixer/srdn_bak_voi_adfenlink_mix_s.png",
                        ":/img/mixer/srdn_bak_voi_adfenlink_mix_l.png", ":/img/mixer/srdn_bak_voi_adfenlink_mix_m.png"},
                       Voice, VoiceAudioInputLarge, VoiceAudioInputSmall, VoiceAudioInputMedium));

constexpr auto Bars = joined(bars({":/img/mixer/srdn_bar_mul_on_op.png", ":/img/mixer/srdn_bar_mul_on_s.png",
                                   ":/img/mixer/srdn_bar_mul_on_l.png", ":/img/mixer/srdn_bar_mul_on_m.png"},
                                  Highlight),
                             bars({":/img/mixer/srdn_bar_par_on_op.png", ":/img/mixer/srdn_bar_par_on_s.png",
                                   ":/img/mixer/srdn_bar_par_on_l.png", ":/img/mixer/srdn_bar_par_on_m.png"},
                                  Highlight),
                             bars({":/img/mixer/srdn_bar_voi_par_on_op.png", ":/img/mixer/srdn_bar_voi_par_on_s.png",
                                   ":/img/mixer/srdn_bar_voi_par_on_l.png", ":/img/mixer/srdn_bar_voi_par_on_m.png"},
                                  VoiceHighlight),
                             bars({":/img/mixer/srdn_bar_adfenlink_on_op.png", ":/img/mixer/srdn_bar_adfenlink_on_s.png",
                                   ":/img/mixer/srdn_bar_adfenlink_on_l.png", ":/img/mixer/srdn_bar_adfenlink_on_m.png"},
                                  AudioHighlight));

// The size is written by hand: one row too many fails to compile, but one too few can leave an
// empty row at the end unnoticed, so change the number along with the rows.
constexpr std::array<PictureRow, 10> Controls{{
    PictureRow{":/img/mixer/srdn_bak_voicename_s.png", {95, 11}, 1, 1, K::Plate, Plate},
    PictureRow{":/img/mixer/srdn_bak_voicename_l.png", {260, 11}, 1, 1, K::Plate, Plate},
    // The part select button: the strip writes the part's number on it.
    PictureRow{":/img/mixer/srdn_nsw_mixr_select_s.png", {26, 40}, 2, 1, K::Button, SelectRed, ""},
    PictureRow{":/img/mixer/srdn_nsw_mixr_select_l.png", {48, 40}, 2, 1, K::Button, SelectRed, ""},
    PictureRow{":/img/mixer/srdn_nsw_solo.png", {15, 30}, 2, 1, K::Button, 0xffc89020, "S"},
    PictureRow{":/img/mixer/srdn_nsw_mute.png", {15, 30}, 2, 1, K::Button, 0xff3070c0, "M"},
    PictureRow{":/img/mixer/srdn_nsw_mute_all.png", {13, 26}, 2, 1, K::Button, 0xff3070c0, "M"},
    PictureRow{":/img/mixer/srdn_led_editflag_f_s.png", {3, 3}, 1, 1, K::Led, 0xffff3333},
    PictureRow{":/img/mixer/srdn_led_editflag_v_s.png", {3, 3}, 1, 1, K::Led, 0xff33ff66},
    PictureRow{":/img/mixer/srdn_led_midi.png", {5, 5}, 1, 1, K::Led, 0xff33ccff},
}};

// Holds 16 backgrounds, 16 bars and 10 controls. It has static storage, so whatever refers to its
// rows stays valid as long as the program runs.
constexpr auto rows = joined(Backgrounds, Bars, Controls);

} // namespace

QPixmap picture(const QString& path)
{
    return Pictures_vst_kelta_keltb::picture(path, rows);
}

Pictures_vst_kelta_keltb::PictureTable pictureRows()
{
    return rows;
}

} // namespace MainEditor_vst_kelta_keltb::MixerPictures
