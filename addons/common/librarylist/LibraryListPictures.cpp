#include "addons/common/librarylist/LibraryListPictures.h"

#include <QColor>
#include <QList>
#include <QPainter>

namespace LibraryListPictures {

namespace {

// The resource, or a grid of frames of the given size, each filled with its
// colour (row after row, columns left to right).
QPixmap libraryPictureOr(const QString& resource, QSize frame, int columns, const QList<QColor>& frames)
{
    QPixmap picture(resource);
    if (!picture.isNull())
        return picture;
    const int rows = int((frames.size() + columns - 1) / columns);
    picture = QPixmap(frame.width() * columns, frame.height() * rows);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (int i = 0; i < frames.size(); ++i)
        painter.fillRect((i % columns) * frame.width(), (i / columns) * frame.height(), frame.width(),
                         frame.height(), frames[i]);
    return picture;
}

} // namespace

QPixmap lineImage()
{
    return libraryPictureOr(QStringLiteral(":/img/common/srdn_lin_lib.png"), QSize(3, 6), 1,
                            {QColor(70, 70, 70)});
}

QPixmap folderImage()
{
    return libraryPictureOr(
        QStringLiteral(":/img/common/srdn_frd.png"), QSize(15, 9), 1,
        {QColor(90, 90, 90), QColor(140, 140, 140), QColor(170, 70, 70), QColor(255, 102, 102)});
}

QPixmap checkImage()
{
    return libraryPictureOr(
        QStringLiteral(":/img/common/srdn_nsw_lib_check.png"), QSize(9, 9), 2,
        {QColor(60, 60, 60), QColor(120, 60, 60), QColor(230, 200, 0), QColor(255, 230, 80)});
}

QPixmap allOpenImage()
{
    return libraryPictureOr(QStringLiteral(":/img/common/srdn_nsw_all_open.png"), QSize(9, 9), 1,
                            {QColor(100, 100, 100), QColor(255, 102, 102)});
}

QPixmap allCloseImage()
{
    return libraryPictureOr(QStringLiteral(":/img/common/srdn_nsw_all_close.png"), QSize(9, 9), 1,
                            {QColor(80, 80, 80), QColor(255, 102, 102)});
}

} // namespace LibraryListPictures
