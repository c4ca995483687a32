#include "addons/maineditor/modebar/ModeSyncPictures.h"

#include <QColor>
#include <QList>
#include <QPainter>

namespace MainEditor_vst_kelta_keltb::ModeSyncPictures {

namespace {

// The resource, or equally high bands of the colours, each band as large as one frame.
QPixmap pictureOr(const QString& resource, QSize frame, const QList<QColor>& bands)
{
    QPixmap picture(resource);
    if (!picture.isNull())
        return picture;
    picture = QPixmap(frame.width(), frame.height() * int(bands.size()));
    QPainter painter(&picture);
    for (int i = 0; i < bands.size(); ++i)
        painter.fillRect(0, i * frame.height(), frame.width(), frame.height(), bands[i]);
    return picture;
}

} // namespace

QPixmap modeBackground()
{
    return pictureOr(QStringLiteral(":/img/sync/srdn_bak_mode_sync.png"), QSize(144, 15), {QColor(40, 40, 40)});
}

QPixmap radioStrip()
{
    return pictureOr(QStringLiteral(":/img/common/srdn_nsw_2_s.png"), QSize(47, 9),
                     {QColor(70, 70, 70), QColor(255, 0, 30)});
}

QPixmap onlineStrip()
{
    return pictureOr(QStringLiteral(":/img/sync/srdn_nsw_on_offline.png"), QSize(76, 15),
                     {QColor(60, 60, 60), QColor(120, 90, 0), QColor(0, 160, 60), QColor(0, 90, 200)});
}

} // namespace MainEditor_vst_kelta_keltb::ModeSyncPictures
