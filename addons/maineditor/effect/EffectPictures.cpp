#include "addons/maineditor/effect/EffectPictures.h"

#include "addons/maineditor/looks/StandInPictures.h"

#include <array>

namespace MainEditor_vst_kelta_keltb::EffectPictures {

namespace {

using Looks_vst_kelta_keltb::StandInPicture;

constexpr QRgb PageBackground = 0xff232323;
constexpr QRgb VoiceBackground = 0xff1e2633;
constexpr QRgb AudioBackground = 0xff26261e;
constexpr QRgb Panel = 0xff2e2e2e;
constexpr QRgb TitleBar = 0xff5a2a2a;
constexpr QRgb Knob = 0xff707070;
constexpr QRgb Button = 0xff606060;
constexpr QRgb Vocoder = 0xff7a5a20;
constexpr QRgb List = 0xff3a3a3a;
constexpr QRgb Lcd = 0xff101818;
constexpr QRgb Wire = 0xff2a4a4a;

constexpr std::array effectPictureRows{
    StandInPicture{":/img/editor/srdn_bak_par_com_efc.png", {515, 540}, 1, 1, PageBackground},
    StandInPicture{":/img/editor/srdn_bak_mul_com_efc.png", {515, 540}, 1, 1, PageBackground},
    StandInPicture{":/img/editor/srdn_bak_ad.png", {515, 540}, 1, 1, AudioBackground},
    StandInPicture{":/img/editor/srdn_bak_cntrl_asin.png", {515, 540}, 1, 1, PageBackground},
    StandInPicture{":/img/editor/srdn_bak_mst_fx_eq.png", {515, 540}, 1, 1, PageBackground},
    StandInPicture{":/img/editor/srdn_nsw_mst_fx_eq_shape_1.png", {28, 22}, 2, 1, Button},
    StandInPicture{":/img/editor/srdn_nsw_mst_fx_eq_shape2.png", {28, 22}, 2, 1, Button},
    StandInPicture{":/img/editor/srdn_nsw_mst_fx_eq_shape_3.png", {28, 22}, 2, 1, Button},
    StandInPicture{":/img/editor/srdn_mkr_eq_5.png", {9, 45}, 5, 1, 0xff806040},
    StandInPicture{":/img/editor/srdn_cur_crs_x.png", {16, 48}, 3, 1, Button},
    StandInPicture{":/img/editor/srdn_cur_crs_y.png", {16, 48}, 3, 1, Button},
    StandInPicture{":/img/editor/srdn_cur_up_dow.png", {16, 48}, 3, 1, Button},
    StandInPicture{":/img/editor/srdn_cur_crs_scale.png", {16, 256}, 16, 1, Button},
    StandInPicture{":/img/editor/srdn_bak_voi_efc.png", {515, 540}, 1, 1, VoiceBackground},
    StandInPicture{":/img/editor/srdn_bak_sys_efct_voi.png", {285, 195}, 1, 1, VoiceBackground},
    StandInPicture{":/img/editor/srdn_bak_efc_out_par_com.png", {71, 221}, 1, 1, Panel},
    StandInPicture{":/img/editor/srdn_bak_efc_out_drum.png", {71, 221}, 1, 1, Panel},
    StandInPicture{":/img/editor/srdn_nsw_efc_element.png", {9, 18}, 2, 1, 0xff603030},
    StandInPicture{":/img/editor/srdn_bak_vcd_detail_par_com.png", {503, 194}, 1, 1, 0xff2a2418},
    StandInPicture{":/img/editor/srdn_psw_lfo_tmp_1.png", {32, 34}, 2, 1, Button},
    StandInPicture{":/img/common/srdn_fkb_s.png", {11, 7}, 1, 1, Knob},
    StandInPicture{":/img/editor/srdn_bak_voi_ad.png", {515, 540}, 1, 1, VoiceBackground},
    StandInPicture{":/img/editor/srdn_bak_ad_fenlink_output.png", {75, 221}, 1, 1, Panel},
    StandInPicture{":/img/editor/srdn_bak_ins_efc_ad_fenlink_com.png", {139, 195}, 1, 1, Panel},
    StandInPicture{":/img/editor/srdn_bak_ins_efc_par_com.png", {139, 195}, 1, 1, Panel},
    StandInPicture{":/img/editor/srdn_bak_ins_vcd_par_com.png", {139, 195}, 1, 1, Vocoder},
    StandInPicture{":/img/editor/srdn_bak_ins_vcd_voi_com.png", {139, 195}, 1, 1, VoiceBackground},
    StandInPicture{":/img/editor/srdn_nsw_efc_ins_a.png", {276, 26}, 2, 2, TitleBar},
    StandInPicture{":/img/editor/srdn_nsw_efc_ins_b.png", {276, 26}, 2, 2, 0xff2a3a5a},
    StandInPicture{":/img/editor/srdn_nsw_efc_voco.png", {276, 26}, 2, 2, Vocoder},
    StandInPicture{":/img/editor/srdn_bak_insoff_efc_par_com.png", {139, 221}, 1, 1, Panel},
    StandInPicture{":/img/editor/srdn_bak_insoff_efc_mul_com.png", {139, 221}, 1, 1, Panel},
    StandInPicture{":/img/editor/srdn_bak_sys_efct_mul.png", {285, 195}, 1, 1, Panel},
    StandInPicture{":/img/editor/srdn_nsw_efc_cho.png", {568, 26}, 2, 2, TitleBar},
    StandInPicture{":/img/editor/srdn_nsw_efc_rev.png", {568, 26}, 2, 2, TitleBar},
    StandInPicture{":/img/editor/srdn_bak_efc_detail_par_com.png", {503, 194}, 1, 1, VoiceBackground},
    StandInPicture{":/img/editor/srdn_bak_efc_detail_mul_com.png", {503, 194}, 1, 1, PageBackground},
    StandInPicture{":/img/editor/srdn_bak_efc_detail_par_knob.png", {375, 180}, 1, 1, VoiceBackground},
    StandInPicture{":/img/editor/srdn_bak_efc_detail_mul_knob.png", {375, 180}, 1, 1, Panel},
    StandInPicture{":/img/editor/srdn_bak_efc_detail_mul_hvm.png", {375, 180}, 1, 1, AudioBackground},
    StandInPicture{":/img/editor/srdn_bar_efc_ins_a.png", {498, 13}, 1, 1, TitleBar},
    StandInPicture{":/img/editor/srdn_bar_efc_ins_b.png", {498, 13}, 1, 1, 0xff2a3a5a},
    StandInPicture{":/img/editor/srdn_bar_efc_cho.png", {498, 13}, 1, 1, 0xff2a5a3a},
    StandInPicture{":/img/editor/srdn_bar_efc_rev.png", {498, 13}, 1, 1, 0xff4a2a5a},
    StandInPicture{":/img/editor/srdn_bak_lcd_mul_com.png", {502, 94}, 1, 1, Lcd},
    StandInPicture{":/img/editor/srdn_efc_bak_lcd_normal.png", {502, 94}, 1, 1, Lcd},
    StandInPicture{":/img/editor/srdn_efc_bak_lcd_drum.png", {502, 94}, 1, 1, Lcd},
    StandInPicture{":/img/editor/srdn_efc_bak_lcd_mul_com.png", {502, 94}, 1, 1, Lcd},
    StandInPicture{":/img/editor/srdn_bak_lcd_adfenlink.png", {502, 94}, 1, 1, Lcd},
    StandInPicture{":/img/editor/srdn_efc_lcd_wire_5.png", {174, 80}, 1, 1, Wire},
    StandInPicture{":/img/editor/srdn_efc_arw_normal.png", {42, 72}, 1, 1, Wire},
    StandInPicture{":/img/editor/srdn_efc_arw_sample.png", {209, 19}, 1, 1, Wire},
    StandInPicture{":/img/editor/srdn_efc_arw_fenlink.png", {209, 19}, 1, 1, Wire},
    StandInPicture{":/img/editor/srdn_efc_knb_left.png", {11, 231}, 21, 1, Knob},
    StandInPicture{":/img/editor/srdn_efc_knb_center.png", {11, 231}, 21, 1, Knob},
    StandInPicture{":/img/editor/srdn_nsw_efc_lcd.png", {9, 18}, 2, 1, 0xff602020},
    StandInPicture{":/img/editor/srdn_efc_arw_ore_off.png", {11, 14}, 2, 1, 0xff804010},
    StandInPicture{":/img/editor/srdn_efc_arw_gre_off.png", {11, 14}, 2, 1, 0xff208040},
    StandInPicture{":/img/editor/srdn_efc_arw_blu_off.png", {11, 14}, 2, 1, 0xff204080},
    StandInPicture{":/img/editor/srdn_efc_arw_ore_on.png", {11, 14}, 2, 1, 0xffff8020},
    StandInPicture{":/img/editor/srdn_efc_arw_gre_on.png", {11, 14}, 2, 1, 0xff40ff80},
    StandInPicture{":/img/editor/srdn_efc_arw_blu_on.png", {11, 14}, 2, 1, 0xff4080ff},
    StandInPicture{":/img/editor/srdn_efc_lcd_wire_1.png", {94, 74}, 1, 1, 0xff305070},
    StandInPicture{":/img/editor/srdn_efc_lcd_wire_2.png", {94, 74}, 1, 1, 0xff307050},
    StandInPicture{":/img/editor/srdn_efc_lcd_wire_3.png", {94, 74}, 1, 1, 0xff505030},
    StandInPicture{":/img/editor/srdn_efc_lcd_wire_4.png", {94, 74}, 1, 1, 0xff303030},
    StandInPicture{":/img/editor/srdn_efc_lcd_wire_9.png", {94, 74}, 1, 1, Vocoder},
    StandInPicture{":/img/editor/srdn_efc_lcd_wire_9_off.png", {94, 74}, 1, 1, 0xff3a3020},
    StandInPicture{":/img/editor/srdn_efc_lcd_wire_6.png", {138, 80}, 1, 1, 0xff305070},
    StandInPicture{":/img/editor/srdn_efc_lcd_wire_7.png", {138, 80}, 1, 1, 0xff307050},
    StandInPicture{":/img/editor/srdn_efc_lcd_wire_8.png", {138, 80}, 1, 1, 0xff303030},
    StandInPicture{":/img/common/srdn_nsw_1_l.png", {28, 22}, 2, 1, Button},
    StandInPicture{":/img/common/srdn_nsw_1_l_vco.png", {28, 22}, 2, 1, Vocoder},
    StandInPicture{":/img/common/srdn_knb_s_left.png", {23, 2783}, 121, 1, Knob},
    StandInPicture{":/img/common/srdn_knb_s_center.png", {23, 2783}, 121, 1, Knob},
    StandInPicture{":/img/common/srdn_knb_l_left.png", {31, 3751}, 121, 1, Knob},
    StandInPicture{":/img/common/srdn_knb_l_center.png", {31, 3751}, 121, 1, Knob},
    StandInPicture{":/img/common/srdn_knb_s_indicator_off.png", {23, 2783}, 121, 1, Knob},
    StandInPicture{":/img/common/srdn_knb_pop_up.png", {95, 11495}, 121, 1, Knob},
    StandInPicture{":/img/common/srdn_nsw_incdec.png", {34, 51}, 3, 2, Button},
    StandInPicture{":/img/common/srdn_pdm_ll.png", {186, 249}, 1, 1, List},
    StandInPicture{":/img/common/srdn_pdm_l.png", {129, 173}, 1, 1, List},
    StandInPicture{":/img/common/srdn_pdm_sm.png", {77, 173}, 1, 1, List},
    StandInPicture{":/img/common/srdn_pdm_l5.png", {129, 77}, 1, 1, List},
    StandInPicture{":/img/common/srdn_pdm_m5.png", {99, 77}, 1, 1, List},
    StandInPicture{":/img/common/srdn_pdm_arw_up_sm.png", {55, 16}, 1, 1, Button},
    StandInPicture{":/img/common/srdn_pdm_arw_dow_sm.png", {55, 16}, 1, 1, Button},
    StandInPicture{":/img/common/srdn_pdm_arw_up_m.png", {77, 16}, 1, 1, Button},
    StandInPicture{":/img/common/srdn_pdm_arw_dow_m.png", {77, 16}, 1, 1, Button},
    StandInPicture{":/img/common/srdn_pdm_arw_up_l.png", {107, 16}, 1, 1, Button},
    StandInPicture{":/img/common/srdn_pdm_arw_dow_l.png", {107, 16}, 1, 1, Button},
};

// Every cell outlined, frames lighter downwards and categories lighter to
// the right, so that each state can be told apart on screen.
constexpr Looks_vst_kelta_keltb::StandInLook EffectLook{60, false, 80, true};

constexpr Looks_vst_kelta_keltb::StandInTable standIns{"effect-stand-in", EffectLook, effectPictureRows};

} // namespace

QPixmap picture(const QString& path)
{
    return Looks_vst_kelta_keltb::picture(path, standIns);
}

} // namespace MainEditor_vst_kelta_keltb::EffectPictures
