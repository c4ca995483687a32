#include "addons/maineditor/library/panels/LibraryPictures.h"

#include <QColor>
#include <QPainter>

#include <array>

namespace LibraryPictures {

namespace {

struct PictureSize {
    const char* path;
    int width;
    int frameHeight;
    int frames;
    QRgb colour;
};

constexpr QRgb Panel = 0xff202428;
constexpr QRgb Band = 0xff30363c;
constexpr QRgb Title = 0xff8899aa;
constexpr QRgb Button = 0xff707070;
constexpr QRgb Scroll = 0xff505050;

constexpr std::array pictureSizes{
    PictureSize{":/img/library/srdn_bak_lib.png", 515, 540, 1, Panel},
    PictureSize{":/img/library/srdn_bak_cate_bank_select.png", 126, 31, 1, Band},
    PictureSize{":/img/library/srdn_bak_refresh.png", 43, 31, 1, Band},
    PictureSize{":/img/library/srdn_bak_favorites.png", 66, 15, 1, Band},
    PictureSize{":/img/library/srdn_nsw_lib_refresh.png", 41, 17, 2, Button},
    PictureSize{":/img/library/srdn_nsw_lib_ok.png", 41, 17, 2, Button},
    PictureSize{":/img/library/srdn_nsw_lib_cancel.png", 41, 17, 2, Button},
    PictureSize{":/img/library/srdn_txt_voice_lib.png", 141, 7, 1, Title},
    PictureSize{":/img/library/srdn_txt_arp_lib.png", 141, 7, 1, Title},
    PictureSize{":/img/library/srdn_txt_wave_lib.png", 141, 7, 1, Title},
    PictureSize{":/img/common/srdn_nsw_close.png", 21, 21, 2, Button},
    PictureSize{":/img/common/srdn_nsw_2_s.png", 57, 15, 2, Button},
    PictureSize{":/img/common/srdn_nsw_3.png", 60, 15, 2, Button},
    PictureSize{":/img/common/srdn_nsw_scr_up_2.png", 13, 12, 2, Scroll},
    PictureSize{":/img/common/srdn_nsw_scr_dow_2.png", 13, 12, 2, Scroll},
    PictureSize{":/img/common/srdn_nsw_scr_up_1.png", 13, 12, 2, Scroll},
    PictureSize{":/img/common/srdn_nsw_scr_dow_1.png", 13, 12, 2, Scroll},
    PictureSize{":/img/common/srdn_skb_up.png", 13, 4, 1, Button},
    PictureSize{":/img/common/srdn_skb_dow.png", 13, 4, 1, Button},
    PictureSize{":/img/common/srdn_skb_mid.png", 13, 1, 1, Button},
    PictureSize{":/img/common/srdn_skb_gap.png", 13, 1, 1, Scroll},
};

} // namespace

QPixmap picture(const QString& path)
{
    QPixmap resource(path);
    if (!resource.isNull())
        return resource;
    for (const PictureSize& size : pictureSizes) {
        if (path != QLatin1String(size.path))
            continue;
        QPixmap standIn(size.width, size.frameHeight * size.frames);
        QPainter painter(&standIn);
        for (int frame = 0; frame < size.frames; ++frame)
            painter.fillRect(0, frame * size.frameHeight, size.width, size.frameHeight,
                             QColor(size.colour).lighter(100 + 40 * frame));
        return standIn;
    }
    return {};
}

} // namespace LibraryPictures
