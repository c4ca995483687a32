#include "widgets/binding/DoubleBuffered.h"

#include "framework/utilities/HueConversion.h"
#include "widgets/binding/DevicePixels.h"

#include <QPen>

namespace Widgets_vst_kelta_keltb {

namespace {

// A light amber: 3:1 and more on the black to mid-grey grounds of the
// pages, dialogs and panels, and apart from their red values.
const QColor FocusRingColour(255, 214, 64);

} // namespace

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

void drawFocusRing(QPainter& painter, const QWidget& widget)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(FocusRingColour, 1));
    painter.drawRect(widget.rect().adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace Widgets_vst_kelta_keltb
