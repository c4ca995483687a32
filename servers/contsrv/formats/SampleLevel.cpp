/*
 * Converts between a gain in dB and a 0..127 volume at 0.75 dB a step: -6 gives 119, and 119 gives
 * -6.
 */
#include "servers/contsrv/formats/SampleLevel.h"

namespace ContSrv_vst_kelta_keltb::SampleLevel {

uint8_t volumeFromGain(int gain)
{
    const double volume = gain / 0.75 + 127;
    if (volume < 0)
        return 0;
    if (volume > 127)
        return 127;
    return static_cast<uint8_t>(volume);
}

int gainFromVolume(uint8_t volume)
{
    return static_cast<int>((volume - 127) * 0.75);
}

} // namespace ContSrv_vst_kelta_keltb::SampleLevel
