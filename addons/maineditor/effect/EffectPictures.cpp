#include "addons/maineditor/effect/EffectPictures.h"

#include <QColor>
#include <QPainter>
#include <QPixmapCache>

#include <array>

namespace MainEditor_vst_kelta_keltb::EffectPictures {

namespace {

struct EffectPictureRow {
    const char* path;
    QSize cell;
    int frames;     // stacked from top to bottom
    int categories; // side by side
    QRgb colour;
};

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

const std::array effectPictureRows{
    EffectPictureRow{":/img/editor/srdn_bak_par_com_efc.png", {515, 540}, 1, 1, PageBackground},
    EffectPictureRow{":/img/editor/srdn_bak_mul_com_efc.png", {515, 540}, 1, 1, PageBackground},
    EffectPictureRow{":/img/editor/srdn_bak_ad.png", {515, 540}, 1, 1, AudioBackground},
    EffectPictureRow{":/img/editor/srdn_bak_cntrl_asin.png", {515, 540}, 1, 1, PageBackground},
    EffectPictureRow{":/img/editor/srdn_bak_mst_fx_eq.png", {515, 540}, 1, 1, PageBackground},
    EffectPictureRow{":/img/editor/srdn_nsw_mst_fx_eq_shape_1.png", {28, 11}, 2, 1, Button},
    EffectPictureRow{":/img/editor/srdn_nsw_mst_fx_eq_shape2.png", {28, 11}, 2, 1, Button},
    EffectPictureRow{":/img/editor/srdn_nsw_mst_fx_eq_shape_3.png", {28, 11}, 2, 1, Button},
    EffectPictureRow{":/img/editor/srdn_mkr_eq_5.png", {9, 9}, 5, 1, 0xff806040},
    EffectPictureRow{":/img/editor/srdn_cur_crs_x.png", {16, 16}, 3, 1, Button},
    EffectPictureRow{":/img/editor/srdn_cur_crs_y.png", {16, 16}, 3, 1, Button},
    EffectPictureRow{":/img/editor/srdn_cur_up_dow.png", {16, 16}, 3, 1, Button},
    EffectPictureRow{":/img/editor/srdn_cur_crs_scale.png", {16, 16}, 16, 1, Button},
    EffectPictureRow{":/img/editor/srdn_bak_voi_efc.png", {515, 540}, 1, 1, VoiceBackground},
    EffectPictureRow{":/img/editor/srdn_bak_sys_efct_voi.png", {285, 195}, 1, 1, VoiceBackground},
    EffectPictureRow{":/img/editor/srdn_bak_efc_out_par_com.png", {71, 221}, 1, 1, Panel},
    EffectPictureRow{":/img/editor/srdn_bak_efc_out_drum.png", {71, 221}, 1, 1, Panel},
    EffectPictureRow{":/img/editor/srdn_nsw_efc_element.png", {9, 9}, 2, 1, 0xff603030},
    EffectPictureRow{":/img/editor/srdn_bak_vcd_detail_par_com.png", {503, 194}, 1, 1, 0xff2a2418},
    EffectPictureRow{":/img/editor/srdn_psw_lfo_tmp_1.png", {32, 17}, 2, 1, Button},
    EffectPictureRow{":/img/common/srdn_fkb_s.png", {11, 7}, 1, 1, Knob},
    EffectPictureRow{":/img/editor/srdn_bak_voi_ad.png", {515, 540}, 1, 1, VoiceBackground},
    EffectPictureRow{":/img/editor/srdn_bak_ad_fenlink_output.png", {75, 221}, 1, 1, Panel},
    EffectPictureRow{":/img/editor/srdn_bak_ins_efc_ad_fenlink_com.png", {139, 195}, 1, 1, Panel},
    EffectPictureRow{":/img/editor/srdn_bak_ins_efc_par_com.png", {139, 195}, 1, 1, Panel},
    EffectPictureRow{":/img/editor/srdn_bak_ins_vcd_par_com.png", {139, 195}, 1, 1, Vocoder},
    EffectPictureRow{":/img/editor/srdn_bak_ins_vcd_voi_com.png", {139, 195}, 1, 1, VoiceBackground},
    EffectPictureRow{":/img/editor/srdn_nsw_efc_ins_a.png", {138, 13}, 2, 2, TitleBar},
    EffectPictureRow{":/img/editor/srdn_nsw_efc_ins_b.png", {138, 13}, 2, 2, 0xff2a3a5a},
    EffectPictureRow{":/img/editor/srdn_nsw_efc_voco.png", {138, 13}, 2, 2, Vocoder},
    EffectPictureRow{":/img/editor/srdn_bak_insoff_efc_par_com.png", {139, 221}, 1, 1, Panel},
    EffectPictureRow{":/img/editor/srdn_bak_insoff_efc_mul_com.png", {139, 221}, 1, 1, Panel},
    EffectPictureRow{":/img/editor/srdn_bak_sys_efct_mul.png", {285, 195}, 1, 1, Panel},
    EffectPictureRow{":/img/editor/srdn_nsw_efc_cho.png", {284, 13}, 2, 2, TitleBar},
    EffectPictureRow{":/img/editor/srdn_nsw_efc_rev.png", {284, 13}, 2, 2, TitleBar},
    EffectPictureRow{":/img/editor/srdn_bak_efc_detail_par_com.png", {503, 194}, 1, 1, VoiceBackground},
    EffectPictureRow{":/img/editor/srdn_bak_efc_detail_mul_com.png", {503, 194}, 1, 1, PageBackground},
    EffectPictureRow{":/img/editor/srdn_bak_efc_detail_par_knob.png", {375, 180}, 1, 1, VoiceBackground},
    EffectPictureRow{":/img/editor/srdn_bak_efc_detail_mul_knob.png", {375, 180}, 1, 1, Panel},
    EffectPictureRow{":/img/editor/srdn_bak_efc_detail_mul_hvm.png", {375, 180}, 1, 1, AudioBackground},
    EffectPictureRow{":/img/editor/srdn_bar_efc_ins_a.png", {498, 13}, 1, 1, TitleBar},
    EffectPictureRow{":/img/editor/srdn_bar_efc_ins_b.png", {498, 13}, 1, 1, 0xff2a3a5a},
    EffectPictureRow{":/img/editor/srdn_bar_efc_cho.png", {498, 13}, 1, 1, 0xff2a5a3a},
    EffectPictureRow{":/img/editor/srdn_bar_efc_rev.png", {498, 13}, 1, 1, 0xff4a2a5a},
    EffectPictureRow{":/img/editor/srdn_bak_lcd_mul_com.png", {502, 94}, 1, 1, Lcd},
    EffectPictureRow{":/img/editor/srdn_efc_bak_lcd_normal.png", {502, 94}, 1, 1, Lcd},
    EffectPictureRow{":/img/editor/srdn_efc_bak_lcd_drum.png", {502, 94}, 1, 1, Lcd},
    EffectPictureRow{":/img/editor/srdn_efc_bak_lcd_mul_com.png", {502, 94}, 1, 1, Lcd},
    EffectPictureRow{":/img/editor/srdn_bak_lcd_adfenlink.png", {502, 94}, 1, 1, Lcd},
    EffectPictureRow{":/img/editor/srdn_efc_lcd_wire_5.png", {174, 80}, 1, 1, Wire},
    EffectPictureRow{":/img/editor/srdn_efc_arw_normal.png", {42, 72}, 1, 1, Wire},
    EffectPictureRow{":/img/editor/srdn_efc_arw_sample.png", {209, 19}, 1, 1, Wire},
    EffectPictureRow{":/img/editor/srdn_efc_arw_fenlink.png", {209, 19}, 1, 1, Wire},
    EffectPictureRow{":/img/editor/srdn_efc_knb_left.png", {11, 11}, 21, 1, Knob},
    EffectPictureRow{":/img/editor/srdn_efc_knb_center.png", {11, 11}, 21, 1, Knob},
    EffectPictureRow{":/img/editor/srdn_nsw_efc_lcd.png", {9, 9}, 2, 1, 0xff602020},
    EffectPictureRow{":/img/editor/srdn_efc_arw_ore_off.png", {11, 7}, 2, 1, 0xff804010},
    EffectPictureRow{":/img/editor/srdn_efc_arw_gre_off.png", {11, 7}, 2, 1, 0xff208040},
    EffectPictureRow{":/img/editor/srdn_efc_arw_blu_off.png", {11, 7}, 2, 1, 0xff204080},
    EffectPictureRow{":/img/editor/srdn_efc_arw_ore_on.png", {11, 7}, 2, 1, 0xffff8020},
    EffectPictureRow{":/img/editor/srdn_efc_arw_gre_on.png", {11, 7}, 2, 1, 0xff40ff80},
    EffectPictureRow{":/img/editor/srdn_efc_arw_blu_on.png", {11, 7}, 2, 1, 0xff4080ff},
    EffectPictureRow{":/img/editor/srdn_efc_lcd_wire_1.png", {94, 74}, 1, 1, 0xff305070},
    EffectPictureRow{":/img/editor/srdn_efc_lcd_wire_2.png", {94, 74}, 1, 1, 0xff307050},
    EffectPictureRow{":/img/editor/srdn_efc_lcd_wire_3.png", {94, 74}, 1, 1, 0xff505030},
    EffectPictureRow{":/img/editor/srdn_efc_lcd_wire_4.png", {94, 74}, 1, 1, 0xff303030},
    EffectPictureRow{":/img/editor/srdn_efc_lcd_wire_9.png", {94, 74}, 1, 1, Vocoder},
    EffectPictureRow{":/img/editor/srdn_efc_lcd_wire_9_off.png", {94, 74}, 1, 1, 0xff3a3020},
    EffectPictureRow{":/img/editor/srdn_efc_lcd_wire_6.png", {138, 80}, 1, 1, 0xff305070},
    EffectPictureRow{":/img/editor/srdn_efc_lcd_wire_7.png", {138, 80}, 1, 1, 0xff307050},
    EffectPictureRow{":/img/editor/srdn_efc_lcd_wire_8.png", {138, 80}, 1, 1, 0xff303030},
    EffectPictureRow{":/img/common/srdn_nsw_1_l.png", {28, 11}, 2, 1, Button},
    EffectPictureRow{":/img/common/srdn_nsw_1_l_vco.png", {28, 11}, 2, 1, Vocoder},
    EffectPictureRow{":/img/common/srdn_knb_s_left.png", {23, 23}, 121, 1, Knob},
    EffectPictureRow{":/img/common/srdn_knb_s_center.png", {23, 23}, 121, 1, Knob},
    EffectPictureRow{":/img/common/srdn_knb_l_left.png", {31, 31}, 121, 1, Knob},
    EffectPictureRow{":/img/common/srdn_knb_l_center.png", {31, 31}, 121, 1, Knob},
    EffectPictureRow{":/img/common/srdn_knb_s_indicator_off.png", {23, 23}, 121, 1, Knob},
    EffectPictureRow{":/img/common/srdn_knb_pop_up.png", {95, 95}, 121, 1, Knob},
    EffectPictureRow{":/img/common/srdn_nsw_incdec.png", {17, 17}, 3, 2, Button},
    EffectPictureRow{":/img/common/srdn_pdm_ll.png", {186, 249}, 1, 1, List},
    EffectPictureRow{":/img/common/srdn_pdm_l.png", {129, 173}, 1, 1, List},
    EffectPictureRow{":/img/common/srdn_pdm_sm.png", {77, 173}, 1, 1, List},
    EffectPictureRow{":/img/common/srdn_pdm_l5.png", {129, 77}, 1, 1, List},
    EffectPictureRow{":/img/common/srdn_pdm_m5.png", {99, 77}, 1, 1, List},
    EffectPictureRow{":/img/common/srdn_pdm_arw_up_sm.png", {55, 16}, 1, 1, Button},
    EffectPictureRow{":/img/common/srdn_pdm_arw_dow_sm.png", {55, 16}, 1, 1, Button},
    EffectPictureRow{":/img/common/srdn_pdm_arw_up_m.png", {77, 16}, 1, 1, Button},
    EffectPictureRow{":/img/common/srdn_pdm_arw_dow_m.png", {77, 16}, 1, 1, Button},
    EffectPictureRow{":/img/common/srdn_pdm_arw_up_l.png", {107, 16}, 1, 1, Button},
    EffectPictureRow{":/img/common/srdn_pdm_arw_dow_l.png", {107, 16}, 1, 1, Button},
};

// Every cell outlined, frames lighter downwards and categories lighter to
// the right, so that each state can be told apart on screen.
QPixmap drawStandIn(const EffectPictureRow& row)
{
    QPixmap picture(row.cell.width() * row.categories, row.cell.height() * row.frames);
    QPainter painter(&picture);
    const QColor base = QColor::fromRgba(row.colour);
    for (int category = 0; category < row.categories; ++category)
        for (int frame = 0; frame < row.frames; ++frame) {
            const QRect cell(QPoint(category * row.cell.width(), frame * row.cell.height()), row.cell);
            painter.fillRect(cell, base.lighter(100 + 80 * category + 60 * frame / row.frames));
            painter.setPen(base.darker(160));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    return picture;
}

} // namespace

QPixmap picture(const QString& path)
{
    QPixmap resource(path);
    if (!resource.isNull())
        return resource;
    const QString key = QStringLiteral("effect-stand-in:") + path;
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    for (const EffectPictureRow& row : effectPictureRows)
        if (path == QLatin1String(row.path)) {
            QPixmap drawn = drawStandIn(row);
            QPixmapCache::insert(key, drawn);
            return drawn;
        }
    return {};
}

} // namespace MainEditor_vst_kelta_keltb::EffectPictures
