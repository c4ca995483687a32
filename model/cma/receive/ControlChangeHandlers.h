#pragma once

#include "orv_cma_export.h"

#include <array>
#include <cstdint>

namespace CMA_vst_kelta_keltb {

class ReceiveContext;

// Turns one received control change on `channel` (0 to 15: the voice's part
// in the voice state, else the multi's part) into model writes, pending bank
// selects or parameter-number selections. It answers ModelRes_Success or
// ModelRes_Void when done, ModelRes_DoNothing to have the raw control change
// handed to the tone generator instead.
using ControlChangeHandler = uint32_t (*)(unsigned char value, unsigned short source, unsigned char channel,
                                          ReceiveContext& context);

// The handler of every controller number.
ORV_CMA_EXPORT extern const std::array<ControlChangeHandler, 128> convertControlChangeToModel;

} // namespace CMA_vst_kelta_keltb
