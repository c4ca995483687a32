#pragma once

#include "addons/effects/wlib/graphics/Geometry.h"

#include <vector>

namespace WLib_vst_kelta_keltb {

struct KVP_ClickInfo {
    long value;
    WRect rect; // relative to the switch's frame corner
};

// The click areas beside a switch, each setting one position. The first
// area in list order that holds a point gives its value.
class WClickAreas {
public:
    // Value −1 stands for the area's index.
    void Add(const WRect& rect, long value)
    {
        m_areas.push_back({value == -1 ? static_cast<long>(m_areas.size()) : value, rect});
    }
    // Areas 0 … count − 1; nothing for no rectangles.
    void AddAll(const WRect* rects, long count)
    {
        if (rects == nullptr || count <= 0)
            return;
        m_areas.reserve(m_areas.size() + static_cast<std::size_t>(count));
        for (long i = 0; i < count; ++i)
            Add(rects[i], i);
    }
    void Clear() { m_areas.clear(); }
    // The value of the area holding the point (in the frame's superview
    // coordinates), or −1.
    long ValueAt(const WRect& frame, const WPoint& point) const
    {
        WPoint const relative{point.x - frame.left, point.y - frame.top};
        for (const KVP_ClickInfo& area : m_areas) {
            if (PointInRect(relative, area.rect))
                return area.value;
        }
        return -1;
    }

private:
    std::vector<KVP_ClickInfo> m_areas;
};

} // namespace WLib_vst_kelta_keltb
