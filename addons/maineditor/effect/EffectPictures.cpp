#include "addons/maineditor/effect/EffectPictures.h"

#include "addons/maineditor/partcommon/PagePictures.h"
#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace MainEditor_vst_kelta_keltb::EffectPictures {

namespace {

using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

constexpr QRgb PageBackground = 0xff232323;
constexpr QRgb VoiceBackground = 0xff1e2633;
constexpr QRgb AudioBackground = 0xff26261e;
constexpr QRgb Panel = 0xff2e2e2e;
constexpr QRgb TitleBar = 0xff7a3030;
constexpr QRgb SwitchRed = 0xffcc3333;
constexpr QRgb Vocoder = 0xff8a6a20;
constexpr QRgb Lcd = 0xff101818;
constexpr QRgb Wire = 0xff3a6a6a;
constexpr QRgb KnobGrey = 0xff8c8c92;

constexpr std::array rows{
    PictureRow{":/img/editor/srdn_bak_par_com_efc.png", {515, 540}, 1, 1, K::Background, PageBackground},
    PictureRow{":/img/editor/srdn_bak_mul_com_efc.png", {515, 540}, 1, 1, K::Background, PageBackground},
    PictureRow{":/img/editor/srdn_bak_ad.png", {515, 540}, 1, 1, K::Background, AudioBackground},
    PictureRow{":/img/editor/srdn_bak_voi_ad.png", {515, 540}, 1, 1, K::Background, VoiceBackground},
    PictureRow{":/img/editor/srdn_bak_cntrl_asin.png", {515, 540}, 1, 1, K::Background, PageBackground},
    PictureRow{":/img/editor/srdn_bak_mst_fx_eq.png", {515, 540}, 1, 1, K::Background, PageBackground},
    PictureRow{":/img/editor/srdn_bak_voi_efc.png", {515, 540}, 1, 1, K::Background, VoiceBackground},
    // The master EQ's band shapes: peaking (value 1) and the low and high shelves (0).
    PictureRow{":/img/editor/srdn_nsw_mst_fx_eq_shape_1.png", {28, 22}, 2, 1, K::Button, SwitchRed, "Peak"},
    PictureRow{":/img/editor/srdn_nsw_mst_fx_eq_shape2.png", {28, 22}, 2, 1, K::Button, SwitchRed, "Shelf"},
    PictureRow{":/img/editor/srdn_nsw_mst_fx_eq_shape_3.png", {28, 22}, 2, 1, K::Button, SwitchRed, "Shelf"},
    PictureRow{":/img/editor/srdn_bak_sys_efct_voi.png", {285, 195}, 1, 1, K::Background, VoiceBackground},
    PictureRow{":/img/editor/srdn_bak_sys_efct_mul.png", {285, 195}, 1, 1, K::Background, Panel},
    PictureRow{":/img/editor/srdn_bak_efc_out_par_com.png", {71, 221}, 1, 1, K::Background, Panel},
    PictureRow{":/img/editor/srdn_bak_efc_out_drum.png", {71, 221}, 1, 1, K::Background, Panel},
    PictureRow{":/img/editor/srdn_bak_vcd_detail_par_com.png", {503, 194}, 1, 1, K::Background, 0xff2a2418},
    PictureRow{":/img/editor/srdn_bak_ad_fenlink_output.png", {75, 221}, 1, 1, K::Background, Panel},
    PictureRow{":/img/editor/srdn_bak_ins_efc_ad_fenlink_com.png", {139, 195}, 1, 1, K::Background, Panel},
    PictureRow{":/img/editor/srdn_bak_ins_efc_par_com.png", {139, 195}, 1, 1, K::Background, Panel},
    PictureRow{":/img/editor/srdn_bak_ins_vcd_par_com.png", {139, 195}, 1, 1, K::Background, 0xff3a3020},
    PictureRow{":/img/editor/srdn_bak_ins_vcd_voi_com.png", {139, 195}, 1, 1, K::Background, VoiceBackground},
    PictureRow{":/img/editor/srdn_bak_insoff_efc_par_com.png", {139, 221}, 1, 1, K::Background, Panel},
    PictureRow{":/img/editor/srdn_bak_insoff_efc_mul_com.png", {139, 221}, 1, 1, K::Background, Panel},
    PictureRow{
        ":/img/editor/srdn_bak_efc_detail_par_com.png", {503, 194}, 1, 1, K::Background, VoiceBackground},
    PictureRow{
        ":/img/editor/srdn_bak_efc_detail_mul_com.png", {503, 194}, 1, 1, K::Background, PageBackground},
    PictureRow{
        ":/img/editor/srdn_bak_efc_detail_par_knob.png", {375, 180}, 1, 1, K::Background, VoiceBackground},
    PictureRow{":/img/editor/srdn_bak_efc_detail_mul_knob.png", {375, 180}, 1, 1, K::Background, Panel},
    PictureRow{
        ":/img/editor/srdn_bak_efc_detail_mul_hvm.png", {375, 180}, 1, 1, K::Background, AudioBackground},
    // The blocks' select buttons (off, on; a second, chosen category) and title bars.
    PictureRow{":/img/editor/srdn_nsw_efc_ins_a.png", {276, 26}, 2, 2, K::Button, TitleBar, "Insertion A"},
    PictureRow{":/img/editor/srdn_nsw_efc_ins_b.png", {276, 26}, 2, 2, K::Button, 0xff2a4a7a, "Insertion B"},
    PictureRow{":/img/editor/srdn_nsw_efc_voco.png", {276, 26}, 2, 2, K::Button, Vocoder, "Vocoder"},
    PictureRow{":/img/editor/srdn_nsw_efc_cho.png", {568, 26}, 2, 2, K::Button, 0xff2a6a4a, "Chorus"},
    PictureRow{":/img/editor/srdn_nsw_efc_rev.png", {568, 26}, 2, 2, K::Button, 0xff5a2a7a, "Reverb"},
    PictureRow{":/img/editor/srdn_bar_efc_ins_a.png", {498, 13}, 1, 1, K::Banner, TitleBar, "Insertion A"},
    PictureRow{":/img/editor/srdn_bar_efc_ins_b.png", {498, 13}, 1, 1, K::Banner, 0xff2a4a7a, "Insertion B"},
    PictureRow{":/img/editor/srdn_bar_efc_cho.png", {498, 13}, 1, 1, K::Banner, 0xff2a6a4a, "Chorus"},
    PictureRow{":/img/editor/srdn_bar_efc_rev.png", {498, 13}, 1, 1, K::Banner, 0xff5a2a7a, "Reverb"},
    // The connection diagram: its screens, wires, arrows, level knobs and lamps.
    PictureRow{":/img/editor/srdn_bak_lcd_mul_com.png", {502, 94}, 1, 1, K::Background, Lcd},
    PictureRow{":/img/editor/srdn_efc_bak_lcd_normal.png", {502, 94}, 1, 1, K::Background, Lcd},
    PictureRow{":/img/editor/srdn_efc_bak_lcd_drum.png", {502, 94}, 1, 1, K::Background, Lcd},
    PictureRow{":/img/editor/srdn_efc_bak_lcd_mul_com.png", {502, 94}, 1, 1, K::Background, Lcd},
    PictureRow{":/img/editor/srdn_bak_lcd_adfenlink.png", {502, 94}, 1, 1, K::Background, Lcd},
    PictureRow{":/img/editor/srdn_efc_lcd_wire_1.png", {94, 74}, 1, 1, K::Wire, 0xff305070, "1"},
    PictureRow{":/img/editor/srdn_efc_lcd_wire_2.png", {94, 74}, 1, 1, K::Wire, 0xff307050, "2"},
    PictureRow{":/img/editor/srdn_efc_lcd_wire_3.png", {94, 74}, 1, 1, K::Wire, 0xff505030, "3"},
    PictureRow{":/img/editor/srdn_efc_lcd_wire_4.png", {94, 74}, 1, 1, K::Wire, 0xff404040, "4"},
    PictureRow{":/img/editor/srdn_efc_lcd_wire_5.png", {174, 80}, 1, 1, K::Wire, Wire, "5"},
    PictureRow{":/img/editor/srdn_efc_lcd_wire_6.png", {138, 80}, 1, 1, K::Wire, 0xff305070, "6"},
    PictureRow{":/img/editor/srdn_efc_lcd_wire_7.png", {138, 80}, 1, 1, K::Wire, 0xff307050, "7"},
    PictureRow{":/img/editor/srdn_efc_lcd_wire_8.png", {138, 80}, 1, 1, K::Wire, 0xff404040, "8"},
    PictureRow{":/img/editor/srdn_efc_lcd_wire_9.png", {94, 74}, 1, 1, K::Wire, Vocoder, "9"},
    PictureRow{":/img/editor/srdn_efc_lcd_wire_9_off.png", {94, 74}, 1, 1, K::Wire, 0xff3a3020, "9 off"},
    PictureRow{":/img/editor/srdn_efc_arw_normal.png", {42, 72}, 1, 1, K::Wire, Wire, "normal"},
    PictureRow{":/img/editor/srdn_efc_arw_sample.png", {209, 19}, 1, 1, K::Wire, Wire, "sample"},
    PictureRow{":/img/editor/srdn_efc_arw_fenlink.png", {209, 19}, 1, 1, K::Wire, Wire, "audio input"},
    PictureRow{":/img/editor/srdn_efc_knb_left.png", {11, 231}, 21, 1, K::Knob, KnobGrey},
    PictureRow{":/img/editor/srdn_efc_knb_center.png", {11, 231}, 21, 1, K::CentreKnob, KnobGrey},
    PictureRow{":/img/editor/srdn_nsw_efc_lcd.png", {9, 18}, 2, 1, K::Lamp, SwitchRed},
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

} // namespace MainEditor_vst_kelta_keltb::EffectPictures
