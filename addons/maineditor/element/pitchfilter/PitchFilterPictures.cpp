#include "addons/maineditor/element/pitchfilter/PitchFilterPictures.h"

#include "addons/maineditor/partcommon/PagePictures.h"

#include <QColor>
#include <QPainter>
#include <QPixmapCache>

#include <array>

namespace PitchFilter_vst_kelta_keltb::PitchFilterPictures {

namespace {

struct ElementPictureRow {
    const char* path;
    QSize frame;
    int frames;
    QRgb colour;
};

constexpr QRgb NormalBackground = 0xff262626;
constexpr QRgb DrumBackground = 0xff2a2620;
constexpr QRgb FilterBackground = 0xff24262a;

const std::array elementPictureRows{
    ElementPictureRow{":/img/editor/srdn_bak_pitch_osc.png", {515, 540}, 1, NormalBackground},
    ElementPictureRow{":/img/editor/srdn_bak_pitch_osc_drum.png", {515, 540}, 1, DrumBackground},
    ElementPictureRow{":/img/editor/srdn_bak_filter.png", {515, 540}, 1, FilterBackground},
    ElementPictureRow{":/img/editor/srdn_bak_wave_select.png", {343, 11}, 1, 0xff5a2a2a},
    ElementPictureRow{":/img/editor/srdn_txt_tempo_osc.png", {59, 31}, 17, 0xff505050},
    ElementPictureRow{":/img/editor/srdn_efc_arw_gre_off.png", {11, 13}, 2, 0xff2a4a2a},
    ElementPictureRow{":/img/editor/srdn_efc_arw_blu_off.png", {11, 13}, 2, 0xff2a2a4a},
    ElementPictureRow{":/img/editor/srdn_efc_arw_ore_off.png", {11, 13}, 2, 0xff4a3a2a},
    ElementPictureRow{":/img/editor/srdn_efc_arw_gre_on.png", {11, 13}, 2, 0xff40c040},
    ElementPictureRow{":/img/editor/srdn_efc_arw_blu_on.png", {11, 13}, 2, 0xff4060e0},
    ElementPictureRow{":/img/editor/srdn_efc_arw_ore_on.png", {11, 13}, 2, 0xffe09030},
};

// Frames stacked from top to bottom, each a shade lighter than the last,
// with a darker outline so that each state can be told apart.
QPixmap drawBands(const ElementPictureRow& row)
{
    QPixmap drawn(row.frame.width(), row.frame.height() * row.frames);
    QPainter painter(&drawn);
    const QColor base = QColor::fromRgba(row.colour);
    for (int frame = 0; frame < row.frames; ++frame) {
        const QRect band(QPoint(0, frame * row.frame.height()), row.frame);
        painter.fillRect(band, base.lighter(100 + 80 * frame / row.frames));
        painter.setPen(base.darker(150));
        painter.drawRect(band.adjusted(0, 0, -1, -1));
    }
    return drawn;
}

} // namespace

QPixmap picture(const QString& path)
{
    const QString resourcePath = PartCommon_vst_kelta_keltb::PagePictures::normalisedPath(path);
    QPixmap shared = PartCommon_vst_kelta_keltb::PagePictures::picture(resourcePath);
    if (!shared.isNull())
        return shared;
    const QString key = QStringLiteral("element-stand-in:") + resourcePath;
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    for (const ElementPictureRow& row : elementPictureRows)
        if (resourcePath == QLatin1String(row.path)) {
            QPixmap drawn = drawBands(row);
            QPixmapCache::insert(key, drawn);
            return drawn;
        }
    return {};
}

} // namespace PitchFilter_vst_kelta_keltb::PitchFilterPictures
