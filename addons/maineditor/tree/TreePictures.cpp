#include "addons/maineditor/tree/TreePictures.h"

#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace MainEditor_vst_kelta_keltb::TreePictures {

namespace {

using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

constexpr QRgb Backdrop = 0xff242428;
constexpr QRgb EntryOn = 0xff8a3a3a;
constexpr QRgb EntryOff = 0xff4a4a50;
constexpr QRgb TabOn = 0xffb03a3a;
constexpr QRgb TabOff = 0xff5a5a62;
constexpr QRgb SwitchRed = 0xffcc3333;

// The entries carry the names of the pages they open; the tabs those of
// the part's common page (C), its elements (1 to 8, All), the global (G)
// and mixing (M) settings.
constexpr std::array rows{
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
    PictureRow{":/img/center/srdn_txt_inf_general_on.png", {139, 34}, 2, 1, K::Entry, EntryOn, "General"},
    PictureRow{":/img/center/srdn_txt_inf_general_off.png", {139, 34}, 2, 1, K::Entry, EntryOff, "General"},
    PictureRow{":/img/center/srdn_txt_inf_arp_on.png", {139, 34}, 2, 1, K::Entry, EntryOn, "Arpeggio"},
    PictureRow{":/img/center/srdn_txt_inf_arp_off.png", {139, 34}, 2, 1, K::Entry, EntryOff, "Arpeggio"},
    PictureRow{":/img/center/srdn_txt_inf_ctrlset_on.png", {139, 34}, 2, 1, K::Entry, EntryOn, "Control Set"},
    PictureRow{
        ":/img/center/srdn_txt_inf_ctrlset_off.png", {139, 34}, 2, 1, K::Entry, EntryOff, "Control Set"},
    PictureRow{":/img/center/srdn_txt_inf_rcv_ctrlset_on.png",
               {139, 34},
               2,
               1,
               K::Entry,
               EntryOn,
               "Receive Control Set"},
    PictureRow{":/img/center/srdn_txt_inf_rcv_ctrlset_off.png",
               {139, 34},
               2,
               1,
               K::Entry,
               EntryOff,
               "Receive Control Set"},
    PictureRow{":/img/center/srdn_txt_inf_lfo_on.png", {139, 34}, 2, 1, K::Entry, EntryOn, "LFO"},
    PictureRow{":/img/center/srdn_txt_inf_lfo_off.png", {139, 34}, 2, 1, K::Entry, EntryOff, "LFO"},
    PictureRow{":/img/center/srdn_txt_inf_effect_on.png", {139, 34}, 2, 1, K::Entry, EntryOn, "Effect"},
    PictureRow{":/img/center/srdn_txt_inf_effect_off.png", {139, 34}, 2, 1, K::Entry, EntryOff, "Effect"},
    PictureRow{":/img/center/srdn_txt_inf_osc_pitch_on.png",
               {139, 34},
               2,
               1,
               K::Entry,
               EntryOn,
               "Oscillator / Pitch"},
    PictureRow{":/img/center/srdn_txt_inf_osc_pitch_off.png",
               {139, 34},
               2,
               1,
               K::Entry,
               EntryOff,
               "Oscillator / Pitch"},
    PictureRow{":/img/center/srdn_txt_inf_filter_on.png", {139, 34}, 2, 1, K::Entry, EntryOn, "Filter"},
    PictureRow{":/img/center/srdn_txt_inf_filter_off.png", {139, 34}, 2, 1, K::Entry, EntryOff, "Filter"},
    PictureRow{":/img/center/srdn_txt_inf_amp_on.png", {139, 34}, 2, 1, K::Entry, EntryOn, "Amplitude"},
    PictureRow{":/img/center/srdn_txt_inf_amp_off.png", {139, 34}, 2, 1, K::Entry, EntryOff, "Amplitude"},
    PictureRow{":/img/center/srdn_txt_inf_lfo_eq_on.png", {139, 34}, 2, 1, K::Entry, EntryOn, "LFO / EQ"},
    PictureRow{":/img/center/srdn_txt_inf_lfo_eq_off.png", {139, 34}, 2, 1, K::Entry, EntryOff, "LFO / EQ"},
    PictureRow{":/img/center/srdn_txt_inf_cont_assi_on.png",
               {139, 34},
               2,
               1,
               K::Entry,
               EntryOn,
               "Controller Assign"},
    PictureRow{":/img/center/srdn_txt_inf_cont_assi_off.png",
               {139, 34},
               2,
               1,
               K::Entry,
               EntryOff,
               "Controller Assign"},
    PictureRow{
        ":/img/center/srdn_txt_inf_mst_fx_eq_on.png", {139, 34}, 2, 1, K::Entry, EntryOn, "Master FX / EQ"},
    PictureRow{
        ":/img/center/srdn_txt_inf_mst_fx_eq_off.png", {139, 34}, 2, 1, K::Entry, EntryOff, "Master FX / EQ"},
    PictureRow{
        ":/img/center/srdn_txt_inf_type_feg_on.png", {131, 34}, 2, 1, K::Entry, EntryOn, "Type / Filter EG"},
    PictureRow{":/img/center/srdn_txt_inf_type_feg_off.png",
               {131, 34},
               2,
               1,
               K::Entry,
               EntryOff,
               "Type / Filter EG"},
    PictureRow{":/img/center/srdn_txt_inf_scale_on.png", {131, 34}, 2, 1, K::Entry, EntryOn, "Scale"},
    PictureRow{":/img/center/srdn_txt_inf_scale_off.png", {131, 34}, 2, 1, K::Entry, EntryOff, "Scale"},
    PictureRow{":/img/center/srdn_txt_inf_levpanaeg_on.png",
               {131, 34},
               2,
               1,
               K::Entry,
               EntryOn,
               "Level / Pan / AEG"},
    PictureRow{":/img/center/srdn_txt_inf_levpanaeg_off.png",
               {131, 34},
               2,
               1,
               K::Entry,
               EntryOff,
               "Level / Pan / AEG"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_on_c.png", {28, 26}, 2, 1, K::Tab, TabOn, "C"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_off_c.png", {28, 26}, 2, 1, K::Tab, TabOff, "C"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_on_g.png", {28, 26}, 2, 1, K::Tab, TabOn, "G"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_off_g.png", {28, 26}, 2, 1, K::Tab, TabOff, "G"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_on_m.png", {28, 26}, 2, 1, K::Tab, TabOn, "M"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_off_m.png", {28, 26}, 2, 1, K::Tab, TabOff, "M"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_on_all.png", {28, 26}, 2, 1, K::Tab, TabOn, "All"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_off_all.png", {28, 26}, 2, 1, K::Tab, TabOff, "All"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_on_1.png", {28, 26}, 2, 1, K::Tab, TabOn, "1"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_off_1.png", {28, 26}, 2, 1, K::Tab, TabOff, "1"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_on_2.png", {28, 26}, 2, 1, K::Tab, TabOn, "2"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_off_2.png", {28, 26}, 2, 1, K::Tab, TabOff, "2"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_on_3.png", {28, 26}, 2, 1, K::Tab, TabOn, "3"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_off_3.png", {28, 26}, 2, 1, K::Tab, TabOff, "3"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_on_4.png", {28, 26}, 2, 1, K::Tab, TabOn, "4"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_off_4.png", {28, 26}, 2, 1, K::Tab, TabOff, "4"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_on_5.png", {28, 26}, 2, 1, K::Tab, TabOn, "5"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_off_5.png", {28, 26}, 2, 1, K::Tab, TabOff, "5"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_on_6.png", {28, 26}, 2, 1, K::Tab, TabOn, "6"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_off_6.png", {28, 26}, 2, 1, K::Tab, TabOff, "6"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_on_7.png", {28, 26}, 2, 1, K::Tab, TabOn, "7"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_off_7.png", {28, 26}, 2, 1, K::Tab, TabOff, "7"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_on_8.png", {28, 26}, 2, 1, K::Tab, TabOn, "8"},
    PictureRow{":/img/center/srdn_nsw_inf_tab_off_8.png", {28, 26}, 2, 1, K::Tab, TabOff, "8"},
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

} // namespace MainEditor_vst_kelta_keltb::TreePictures
