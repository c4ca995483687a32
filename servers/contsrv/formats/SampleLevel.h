#pragma once

#include <cstdint>

namespace ContSrv_vst_kelta_keltb::SampleLevel {

// Volume 0..127 from a gain in dB: gain / 0.75 + 127, limited, truncated.
uint8_t volumeFromGain(int gain);
// Gain in dB from a volume: (volume - 127) * 0.75, truncated.
int gainFromVolume(uint8_t volume);

} // namespace ContSrv_vst_kelta_keltb::SampleLevel
