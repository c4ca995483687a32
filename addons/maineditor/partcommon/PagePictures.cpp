#include "addons/maineditor/partcommon/PagePictures.h"

#include "addons/maineditor/looks/StandInPictures.h"

#include <array>

namespace PartCommon_vst_kelta_keltb::PagePictures {

namespace {

using Looks_vst_kelta_keltb::StandInPicture;

constexpr QRgb MixingBackground = 0xff262626;
constexpr QRgb VoiceBackground = 0xff1e2633;
constexpr QRgb Control = 0xff707070;
constexpr QRgb Switch = 0xff5a2a2a;
constexpr QRgb PopupList = 0xff3a3a3a;
constexpr QRgb Tab = 0xff403030;

constexpr std::array pictureRows{
    StandInPicture{":/img/common/srdn_knb_l_center.png", {31, 3751}, 121, 1, Control},
    StandInPicture{":/img/common/srdn_knb_l_left.png", {31, 3751}, 121, 1, Control},
    StandInPicture{":/img/common/srdn_knb_l_indicator_off.png", {31, 3751}, 121, 1, Control},
    StandInPicture{":/img/common/srdn_knb_s_left.png", {23, 2783}, 121, 1, Control},
    StandInPicture{":/img/common/srdn_knb_s_center.png", {23, 2783}, 121, 1, Control},
    StandInPicture{":/img/common/srdn_knb_pop_up.png", {95, 11495}, 121, 1, Control},
    StandInPicture{":/img/common/srdn_nsw_incdec.png", {34, 51}, 3, 1, Control},
    StandInPicture{":/img/common/srdn_pdm_s.png", {59, 173}, 1, 1, PopupList},
    StandInPicture{":/img/common/srdn_pdm_sm.png", {77, 173}, 1, 1, PopupList},
    StandInPicture{":/img/common/srdn_pdm_m.png", {99, 173}, 1, 1, PopupList},
    StandInPicture{":/img/common/srdn_pdm_l.png", {129, 173}, 1, 1, PopupList},
    StandInPicture{":/img/common/srdn_pdm_s5.png", {59, 77}, 1, 1, PopupList},
    StandInPicture{":/img/common/srdn_pdm_sm5.png", {77, 77}, 1, 1, PopupList},
    StandInPicture{":/img/common/srdn_pdm_m5.png", {99, 77}, 1, 1, PopupList},
    StandInPicture{":/img/common/srdn_pdm_arw_up_s.png", {37, 16}, 1, 1, Control},
    StandInPicture{":/img/common/srdn_pdm_arw_dow_s.png", {37, 16}, 1, 1, Control},
    StandInPicture{":/img/common/srdn_pdm_arw_up_sm.png", {55, 16}, 1, 1, Control},
    StandInPicture{":/img/common/srdn_pdm_arw_dow_sm.png", {55, 16}, 1, 1, Control},
    StandInPicture{":/img/common/srdn_pdm_arw_up_m.png", {77, 16}, 1, 1, Control},
    StandInPicture{":/img/common/srdn_pdm_arw_dow_m.png", {77, 16}, 1, 1, Control},
    StandInPicture{":/img/common/srdn_pdm_arw_up_l.png", {107, 16}, 1, 1, Control},
    StandInPicture{":/img/common/srdn_pdm_arw_dow_l.png", {107, 16}, 1, 1, Control},
    StandInPicture{":/img/common/srdn_nsw_1_l.png", {28, 22}, 2, 1, Switch},
    StandInPicture{":/img/common/srdn_nsw_1_s.png", {21, 18}, 2, 1, Switch},
    StandInPicture{":/img/common/srdn_skb_s.png", {7, 11}, 1, 1, Control},
    StandInPicture{":/img/common/srdn_fkb_s.png", {11, 7}, 1, 1, Control},
    StandInPicture{":/img/editor/srdn_txt_curve.png", {59, 155}, 5, 1, Control},
    StandInPicture{":/img/editor/srdn_bak_general.png", {515, 540}, 1, 1, MixingBackground},
    StandInPicture{":/img/editor/srdn_bak_voi_general.png", {515, 540}, 1, 1, VoiceBackground},
    StandInPicture{":/img/editor/srdn_mkr_eq_3.png", {6, 36}, 3, 1, 0xffcc3333},
    StandInPicture{":/img/editor/srdn_cur_crs_x.png", {21, 63}, 3, 1, Control},
    StandInPicture{":/img/editor/srdn_cur_crs_y.png", {21, 63}, 3, 1, Control},
    StandInPicture{":/img/editor/srdn_cur_up_dow.png", {9, 63}, 3, 1, Control},
    StandInPicture{":/img/editor/srdn_cur_crs_scale.png", {21, 336}, 16, 1, Control},
    StandInPicture{":/img/editor/srdn_bak_controlset.png", {515, 540}, 1, 1, MixingBackground},
    StandInPicture{":/img/editor/srdn_bak_voi_controlset.png", {515, 540}, 1, 1, VoiceBackground},
    StandInPicture{":/img/editor/srdn_bak_lfo.png", {515, 540}, 1, 1, MixingBackground},
    StandInPicture{":/img/editor/srdn_bak_lfo_graph.png", {465, 133}, 1, 1, 0xff202020},
    StandInPicture{":/img/editor/srdn_cur_l_r.png", {21, 63}, 3, 1, Control},
    StandInPicture{":/img/editor/srdn_psw_lfo_tmp_1.png", {32, 34}, 2, 1, Control},
    StandInPicture{":/img/editor/srdn_psw_lfo_tmp_2.png", {32, 34}, 2, 1, Control},
    StandInPicture{":/img/editor/srdn_psw_lfo_tmp_3.png", {32, 34}, 2, 1, Control},
    StandInPicture{":/img/editor/srdn_psw_lfo_tmp_4.png", {32, 34}, 2, 1, Control},
    StandInPicture{":/img/editor/srdn_psw_lfo_tmp_5.png", {32, 34}, 2, 1, Control},
    StandInPicture{":/img/editor/srdn_psw_lfo_tmp_6.png", {32, 34}, 2, 1, Control},
    StandInPicture{":/img/editor/srdn_psw_lfo_tmp_7.png", {32, 34}, 2, 1, Control},
    StandInPicture{":/img/editor/srdn_psw_lfo_tmp_8.png", {32, 34}, 2, 1, Control},
    StandInPicture{":/img/editor/srdn_nsw_lfo_wav_1.png", {19, 38}, 2, 1, Switch},
    StandInPicture{":/img/editor/srdn_nsw_lfo_wav_2.png", {19, 38}, 2, 1, Switch},
    StandInPicture{":/img/editor/srdn_nsw_lfo_wav_3.png", {19, 38}, 2, 1, Switch},
    StandInPicture{":/img/editor/srdn_nsw_lfo_wav_4.png", {19, 38}, 2, 1, Switch},
    StandInPicture{":/img/editor/srdn_nsw_lfo_wav_5.png", {19, 38}, 2, 1, Switch},
    StandInPicture{":/img/editor/srdn_nsw_lfo_wav_6.png", {19, 38}, 2, 1, Switch},
    StandInPicture{":/img/editor/srdn_nsw_lfo_wav_7.png", {19, 38}, 2, 1, Switch},
    StandInPicture{":/img/editor/srdn_nsw_lfo_wav_8.png", {19, 38}, 2, 1, Switch},
    StandInPicture{":/img/editor/srdn_nsw_lfo_wav_9.png", {19, 38}, 2, 1, Switch},
    StandInPicture{":/img/editor/srdn_nsw_lfo_wav_10.png", {19, 38}, 2, 1, Switch},
    StandInPicture{":/img/editor/srdn_nsw_lfo_wav_11.png", {19, 38}, 2, 1, Switch},
    StandInPicture{":/img/editor/srdn_nsw_lfo_wav_12.png", {19, 38}, 2, 1, Switch},
    StandInPicture{":/img/editor/srdn_nsw_lfo_wav_user.png", {41, 38}, 2, 1, Switch},
    StandInPicture{":/img/editor/srdn_nsw_lfo_wav_13.png", {19, 38}, 2, 1, Switch},
    StandInPicture{":/img/editor/srdn_nsw_lfo_wav_14.png", {19, 38}, 2, 1, Switch},
    StandInPicture{":/img/editor/srdn_bak_lfo_eq.png", {515, 540}, 1, 1, VoiceBackground},
    StandInPicture{":/img/editor/srdn_bak_amp.png", {515, 540}, 1, 1, VoiceBackground},
    StandInPicture{":/img/editor/srdn_mkr_eq_2.png", {6, 24}, 2, 1, 0xffcc3333},
    StandInPicture{":/img/editor/srdn_bak_arp.png", {515, 540}, 1, 1, MixingBackground},
    StandInPicture{":/img/editor/srdn_bak_voi_arp.png", {515, 540}, 1, 1, VoiceBackground},
    StandInPicture{":/img/editor/srdn_bak_arp_tab.png", {352, 90}, 6, 1, Tab},
    StandInPicture{":/img/editor/srdn_bak_arp_select.png", {417, 11}, 1, 1, 0xff7a3030},
    StandInPicture{":/img/editor/srdn_bak_filter_scale.png", {515, 540}, 1, 1, MixingBackground},
    StandInPicture{":/img/editor/srdn_bak_amp_scale.png", {515, 540}, 1, 1, MixingBackground},
    StandInPicture{":/img/editor/srdn_bak_efc_elementall.png", {515, 540}, 1, 1, MixingBackground},
    StandInPicture{":/img/editor/srdn_nsw_efc_element.png", {9, 18}, 2, 1, Switch},
    StandInPicture{":/img/editor/srdn_bak_wav_select_s.png", {123, 11}, 1, 1, 0xff7a3030},
};

constexpr Looks_vst_kelta_keltb::StandInTable standIns{"page-stand-in", Looks_vst_kelta_keltb::BandedLook, pictureRows};

} // namespace

QString normalisedPath(const QString& path)
{
    return Looks_vst_kelta_keltb::resourcePath(path);
}

QPixmap picture(const QString& path)
{
    return Looks_vst_kelta_keltb::picture(path, standIns);
}

} // namespace PartCommon_vst_kelta_keltb::PagePictures
