#include "addons/maineditor/mixer/MixerPictures.h"

#include "addons/maineditor/looks/StandInPictures.h"

#include <array>

namespace MainEditor_vst_kelta_keltb::MixerPictures {

namespace {

using Looks_vst_kelta_keltb::StandInPicture;

// Backgrounds are dark, highlights a muted red, buttons and LEDs bright.
constexpr QRgb Background = 0xff262626;
constexpr QRgb VoiceBackground = 0xff1e2633;
constexpr QRgb AudioBackground = 0xff26261e;
constexpr QRgb Highlight = 0xff5a2a2a;
constexpr QRgb Control = 0xff707070;
constexpr QRgb Led = 0xffff3333;
constexpr QRgb PopupList = 0xff3a3a3a;

constexpr std::array pictureRows{
    StandInPicture{":/img/mixer/srdn_bak_part_mix_op.png", {805, 522}, 1, 1, Background},
    StandInPicture{":/img/mixer/srdn_bak_part_mix_s.png", {290, 522}, 1, 1, Background},
    StandInPicture{":/img/mixer/srdn_bak_part_mix_l.png", {805, 522}, 1, 1, Background},
    StandInPicture{":/img/mixer/srdn_bak_part_mix_m.png", {493, 522}, 1, 1, Background},
    StandInPicture{":/img/mixer/srdn_bak_voi_mix_op.png", {805, 522}, 1, 1, VoiceBackground},
    StandInPicture{":/img/mixer/srdn_bak_voi_mix_s.png", {290, 522}, 1, 1, VoiceBackground},
    StandInPicture{":/img/mixer/srdn_bak_voi_mix_l.png", {805, 522}, 1, 1, VoiceBackground},
    StandInPicture{":/img/mixer/srdn_bak_voi_mix_m.png", {493, 522}, 1, 1, VoiceBackground},
    StandInPicture{":/img/mixer/srdn_bak_adfenlink_mix_op.png", {805, 522}, 1, 1, AudioBackground},
    StandInPicture{":/img/mixer/srdn_bak_adfenlink_mix_s.png", {290, 522}, 1, 1, AudioBackground},
    StandInPicture{":/img/mixer/srdn_bak_adfenlink_mix_l.png", {805, 522}, 1, 1, AudioBackground},
    StandInPicture{":/img/mixer/srdn_bak_adfenlink_mix_m.png", {493, 522}, 1, 1, AudioBackground},
    StandInPicture{":/img/mixer/srdn_bak_voi_adfenlink_mix_op.png", {805, 522}, 1, 1, VoiceBackground},
    StandInPicture{":/img/mixer/srdn_bak_voi_adfenlink_mix_s.png", {290, 522}, 1, 1, VoiceBackground},
    StandInPicture{":/img/mixer/srdn_bak_voi_adfenlink_mix_l.png", {805, 522}, 1, 1, VoiceBackground},
    StandInPicture{":/img/mixer/srdn_bak_voi_adfenlink_mix_m.png", {493, 522}, 1, 1, VoiceBackground},
    StandInPicture{":/img/mixer/srdn_bar_mul_on_op.png", {801, 27}, 1, 1, Highlight},
    StandInPicture{":/img/mixer/srdn_bar_mul_on_s.png", {286, 27}, 1, 1, Highlight},
    StandInPicture{":/img/mixer/srdn_bar_mul_on_l.png", {801, 27}, 1, 1, Highlight},
    StandInPicture{":/img/mixer/srdn_bar_mul_on_m.png", {489, 27}, 1, 1, Highlight},
    StandInPicture{":/img/mixer/srdn_bar_par_on_op.png", {801, 27}, 1, 1, Highlight},
    StandInPicture{":/img/mixer/srdn_bar_par_on_s.png", {286, 27}, 1, 1, Highlight},
    StandInPicture{":/img/mixer/srdn_bar_par_on_l.png", {801, 27}, 1, 1, Highlight},
    StandInPicture{":/img/mixer/srdn_bar_par_on_m.png", {489, 27}, 1, 1, Highlight},
    StandInPicture{":/img/mixer/srdn_bar_voi_par_on_op.png", {801, 27}, 1, 1, Highlight},
    StandInPicture{":/img/mixer/srdn_bar_voi_par_on_s.png", {286, 27}, 1, 1, Highlight},
    StandInPicture{":/img/mixer/srdn_bar_voi_par_on_l.png", {801, 27}, 1, 1, Highlight},
    StandInPicture{":/img/mixer/srdn_bar_voi_par_on_m.png", {489, 27}, 1, 1, Highlight},
    StandInPicture{":/img/mixer/srdn_bar_adfenlink_on_op.png", {801, 27}, 1, 1, Highlight},
    StandInPicture{":/img/mixer/srdn_bar_adfenlink_on_s.png", {286, 27}, 1, 1, Highlight},
    StandInPicture{":/img/mixer/srdn_bar_adfenlink_on_l.png", {801, 27}, 1, 1, Highlight},
    StandInPicture{":/img/mixer/srdn_bar_adfenlink_on_m.png", {489, 27}, 1, 1, Highlight},
    StandInPicture{":/img/mixer/srdn_bak_voicename_s.png", {95, 11}, 1, 1, 0xff101010},
    StandInPicture{":/img/mixer/srdn_bak_voicename_l.png", {260, 11}, 1, 1, 0xff101010},
    StandInPicture{":/img/mixer/srdn_nsw_mixr_select_s.png", {26, 40}, 2, 1, Control},
    StandInPicture{":/img/mixer/srdn_nsw_mixr_select_l.png", {48, 40}, 2, 1, Control},
    StandInPicture{":/img/mixer/srdn_nsw_solo.png", {15, 30}, 2, 1, 0xff806020},
    StandInPicture{":/img/mixer/srdn_nsw_mute.png", {15, 30}, 2, 1, 0xff205080},
    StandInPicture{":/img/mixer/srdn_nsw_mute_all.png", {13, 26}, 2, 1, 0xff205080},
    StandInPicture{":/img/mixer/srdn_led_editflag_f_s.png", {3, 3}, 1, 1, Led},
    StandInPicture{":/img/mixer/srdn_led_editflag_v_s.png", {3, 3}, 1, 1, 0xff33ff66},
    StandInPicture{":/img/mixer/srdn_led_midi.png", {5, 5}, 1, 1, 0xff33ccff},
    StandInPicture{":/img/common/srdn_knb_s_center.png", {23, 2783}, 121, 1, Control},
    StandInPicture{":/img/common/srdn_knb_s_left.png", {23, 2783}, 121, 1, Control},
    StandInPicture{":/img/common/srdn_knb_pop_up.png", {95, 11495}, 121, 1, Control},
    StandInPicture{":/img/common/srdn_sld_level_all.png", {52, 1152}, 1, 1, Control},
    StandInPicture{":/img/common/srdn_nsw_1_l.png", {28, 22}, 2, 1, Control},
    StandInPicture{":/img/common/srdn_nsw_1_l_vco.png", {28, 22}, 2, 1, 0xff7a5a20},
    StandInPicture{":/img/common/srdn_nsw_incdec.png", {34, 51}, 1, 1, Control},
    StandInPicture{":/img/common/srdn_pdm_ll.png", {186, 249}, 1, 1, PopupList},
    StandInPicture{":/img/common/srdn_pdm_s.png", {59, 173}, 1, 1, PopupList},
    StandInPicture{":/img/common/srdn_pdm_sm5.png", {77, 77}, 1, 1, PopupList},
    StandInPicture{":/img/common/srdn_pdm_arw_up_l.png", {107, 16}, 1, 1, Control},
    StandInPicture{":/img/common/srdn_pdm_arw_dow_l.png", {107, 16}, 1, 1, Control},
    StandInPicture{":/img/common/srdn_pdm_arw_up_s.png", {37, 16}, 1, 1, Control},
    StandInPicture{":/img/common/srdn_pdm_arw_dow_s.png", {37, 16}, 1, 1, Control},
    StandInPicture{":/img/common/srdn_pdm_arw_up_sm.png", {55, 16}, 1, 1, Control},
    StandInPicture{":/img/common/srdn_pdm_arw_dow_sm.png", {55, 16}, 1, 1, Control},
};

constexpr Looks_vst_kelta_keltb::StandInTable standIns{"mixer-stand-in", Looks_vst_kelta_keltb::BandedLook, pictureRows};

} // namespace

QPixmap picture(const QString& path)
{
    return Looks_vst_kelta_keltb::picture(path, standIns);
}

} // namespace MainEditor_vst_kelta_keltb::MixerPictures
