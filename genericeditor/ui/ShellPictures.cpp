#include "genericeditor/ui/ShellPictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace GenericEditor_vst_kelta_keltb {

namespace {

QPixmap verticalGradient(QSize size, QColor top, QColor bottom)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

} // namespace

QPixmap startupPicture()
{
    return verticalGradient(QSize(1014, 679), QColor(70, 70, 70), QColor(30, 30, 30));
}

QPixmap menuBarBackground()
{
    return verticalGradient(QSize(1014, 24), QColor(40, 40, 40), QColor(16, 16, 16));
}

} // namespace GenericEditor_vst_kelta_keltb
