#include "widgets/binding/DoubleBuffered.h"

#include "framework/utilities/HueConversion.h"
#include "widgets/binding/DevicePixels.h"

namespace Widgets_vst_kelta_keltb {

QPixmap renderFace(const QWidget& widget, int hue, const std::function<void(QPainter&)>& draw)
{
    QPixmap face = canvasFor(widget, widget.size());
    if (face.isNull())
        return face;
    face.fill(Qt::transparent);
    {
        QPainter painter(&face);
        painter.setPen(widget.palette().color(widget.foregroundRole()));
        painter.setBackground(widget.palette().brush(widget.backgroundRole()));
        painter.setFont(widget.font());
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        draw(painter);
    }
    return NS_Utilities_vst_kelta_keltb::createConversionPixmap(face, hue);
}

} // namespace Widgets_vst_kelta_keltb
