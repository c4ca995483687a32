#pragma once

// How readable a text is as drawn: the contrast of its strongest ink on
// its ground and the height its ink stands, on a grabbed window.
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
    int rows = 0;        // pixel rows that carry ink at 3:1 or more
    double contrast = 1; // of the strongest ink on the ground
};

// The ink inside place of the grabbed window on the ground colour.
inline Ink inkOf(const QImage& shot, const QRect& place, QRgb ground)
{
    Ink ink;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        bool strong = false;
        for (int x = place.left(); x <= place.right(); ++x) {
            const double c = contrast(shot.pixel(x, y), ground);
            ink.contrast = std::max(ink.contrast, c);
            strong = strong || c >= 3;
        }
        ink.rows += strong ? 1 : 0;
    }
    return ink;
}

// The colour most pixels inside place have: the ground a text is drawn on.
inline QRgb groundOf(const QImage& shot, const QRect& place)
{
    std::map<QRgb, int> counts;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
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
    const QRect inside = place.intersected(shot.rect());
    return inkOf(shot, inside, groundOf(shot, inside));
}

} // namespace TextInk
