#include "addons/maineditor/keyboard/KeyboardPictures.h"

#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace MainEditor_vst_kelta_keltb::KeyboardPictures {

namespace {

using Pictures_vst_kelta_keltb::KeyBedLayout;
using Pictures_vst_kelta_keltb::LabelStyle;
using Pictures_vst_kelta_keltb::PictureLabel;
using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

constexpr QRgb Panel = 0xff2a2a2a;
constexpr QRgb SwitchRed = 0xffcc3333;
constexpr QRgb QuickSetup = 0xff8a5a20;

// The keyboard widget's keys at (312, 47): notes 21 to 108, octaves 91
// pixels apart, white keys 13 by 55, black ones 10 by 32.
constexpr KeyBedLayout Keys{21, 108, {13, 55}, {10, 32}, 91};

// The key bed, and the words of the controls the panel names nowhere else:
// the part, the hue selector, the quick setups, the assignable function
// switches, the arpeggio switch and its selection, the MIDI light (the
// MIDI thru switch of the standalone host carries its own label).
constexpr PictureLabel PanelLabels[] = {
    {LabelStyle::KeyBed, {312, 47, 677, 59}, ""},
    {LabelStyle::Caption, {4, 2, 33, 11}, "Part"},
    {LabelStyle::Caption, {2, 85, 31, 11}, "Hue"},
    {LabelStyle::Column, {43, 39, 150, 11}, "Quick Setup"},
    {LabelStyle::Caption, {256, 73, 24, 11}, "AF1"},
    {LabelStyle::Caption, {256, 87, 24, 11}, "AF2"},
    {LabelStyle::Caption, {848, 4, 29, 11}, "Arp"},
    {LabelStyle::Caption, {848, 21, 136, 11}, "Arpeggio Select"},
    {LabelStyle::Caption, {986, 7, 28, 11}, "MIDI"},
};

// The knob-function buttons carry the words of their functions.
constexpr std::array rows{
    PictureRow{
        ":/img/lower/srdn_bak_key.png", {1014, 109}, 1, 1, K::Background, Panel, "", PanelLabels, &Keys},
    PictureRow{":/img/lower/srdn_bak_color_off.png", {27, 10}, 1, 1, K::Hue, Panel},
    PictureRow{":/img/lower/srdn_bak_color_on.png", {27, 74}, 1, 1, K::Hue, Panel},
    PictureRow{":/img/lower/srdn_fdr_color.png", {23, 3}, 1, 1, K::Handle, 0xfff0f0f0},
    PictureRow{":/img/lower/srdn_led_key.png", {6, 12}, 2, 1, K::Led, 0xffff3333},
    PictureRow{":/img/lower/srdn_nsw_quickset_1.png", {96, 22}, 2, 2, K::Button, QuickSetup, "Setup 1"},
    PictureRow{":/img/lower/srdn_nsw_quickset_2.png", {96, 22}, 2, 2, K::Button, QuickSetup, "Setup 2"},
    PictureRow{":/img/lower/srdn_nsw_quickset_3.png", {96, 22}, 2, 2, K::Button, QuickSetup, "Setup 3"},
    PictureRow{":/img/lower/srdn_nsw_quickset_4.png", {96, 22}, 2, 2, K::Button, QuickSetup, "Setup 4"},
    PictureRow{":/img/lower/srdn_nsw_quickset_5.png", {96, 22}, 2, 2, K::Button, QuickSetup, "Setup 5"},
    PictureRow{":/img/lower/srdn_nsw_quickset_6.png", {96, 22}, 2, 2, K::Button, QuickSetup, "Setup 6"},
    // The plain one: the panel writes the quick setup's name on it.
    PictureRow{":/img/lower/srdn_nsw_quickset_plain.png", {96, 22}, 2, 2, K::Button, QuickSetup, ""},
    PictureRow{":/img/lower/srdn_nsw_assign_sel_1.png", {48, 22}, 2, 1, K::Button, SwitchRed, "Tone 1"},
    PictureRow{":/img/lower/srdn_nsw_assign_sel_2.png", {48, 22}, 2, 1, K::Button, SwitchRed, "Tone 2"},
    PictureRow{":/img/lower/srdn_nsw_assign_sel_3.png", {48, 22}, 2, 1, K::Button, SwitchRed, "Tone 3"},
    PictureRow{":/img/lower/srdn_nsw_assign_sel_4.png", {48, 22}, 2, 1, K::Button, SwitchRed, "EQ"},
    PictureRow{":/img/lower/srdn_nsw_assign_sel_5.png", {48, 22}, 2, 1, K::Button, SwitchRed, "Effect"},
    PictureRow{":/img/lower/srdn_nsw_assign_sel_6.png", {48, 22}, 2, 1, K::Button, SwitchRed, "Arp"},
    PictureRow{":/img/lower/srdn_nsw_assign_sel_7.png", {48, 22}, 2, 1, K::Button, SwitchRed, "Vol/Pan"},
    // The MIDI monitor switch: too narrow for words, it shows a note.
    PictureRow{":/img/lower/srdn_nsw_midi.png", {17, 32}, 2, 1, K::Button, SwitchRed, "\u266a"},
    PictureRow{":/img/lower/srdn_nsw_midi_thru.png", {9, 18}, 2, 1, K::Lamp, SwitchRed},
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

} // namespace MainEditor_vst_kelta_keltb::KeyboardPictures
