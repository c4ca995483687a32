/*
 * Groups the counts that fix the size of a tree when it is built; MasterParameterModel, for one,
 * uses zoneSum both to size its zone array and to bound its loops.
 */
#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// Sizes of the parameter trees, passed to their constructors.
struct MultiModelSpec {
    uint16_t partSum;
    uint16_t audioInputPartSum;
    uint16_t adInsertionBlockSum;
};

struct VoiceModelSpec {
    uint16_t partSum;
    uint16_t insertionBlockSum;
    uint16_t elementSum;
};

struct WaveformModelSpec {
    uint16_t partSum;
    uint16_t elementSum;
    uint16_t keybankSum;
};

struct SystemModelSpec {
    uint8_t flag;
    uint16_t audioInputPartSum;
    uint16_t adInsertionBlockSum;
    uint16_t microTuningSum;
    uint16_t quickSetupSum;
};

struct MasterModelSpec {
    // With 8 the zone ids run from 0 to 7.
    uint16_t zoneSum;
};

struct RemoteModelSpec {
    uint16_t controllerSum;
};

} // namespace CMA_vst_kelta_keltb
