#include "addons/maineditor/keyboard/KeyboardPictures.h"

#include "addons/maineditor/looks/StandInPictures.h"

#include <array>

namespace MainEditor_vst_kelta_keltb::KeyboardPictures {

namespace {

using Looks_vst_kelta_keltb::StandInPicture;

constexpr QRgb Panel = 0xff2a2a2a;
constexpr QRgb Hue = 0xff8f4343;
constexpr QRgb Control = 0xff707070;
constexpr QRgb QuickSetup = 0xff5a5a5a;
constexpr QRgb Select = 0xff5a2a2a;
// An unlit LED is dark; its lit state is twice as light.
constexpr QRgb Led = 0xff6a1a1a;
constexpr QRgb PopupList = 0xff3a3a3a;

constexpr std::array pictureRows{
    StandInPicture{":/img/lower/srdn_bak_key.png", {1014, 109}, 1, 1, Panel},
    StandInPicture{":/img/lower/srdn_bak_color_off.png", {27, 10}, 1, 1, Hue},
    StandInPicture{":/img/lower/srdn_bak_color_on.png", {27, 74}, 1, 1, Hue},
    StandInPicture{":/img/lower/srdn_fdr_color.png", {23, 3}, 1, 1, 0xffe0e0e0},
    StandInPicture{":/img/lower/srdn_led_key.png", {6, 12}, 2, 1, Led},
    StandInPicture{":/img/lower/srdn_nsw_quickset_1.png", {96, 22}, 2, 2, QuickSetup},
    StandInPicture{":/img/lower/srdn_nsw_quickset_2.png", {96, 22}, 2, 2, QuickSetup},
    StandInPicture{":/img/lower/srdn_nsw_quickset_3.png", {96, 22}, 2, 2, QuickSetup},
    StandInPicture{":/img/lower/srdn_nsw_quickset_4.png", {96, 22}, 2, 2, QuickSetup},
    StandInPicture{":/img/lower/srdn_nsw_quickset_5.png", {96, 22}, 2, 2, QuickSetup},
    StandInPicture{":/img/lower/srdn_nsw_quickset_6.png", {96, 22}, 2, 2, QuickSetup},
    StandInPicture{":/img/lower/srdn_nsw_quickset_plain.png", {96, 22}, 2, 2, QuickSetup},
    StandInPicture{":/img/lower/srdn_nsw_assign_sel_1.png", {48, 22}, 2, 1, Select},
    StandInPicture{":/img/lower/srdn_nsw_assign_sel_2.png", {48, 22}, 2, 1, Select},
    StandInPicture{":/img/lower/srdn_nsw_assign_sel_3.png", {48, 22}, 2, 1, Select},
    StandInPicture{":/img/lower/srdn_nsw_assign_sel_4.png", {48, 22}, 2, 1, Select},
    StandInPicture{":/img/lower/srdn_nsw_assign_sel_5.png", {48, 22}, 2, 1, Select},
    StandInPicture{":/img/lower/srdn_nsw_assign_sel_6.png", {48, 22}, 2, 1, Select},
    StandInPicture{":/img/lower/srdn_nsw_assign_sel_7.png", {48, 22}, 2, 1, Select},
    StandInPicture{":/img/lower/srdn_nsw_midi.png", {17, 32}, 2, 1, Control},
    StandInPicture{":/img/lower/srdn_nsw_midi_thru.png", {9, 18}, 2, 1, Control},
    StandInPicture{":/img/common/srdn_pdm_m5.png", {99, 77}, 1, 1, PopupList},
    StandInPicture{":/img/common/srdn_nsw_2_s.png", {9, 18}, 2, 1, Control},
    StandInPicture{":/img/common/srdn_nsw_1_s.png", {21, 18}, 2, 1, Control},
    StandInPicture{":/img/common/srdn_nsw_1_l.png", {28, 22}, 2, 1, Control},
    StandInPicture{":/img/common/srdn_nsw_incdec.png", {34, 51}, 1, 1, Control},
    StandInPicture{":/img/common/srdn_knb_s_center.png", {23, 2783}, 121, 1, Control},
    StandInPicture{":/img/common/srdn_knb_s_left.png", {23, 2783}, 121, 1, Control},
    StandInPicture{":/img/common/srdn_knb_pop_up.png", {95, 11495}, 121, 1, Control},
};

// A state image's cells run from its colour to twice as light; a category
// further right is lighter still.
constexpr Looks_vst_kelta_keltb::StandInLook KeyboardLook{100, true, 40, false};

constexpr Looks_vst_kelta_keltb::StandInTable standIns{"keyboard-stand-in", KeyboardLook, pictureRows};

} // namespace

QPixmap picture(const QString& path)
{
    return Looks_vst_kelta_keltb::picture(path, standIns);
}

} // namespace MainEditor_vst_kelta_keltb::KeyboardPictures
