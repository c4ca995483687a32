#include "servers/utilsrv/ThreadPriorityBands.h"

namespace UtilSrv_vst_kelta_keltb {

namespace {
int quarterOf(int min, int max)
{
    return (max - min) / 4;
}

int bandBase(_PriorityType band, int quarter)
{
    switch (band) {
    case Priority_Lowest:
        return 0;
    case Priority_Low:
        return quarter;
    case Priority_High:
        return 3 * quarter;
    case Priority_Highest:
        return 4 * quarter;
    default:
        return 2 * quarter;
    }
}
} // namespace

int priorityInRange(int min, int max, _PriorityType band, int offset)
{
    int const priority = min + bandBase(band, quarterOf(min, max)) + offset;
    if (priority > max)
        return max;
    if (priority < min)
        return min;
    return priority;
}

_PriorityType bandInRange(int min, int max, int priority, int& offset)
{
    int const q = quarterOf(min, max);
    int const r = priority - min;
    if (r > 3 * q) {
        offset = r - 4 * q;
        return Priority_Highest;
    }
    if (r > 2 * q) {
        offset = r - 3 * q;
        return Priority_High;
    }
    if (r > q) {
        offset = r - 2 * q;
        return Priority_Middle;
    }
    if (r >= 1) {
        offset = r - q;
        return Priority_Low;
    }
    offset = r;
    return Priority_Lowest;
}

} // namespace UtilSrv_vst_kelta_keltb
