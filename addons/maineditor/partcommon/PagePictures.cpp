#include "addons/maineditor/partcommon/PagePictures.h"

#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace PartCommon_vst_kelta_keltb::PagePictures {

namespace {

using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

constexpr QRgb MixingBackground = 0xff262626;
constexpr QRgb VoiceBackground = 0xff1e2633;
constexpr QRgb SwitchRed = 0xffcc3333;
constexpr QRgb Pointer = 0xffffffff;

// The wave and template buttons show the shapes the system names: the LFO
// waves' value names and the templates of the graphic LFO.
constexpr std::array rows{
    PictureRow{":/img/editor/srdn_bak_general.png", {515, 540}, 1, 1, K::Background, MixingBackground},
    PictureRow{":/img/editor/srdn_bak_voi_general.png", {515, 540}, 1, 1, K::Background, VoiceBackground},
    PictureRow{":/img/editor/srdn_bak_controlset.png", {515, 540}, 1, 1, K::Background, MixingBackground},
    PictureRow{":/img/editor/srdn_bak_voi_controlset.png", {515, 540}, 1, 1, K::Background, VoiceBackground},
    PictureRow{":/img/editor/srdn_bak_lfo.png", {515, 540}, 1, 1, K::Background, MixingBackground},
    PictureRow{":/img/editor/srdn_bak_lfo_graph.png", {465, 133}, 1, 1, K::Plate, 0xff181818},
    PictureRow{":/img/editor/srdn_bak_lfo_eq.png", {515, 540}, 1, 1, K::Background, VoiceBackground},
    PictureRow{":/img/editor/srdn_bak_amp.png", {515, 540}, 1, 1, K::Background, VoiceBackground},
    PictureRow{":/img/editor/srdn_bak_arp.png", {515, 540}, 1, 1, K::Background, MixingBackground},
    PictureRow{":/img/editor/srdn_bak_voi_arp.png", {515, 540}, 1, 1, K::Background, VoiceBackground},
    PictureRow{":/img/editor/srdn_bak_filter_scale.png", {515, 540}, 1, 1, K::Background, MixingBackground},
    PictureRow{":/img/editor/srdn_bak_amp_scale.png", {515, 540}, 1, 1, K::Background, MixingBackground},
    PictureRow{":/img/editor/srdn_bak_efc_elementall.png", {515, 540}, 1, 1, K::Background, MixingBackground},
    // Six rows of the arpeggio tabs, row i lit while tab i is chosen.
    PictureRow{":/img/editor/srdn_bak_arp_tab.png", {352, 90}, 6, 1, K::Highlight, 0xff403030},
    PictureRow{":/img/editor/srdn_bak_arp_select.png", {417, 11}, 1, 1, K::Highlight, 0xff7a3030},
    PictureRow{":/img/editor/srdn_bak_wav_select_s.png", {123, 11}, 1, 1, K::Highlight, 0xff7a3030},
    PictureRow{":/img/editor/srdn_txt_curve.png", {59, 155}, 5, 1, K::Curve, SwitchRed},
    PictureRow{":/img/editor/srdn_mkr_eq_2.png", {6, 24}, 2, 1, K::Marker, SwitchRed},
    PictureRow{":/img/editor/srdn_mkr_eq_3.png", {6, 36}, 3, 1, K::Marker, SwitchRed},
    PictureRow{":/img/editor/srdn_mkr_eq_5.png", {9, 45}, 5, 1, K::Marker, SwitchRed},
    PictureRow{":/img/editor/srdn_cur_crs_x.png", {21, 63}, 3, 1, K::Cursor, Pointer, "X"},
    PictureRow{":/img/editor/srdn_cur_crs_y.png", {21, 63}, 3, 1, K::Cursor, Pointer, "Y"},
    PictureRow{":/img/editor/srdn_cur_l_r.png", {21, 63}, 3, 1, K::Cursor, Pointer, "Left Right"},
    PictureRow{":/img/editor/srdn_cur_up_dow.png", {9, 63}, 3, 1, K::Cursor, Pointer, "Up Down"},
    PictureRow{":/img/editor/srdn_cur_crs_scale.png", {21, 336}, 16, 1, K::Cursor, Pointer, "X Y"},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_1.png", {32, 34}, 2, 1, K::WaveShape, SwitchRed, "all 0"},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_2.png", {32, 34}, 2, 1, K::WaveShape, SwitchRed, "all -64"},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_3.png", {32, 34}, 2, 1, K::WaveShape, SwitchRed, "all +63"},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_4.png", {32, 34}, 2, 1, K::WaveShape, SwitchRed, "saw up"},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_5.png", {32, 34}, 2, 1, K::WaveShape, SwitchRed, "saw down"},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_6.png", {32, 34}, 2, 1, K::WaveShape, SwitchRed, "odd step"},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_7.png", {32, 34}, 2, 1, K::WaveShape, SwitchRed, "even step"},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_8.png", {32, 34}, 2, 1, K::WaveShape, SwitchRed, "random"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_1.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "triangle"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_2.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "triangle+"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_3.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "saw up"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_4.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "saw down"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_5.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "squ1/4"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_6.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "squ1/3"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_7.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "square"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_8.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "squ2/3"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_9.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "squ3/4"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_10.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "trapezoid"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_11.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "S/H1"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_12.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "S/H2"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_user.png", {41, 38}, 2, 1, K::WaveShape, SwitchRed, "user"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_13.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "saw"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_14.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "triangle"},
    PictureRow{":/img/editor/srdn_nsw_efc_element.png", {9, 18}, 2, 1, K::Lamp, SwitchRed},
    // The element-out arrows: two halves of 11 by 7, off above on.
    PictureRow{":/img/editor/srdn_efc_arw_ore_off.png", {11, 14}, 2, 1, K::Arrow, 0xffe08020, "Down"},
    PictureRow{":/img/editor/srdn_efc_arw_gre_off.png", {11, 14}, 2, 1, K::Arrow, 0xff30c060, "Down"},
    PictureRow{":/img/editor/srdn_efc_arw_blu_off.png", {11, 14}, 2, 1, K::Arrow, 0xff3080ff, "Down"},
    PictureRow{":/img/editor/srdn_efc_arw_ore_on.png", {11, 14}, 2, 1, K::Arrow, 0xffff9a30, "Down"},
    PictureRow{":/img/editor/srdn_efc_arw_gre_on.png", {11, 14}, 2, 1, K::Arrow, 0xff40ff80, "Down"},
    PictureRow{":/img/editor/srdn_efc_arw_blu_on.png", {11, 14}, 2, 1, K::Arrow, 0xff4aa0ff, "Down"},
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

} // namespace PartCommon_vst_kelta_keltb::PagePictures
