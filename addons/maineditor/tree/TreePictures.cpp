/*
 * Builds one compile-time table of picture rows and gives it to both public functions: picture()
 * has the shared maker look a path up in it, and pictureRows() hands out the same table. Frames
 * holds complete rows, while the other arrays hold just an on path, an off path and a label, and
 * get their size, kind and colours where the table is joined. The data is constant, so there is no
 * set-up call to make first and no state that changes between calls.
 */
#include "addons/maineditor/tree/TreePictures.h"

#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace MainEditor_vst_kelta_keltb::TreePictures {

namespace {

using Pictures_vst_kelta_keltb::joined;
using Pictures_vst_kelta_keltb::OnOffPicture;
using Pictures_vst_kelta_keltb::onOffRows;
using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

// QRgb is laid out as alpha, red, green, blue, so the leading ff keeps a colour opaque.
// 0xff242428, for example, is red 36, green 36, blue 40 at full alpha; without the ff the alpha
// would be 0.
constexpr QRgb Backdrop = 0xff242428;
constexpr QRgb EntryOn = 0xff8a3a3a;
// Also the colour of the Voice Common banner in Frames, so a change here reaches more than the
// unlit entries.
constexpr QRgb EntryOff = 0xff4a4a50;
constexpr QRgb TabOn = 0xffb03a3a;
constexpr QRgb TabOff = 0xff5a5a62;
// Shared by the slide and view buttons in Frames.
constexpr QRgb SwitchRed = 0xffcc3333;

// The entries carry the names of the pages they open; the tabs those of
// the part's common page (C), its elements (1 to 8, All), the global (G)
// and mixing (M) settings and the audio input (AD). Each is drawn lit and
// unlit.
constexpr std::array<OnOffPicture, 12> WideEntries{{
    {":/img/center/srdn_txt_inf_general_on.png", ":/img/center/srdn_txt_inf_general_off.png", "General"},
    {":/img/center/srdn_txt_inf_arp_on.png", ":/img/center/srdn_txt_inf_arp_off.png", "Arpeggio"},
    {":/img/center/srdn_txt_inf_ctrlset_on.png", ":/img/center/srdn_txt_inf_ctrlset_off.png", "Control Set"},
    {":/img/center/srdn_txt_inf_rcv_ctrlset_on.png", ":/img/center/srdn_txt_inf_rcv_ctrlset_off.png", "Receive Control Set"},
    {":/img/center/srdn_txt_inf_lfo_on.png", ":/img/center/srdn_txt_inf_lfo_off.png", "LFO"},
    {":/img/center/srdn_txt_inf_effect_on.png", ":/img/center/srdn_txt_inf_effect_off.png", "Effect"},
    {":/img/center/srdn_txt_inf_osc_pitch_on.png", ":/img/center/srdn_txt_inf_osc_pitch_off.png", "Oscillator / Pitch"},
    {":/img/center/srdn_txt_inf_filter_on.png", ":/img/center/srdn_txt_inf_filter_off.png", "Filter"},
    {":/img/center/srdn_txt_inf_amp_on.png", ":/img/center/srdn_txt_inf_amp_off.png", "Amplitude"},
    {":/img/center/srdn_txt_inf_lfo_eq_on.png", ":/img/center/srdn_txt_inf_lfo_eq_off.png", "LFO / EQ"},
    {":/img/center/srdn_txt_inf_cont_assi_on.png", ":/img/center/srdn_txt_inf_cont_assi_off.png", "Controller Assign"},
    {":/img/center/srdn_txt_inf_mst_fx_eq_on.png", ":/img/center/srdn_txt_inf_mst_fx_eq_off.png", "Master FX / EQ"},
}};
// Kept apart from WideEntries because the size is passed once per array: these become 131 wide,
// those 139. An entry of another width needs its own array and its own onOffRows call. The count
// in the type must grow with the list, as an extra entry does not compile.
constexpr std::array<OnOffPicture, 3> NarrowEntries{{
    {":/img/center/srdn_txt_inf_type_feg_on.png", ":/img/center/srdn_txt_inf_type_feg_off.png", "Type / Filter EG"},
    {":/img/center/srdn_txt_inf_scale_on.png", ":/img/center/srdn_txt_inf_scale_off.png", "Scale"},
    {":/img/center/srdn_txt_inf_levpanaeg_on.png", ":/img/center/srdn_txt_inf_levpanaeg_off.png", "Level / Pan / AEG"},
}};
// Within an element the on path comes before the off path. Both are plain strings, so a swapped
// pair still compiles and only shows as a tab lit the wrong way round.
constexpr std::array<OnOffPicture, 13> Tabs{{
    {":/img/center/srdn_nsw_inf_tab_on_c.png", ":/img/center/srdn_nsw_inf_tab_off_c.png", "C"},
    {":/img/center/srdn_nsw_inf_tab_on_ad.png", ":/img/center/srdn_nsw_inf_tab_off_ad.png", "AD"},
    {":/img/center/srdn_nsw_inf_tab_on_g.png", ":/img/center/srdn_nsw_inf_tab_off_g.png", "G"},
    {":/img/center/srdn_nsw_inf_tab_on_m.png", ":/img/center/srdn_nsw_inf_tab_off_m.png", "M"},
    {":/img/center/srdn_nsw_inf_tab_on_all.png", ":/img/center/srdn_nsw_inf_tab_off_all.png", "All"},
    {":/img/center/srdn_nsw_inf_tab_on_1.png", ":/img/center/srdn_nsw_inf_tab_off_1.png", "1"},
    {":/img/center/srdn_nsw_inf_tab_on_2.png", ":/img/center/srdn_nsw_inf_tab_off_2.png", "2"},
    {":/img/center/srdn_nsw_inf_tab_on_3.png", ":/img/center/srdn_nsw_inf_tab_off_3.png", "3"},
    {":/img/center/srdn_nsw_inf_tab_on_4.png", ":/img/center/srdn_nsw_inf_tab_off_4.png", "4"},
    {":/img/center/srdn_nsw_inf_tab_on_5.png", ":/img/center/srdn_nsw_inf_tab_off_5.png", "5"},
    {":/img/center/srdn_nsw_inf_tab_on_6.png", ":/img/center/srdn_nsw_inf_tab_off_6.png", "6"},
    {":/img/center/srdn_nsw_inf_tab_on_7.png", ":/img/center/srdn_nsw_inf_tab_off_7.png", "7"},
    {":/img/center/srdn_nsw_inf_tab_on_8.png", ":/img/center/srdn_nsw_inf_tab_off_8.png", "8"},
}};

// Rows that share no size or colour scheme, so each spells out its own. The first background is
// 540 high and the other five 419, all at the same width of 203. Three of the six use Backdrop,
// and the rest carry a tint of their own.
constexpr std::array<PictureRow, 10> Frames{{
    PictureRow{":/img/center/srdn_bak_inf.png", {203, 540}, 1, 1, K::Background, Backdrop},
    PictureRow{":/img/center/srdn_bak_inf_ad_fenlink.png", {203, 419}, 1, 1, K::Background, 0xff26261e},
    PictureRow{":/img/center/srdn_bak_inf_drum_voice.png", {203, 419}, 1, 1, K::Background, 0xff2a2620},
    PictureRow{":/img/center/srdn_bak_inf_mul_global.png", {203, 419}, 1, 1, K::Background, Backdrop},
    PictureRow{":/img/center/srdn_bak_inf_par_com.png", {203, 419}, 1, 1, K::Background, Backdrop},
    PictureRow{":/img/center/srdn_bak_inf_voi_global.png", {203, 419}, 1, 1, K::Background, 0xff1e2633},
    // Slides the screens between the large mixer and the edit page.
    PictureRow{":/img/center/srdn_psw_inf_slide.png", {50, 50}, 2, 2, K::Button, SwitchRed, "\u21c4"},
    PictureRow{":/img/center/srdn_nsw_inf_view.png", {11, 26}, 2, 1, K::Button, SwitchRed, "i"},
    PictureRow{":/img/center/srdn_nsw_inf_drumkey_select.png", {28, 39}, 3, 1, K::Spin, 0xff8c8c92},
    PictureRow{
        ":/img/center/srdn_txt_inf_voicecommon.png", {90, 16}, 1, 1, K::Banner, EntryOff, "Voice Common"},
}};

// The colours go in as on, then off, matching the path order in the arrays. A new array has to be
// joined here, or neither function below will know its pictures. As a namespace-scope constant the
// table lasts for the whole program, so references to it do not dangle.
constexpr auto rows = joined(Frames, onOffRows(WideEntries, {139, 34}, 2, K::Entry, EntryOn, EntryOff),
                             onOffRows(NarrowEntries, {131, 34}, 2, K::Entry, EntryOn, EntryOff),
                             onOffRows(Tabs, {28, 26}, 2, K::Tab, TabOn, TabOff));

} // namespace

// The path has to be the full resource path, since that is what the rows hold:
// ":/img/center/srdn_bak_inf.png" equals the first row's path, whereas the bare file name equals
// none.
QPixmap picture(const QString& path)
{
    return Pictures_vst_kelta_keltb::picture(path, rows);
}

Pictures_vst_kelta_keltb::PictureTable pictureRows()
{
    return rows;
}

} // namespace MainEditor_vst_kelta_keltb::TreePictures
