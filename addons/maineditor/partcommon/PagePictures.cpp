#include "addons/maineditor/partcommon/PagePictures.h"

#include <QColor>
#include <QPainter>
#include <QPixmapCache>

#include <array>

namespace PartCommon_vst_kelta_keltb::PagePictures {

namespace {

struct PictureRow {
    const char* path;
    int width;
    int height;
    int frames;
    QRgb colour;
};

constexpr QRgb MixingBackground = 0xff262626;
constexpr QRgb VoiceBackground = 0xff1e2633;
constexpr QRgb Control = 0xff707070;
constexpr QRgb Switch = 0xff5a2a2a;
constexpr QRgb PopupList = 0xff3a3a3a;
constexpr QRgb Tab = 0xff403030;

constexpr std::array pictureRows{
    PictureRow{":/img/common/srdn_knb_l_center.png", 31, 3751, 121, Control},
    PictureRow{":/img/common/srdn_knb_l_left.png", 31, 3751, 121, Control},
    PictureRow{":/img/common/srdn_knb_l_indicator_off.png", 31, 3751, 121, Control},
    PictureRow{":/img/common/srdn_knb_s_left.png", 23, 2783, 121, Control},
    PictureRow{":/img/common/srdn_knb_s_center.png", 23, 2783, 121, Control},
    PictureRow{":/img/common/srdn_knb_pop_up.png", 95, 11495, 121, Control},
    PictureRow{":/img/common/srdn_nsw_incdec.png", 34, 51, 3, Control},
    PictureRow{":/img/common/srdn_pdm_s.png", 59, 173, 1, PopupList},
    PictureRow{":/img/common/srdn_pdm_sm.png", 77, 173, 1, PopupList},
    PictureRow{":/img/common/srdn_pdm_m.png", 99, 173, 1, PopupList},
    PictureRow{":/img/common/srdn_pdm_l.png", 129, 173, 1, PopupList},
    PictureRow{":/img/common/srdn_pdm_s5.png", 59, 77, 1, PopupList},
    PictureRow{":/img/common/srdn_pdm_sm5.png", 77, 77, 1, PopupList},
    PictureRow{":/img/common/srdn_pdm_m5.png", 99, 77, 1, PopupList},
    PictureRow{":/img/common/srdn_pdm_arw_up_s.png", 37, 16, 1, Control},
    PictureRow{":/img/common/srdn_pdm_arw_dow_s.png", 37, 16, 1, Control},
    PictureRow{":/img/common/srdn_pdm_arw_up_sm.png", 55, 16, 1, Control},
    PictureRow{":/img/common/srdn_pdm_arw_dow_sm.png", 55, 16, 1, Control},
    PictureRow{":/img/common/srdn_pdm_arw_up_m.png", 77, 16, 1, Control},
    PictureRow{":/img/common/srdn_pdm_arw_dow_m.png", 77, 16, 1, Control},
    PictureRow{":/img/common/srdn_pdm_arw_up_l.png", 107, 16, 1, Control},
    PictureRow{":/img/common/srdn_pdm_arw_dow_l.png", 107, 16, 1, Control},
    PictureRow{":/img/common/srdn_nsw_1_l.png", 28, 22, 2, Switch},
    PictureRow{":/img/common/srdn_nsw_1_s.png", 21, 18, 2, Switch},
    PictureRow{":/img/common/srdn_skb_s.png", 7, 11, 1, Control},
    PictureRow{":/img/common/srdn_fkb_s.png", 11, 7, 1, Control},
    PictureRow{":/img/editor/srdn_txt_curve.png", 59, 155, 5, Control},
    PictureRow{":/img/editor/srdn_bak_general.png", 515, 540, 1, MixingBackground},
    PictureRow{":/img/editor/srdn_bak_voi_general.png", 515, 540, 1, VoiceBackground},
    PictureRow{":/img/editor/srdn_mkr_eq_3.png", 6, 36, 3, 0xffcc3333},
    PictureRow{":/img/editor/srdn_cur_crs_x.png", 21, 63, 3, Control},
    PictureRow{":/img/editor/srdn_cur_crs_y.png", 21, 63, 3, Control},
    PictureRow{":/img/editor/srdn_cur_up_dow.png", 9, 63, 3, Control},
    PictureRow{":/img/editor/srdn_cur_crs_scale.png", 21, 336, 16, Control},
    PictureRow{":/img/editor/srdn_bak_controlset.png", 515, 540, 1, MixingBackground},
    PictureRow{":/img/editor/srdn_bak_voi_controlset.png", 515, 540, 1, VoiceBackground},
    PictureRow{":/img/editor/srdn_bak_lfo.png", 515, 540, 1, MixingBackground},
    PictureRow{":/img/editor/srdn_bak_lfo_graph.png", 465, 133, 1, 0xff202020},
    PictureRow{":/img/editor/srdn_cur_l_r.png", 21, 63, 3, Control},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_1.png", 32, 34, 2, Control},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_2.png", 32, 34, 2, Control},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_3.png", 32, 34, 2, Control},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_4.png", 32, 34, 2, Control},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_5.png", 32, 34, 2, Control},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_6.png", 32, 34, 2, Control},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_7.png", 32, 34, 2, Control},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_8.png", 32, 34, 2, Control},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_1.png", 19, 38, 2, Switch},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_2.png", 19, 38, 2, Switch},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_3.png", 19, 38, 2, Switch},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_4.png", 19, 38, 2, Switch},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_5.png", 19, 38, 2, Switch},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_6.png", 19, 38, 2, Switch},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_7.png", 19, 38, 2, Switch},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_8.png", 19, 38, 2, Switch},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_9.png", 19, 38, 2, Switch},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_10.png", 19, 38, 2, Switch},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_11.png", 19, 38, 2, Switch},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_12.png", 19, 38, 2, Switch},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_user.png", 41, 38, 2, Switch},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_13.png", 19, 38, 2, Switch},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_14.png", 19, 38, 2, Switch},
    PictureRow{":/img/editor/srdn_bak_lfo_eq.png", 515, 540, 1, VoiceBackground},
    PictureRow{":/img/editor/srdn_bak_amp.png", 515, 540, 1, VoiceBackground},
    PictureRow{":/img/editor/srdn_mkr_eq_2.png", 6, 24, 2, 0xffcc3333},
    PictureRow{":/img/editor/srdn_bak_arp.png", 515, 540, 1, MixingBackground},
    PictureRow{":/img/editor/srdn_bak_voi_arp.png", 515, 540, 1, VoiceBackground},
    PictureRow{":/img/editor/srdn_bak_arp_tab.png", 352, 90, 6, Tab},
    PictureRow{":/img/editor/srdn_bak_arp_select.png", 417, 11, 1, 0xff7a3030},
    PictureRow{":/img/editor/srdn_bak_filter_scale.png", 515, 540, 1, MixingBackground},
    PictureRow{":/img/editor/srdn_bak_amp_scale.png", 515, 540, 1, MixingBackground},
    PictureRow{":/img/editor/srdn_bak_efc_elementall.png", 515, 540, 1, MixingBackground},
    PictureRow{":/img/editor/srdn_nsw_efc_element.png", 9, 18, 2, Switch},
    PictureRow{":/img/editor/srdn_bak_wav_select_s.png", 123, 11, 1, 0xff7a3030},
};

QPixmap standIn(const PictureRow& row)
{
    QPixmap picture(row.width, row.height);
    QPainter painter(&picture);
    const int frameHeight = row.height / row.frames;
    const QColor colour = QColor::fromRgba(row.colour);
    for (int frame = 0; frame < row.frames; ++frame)
        painter.fillRect(0, frame * frameHeight, row.width, frameHeight, colour.lighter(100 + 60 * frame / row.frames));
    return picture;
}

} // namespace

QString normalisedPath(const QString& path)
{
    if (path.startsWith(QLatin1String(":img/")))
        return QStringLiteral(":/") + path.mid(1);
    return path;
}

QPixmap picture(const QString& path)
{
    const QString resourcePath = normalisedPath(path);
    QPixmap resource(resourcePath);
    if (!resource.isNull())
        return resource;
    const QString key = QStringLiteral("page-stand-in:") + resourcePath;
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    for (const PictureRow& row : pictureRows)
        if (resourcePath == QLatin1String(row.path)) {
            QPixmap drawn = standIn(row);
            QPixmapCache::insert(key, drawn);
            return drawn;
        }
    return {};
}

} // namespace PartCommon_vst_kelta_keltb::PagePictures
