#include "addons/maineditor/mixer/MixerPictures.h"

#include <QColor>
#include <QPainter>
#include <QPixmapCache>

#include <array>

namespace MainEditor_vst_kelta_keltb::MixerPictures {

namespace {

struct PictureRow {
    const char* path;
    int width;
    int height;
    int frames;
    QRgb colour;
};

// Backgrounds are dark, highlights a muted red, buttons and LEDs bright.
constexpr QRgb Background = 0xff262626;
constexpr QRgb VoiceBackground = 0xff1e2633;
constexpr QRgb AudioBackground = 0xff26261e;
constexpr QRgb Highlight = 0xff5a2a2a;
constexpr QRgb Control = 0xff707070;
constexpr QRgb Led = 0xffff3333;
constexpr QRgb PopupList = 0xff3a3a3a;

constexpr std::array pictureRows{
    PictureRow{":/img/mixer/srdn_bak_part_mix_op.png", 805, 522, 1, Background},
    PictureRow{":/img/mixer/srdn_bak_part_mix_s.png", 290, 522, 1, Background},
    PictureRow{":/img/mixer/srdn_bak_part_mix_l.png", 805, 522, 1, Background},
    PictureRow{":/img/mixer/srdn_bak_part_mix_m.png", 493, 522, 1, Background},
    PictureRow{":/img/mixer/srdn_bak_voi_mix_op.png", 805, 522, 1, VoiceBackground},
    PictureRow{":/img/mixer/srdn_bak_voi_mix_s.png", 290, 522, 1, VoiceBackground},
    PictureRow{":/img/mixer/srdn_bak_voi_mix_l.png", 805, 522, 1, VoiceBackground},
    PictureRow{":/img/mixer/srdn_bak_voi_mix_m.png", 493, 522, 1, VoiceBackground},
    PictureRow{":/img/mixer/srdn_bak_adfenlink_mix_op.png", 805, 522, 1, AudioBackground},
    PictureRow{":/img/mixer/srdn_bak_adfenlink_mix_s.png", 290, 522, 1, AudioBackground},
    PictureRow{":/img/mixer/srdn_bak_adfenlink_mix_l.png", 805, 522, 1, AudioBackground},
    PictureRow{":/img/mixer/srdn_bak_adfenlink_mix_m.png", 493, 522, 1, AudioBackground},
    PictureRow{":/img/mixer/srdn_bak_voi_adfenlink_mix_op.png", 805, 522, 1, VoiceBackground},
    PictureRow{":/img/mixer/srdn_bak_voi_adfenlink_mix_s.png", 290, 522, 1, VoiceBackground},
    PictureRow{":/img/mixer/srdn_bak_voi_adfenlink_mix_l.png", 805, 522, 1, VoiceBackground},
    PictureRow{":/img/mixer/srdn_bak_voi_adfenlink_mix_m.png", 493, 522, 1, VoiceBackground},
    PictureRow{":/img/mixer/srdn_bar_mul_on_op.png", 801, 27, 1, Highlight},
    PictureRow{":/img/mixer/srdn_bar_mul_on_s.png", 286, 27, 1, Highlight},
    PictureRow{":/img/mixer/srdn_bar_mul_on_l.png", 801, 27, 1, Highlight},
    PictureRow{":/img/mixer/srdn_bar_mul_on_m.png", 489, 27, 1, Highlight},
    PictureRow{":/img/mixer/srdn_bar_par_on_op.png", 801, 27, 1, Highlight},
    PictureRow{":/img/mixer/srdn_bar_par_on_s.png", 286, 27, 1, Highlight},
    PictureRow{":/img/mixer/srdn_bar_par_on_l.png", 801, 27, 1, Highlight},
    PictureRow{":/img/mixer/srdn_bar_par_on_m.png", 489, 27, 1, Highlight},
    PictureRow{":/img/mixer/srdn_bar_voi_par_on_op.png", 801, 27, 1, Highlight},
    PictureRow{":/img/mixer/srdn_bar_voi_par_on_s.png", 286, 27, 1, Highlight},
    PictureRow{":/img/mixer/srdn_bar_voi_par_on_l.png", 801, 27, 1, Highlight},
    PictureRow{":/img/mixer/srdn_bar_voi_par_on_m.png", 489, 27, 1, Highlight},
    PictureRow{":/img/mixer/srdn_bar_adfenlink_on_op.png", 801, 27, 1, Highlight},
    PictureRow{":/img/mixer/srdn_bar_adfenlink_on_s.png", 286, 27, 1, Highlight},
    PictureRow{":/img/mixer/srdn_bar_adfenlink_on_l.png", 801, 27, 1, Highlight},
    PictureRow{":/img/mixer/srdn_bar_adfenlink_on_m.png", 489, 27, 1, Highlight},
    PictureRow{":/img/mixer/srdn_bak_voicename_s.png", 95, 11, 1, 0xff101010},
    PictureRow{":/img/mixer/srdn_bak_voicename_l.png", 260, 11, 1, 0xff101010},
    PictureRow{":/img/mixer/srdn_nsw_mixr_select_s.png", 26, 40, 2, Control},
    PictureRow{":/img/mixer/srdn_nsw_mixr_select_l.png", 48, 40, 2, Control},
    PictureRow{":/img/mixer/srdn_nsw_solo.png", 15, 30, 2, 0xff806020},
    PictureRow{":/img/mixer/srdn_nsw_mute.png", 15, 30, 2, 0xff205080},
    PictureRow{":/img/mixer/srdn_nsw_mute_all.png", 13, 26, 2, 0xff205080},
    PictureRow{":/img/mixer/srdn_led_editflag_f_s.png", 3, 3, 1, Led},
    PictureRow{":/img/mixer/srdn_led_editflag_v_s.png", 3, 3, 1, 0xff33ff66},
    PictureRow{":/img/mixer/srdn_led_midi.png", 5, 5, 1, 0xff33ccff},
    PictureRow{":/img/common/srdn_knb_s_center.png", 23, 2783, 121, Control},
    PictureRow{":/img/common/srdn_knb_s_left.png", 23, 2783, 121, Control},
    PictureRow{":/img/common/srdn_knb_pop_up.png", 95, 11495, 121, Control},
    PictureRow{":/img/common/srdn_sld_level_all.png", 52, 1152, 1, Control},
    PictureRow{":/img/common/srdn_nsw_1_l.png", 28, 22, 2, Control},
    PictureRow{":/img/common/srdn_nsw_1_l_vco.png", 28, 22, 2, 0xff7a5a20},
    PictureRow{":/img/common/srdn_nsw_incdec.png", 34, 51, 1, Control},
    PictureRow{":/img/common/srdn_pdm_ll.png", 186, 249, 1, PopupList},
    PictureRow{":/img/common/srdn_pdm_s.png", 59, 173, 1, PopupList},
    PictureRow{":/img/common/srdn_pdm_sm5.png", 77, 77, 1, PopupList},
    PictureRow{":/img/common/srdn_pdm_arw_up_l.png", 107, 16, 1, Control},
    PictureRow{":/img/common/srdn_pdm_arw_dow_l.png", 107, 16, 1, Control},
    PictureRow{":/img/common/srdn_pdm_arw_up_s.png", 37, 16, 1, Control},
    PictureRow{":/img/common/srdn_pdm_arw_dow_s.png", 37, 16, 1, Control},
    PictureRow{":/img/common/srdn_pdm_arw_up_sm.png", 55, 16, 1, Control},
    PictureRow{":/img/common/srdn_pdm_arw_dow_sm.png", 55, 16, 1, Control},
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

QPixmap picture(const QString& path)
{
    QPixmap resource(path);
    if (!resource.isNull())
        return resource;
    // A stand-in is drawn once and shared through Qt's pixmap cache, as
    // loaded pictures are: a mixer holds a hundred knobs of one film strip.
    const QString key = QStringLiteral("mixer-stand-in:") + path;
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    for (const PictureRow& row : pictureRows)
        if (path == QLatin1String(row.path)) {
            QPixmap drawn = standIn(row);
            QPixmapCache::insert(key, drawn);
            return drawn;
        }
    return {};
}

} // namespace MainEditor_vst_kelta_keltb::MixerPictures
