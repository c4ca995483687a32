#include "addons/maineditor/tree/TreePictures.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>

#include <array>

namespace MainEditor_vst_kelta_keltb::TreePictures {

namespace {

enum class Look { Backdrop, Entry, Tab, Switch };

// A family of pictures: every name that matches the pattern has this size
// and number of stacked states.
struct PictureFamily {
    const char* pattern;
    int width;
    int height;
    int states;
    Look look;
};

constexpr std::array pictureFamilies{
    PictureFamily{R"(^:/img/center/srdn_bak_inf\.png$)", 203, 540, 1, Look::Backdrop},
    PictureFamily{R"(^:/img/center/srdn_bak_inf_\w+\.png$)", 203, 419, 1, Look::Backdrop},
    PictureFamily{R"(^:/img/center/srdn_psw_inf_slide\.png$)", 50, 50, 2, Look::Switch},
    PictureFamily{R"(^:/img/center/srdn_nsw_inf_view\.png$)", 11, 26, 2, Look::Switch},
    PictureFamily{R"(^:/img/center/srdn_nsw_inf_tab_(on|off)_(c|g|m|all|[1-8])\.png$)", 28, 26, 2, Look::Tab},
    PictureFamily{R"(^:/img/center/srdn_nsw_inf_drumkey_select\.png$)", 28, 39, 3, Look::Switch},
    PictureFamily{R"(^:/img/center/srdn_txt_inf_(type_feg|scale|levpanaeg)_(on|off)\.png$)", 131, 34, 2,
                  Look::Entry},
    PictureFamily{R"(^:/img/center/srdn_txt_inf_voicecommon\.png$)", 90, 16, 1, Look::Entry},
    PictureFamily{R"(^:/img/center/srdn_txt_inf_\w+_(on|off)\.png$)", 139, 34, 2, Look::Entry},
    PictureFamily{R"(^:/img/common/srdn_nsw_2_s\.png$)", 9, 18, 2, Look::Switch},
};

QColor baseColour(Look look, bool selectedLook)
{
    switch (look) {
    case Look::Backdrop:
        return QColor(0x24, 0x24, 0x28);
    case Look::Entry:
        return selectedLook ? QColor(0x3c, 0x3c, 0x46) : QColor(0x2c, 0x2c, 0x30);
    case Look::Tab:
        return selectedLook ? QColor(0x8a, 0x3a, 0x3a) : QColor(0x50, 0x50, 0x58);
    case Look::Switch:
        return QColor(0x70, 0x70, 0x70);
    }
    return {};
}

// The words that tell the picture apart: "general" of srdn_txt_inf_general_on.
QString shortName(const QString& path)
{
    QString name = path.section(QLatin1Char('/'), -1);
    name.remove(QRegularExpression(QStringLiteral(R"(^srdn_(txt|nsw|bak)_inf_|\.png$)")));
    name.remove(QRegularExpression(QStringLiteral(R"(_(on|off)$|^tab_(on|off)_)")));
    return name.replace(QLatin1Char('_'), QLatin1Char(' '));
}

QPixmap standIn(const PictureFamily& family, const QString& path)
{
    QPixmap drawn(family.width, family.height);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    const bool selectedLook = path.contains(QLatin1String("_on"));
    const int band = family.height / family.states;
    QFont font = painter.font();
    font.setPixelSize(qMax(6, qMin(10, band - 4)));
    painter.setFont(font);
    for (int state = 0; state < family.states; ++state) {
        const QRect area(0, state * band, family.width, band);
        painter.fillRect(area, baseColour(family.look, selectedLook).lighter(100 + 50 * state));
        if (family.look == Look::Entry || family.look == Look::Tab) {
            painter.setPen(state == 0 ? QColor(0xb0, 0xb0, 0xb0) : QColor(Qt::white));
            painter.drawText(area.adjusted(family.look == Look::Entry ? 6 : 1, 0, 0, 0),
                             Qt::AlignVCenter | Qt::AlignLeft, shortName(path));
        }
    }
    return drawn;
}

} // namespace

QPixmap picture(const QString& path)
{
    QPixmap resource(path);
    if (!resource.isNull())
        return resource;
    const QString key = QStringLiteral("tree-stand-in:") + path;
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    for (const PictureFamily& family : pictureFamilies) {
        if (!QRegularExpression(QLatin1String(family.pattern)).match(path).hasMatch())
            continue;
        QPixmap drawn = standIn(family, path);
        QPixmapCache::insert(key, drawn);
        return drawn;
    }
    return {};
}

} // namespace MainEditor_vst_kelta_keltb::TreePictures
