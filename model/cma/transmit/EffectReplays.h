#pragma once

#include "orv_cma_export.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

class ADInsertionNode;
class TransmitHub;

// The part number that stands for the audio-input part in the insertion units.
inline constexpr uint16_t InsertionUnit_AudioInputPart = 64;

// Replays of the insertion effects that a part, or the audio-input part,
// holds a unit for (run under the load source): they reach only the
// tone-generator road, where the units and the bypass switches apply.

// Part p's voice: its long insertion when connected long, else blocks A
// and B of a set type; then the part's box control value.
ORV_CMA_EXPORT void replayPartInsertion(TransmitHub& hub, uint16_t part);
// Blocks A and B of the A/D-input insertion node of a set type, then the
// audio-input part's box control value.
ORV_CMA_EXPORT void replayAudioInputInsertion(TransmitHub& hub, ADInsertionNode& adInsertion);

} // namespace CMA_vst_kelta_keltb
