/*
 * Describes the effect editors' bitmaps as constant data and hands them to the picture maker.
 * Caption tables and word lists come first, because the row table at the end refers to them; each
 * row ties a resource path to a size, a frame count, a drawing kind and a colour. A lookup by path
 * goes through that one table, so a picture added here is known to both functions below. Nothing
 * here changes at run time.
 */
#include "addons/effects/wlib/qt/EffectEditorPictures.h"

#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace WLib_vst_kelta_keltb {

namespace {

using Pictures_vst_kelta_keltb::LabelStyle;
using Pictures_vst_kelta_keltb::PictureLabel;
using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

// Colours are alpha, red, green, blue from the high byte down, so a leading ff is opaque. This
// grey backs both phasers and the flanger, and also the patch that hides the flanger's MIX area,
// which has to match its panel.
constexpr QRgb PanelGrey = 0xff3a3c42;
// Making this lighter lowers the contrast of the red texts and lights drawn for the reverb.
constexpr QRgb ReverbPanel = 0xff282a30;
constexpr QRgb EqPanel = 0xff242c3a;
// Shared by the common knob and the rotary and slide switches, so a change shows on several panels
// at once.
constexpr QRgb KnobGrey = 0xffc8c8cd;
// Light enough to stand 4.5:1 on the reverb's panel.
constexpr QRgb ReverbRed = 0xffff6e5a;
// The areas that dim a control the effect does not use: plain on purpose.
constexpr QRgb DimmedArea = 0xaa141418;

// The panels' captions: the parameter names, scales and positions the
// editors' controls stand by.
constexpr PictureLabel HrevBakLabels[] = {
    {LabelStyle::Beside, {2, 13, 28, 10}, "0dB"},
    {LabelStyle::Beside, {2, 32, 40, 10}, "-30dB"},
    {LabelStyle::Beside, {2, 51, 40, 10}, "-60dB"},
    {LabelStyle::Beside, {112, 57, 22, 10}, "1s"},
    {LabelStyle::Beside, {172, 57, 22, 10}, "2s"},
    {LabelStyle::Beside, {232, 57, 22, 10}, "3s"},
    // Each slider's name beside the groove its handle runs along; in the
    // left column the slider's value stands between them.
    {LabelStyle::Beside, {6, 85, 52, 10}, "REV TIME"},
    {LabelStyle::Beside, {6, 99, 52, 10}, "INI DLY"},
    {LabelStyle::Beside, {6, 113, 28, 10}, "HPF"},
    {LabelStyle::Beside, {6, 127, 28, 10}, "LPF"},
    {LabelStyle::Beside, {6, 141, 56, 10}, "DIFFUSION"},
    {LabelStyle::Beside, {162, 99, 64, 10}, "ROOM SIZE"},
    {LabelStyle::Beside, {162, 113, 58, 10}, "HI RATIO"},
    {LabelStyle::Beside, {162, 127, 58, 10}, "LO RATIO"},
    {LabelStyle::Beside, {162, 141, 40, 10}, "DECAY"},
    {LabelStyle::Track, {97, 83, 60, 14}, ""},
    {LabelStyle::Track, {97, 97, 60, 14}, ""},
    {LabelStyle::Track, {97, 111, 60, 14}, ""},
    {LabelStyle::Track, {97, 125, 60, 14}, ""},
    {LabelStyle::Track, {97, 139, 60, 14}, ""},
    {LabelStyle::Track, {229, 97, 60, 14}, ""},
    {LabelStyle::Track, {229, 111, 60, 14}, ""},
    {LabelStyle::Track, {229, 125, 60, 14}, ""},
    {LabelStyle::Track, {229, 139, 60, 14}, ""},
};
constexpr PictureLabel PhasBakStLabels[] = {
    {LabelStyle::Beside, {10, 7, 88, 10}, "PHASER STEREO"},
    {LabelStyle::Beside, {66, 21, 40, 10}, "SPEED"},
    {LabelStyle::Beside, {113, 21, 46, 10}, "MANUAL"},
    {LabelStyle::Beside, {166, 21, 40, 10}, "DEPTH"},
    {LabelStyle::Beside, {208, 21, 58, 10}, "FEEDBACK"},
    {LabelStyle::Beside, {66, 143, 40, 10}, "STAGE"},
    {LabelStyle::Beside, {58, 89, 58, 10}, "4 6 8 10"},
    {LabelStyle::Beside, {118, 119, 34, 10}, "MODE"},
    {LabelStyle::Beside, {119, 87, 40, 10}, "I  II"},
    {LabelStyle::Beside, {162, 77, 46, 10}, "SPREAD"},
    {LabelStyle::Beside, {214, 77, 40, 10}, "COLOR"},
};
// Unlike the stereo panel this one has no SPREAD caption. Its STAGE scale has six numbers instead
// of four, so its box starts 8 pixels further left and is 4 wider. The three MODE marks match the
// three frames of phas_ssw_mo.
constexpr PictureLabel PhasBakMoLabels[] = {
    {LabelStyle::Beside, {10, 7, 76, 10}, "PHASER MONO"},
    {LabelStyle::Beside, {66, 21, 40, 10}, "SPEED"},
    {LabelStyle::Beside, {113, 21, 46, 10}, "MANUAL"},
    {LabelStyle::Beside, {166, 21, 40, 10}, "DEPTH"},
    {LabelStyle::Beside, {208, 21, 58, 10}, "FEEDBACK"},
    {LabelStyle::Beside, {66, 143, 40, 10}, "STAGE"},
    {LabelStyle::Beside, {50, 89, 62, 10}, "4 6 8 10 12 16"},
    {LabelStyle::Beside, {118, 119, 34, 10}, "MODE"},
    {LabelStyle::Beside, {115, 87, 70, 10}, "I  II  III"},
    {LabelStyle::Beside, {214, 77, 40, 10}, "COLOR"},
};
// The TYPE scale holds three numbers in one string, so the spaces between them set where each
// number falls; changing them shifts the marks.
constexpr PictureLabel FlngBakLabels[] = {
    {LabelStyle::Beside, {10, 7, 52, 10}, "FLANGER"},
    {LabelStyle::Beside, {66, 21, 40, 10}, "SPEED"},
    {LabelStyle::Beside, {113, 21, 46, 10}, "MANUAL"},
    {LabelStyle::Beside, {166, 21, 40, 10}, "DEPTH"},
    {LabelStyle::Beside, {208, 21, 58, 10}, "FEEDBACK"},
    {LabelStyle::Beside, {70, 143, 34, 10}, "TYPE"},
    {LabelStyle::Beside, {60, 87, 64, 10}, "1   2   3"},
    {LabelStyle::Beside, {162, 79, 46, 10}, "SPREAD"},
    // Inside the MIX area, so that the area's look for a block without a
    // mix takes the caption away with the knob.
    {LabelStyle::Beside, {222, 80, 26, 9}, "MIX"},
};
// The Q, Freq and Gain captions stand 44 pixels apart (y 37, 81, 125), one for each row of
// controls.
constexpr PictureLabel DneqBakLabels[] = {
    {LabelStyle::Beside, {10, 7, 46, 10}, "EQ 501"},
    {LabelStyle::Beside, {12, 37, 16, 10}, "Q"},
    {LabelStyle::Beside, {8, 81, 34, 10}, "Freq"},
    {LabelStyle::Beside, {8, 125, 34, 10}, "Gain"},
    {LabelStyle::Beside, {242, 13, 46, 10}, "OUTPUT"},
};


// The reverb's font strip, one glyph a frame, and its parameter names.
constexpr const char* ReverbGlyphs = "0|1|2|3|4|5|6|7|8|9| |.|H|K|M|S|Z";
// Words are split at the bars and their order is the frame order: the eleven names here fill the
// eleven frames of hrev_txt. Adding or moving one shifts the frames after it.
constexpr const char* ReverbNames =
    "REVERB TIME|INITIAL DELAY|HPF|LPF|DIFFUSION|ROOM SIZE|HIGH RATIO|LOW RATIO|DECAY|NOV-Z HALL|NOV-Z ROOM";

// The size is that of the whole strip, not of one frame, so the height has to be a multiple of the
// frame count. The common knob is 24 by 744 with 31 frames, so a frame is 24 high; the reverb's
// glyphs are 187 high with 17 frames, so 11 each. When the frame count changes, the height has to
// change with it, and for a strip of words the list too.
constexpr std::array rows{
    PictureRow{":/img/hrev_bak.png", {312, 166}, 1, 1, K::Background, ReverbPanel, "", HrevBakLabels},
    PictureRow{":/img/hrev_bak_hal.png", {100, 12}, 1, 1, K::Banner, 0xff141414, "HALL"},
    PictureRow{":/img/hrev_bak_rom.png", {100, 12}, 1, 1, K::Banner, 0xff141414, "ROOM"},
    PictureRow{":/img/hrev_sld.png", {9, 14}, 1, 1, K::Handle, 0xffd2d2d6},
    PictureRow{":/img/hrev_led.png", {3, 24}, 8, 1, K::Led, ReverbRed},
    PictureRow{":/img/hrev_fon.png", {8, 187}, 17, 1, K::Words, ReverbRed, ReverbGlyphs},
    PictureRow{":/img/hrev_txt.png", {93, 132}, 11, 1, K::Words, ReverbRed, ReverbNames},
    PictureRow{":/img/comn_knb_1.png", {24, 744}, 31, 1, K::Knob, KnobGrey},
    PictureRow{":/img/comn_knb_dis.png", {24, 744}, 31, 1, K::PointerKnob, 0xff6e6e70},
    PictureRow{":/img/comn_lsw_1.png", {43, 240}, 6, 1, K::RotarySwitch, KnobGrey},
    PictureRow{":/img/comn_lsw_2.png", {43, 120}, 3, 1, K::RotarySwitch, KnobGrey},
    PictureRow{":/img/phas_ssw_st.png", {27, 26}, 2, 1, K::SlideSwitch, KnobGrey},
    PictureRow{":/img/phas_ssw_mo.png", {35, 39}, 3, 1, K::SlideSwitch, KnobGrey},
    PictureRow{":/img/phas_bak_col_st.png", {34, 39}, 1, 1, K::Plain, DimmedArea},
    PictureRow{":/img/phas_bak_col_mo.png", {34, 39}, 1, 1, K::Plain, DimmedArea},
    PictureRow{":/img/phas_bak_st.png", {312, 166}, 1, 1, K::Background, PanelGrey, "", PhasBakStLabels},
    PictureRow{":/img/phas_bak_mo.png", {312, 166}, 1, 1, K::Background, PanelGrey, "", PhasBakMoLabels},
    PictureRow{":/img/flng_bak.png", {312, 166}, 1, 1, K::Background, PanelGrey, "", FlngBakLabels},
    // The MIX area of a block without a mix: the bare panel, no box.
    PictureRow{":/img/flng_bak_mix.png", {32, 47}, 1, 1, K::Plain, PanelGrey},
    PictureRow{":/img/dneq_bak.png", {312, 166}, 1, 1, K::Background, EqPanel, "", DneqBakLabels},
    PictureRow{":/img/dneq_knb_q.png", {26, 744}, 31, 1, K::Knob, 0xff78c8f0},
    PictureRow{":/img/dneq_knb_f.png", {26, 744}, 31, 1, K::Knob, 0xfff0d278},
    PictureRow{":/img/dneq_knb_g.png", {26, 744}, 31, 1, K::CentreKnob, 0xfff08278},
    PictureRow{":/img/dneq_knb_vol.png", {24, 744}, 31, 1, K::Knob, 0xffdcdcdc},
};

} // namespace

QPixmap effectEditorPicture(const QString& path)
{
    // An unknown path is not caught here; what the picture maker returns goes straight to the
    // caller.
    return Pictures_vst_kelta_keltb::picture(path, rows);
}

// Gives out the same table that the lookup above uses, so the two cannot disagree about which
// pictures exist.
Pictures_vst_kelta_keltb::PictureTable effectEditorPictureRows()
{
    return rows;
}

} // namespace WLib_vst_kelta_keltb
