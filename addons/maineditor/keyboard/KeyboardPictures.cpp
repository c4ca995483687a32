#include "addons/maineditor/keyboard/KeyboardPictures.h"

#include <QColor>
#include <QPainter>
#include <QPixmapCache>

#include <array>

namespace MainEditor_vst_kelta_keltb::KeyboardPictures {

namespace {

struct PictureRow {
    const char* path;
    int width;
    int height;
    int states;     // cells stacked from top to bottom
    int categories; // cells side by side
    QRgb colour;
};

constexpr QRgb Panel = 0xff2a2a2a;
constexpr QRgb Hue = 0xff8f4343;
constexpr QRgb Control = 0xff707070;
constexpr QRgb QuickSetup = 0xff5a5a5a;
constexpr QRgb Select = 0xff5a2a2a;
// An unlit LED is dark; its lit state is twice as light.
constexpr QRgb Led = 0xff6a1a1a;
constexpr QRgb PopupList = 0xff3a3a3a;

constexpr std::array pictureRows{
    PictureRow{":/img/lower/srdn_bak_key.png", 1014, 109, 1, 1, Panel},
    PictureRow{":/img/lower/srdn_bak_color_off.png", 27, 10, 1, 1, Hue},
    PictureRow{":/img/lower/srdn_bak_color_on.png", 27, 74, 1, 1, Hue},
    PictureRow{":/img/lower/srdn_fdr_color.png", 23, 3, 1, 1, 0xffe0e0e0},
    PictureRow{":/img/lower/srdn_led_key.png", 6, 12, 2, 1, Led},
    PictureRow{":/img/lower/srdn_nsw_quickset_1.png", 96, 22, 2, 2, QuickSetup},
    PictureRow{":/img/lower/srdn_nsw_quickset_2.png", 96, 22, 2, 2, QuickSetup},
    PictureRow{":/img/lower/srdn_nsw_quickset_3.png", 96, 22, 2, 2, QuickSetup},
    PictureRow{":/img/lower/srdn_nsw_quickset_4.png", 96, 22, 2, 2, QuickSetup},
    PictureRow{":/img/lower/srdn_nsw_quickset_5.png", 96, 22, 2, 2, QuickSetup},
    PictureRow{":/img/lower/srdn_nsw_quickset_6.png", 96, 22, 2, 2, QuickSetup},
    PictureRow{":/img/lower/srdn_nsw_quickset_plain.png", 96, 22, 2, 2, QuickSetup},
    PictureRow{":/img/lower/srdn_nsw_assign_sel_1.png", 48, 22, 2, 1, Select},
    PictureRow{":/img/lower/srdn_nsw_assign_sel_2.png", 48, 22, 2, 1, Select},
    PictureRow{":/img/lower/srdn_nsw_assign_sel_3.png", 48, 22, 2, 1, Select},
    PictureRow{":/img/lower/srdn_nsw_assign_sel_4.png", 48, 22, 2, 1, Select},
    PictureRow{":/img/lower/srdn_nsw_assign_sel_5.png", 48, 22, 2, 1, Select},
    PictureRow{":/img/lower/srdn_nsw_assign_sel_6.png", 48, 22, 2, 1, Select},
    PictureRow{":/img/lower/srdn_nsw_assign_sel_7.png", 48, 22, 2, 1, Select},
    PictureRow{":/img/lower/srdn_nsw_midi.png", 17, 32, 2, 1, Control},
    PictureRow{":/img/lower/srdn_nsw_midi_thru.png", 9, 18, 2, 1, Control},
    PictureRow{":/img/common/srdn_pdm_m5.png", 99, 77, 1, 1, PopupList},
    PictureRow{":/img/common/srdn_nsw_2_s.png", 9, 18, 2, 1, Control},
    PictureRow{":/img/common/srdn_nsw_1_s.png", 21, 18, 2, 1, Control},
    PictureRow{":/img/common/srdn_nsw_1_l.png", 28, 22, 2, 1, Control},
    PictureRow{":/img/common/srdn_nsw_incdec.png", 34, 51, 1, 1, Control},
    PictureRow{":/img/common/srdn_knb_s_center.png", 23, 2783, 121, 1, Control},
    PictureRow{":/img/common/srdn_knb_s_left.png", 23, 2783, 121, 1, Control},
    PictureRow{":/img/common/srdn_knb_pop_up.png", 95, 11495, 121, 1, Control},
};

QPixmap standIn(const PictureRow& row)
{
    QPixmap picture(row.width, row.height);
    QPainter painter(&picture);
    const int cellWidth = row.width / row.categories;
    const int cellHeight = row.height / row.states;
    const QColor colour = QColor::fromRgba(row.colour);
    for (int category = 0; category < row.categories; ++category)
        for (int state = 0; state < row.states; ++state)
            painter.fillRect(category * cellWidth, state * cellHeight, cellWidth, cellHeight,
                             colour.lighter(100 + (row.states > 1 ? 100 * state / (row.states - 1) : 0) + 40 * category));
    return picture;
}

QString absolute(const QString& path)
{
    if (path.startsWith(QLatin1String(":")) && !path.startsWith(QLatin1String(":/")))
        return QStringLiteral(":/") + path.mid(1);
    return path;
}

} // namespace

QPixmap picture(const QString& requested)
{
    const QString path = absolute(requested);
    QPixmap resource(path);
    if (!resource.isNull())
        return resource;
    const QString key = QStringLiteral("keyboard-stand-in:") + path;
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

} // namespace MainEditor_vst_kelta_keltb::KeyboardPictures
