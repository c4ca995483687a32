#include "framework/utilities/HueConversion.h"

#include <QImage>

#include <cmath>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

struct Rgb {
    int red;
    int green;
    int blue;
};

// The hue rotation on whole 8-bit components, through an integer saturation
// (0 to 255) as the colours of the editor's images were made with.
Rgb rotate(Rgb c, int hueOffset)
{
    const double v = std::max({c.red, c.green, c.blue});
    const double m = std::min({c.red, c.green, c.blue});
    const double d = v - m;
    if (d == 0)
        return {c.red, c.green, c.blue};

    const int saturation = static_cast<int>(std::trunc(255.0 * d / v));
    const double rc = (v - c.red) / d;
    const double gc = (v - c.green) / d;
    const double bc = (v - c.blue) / d;
    double h = c.red == v ? bc - gc : c.green == v ? 2 + rc - bc : 4 + gc - rc;
    double x = hueOffset + 60.0 * h;
    while (x < 0)
        x += 360;
    while (x >= 360)
        x -= 360;

    x /= 60;
    const int sector = static_cast<int>(std::floor(x));
    const double f = x - sector;
    const double s = saturation / 255.0;
    const int top = static_cast<int>(v);
    const int p = static_cast<int>(std::trunc((1 - s) * v));
    const int q = static_cast<int>(std::trunc((1 - s * f) * v));
    const int t = static_cast<int>(std::trunc((1 - (1 - f) * s) * v));
    switch (sector) {
    case 0:
        return {top, t, p};
    case 1:
        return {q, top, p};
    case 2:
        return {p, top, t};
    case 3:
        return {p, q, top};
    case 4:
        return {t, p, top};
    default:
        return {top, p, q};
    }
}

} // namespace

QColor createConversionColor(const QColor& color, int hueOffset)
{
    if (hueOffset == 0)
        return color;
    const Rgb turned = rotate({color.red(), color.green(), color.blue()}, hueOffset);
    return QColor(turned.red, turned.green, turned.blue, color.alpha());
}

QPixmap createConversionPixmap(const QPixmap& pixmap, int hueOffset)
{
    if (hueOffset == 0)
        return pixmap; // shared; Qt copies it only when either side is drawn on

    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // Images hold long runs of equal pixels: remember the last one.
    QRgb lastSource = 0;
    QRgb lastResult = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QRgb source = image.pixel(x, y);
            if (source != lastSource) {
                const Rgb turned = rotate({qRed(source), qGreen(source), qBlue(source)}, hueOffset);
                lastSource = source;
                lastResult =
                    qRgba(turned.red & 0xFF, turned.green & 0xFF, turned.blue & 0xFF, qAlpha(source));
            }
            image.setPixel(x, y, lastResult);
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace NS_Utilities_vst_kelta_keltb
