/*
 * Computes a slide's position from elapsed time alone, so late or skipped ticks do not change its
 * speed.
 */
#include "addons/maineditor/areas/SlideMotion.h"

#include <algorithm>

namespace MainEditor_vst_kelta_keltb {

namespace {
constexpr qint64 PixelsPerMs = 2;
} // namespace

SlideMotion::Step SlideMotion::at(qint64 elapsedMs) const
{
    // Kept in 64 bits until clamped, so long times cannot overflow int.
    const qint64 travelled = PixelsPerMs * std::max<qint64>(elapsedMs, 0);
    if (movingLeft) {
        const qint64 x = end - travelled;
        return {int(std::max<qint64>(x, start)), x <= start};
    }
    const qint64 x = start + travelled;
    return {int(std::min<qint64>(x, end)), x >= end};
}

} // namespace MainEditor_vst_kelta_keltb
