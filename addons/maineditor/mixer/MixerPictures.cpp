#include "addons/maineditor/mixer/MixerPictures.h"

#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace MainEditor_vst_kelta_keltb::MixerPictures {

namespace {

using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

// Backgrounds are dark, highlights a muted red, buttons and LEDs bright.
constexpr QRgb Background = 0xff262626;
constexpr QRgb VoiceBackground = 0xff1e2633;
constexpr QRgb AudioBackground = 0xff26261e;
constexpr QRgb Highlight = 0xff5a2a2a;
constexpr QRgb SelectRed = 0xffa03030;
constexpr QRgb Plate = 0xff101010;

constexpr std::array rows{
    PictureRow{":/img/mixer/srdn_bak_part_mix_op.png", {805, 522}, 1, 1, K::Background, Background},
    PictureRow{":/img/mixer/srdn_bak_part_mix_s.png", {290, 522}, 1, 1, K::Background, Background},
    PictureRow{":/img/mixer/srdn_bak_part_mix_l.png", {805, 522}, 1, 1, K::Background, Background},
    PictureRow{":/img/mixer/srdn_bak_part_mix_m.png", {493, 522}, 1, 1, K::Background, Background},
    PictureRow{":/img/mixer/srdn_bak_voi_mix_op.png", {805, 522}, 1, 1, K::Background, VoiceBackground},
    PictureRow{":/img/mixer/srdn_bak_voi_mix_s.png", {290, 522}, 1, 1, K::Background, VoiceBackground},
    PictureRow{":/img/mixer/srdn_bak_voi_mix_l.png", {805, 522}, 1, 1, K::Background, VoiceBackground},
    PictureRow{":/img/mixer/srdn_bak_voi_mix_m.png", {493, 522}, 1, 1, K::Background, VoiceBackground},
    PictureRow{":/img/mixer/srdn_bak_adfenlink_mix_op.png", {805, 522}, 1, 1, K::Background, AudioBackground},
    PictureRow{":/img/mixer/srdn_bak_adfenlink_mix_s.png", {290, 522}, 1, 1, K::Background, AudioBackground},
    PictureRow{":/img/mixer/srdn_bak_adfenlink_mix_l.png", {805, 522}, 1, 1, K::Background, AudioBackground},
    PictureRow{":/img/mixer/srdn_bak_adfenlink_mix_m.png", {493, 522}, 1, 1, K::Background, AudioBackground},
    PictureRow{
        ":/img/mixer/srdn_bak_voi_adfenlink_mix_op.png", {805, 522}, 1, 1, K::Background, VoiceBackground},
    PictureRow{
        ":/img/mixer/srdn_bak_voi_adfenlink_mix_s.png", {290, 522}, 1, 1, K::Background, VoiceBackground},
    PictureRow{
        ":/img/mixer/srdn_bak_voi_adfenlink_mix_l.png", {805, 522}, 1, 1, K::Background, VoiceBackground},
    PictureRow{
        ":/img/mixer/srdn_bak_voi_adfenlink_mix_m.png", {493, 522}, 1, 1, K::Background, VoiceBackground},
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
