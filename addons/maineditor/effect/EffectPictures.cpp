#include "addons/maineditor/effect/EffectPictures.h"

#include "addons/maineditor/partcommon/PagePictures.h"
#include "widgets/pictures/PictureMaker.h"

#include <array>
#include <string_view>

namespace MainEditor_vst_kelta_keltb::EffectPictures {

namespace {

using Pictures_vst_kelta_keltb::joined;
using Pictures_vst_kelta_keltb::LabelStyle;
using Pictures_vst_kelta_keltb::PictureLabel;
using Pictures_vst_kelta_keltb::PictureRow;
using Pictures_vst_kelta_keltb::withoutLabels;
using K = Pictures_vst_kelta_keltb::PictureKind;

constexpr QRgb PageBackground = 0xff232323;
constexpr QRgb VoiceBackground = VoiceGround;
constexpr QRgb AudioBackground = AudioGround;
constexpr QRgb Panel = PanelGround;
constexpr QRgb TitleBar = 0xff7a3030;
constexpr QRgb SwitchRed = 0xffcc3333;
constexpr QRgb Vocoder = 0xff8a6a20;
constexpr QRgb Lcd = 0xff101818;
constexpr QRgb Wire = 0xff3a6a6a;
constexpr QRgb KnobGrey = 0xff8c8c92;

// The labels of the system effect pages of a part, the voice and the audio
// input: the chorus and reverb blocks with their sends. Each block's type
// and preset lists are named at their left, between the lists and the
// sends' knobs.
constexpr PictureLabel SystemEffectLabels[] = {
    {LabelStyle::Caption, {337, 34, 60, 10}, "Select Chorus"},
    {LabelStyle::Caption, {224, 60, 46, 10}, "Chorus Send"},
    {LabelStyle::Caption, {387, 60, 63, 10}, "Chorus Return"},
    {LabelStyle::Caption, {458, 60, 49, 10}, "Chorus Pan"},
    {LabelStyle::Caption, {253, 92, 22, 10}, "Type"},
    {LabelStyle::Caption, {244, 114, 31, 10}, "Preset"},
    {LabelStyle::Caption, {407, 116, 75, 10}, "Chorus To Reverb"},
    {LabelStyle::Caption, {337, 141, 60, 10}, "Select Reverb"},
    {LabelStyle::Caption, {224, 167, 46, 10}, "Reverb Send"},
    {LabelStyle::Caption, {387, 167, 63, 10}, "Reverb Return"},
    {LabelStyle::Caption, {458, 167, 49, 10}, "Reverb Pan"},
    {LabelStyle::Caption, {253, 199, 22, 10}, "Type"},
    {LabelStyle::Caption, {244, 221, 31, 10}, "Preset"},
};

// Where the drum voice's panel lies on the page: it covers the blocks below
// the chorus's selector.
constexpr QPoint DrumPanelOrigin(224, 43);

// The page's labels as the drum panel draws them at the same places of the
// page; the part's sends there are named a little further right.
template <std::size_t N>
constexpr std::array<PictureLabel, N> onDrumPanel(std::array<PictureLabel, N> labels)
{
    for (PictureLabel& label : labels) {
        label.place.translate(-DrumPanelOrigin);
        if (std::string_view(label.text).ends_with(" Send"))
            label.place.translate(3, 0);
    }
    return labels;
}

// The labels of the drum voice's panel over the chorus and reverb blocks
// (srdn_bak_sys_efct_mul.png and _voi.png), which covers the page's own
// labels there.
constexpr auto DrumPanelLabels = onDrumPanel(withoutLabels(SystemEffectLabels, {"Select Chorus"}));
// The same panel while it shows the insertion effect's sends (a drum key
// routed through the insertion): their captions too, the chorus one under
// its knob (the chorus type's caption stands over it). Their knobs take the
// room at the left of the chorus's preset list and of the reverb's lists,
// so the chorus's preset list is named under it and the reverb's lists at
// their right.
constexpr PictureLabel DrumPanelInsertionLabels[] = {
    {LabelStyle::Caption, {3, 87, 46, 10}, "Ins Cho Send"},
    {LabelStyle::Caption, {3, 160, 46, 10}, "Ins Rev Send"},
};
constexpr PictureLabel DrumPanelInsertionListLabels[] = {
    {LabelStyle::Caption, {29, 49, 22, 10}, "Type"},
    {LabelStyle::Caption, {53, 87, 31, 10}, "Preset"},
    {LabelStyle::Caption, {178, 160, 22, 10}, "Type"},
    {LabelStyle::Caption, {178, 178, 31, 10}, "Preset"},
};
// The multi panel while the audio routing hides the part's sends.
constexpr auto DrumPanelNoSendLabels = withoutLabels(DrumPanelLabels, {"Chorus Send", "Reverb Send"});
constexpr auto DrumPanelWithInsertionLabels =
    joined(withoutLabels(DrumPanelLabels, {"Type", "Preset", "Type", "Preset"}), std::to_array(DrumPanelInsertionLabels),
           std::to_array(DrumPanelInsertionListLabels));

// The heads of the output columns A, B and Thru beside the element
// switches, over the top row's buttons (EffectElementOutViews.cpp), with
// the switches' caption over them.
constexpr PictureLabel ElementOutHeadLabels[] = {
    {LabelStyle::Caption, {2, 28, 51, 10}, "Element Sw"},
    {LabelStyle::Caption, {29, 40, 11, 10}, "A"},
    {LabelStyle::Caption, {41, 40, 10, 10}, "B"},
    {LabelStyle::Caption, {51, 40, 20, 10}, "Thru"},
};

// The labels of srdn_bak_efc_out_par_com.png
constexpr auto BakEfcOutParComLabels = joined(
    std::to_array(ElementOutHeadLabels),
    std::to_array<PictureLabel>({{LabelStyle::Caption, {2, 191, 64, 10}, "Ins Effect Sw"}}));

// The labels of srdn_bak_insoff_efc_par_com.png
constexpr PictureLabel BakInsoffEfcParComLabels[] = {
    {LabelStyle::Caption, {2, 3, 74, 10}, "Insertion Switch"},
};

// The labels of srdn_bak_ins_efc_par_com.png
constexpr PictureLabel BakInsEfcParComLabels[] = {
    {LabelStyle::Caption, {21, 16, 98, 10}, "Select Insertion Effect A"},
    {LabelStyle::Caption, {2, 95, 33, 10}, "Ins Sw"},
    {LabelStyle::Caption, {21, 123, 98, 10}, "Select Insertion Effect B"},
};

// The labels of the routing diagrams (srdn_efc_bak_lcd_normal.png and the
// others EffectConnection.cpp draws on): each small knob named beside it.
// The returns, the pans and the chorus to reverb stand alike on every
// diagram; the part's sends, where a diagram draws them, are named over
// their knobs.
constexpr PictureLabel LcdCommonLabels[] = {
    {LabelStyle::Caption, {300, 55, 44, 10}, "Cho>Rev"}, {LabelStyle::Caption, {318, 35, 43, 10}, "Cho Rtn"},
    {LabelStyle::Caption, {318, 75, 43, 10}, "Rev Rtn"}, {LabelStyle::Caption, {400, 35, 43, 10}, "Cho Pan"},
    {LabelStyle::Caption, {400, 75, 43, 10}, "Rev Pan"},
};
constexpr PictureLabel LcdSendLabels[] = {
    {LabelStyle::Caption, {224, 23, 48, 10}, "Cho Send"},
    {LabelStyle::Caption, {224, 63, 48, 10}, "Rev Send"},
};
// The drum diagram's sends: the drum key's over its knobs, the insertion
// effect's at the left of theirs (the wiring lies further left), the
// part's over its knobs.
constexpr PictureLabel LcdDrumSendLabels[] = {
    {LabelStyle::Caption, {203, 16, 42, 10}, "Key Cho"}, {LabelStyle::Caption, {202, 41, 27, 10}, "Ins Cho"},
    {LabelStyle::Caption, {247, 23, 46, 10}, "Cho Send"}, {LabelStyle::Caption, {203, 56, 42, 10}, "Key Rev"},
    {LabelStyle::Caption, {202, 81, 27, 10}, "Ins Rev"},  {LabelStyle::Caption, {247, 63, 46, 10}, "Rev Send"},
};
constexpr auto LcdLevelLabels = joined(std::to_array(LcdSendLabels), std::to_array(LcdCommonLabels));
constexpr auto LcdDrumLabels = joined(std::to_array(LcdDrumSendLabels), std::to_array(LcdCommonLabels));

// The labels of srdn_bak_mul_com_efc.png: the mixing's blocks have no sends.
constexpr auto BakMulComEfcLabels = withoutLabels(SystemEffectLabels, {"Chorus Send", "Reverb Send"});

// The labels of srdn_bak_insoff_efc_mul_com.png: the heading and, over
// each switch of the grid, its part's number, the audio input's last.
constexpr PictureLabel BakInsoffEfcMulComLabels[] = {
    {LabelStyle::Caption, {2, 30, 74, 10}, "Insertion Switch"},
    {LabelStyle::Caption, {5, 42, 28, 10}, "1"}, {LabelStyle::Caption, {40, 42, 28, 10}, "2"},
    {LabelStyle::Caption, {75, 42, 28, 10}, "3"}, {LabelStyle::Caption, {110, 42, 28, 10}, "4"},
    {LabelStyle::Caption, {5, 70, 28, 10}, "5"}, {LabelStyle::Caption, {40, 70, 28, 10}, "6"},
    {LabelStyle::Caption, {75, 70, 28, 10}, "7"}, {LabelStyle::Caption, {110, 70, 28, 10}, "8"},
    {LabelStyle::Caption, {5, 98, 28, 10}, "9"}, {LabelStyle::Caption, {40, 98, 28, 10}, "10"},
    {LabelStyle::Caption, {75, 98, 28, 10}, "11"}, {LabelStyle::Caption, {110, 98, 28, 10}, "12"},
    {LabelStyle::Caption, {5, 126, 28, 10}, "13"}, {LabelStyle::Caption, {40, 126, 28, 10}, "14"},
    {LabelStyle::Caption, {75, 126, 28, 10}, "15"}, {LabelStyle::Caption, {110, 126, 28, 10}, "16"},
    {LabelStyle::Caption, {5, 164, 28, 10}, "AD"},
};

// The audio input's page shows the same grid under the audio input's own
// switch, named beside it.
constexpr auto BakInsoffEfcAdLabels = joined(std::to_array(BakInsoffEfcMulComLabels),
                                             std::to_array<PictureLabel>({{LabelStyle::Caption, {32, 15, 60, 10},
                                                                           "AD Insertion"}}));

// The labels of srdn_bak_mst_fx_eq.png (the master effect's own panel
// names its parameters)
constexpr PictureLabel BakMstFxEqLabels[] = {
    {LabelStyle::Caption, {73, 7, 96, 10}, "Master Effect ON/OFF"},
    {LabelStyle::Caption, {148, 344, 60, 10}, "EQ Low Shape"},
    {LabelStyle::Caption, {412, 344, 60, 10}, "EQ High Shape"},
    // The EQ knobs' captions over them, one size, without the "EQ" that the
    // whole panel is (the tool tips carry the whole names); the longer
    // names of the inner bands take some of their neighbours' room.
    {LabelStyle::Caption, {166, 380, 56, 10}, "Low Freq"},
    {LabelStyle::Caption, {222, 380, 76, 10}, "Low-Mid Freq"},
    {LabelStyle::Caption, {298, 380, 56, 10}, "Mid Freq"},
    {LabelStyle::Caption, {354, 380, 76, 10}, "High-Mid Freq"},
    {LabelStyle::Caption, {430, 380, 56, 10}, "High Freq"},
    {LabelStyle::Caption, {166, 431, 56, 10}, "Low Gain"},
    {LabelStyle::Caption, {222, 431, 76, 10}, "Low-Mid Gain"},
    {LabelStyle::Caption, {298, 431, 56, 10}, "Mid Gain"},
    {LabelStyle::Caption, {354, 431, 76, 10}, "High-Mid Gain"},
    {LabelStyle::Caption, {430, 431, 56, 10}, "High Gain"},
    // The low and high bands' Q knobs show only with a peaking shape; their
    // captions stand over their places as the others do.
    {LabelStyle::Caption, {166, 482, 56, 10}, "Low Q"},
    {LabelStyle::Caption, {222, 482, 76, 10}, "Low-Mid Q"},
    {LabelStyle::Caption, {298, 482, 56, 10}, "Mid Q"},
    {LabelStyle::Caption, {354, 482, 76, 10}, "High-Mid Q"},
    {LabelStyle::Caption, {430, 482, 56, 10}, "High Q"},
};

// The labels of srdn_bak_cntrl_asin.png
constexpr PictureLabel BakCntrlAsinLabels[] = {
    {LabelStyle::Caption, {207, 32, 81, 10}, "RB Control Number"},
    {LabelStyle::Caption, {205, 80, 86, 10}, "FC1 Control Number"},
    {LabelStyle::Caption, {205, 128, 86, 10}, "FC2 Control Number"},
    {LabelStyle::Caption, {226, 176, 43, 10}, "FS Assign"},
    {LabelStyle::Caption, {197, 224, 102, 10}, "Assign1 Control Number"},
    {LabelStyle::Caption, {197, 272, 102, 10}, "Assign2 Control Number"},
    {LabelStyle::Caption, {198, 320, 99, 10}, "Assignable Switch 1 Assign"},
    {LabelStyle::Caption, {198, 368, 99, 10}, "Assignable Switch 2 Assign"},
    {LabelStyle::Caption, {207, 416, 81, 10}, "BC Control Number"},
};

// The labels of srdn_bak_ad_fenlink_output.png
constexpr PictureLabel BakAdFenlinkOutputLabels[] = {
    {LabelStyle::Caption, {2, 43, 42, 10}, "Dry Level"},
    {LabelStyle::Caption, {26, 84, 22, 10}, "Mode"},
};

// The labels of srdn_bak_ins_efc_ad_fenlink_com.png
constexpr PictureLabel BakInsEfcAdFenlinkComLabels[] = {
    {LabelStyle::Caption, {21, 16, 98, 10}, "Select Insertion Effect A"},
    {LabelStyle::Caption, {2, 86, 31, 10}, "Preset"},
    {LabelStyle::Caption, {21, 123, 98, 10}, "Select Insertion Effect B"},
};

constexpr std::array rows{
    PictureRow{":/img/editor/srdn_bak_par_com_efc.png", {515, 540}, 1, 1, K::Background, PageBackground, "", SystemEffectLabels},
    PictureRow{":/img/editor/srdn_bak_mul_com_efc.png", {515, 540}, 1, 1, K::Background, PageBackground, "", BakMulComEfcLabels},
    PictureRow{":/img/editor/srdn_bak_ad.png", {515, 540}, 1, 1, K::Background, AudioBackground, "", SystemEffectLabels},
    PictureRow{":/img/editor/srdn_bak_voi_ad.png", {515, 540}, 1, 1, K::Background, VoiceBackground, "", SystemEffectLabels},
    PictureRow{":/img/editor/srdn_bak_cntrl_asin.png", {515, 540}, 1, 1, K::Background, PageBackground, "", BakCntrlAsinLabels},
    PictureRow{":/img/editor/srdn_bak_mst_fx_eq.png", {515, 540}, 1, 1, K::Background, PageBackground, "", BakMstFxEqLabels},
    PictureRow{":/img/editor/srdn_bak_voi_efc.png", {515, 540}, 1, 1, K::Background, VoiceBackground, "", SystemEffectLabels},
    // The master EQ's band shapes: peaking (value 1) and the low and high shelves (0).
    PictureRow{":/img/editor/srdn_nsw_mst_fx_eq_shape_1.png", {28, 22}, 2, 1, K::Button, SwitchRed, "Peak"},
    PictureRow{":/img/editor/srdn_nsw_mst_fx_eq_shape2.png", {28, 22}, 2, 1, K::Button, SwitchRed, "Shelf"},
    PictureRow{":/img/editor/srdn_nsw_mst_fx_eq_shape_3.png", {28, 22}, 2, 1, K::Button, SwitchRed, "Shelf"},
    PictureRow{":/img/editor/srdn_bak_sys_efct_voi.png", {285, 195}, 1, 1, K::Background, VoiceBackground, "",
               DrumPanelLabels},
    PictureRow{":/img/editor/srdn_bak_sys_efct_mul.png", {285, 195}, 1, 1, K::Background, Panel, "", DrumPanelLabels},
    PictureRow{":/img/editor/srdn_bak_sys_efct_mul_nosend.png", {285, 195}, 1, 1, K::Background, Panel, "",
               DrumPanelNoSendLabels},
    PictureRow{":/img/editor/srdn_bak_sys_efct_voi_ins.png", {285, 195}, 1, 1, K::Background, VoiceBackground, "",
               DrumPanelWithInsertionLabels},
    PictureRow{":/img/editor/srdn_bak_sys_efct_mul_ins.png", {285, 195}, 1, 1, K::Background, Panel, "",
               DrumPanelWithInsertionLabels},
    PictureRow{":/img/editor/srdn_bak_efc_out_par_com.png", {71, 221}, 1, 1, K::Background, Panel, "", BakEfcOutParComLabels},
    PictureRow{":/img/editor/srdn_bak_efc_out_drum.png", {71, 221}, 1, 1, K::Background, Panel, "", ElementOutHeadLabels},
    PictureRow{":/img/editor/srdn_bak_vcd_detail_par_com.png", {503, 194}, 1, 1, K::Background, 0xff2a2418},
    PictureRow{":/img/editor/srdn_bak_ad_fenlink_output.png", {75, 221}, 1, 1, K::Background, Panel, "", BakAdFenlinkOutputLabels},
    PictureRow{":/img/editor/srdn_bak_ins_efc_ad_fenlink_com.png", {139, 195}, 1, 1, K::Background, Panel, "", BakInsEfcAdFenlinkComLabels},
    PictureRow{":/img/editor/srdn_bak_ins_efc_par_com.png", {139, 195}, 1, 1, K::Background, Panel, "", BakInsEfcParComLabels},
    PictureRow{":/img/editor/srdn_bak_ins_vcd_par_com.png", {139, 195}, 1, 1, K::Background, 0xff3a3020},
    PictureRow{":/img/editor/srdn_bak_ins_vcd_voi_com.png", {139, 195}, 1, 1, K::Background, VoiceBackground},
    PictureRow{":/img/editor/srdn_bak_insoff_efc_par_com.png", {139, 221}, 1, 1, K::Background, Panel, "", BakInsoffEfcParComLabels},
    PictureRow{":/img/editor/srdn_bak_insoff_efc_mul_com.png", {139, 221}, 1, 1, K::Background, Panel, "", BakInsoffEfcMulComLabels},
    PictureRow{":/img/editor/srdn_bak_insoff_efc_ad.png", {139, 221}, 1, 1, K::Background, Panel, "", BakInsoffEfcAdLabels},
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
    PictureRow{":/img/editor/srdn_bak_lcd_mul_com.png", {502, 94}, 1, 1, K::Background, Lcd, "", LcdCommonLabels},
    PictureRow{":/img/editor/srdn_efc_bak_lcd_normal.png", {502, 94}, 1, 1, K::Background, Lcd, "", LcdLevelLabels},
    PictureRow{":/img/editor/srdn_efc_bak_lcd_drum.png", {502, 94}, 1, 1, K::Background, Lcd, "", LcdDrumLabels},
    PictureRow{":/img/editor/srdn_efc_bak_lcd_mul_com.png", {502, 94}, 1, 1, K::Background, Lcd, "", LcdLevelLabels},
    PictureRow{":/img/editor/srdn_bak_lcd_adfenlink.png", {502, 94}, 1, 1, K::Background, Lcd, "", LcdLevelLabels},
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
