/*
 * Holds the table of the pictures that the widgets share, with the size, frame layout, kind,
 * colour and words of each. The rows are written once for the common folder, and copyOfCommon()
 * derives the rows of the same files that also exist one folder up. Both sets are joined at
 * compile time into one constant array, which commonPictures() hands out. A wrong name in the list
 * of copies therefore stops the build instead of showing up at run time.
 */
#include "widgets/pictures/CommonPictures.h"

#include <array>
#include <string_view>

namespace Pictures_vst_kelta_keltb {

namespace {

using K = PictureKind;

// A QRgb holds alpha, red, green and blue from the top byte down, so the leading ff makes each
// colour opaque. SwitchRed, for example, is red cc with green and blue 33.
constexpr QRgb KnobGrey = 0xff8c8c92;
constexpr QRgb SwitchRed = 0xffcc3333;
constexpr QRgb ListGrey = 0xff2a2a2e;
constexpr QRgb HandleGrey = 0xffb4b4b8;
constexpr QRgb ScreenBlack = 0xff000000;

// The words of the screens are the system's: what the instrument is doing
// while the editor waits or stays locked.
constexpr const char* LockWords = "Parameters locked while the instrument compares or auditions";
// Used by the job row alone. LockWords serves the other screen of 420 by 80 pixels, and the
// please-wait row carries no words.
constexpr const char* JobWords = "Parameters locked while the instrument runs a job";

// A row gives the path, the size of the whole picture, the frames down and across, the kind, the
// colour and, for some, words. The size covers all frames, so it must divide evenly by the counts:
// 3751 / 121 is a knob frame 31 high, 1152 / 128 a fader frame 9 high, and the spin arrows of 34
// by 51 with 3 down and 2 across have cells of 17 by 17. When a frame count changes, the size must
// change with it. The array takes its length from the rows, so adding one needs no count.
constexpr std::array CommonFolder{
    // Knobs: 121 frames of 31 or 23 pixels; the popup knob while dragging.
    PictureRow{":/img/common/srdn_knb_l_center.png", {31, 3751}, 121, 1, K::CentreKnob, KnobGrey},
    PictureRow{":/img/common/srdn_knb_l_left.png", {31, 3751}, 121, 1, K::Knob, KnobGrey},
    PictureRow{":/img/common/srdn_knb_l_indicator_off.png", {31, 3751}, 121, 1, K::PointerKnob, KnobGrey},
    PictureRow{":/img/common/srdn_knb_s_center.png", {23, 2783}, 121, 1, K::CentreKnob, KnobGrey},
    PictureRow{":/img/common/srdn_knb_s_left.png", {23, 2783}, 121, 1, K::Knob, KnobGrey},
    PictureRow{":/img/common/srdn_knb_s_indicator_off.png", {23, 2783}, 121, 1, K::PointerKnob, KnobGrey},
    PictureRow{":/img/common/srdn_knb_pop_up.png", {95, 11495}, 121, 1, K::PopupKnob, KnobGrey},
    // Faders and handles.
    PictureRow{":/img/common/srdn_sld_level_all.png", {52, 1152}, 128, 1, K::Fader, HandleGrey},
    PictureRow{":/img/common/srdn_fkb_s.png", {11, 7}, 1, 1, K::Handle, HandleGrey},
    PictureRow{":/img/common/srdn_skb_s.png", {7, 11}, 1, 1, K::Handle, HandleGrey},
    // Switches: two states of one cell each.
    PictureRow{":/img/common/srdn_nsw_1_l.png", {28, 22}, 2, 1, K::Button, SwitchRed, "On"},
    PictureRow{":/img/common/srdn_nsw_1_l_vco.png", {28, 22}, 2, 1, K::Button, 0xffc08a20, "Voc"},
    PictureRow{":/img/common/srdn_nsw_1_s.png", {21, 18}, 2, 1, K::Button, SwitchRed, ""},
    PictureRow{":/img/common/srdn_nsw_2_s.png", {9, 18}, 2, 1, K::Lamp, SwitchRed},
    PictureRow{":/img/srdn_nsw_2_l.png", {15, 30}, 2, 1, K::Lamp, SwitchRed},
    PictureRow{":/img/common/srdn_nsw_3.png", {60, 30}, 2, 1, K::Button, SwitchRed, "Favorites"},
    PictureRow{":/img/common/srdn_nsw_close.png", {21, 42}, 2, 1, K::Button, SwitchRed},
    PictureRow{":/img/common/srdn_nsw_all_open.png", {9, 18}, 2, 1, K::Button, SwitchRed, "+"},
    PictureRow{":/img/common/srdn_nsw_all_close.png", {9, 18}, 2, 1, K::Button, SwitchRed, "\u2212"},
    // Spin arrows: idle, up pressed, down pressed; a second, dimmed column.
    PictureRow{":/img/common/srdn_nsw_incdec.png", {34, 51}, 3, 2, K::Spin, KnobGrey},
    // Popup lists and their scroll rows.
    PictureRow{":/img/common/srdn_pdm_ll.png", {186, 249}, 1, 1, K::ListRows, ListGrey},
    PictureRow{":/img/common/srdn_pdm_l.png", {129, 173}, 1, 1, K::ListRows, ListGrey},
    PictureRow{":/img/common/srdn_pdm_l5.png", {129, 77}, 1, 1, K::ListRows, ListGrey},
    PictureRow{":/img/common/srdn_pdm_m.png", {99, 173}, 1, 1, K::ListRows, ListGrey},
    PictureRow{":/img/common/srdn_pdm_m5.png", {99, 77}, 1, 1, K::ListRows, ListGrey},
    PictureRow{":/img/common/srdn_pdm_sm.png", {77, 173}, 1, 1, K::ListRows, ListGrey},
    PictureRow{":/img/common/srdn_pdm_sm5.png", {77, 77}, 1, 1, K::ListRows, ListGrey},
    PictureRow{":/img/common/srdn_pdm_s.png", {59, 173}, 1, 1, K::ListRows, ListGrey},
    PictureRow{":/img/common/srdn_pdm_s5.png", {59, 77}, 1, 1, K::ListRows, ListGrey},
    PictureRow{":/img/common/srdn_pdm_arw_up_l.png", {107, 16}, 1, 1, K::Arrow, HandleGrey, "Up"},
    PictureRow{":/img/common/srdn_pdm_arw_dow_l.png", {107, 16}, 1, 1, K::Arrow, HandleGrey, "Down"},
    PictureRow{":/img/common/srdn_pdm_arw_up_m.png", {77, 16}, 1, 1, K::Arrow, HandleGrey, "Up"},
    PictureRow{":/img/common/srdn_pdm_arw_dow_m.png", {77, 16}, 1, 1, K::Arrow, HandleGrey, "Down"},
    PictureRow{":/img/common/srdn_pdm_arw_up_sm.png", {55, 16}, 1, 1, K::Arrow, HandleGrey, "Up"},
    PictureRow{":/img/common/srdn_pdm_arw_dow_sm.png", {55, 16}, 1, 1, K::Arrow, HandleGrey, "Down"},
    PictureRow{":/img/common/srdn_pdm_arw_up_s.png", {37, 16}, 1, 1, K::Arrow, HandleGrey, "Up"},
    PictureRow{":/img/common/srdn_pdm_arw_dow_s.png", {37, 16}, 1, 1, K::Arrow, HandleGrey, "Down"},
    // Scroll bars: the line buttons, the folder buttons and the handle's pieces.
    PictureRow{":/img/common/srdn_nsw_scr_up_1.png", {13, 24}, 2, 1, K::Button, SwitchRed, "\u25b2"},
    PictureRow{":/img/common/srdn_nsw_scr_dow_1.png", {13, 24}, 2, 1, K::Button, SwitchRed, "\u25bc"},
    PictureRow{":/img/common/srdn_nsw_scr_up_2.png", {13, 24}, 2, 1, K::Button, SwitchRed, "\u25b2"},
    PictureRow{":/img/common/srdn_nsw_scr_dow_2.png", {13, 24}, 2, 1, K::Button, SwitchRed, "\u25bc"},
    PictureRow{":/img/common/srdn_skb_up.png", {13, 4}, 1, 1, K::Handle, HandleGrey},
    PictureRow{":/img/common/srdn_skb_dow.png", {13, 4}, 1, 1, K::Handle, HandleGrey},
    PictureRow{":/img/common/srdn_skb_mid.png", {13, 8}, 1, 1, K::Handle, HandleGrey},
    PictureRow{":/img/common/srdn_skb_gap.png", {13, 1}, 1, 1, K::Handle, HandleGrey},
    // The add-on dialogs' push buttons and switch, and the pulsing frame behind their default button.
    PictureRow{":/img/srdn_nsw_set_ok.png", {41, 34}, 2, 1, K::Button, SwitchRed},
    PictureRow{":/img/srdn_nsw_set_cancel.png", {41, 34}, 2, 1, K::Button, SwitchRed},
    PictureRow{":/img/srdn_nsw_set_start.png", {41, 34}, 2, 1, K::Button, SwitchRed},
    PictureRow{":/img/srdn_nsw_set_stop.png", {41, 34}, 2, 1, K::Button, SwitchRed},
    PictureRow{":/img/srdn_nsw_set_store.png", {41, 34}, 2, 1, K::Button, SwitchRed},
    PictureRow{":/img/srdn_nsw_set_clear.png", {41, 34}, 2, 1, K::Button, SwitchRed},
    PictureRow{":/img/srdn_nsw_set_all.png", {41, 34}, 2, 1, K::Button, SwitchRed},
    PictureRow{":/img/srdn_nsw_set_auto.png", {41, 34}, 2, 1, K::Button, SwitchRed},
    PictureRow{":/img/srdn_nsw_set_off_on.png", {41, 34}, 2, 1, K::Button, SwitchRed, "off|on"},
    PictureRow{":/img/srdn_bak_enter.png", {45, 21}, 1, 1, K::Highlight, 0xffb04040},
    // The library list: column separator, folders, check marks.
    PictureRow{":/img/common/srdn_lin_lib.png", {3, 6}, 1, 1, K::Handle, 0xff505054},
    PictureRow{":/img/common/srdn_frd.png", {15, 36}, 4, 1, K::Folder, HandleGrey},
    PictureRow{":/img/common/srdn_nsw_lib_check.png", {18, 18}, 2, 2, K::Lamp, SwitchRed},
    // The screens over the main window.
    PictureRow{":/img/common/srdn_txt_please_wait.png", {300, 60}, 1, 1, K::Screen, ScreenBlack},
    PictureRow{":/img/common/srdn_txt_paralocked.png", {420, 80}, 1, 1, K::Screen, ScreenBlack, LockWords},
    PictureRow{":/img/common/srdn_txt_job.png", {420, 80}, 1, 1, K::Screen, ScreenBlack, JobWords},
};

// The add-on dialogs' copies under ":/img/" of the common folder's rows:
// the row of the same file name in ":/img/common/".
constexpr PictureRow copyOfCommon(const char* path)
{
    // The path must contain a slash. The name keeps that slash, so ":/img/srdn_knb_pop_up.png"
    // gives "/srdn_knb_pop_up.png", and a file whose longer name merely ends in the same letters
    // does not match.
    const std::string_view copy(path);
    const std::string_view name = copy.substr(copy.rfind('/'));
    for (const PictureRow& row : CommonFolder) {
        const std::string_view original(row.path);
        // Rows of the table that already lie directly under ":/img/" are passed over by the first
        // test. The length test leaves room for the folder and the name and nothing between them:
        // 12 characters of ":/img/common" plus 20 of "/srdn_knb_pop_up.png" make the 32 of the
        // full path. A file in a deeper folder would be longer and fail.
        if (original.starts_with(":/img/common/") && original.ends_with(name) &&
            original.size() == std::string_view(":/img/common").size() + name.size()) {
            // Everything but the path is taken over, so a change of size, frames or colour in the
            // common row reaches its copy without a second edit. The path is the one passed in, a
            // literal at each call below.
            PictureRow copied = row;
            copied.path = path;
            return copied;
        }
    }
    // A throw cannot be part of a constant expression. Since the calls below initialise a
    // constexpr array, reaching this line is a compile error, so a misspelt name or a common row
    // removed while its copy is still listed breaks the build.
    throw "no common row of that name";
}

// Only the names listed here exist in both folders for the table; "srdn_knb_l_left.png", for
// example, has its common row alone. To add a copy, its row must already be in CommonFolder, which
// has to stay defined above this array because the calls read it during compilation.
constexpr std::array rows = joined(CommonFolder, std::array{
    copyOfCommon(":/img/srdn_knb_l_center.png"),
    copyOfCommon(":/img/srdn_knb_pop_up.png"),
    copyOfCommon(":/img/srdn_nsw_2_s.png"),
    copyOfCommon(":/img/srdn_nsw_close.png"),
    copyOfCommon(":/img/srdn_nsw_incdec.png"),
    copyOfCommon(":/img/srdn_pdm_l.png"),
    copyOfCommon(":/img/srdn_pdm_l5.png"),
    copyOfCommon(":/img/srdn_pdm_m.png"),
    copyOfCommon(":/img/srdn_pdm_m5.png"),
    copyOfCommon(":/img/srdn_pdm_s.png"),
    copyOfCommon(":/img/srdn_pdm_sm.png"),
    copyOfCommon(":/img/srdn_pdm_sm5.png"),
    copyOfCommon(":/img/srdn_pdm_arw_up_l.png"),
    copyOfCommon(":/img/srdn_pdm_arw_dow_l.png"),
    copyOfCommon(":/img/srdn_pdm_arw_up_m.png"),
    copyOfCommon(":/img/srdn_pdm_arw_dow_m.png"),
    copyOfCommon(":/img/srdn_pdm_arw_up_sm.png"),
    copyOfCommon(":/img/srdn_pdm_arw_dow_sm.png"),
    copyOfCommon(":/img/srdn_pdm_arw_up_s.png"),
    copyOfCommon(":/img/srdn_pdm_arw_dow_s.png"),
    copyOfCommon(":/img/srdn_nsw_scr_up_1.png"),
    copyOfCommon(":/img/srdn_nsw_scr_dow_1.png"),
    copyOfCommon(":/img/srdn_nsw_scr_up_2.png"),
    copyOfCommon(":/img/srdn_nsw_scr_dow_2.png"),
    copyOfCommon(":/img/srdn_skb_up.png"),
    copyOfCommon(":/img/srdn_skb_dow.png"),
    copyOfCommon(":/img/srdn_skb_mid.png"),
    copyOfCommon(":/img/srdn_skb_gap.png"),
});

} // namespace

// The array has static storage and is a compile-time constant, so it is complete before any
// run-time initialiser and lasts until the program ends. A table that merely refers to it stays
// valid after the return.
PictureTable commonPictures()
{
    return rows;
}

} // namespace Pictures_vst_kelta_keltb
