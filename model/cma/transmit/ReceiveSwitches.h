#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/trees/ModelParams.h"

#include <cstdint>
#include <span>

namespace CMA_vst_kelta_keltb {

// Where each of a part's receive switches sits in the byte that carries its
// group; the send and the receive side both pack and unpack through it.
struct PackedSwitch {
    uint16_t index;
    uint8_t bit;
};

// Whether part parameter `index` is a receive switch: the groups lie
// together, from the channel messages' first to the switches' last.
inline bool isReceiveSwitch(uint16_t index)
{
    return index >= MultiPartParam8::ReceiveControlChange && index <= MultiPartParam8::ReceiveAFunction2;
}

// The group that holds part parameter `index` (empty when none does).
ORV_CMA_EXPORT std::span<const PackedSwitch> receiveSwitchGroup(uint16_t index);

// The byte of `index`'s group from the part's stored switches (bit set when
// a switch is 1).
ORV_CMA_EXPORT uint32_t packReceiveSwitches(ModelParams<unsigned char>& partParam8, uint16_t index);

// Writes every switch of `index`'s group from a received byte.
ORV_CMA_EXPORT void unpackReceiveSwitches(ModelParams<unsigned char>& partParam8, uint16_t index, uint8_t byte,
                                          bool force);

} // namespace CMA_vst_kelta_keltb
