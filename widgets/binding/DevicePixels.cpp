/*
 * Converts between widget pixels and a picture's own pixels by its device pixel ratio, and makes
 * buffers at a widget's ratio. A ratio of 1 skips the arithmetic.
 */
#include "widgets/binding/DevicePixels.h"

#include <QWidget>

#include <cmath>

namespace Widgets_vst_kelta_keltb {

QSize logicalSize(const QPixmap& picture)
{
    const qreal ratio = picture.devicePixelRatio();
    if (ratio == 1.0)
        return picture.size();
    return {int(std::lround(picture.width() / ratio)), int(std::lround(picture.height() / ratio))};
}

QRect devicePart(const QPixmap& picture, const QRect& logical)
{
    const qreal ratio = picture.devicePixelRatio();
    if (ratio == 1.0)
        return logical;
    const auto scaled = [ratio](int length) { return int(std::lround(length * ratio)); };
    // Halves round away from zero: at a ratio of 1.5, x 10 and width 5 become 15 and 8.
    return {scaled(logical.x()), scaled(logical.y()), scaled(logical.width()), scaled(logical.height())};
}

QPixmap cutOut(const QPixmap& picture, const QRect& logical)
{
    return picture.copy(devicePart(picture, logical));
}

QPixmap canvasFor(const QWidget& widget, QSize size)
{
    const qreal ratio = widget.devicePixelRatioF();
    // Rounded up so that the buffer covers the whole widget: 101 at 1.25 is 126.25, so 127 pixels.
    QPixmap canvas(ratio == 1.0
                       ? size
                       : QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio))));
    if (canvas.isNull())
        return canvas;
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    return canvas;
}

} // namespace Widgets_vst_kelta_keltb
