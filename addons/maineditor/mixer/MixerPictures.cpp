#include "addons/maineditor/mixer/MixerPictures.h"

#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace MainEditor_vst_kelta_keltb::MixerPictures {

namespace {

using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

// Backgrounds are dark, highlights a muted red, buttons and LEDs bright.
constexpr QRgb Part = 0xff262626;
constexpr QRgb Voice = 0xff1e2633;
constexpr QRgb Audio = 0xff26261e;
constexpr QRgb Highlight = 0xff5a2a2a;
constexpr QRgb SelectRed = 0xffa03030;
constexpr QRgb Plate = 0xff101010;

using Pictures_vst_kelta_keltb::joinLabels;
using Pictures_vst_kelta_keltb::LabelStyle;
using Pictures_vst_kelta_keltb::PictureLabel;
constexpr LabelStyle Column = LabelStyle::Column;

// The column headings: above the multi common row (its master EQ bands,
// effect types and master volume) and above the first strip (the words of
// the strips' parameters: part, solo, voice, EQ bands, insertion, sends,
// pan, volume, receive channel, output, arpeggio).
constexpr std::array<PictureLabel, 9> CommonLarge{{
    {Column, {70, 8, 27, 11}, "Low"},
    {Column, {96, 8, 27, 11}, "Lo-Mid"},
    {Column, {122, 8, 27, 11}, "Mid"},
    {Column, {148, 8, 27, 11}, "Hi-Mid"},
    {Column, {174, 8, 27, 11}, "High"},
    {Column, {200, 8, 124, 11}, "Chorus Type"},
    {Column, {324, 8, 124, 11}, "Reverb Type"},
    {Column, {451, 8, 152, 11}, "Master Effect"},
    {Column, {607, 8, 76, 11}, "Master Volume"},
}};
constexpr std::array<PictureLabel, 7> CommonMedium{{
    {Column, {70, 8, 27, 11}, "Low"},
    {Column, {96, 8, 27, 11}, "Lo-Mid"},
    {Column, {122, 8, 27, 11}, "Mid"},
    {Column, {148, 8, 27, 11}, "Hi-Mid"},
    {Column, {174, 8, 27, 11}, "High"},
    {Column, {200, 8, 124, 11}, "Chorus Type"},
    {Column, {324, 8, 124, 11}, "Reverb Type"},
}};
constexpr std::array<PictureLabel, 6> StripLarge{{
    {Column, {73, 56, 80, 11}, "Voice"},
    {Column, {337, 56, 27, 11}, "Low"},
    {Column, {363, 56, 27, 11}, "Mid"},
    {Column, {389, 56, 27, 11}, "High"},
    {Column, {464, 56, 26, 11}, "Cho"},
    {Column, {490, 56, 26, 11}, "Rev"},
}};
// The medium mixer shows the large one's columns up to its width.
constexpr std::array<PictureLabel, 5> StripMedium{{
    {Column, {73, 56, 80, 11}, "Voice"},
    {Column, {337, 56, 27, 11}, "Low"},
    {Column, {363, 56, 27, 11}, "Mid"},
    {Column, {389, 56, 27, 11}, "High"},
    {Column, {464, 56, 26, 11}, "Cho"},
}};
constexpr std::array<PictureLabel, 2> AudioMedium{{
    {Column, {425, 56, 32, 11}, "Insert"},
    {Column, {464, 56, 26, 11}, "Cho"},
}};
constexpr std::array<PictureLabel, 3> PartColumns{{
    {Column, {2, 56, 32, 11}, "Part"},
    {Column, {51, 56, 22, 11}, "Solo"},
    {Column, {425, 56, 32, 11}, "Insert"},
}};
constexpr std::array<PictureLabel, 5> VolumeLarge{{
    {Column, {521, 56, 27, 11}, "Pan"},
    {Column, {549, 56, 78, 11}, "Volume"},
    {Column, {633, 56, 54, 11}, "Rcv Ch"},
    {Column, {690, 56, 72, 11}, "Output"},
    {Column, {766, 56, 32, 11}, "Arp"},
}};
constexpr std::array<PictureLabel, 4> SmallStrip{{
    {Column, {73, 56, 95, 11}, "Voice"},
    {Column, {173, 56, 27, 11}, "Pan"},
    {Column, {203, 56, 76, 11}, "Volume"},
    {Column, {203, 8, 76, 11}, "Master Volume"},
}};
constexpr std::array<PictureLabel, 2> SmallPartColumns{{
    {Column, {2, 56, 32, 11}, "Part"},
    {Column, {51, 56, 22, 11}, "Solo"},
}};
constexpr std::array<PictureLabel, 4> AudioLarge{{
    {Column, {425, 56, 32, 11}, "Insert"},
    {Column, {464, 56, 26, 11}, "Cho"},
    {Column, {490, 56, 26, 11}, "Rev"},
    {Column, {521, 56, 27, 11}, "Pan"},
}};
constexpr std::array<PictureLabel, 1> AudioVolume{{
    {Column, {549, 56, 78, 11}, "Volume"},
}};

constexpr auto PartLarge = joinLabels(joinLabels(CommonLarge, StripLarge), joinLabels(PartColumns, VolumeLarge));
constexpr auto PartMedium = joinLabels(joinLabels(CommonMedium, StripMedium), PartColumns);
constexpr auto PartSmall = joinLabels(SmallStrip, SmallPartColumns);
constexpr auto SmallVoice = SmallStrip;
constexpr auto VoiceLarge = joinLabels(joinLabels(CommonLarge, StripLarge), VolumeLarge);
constexpr auto VoiceMedium = joinLabels(CommonMedium, StripMedium);
constexpr auto AudioInputLarge = joinLabels(CommonLarge, joinLabels(AudioLarge, AudioVolume));
constexpr auto AudioInputMedium = joinLabels(CommonMedium, AudioMedium);

constexpr std::array rows{
    PictureRow{":/img/mixer/srdn_bak_part_mix_op.png", {805, 522}, 1, 1, K::Background, Part, "", PartLarge},
    PictureRow{":/img/mixer/srdn_bak_part_mix_s.png", {290, 522}, 1, 1, K::Background, Part, "", PartSmall},
    PictureRow{":/img/mixer/srdn_bak_part_mix_l.png", {805, 522}, 1, 1, K::Background, Part, "", PartLarge},
    PictureRow{":/img/mixer/srdn_bak_part_mix_m.png", {493, 522}, 1, 1, K::Background, Part, "", PartMedium},
    PictureRow{":/img/mixer/srdn_bak_voi_mix_op.png", {805, 522}, 1, 1, K::Background, Voice, "", VoiceLarge},
    PictureRow{":/img/mixer/srdn_bak_voi_mix_s.png", {290, 522}, 1, 1, K::Background, Voice, "", SmallVoice},
    PictureRow{":/img/mixer/srdn_bak_voi_mix_l.png", {805, 522}, 1, 1, K::Background, Voice, "", VoiceLarge},
    PictureRow{":/img/mixer/srdn_bak_voi_mix_m.png", {493, 522}, 1, 1, K::Background, Voice, "", VoiceMedium},
    PictureRow{":/img/mixer/srdn_bak_adfenlink_mix_op.png", {805, 522}, 1, 1, K::Background, Audio, "", AudioInputLarge},
    PictureRow{":/img/mixer/srdn_bak_adfenlink_mix_s.png", {290, 522}, 1, 1, K::Background, Audio, "", PartSmall},
    PictureRow{":/img/mixer/srdn_bak_adfenlink_mix_l.png", {805, 522}, 1, 1, K::Background, Audio, "", AudioInputLarge},
    PictureRow{":/img/mixer/srdn_bak_adfenlink_mix_m.png", {493, 522}, 1, 1, K::Background, Audio, "", AudioInputMedium},
    PictureRow{":/img/mixer/srdn_bak_voi_adfenlink_mix_op.png", {805, 522}, 1, 1, K::Background, Voice, "", VoiceLarge},
    PictureRow{":/img/mixer/srdn_bak_voi_adfenlink_mix_s.png", {290, 522}, 1, 1, K::Background, Voice, "", SmallVoice},
    PictureRow{":/img/mixer/srdn_bak_voi_adfenlink_mix_l.png", {805, 522}, 1, 1, K::Background, Voice, "", VoiceLarge},
    PictureRow{":/img/mixer/srdn_bak_voi_adfenlink_mix_m.png", {493, 522}, 1, 1, K::Background, Voice, "", VoiceMedium},
    PictureRow{":/img/mixer/srdn_bar_mul_on_op.png", {801, 27}, 1, 1, K::Highlight, Highlight},
    PictureRow{":/img/mixer/srdn_bar_mul_on_s.png", {286, 27}, 1, 1, K::Highlight, Highlight},
    PictureRow{":/img/mixer/srdn_bar_mul_on_l.png", {801, 27}, 1, 1, K::Highlight, Highlight},
    PictureRow{":/img/mixer/srdn_bar_mul_on_m.png", {489, 27}, 1, 1, K::Highlight, Highlight},
    PictureRow{":/img/mixer/srdn_bar_par_on_op.png", {801, 27}, 1, 1, K::Highlight, Highlight},
    PictureRow{":/img/mixer/srdn_bar_par_on_s.png", {286, 27}, 1, 1, K::Highlight, Highlight},
    PictureRow{":/img/mixer/srdn_bar_par_on_l.png", {801, 27}, 1, 1, K::Highlight, Highlight},
    PictureRow{":/img/mixer/srdn_bar_par_on_m.png", {489, 27}, 1, 1, K::Highlight, Highlight},
    PictureRow{":/img/mixer/srdn_bar_voi_par_on_op.png", {801, 27}, 1, 1, K::Highlight, 0xff2a3a5a},
    PictureRow{":/img/mixer/srdn_bar_voi_par_on_s.png", {286, 27}, 1, 1, K::Highlight, 0xff2a3a5a},
    PictureRow{":/img/mixer/srdn_bar_voi_par_on_l.png", {801, 27}, 1, 1, K::Highlight, 0xff2a3a5a},
    PictureRow{":/img/mixer/srdn_bar_voi_par_on_m.png", {489, 27}, 1, 1, K::Highlight, 0xff2a3a5a},
    PictureRow{":/img/mixer/srdn_bar_adfenlink_on_op.png", {801, 27}, 1, 1, K::Highlight, 0xff4a4a2a},
    PictureRow{":/img/mixer/srdn_bar_adfenlink_on_s.png", {286, 27}, 1, 1, K::Highlight, 0xff4a4a2a},
    PictureRow{":/img/mixer/srdn_bar_adfenlink_on_l.png", {801, 27}, 1, 1, K::Highlight, 0xff4a4a2a},
    PictureRow{":/img/mixer/srdn_bar_adfenlink_on_m.png", {489, 27}, 1, 1, K::Highlight, 0xff4a4a2a},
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

} // namespace MainEditor_vst_kelta_keltb::MixerPictures
