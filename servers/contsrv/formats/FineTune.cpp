/*
 * Maps fine tune values to cents and back through mCentTable, limiting input outside the range to
 * the nearest end.
 */
#include "servers/contsrv/formats/FineTune.h"

#include <algorithm>

namespace ContSrv_vst_kelta_keltb {

int8_t FineTune::toCent(uint8_t fine)
{
    const int index = std::clamp(static_cast<int>(fine) - First, 0, TableSize - 1);
    return mCentTable[index];
}

uint8_t FineTune::fromCent(int8_t cents)
{
    if (cents < -50)
        return First;
    if (cents > 49)
        return First + TableSize - 1;
    // Takes the entry at or below cents: 1 lies between 0 and 2, giving 64.
    for (int i = 0; i + 1 < TableSize; ++i)
        if (mCentTable[i] <= cents && cents < mCentTable[i + 1])
            return static_cast<uint8_t>(First + i);
    return First;
}

} // namespace ContSrv_vst_kelta_keltb
