#pragma once

#include <cstdint>

namespace WLib_vst_kelta_keltb {

// A position in pixels; x grows to the right, y downwards.
struct WPoint {
    long x;
    long y;
    bool operator==(const WPoint&) const = default;
};

// left and top are inside, right and bottom the first column and row
// outside. All four 0: no rectangle where one is optional, an empty region
// where one names a region.
struct WRect {
    long left;
    long top;
    long right;
    long bottom;
    bool operator==(const WRect&) const = default;
};

struct WColor {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    bool operator==(const WColor&) const = default;
};

inline constexpr WColor kKVP_TransparentColor{255, 0, 255};
inline constexpr WColor kKVP_MagentaColor{255, 0, 255};
inline constexpr WColor kKVP_BlackColor{0, 0, 0};
inline constexpr WRect kKVP_Rect0000{0, 0, 0, 0};
inline constexpr WPoint kKVP_Point00{0, 0};

inline bool PointInRect(const WPoint& p, const WRect& r)
{
    return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom;
}

inline bool IsRect0000(const WRect& r)
{
    return r == kKVP_Rect0000;
}

inline WPoint OffsetPoint(WPoint p, const WPoint& by)
{
    return {p.x + by.x, p.y + by.y};
}

inline WPoint NegatePoint(const WPoint& p)
{
    return {-p.x, -p.y};
}

inline WRect OffsetRect(WRect r, const WPoint& by)
{
    return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

inline long RectWidth(const WRect& r)
{
    return r.right - r.left;
}

inline long RectHeight(const WRect& r)
{
    return r.bottom - r.top;
}

} // namespace WLib_vst_kelta_keltb
