#pragma once

// How readable a text is as drawn: the contrast of its strongest ink on
// its ground and the height its ink stands, on a grabbed window.
#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <map>

namespace TextInk {

// The relative luminance of a colour, as contrast ratios are reckoned.
inline double luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Ink {
    int rows = 0;        // rows of the window's pixels that carry ink at 3:1 or more
    double contrast = 1; // of the strongest ink on the ground
};

// The ink inside place (in the window's pixels) of the grabbed window on
// the ground colour. A window grabbed on a scaled desktop holds more
// pixels than its own: place covers them, and the rows are told in the
// window's pixels again, so that a text passes at every scale as at 1x.
// The grab's pixels that place, in the window's pixels, covers.
inline QRect pixelsOf(const QImage& shot, const QRect& place)
{
    const qreal ratio = shot.devicePixelRatio();
    const QRect covered(QPoint(int(std::floor(place.left() * ratio)), int(std::floor(place.top() * ratio))),
                        QPoint(int(std::ceil((place.right() + 1) * ratio)) - 1,
                               int(std::ceil((place.bottom() + 1) * ratio)) - 1));
    return covered.intersected(shot.rect());
}

// The pixel at `at` in the window's pixels: on a scaled desktop the grab's
// own pixel at its middle.
inline QRgb windowPixel(const QImage& shot, QPoint at)
{
    const qreal ratio = shot.devicePixelRatio();
    return shot.pixel(int((at.x() + 0.5) * ratio), int((at.y() + 0.5) * ratio));
}

// The colour of that pixel.
inline QColor windowColour(const QImage& shot, QPoint at)
{
    return QColor::fromRgba(windowPixel(shot, at));
}

inline Ink inkOf(const QImage& shot, const QRect& place, QRgb ground)
{
    const qreal ratio = shot.devicePixelRatio();
    const QRect pixels = pixelsOf(shot, place);
    Ink ink;
    int strongRows = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        bool strong = false;
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const double c = contrast(shot.pixel(x, y), ground);
            ink.contrast = std::max(ink.contrast, c);
            strong = strong || c >= 3;
        }
        strongRows += strong ? 1 : 0;
    }
    ink.rows = int(std::floor(strongRows / ratio + 0.5));
    return ink;
}

// The colour most pixels inside place (in the window's pixels) have: the
// ground a text is drawn on.
inline QRgb groundOf(const QImage& shot, const QRect& place)
{
    const QRect pixels = pixelsOf(shot, place);
    std::map<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[shot.pixel(x, y)];
    auto most = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it->second > most->second)
            most = it;
    return most == counts.end() ? qRgb(0, 0, 0) : most->first;
}

// The ink of a text drawn inside place on the ground most of it has.
inline Ink inkOnItsGround(const QImage& shot, const QRect& place)
{
    const QRect inside = place.intersected(QRect(QPoint(0, 0), shot.deviceIndependentSize().toSize()));
    return inkOf(shot, inside, groundOf(shot, inside));
}

} // namespace TextInk
