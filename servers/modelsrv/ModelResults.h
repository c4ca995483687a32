/*
 * Defines the result codes of the model calls: the shared outcomes are taken over from the event
 * results, and the model's own errors are built in the next error category.
 */
#pragma once

#include "servers/evtsrv/EvtResult.h"

#include <cstdint>

namespace ModelSrv_vst_kelta_keltb {

inline constexpr uint32_t ModelRes_ErrCategory = EvtSrv_vst_kelta_keltb::EvtRes_ErrCategory + 1;

inline constexpr uint32_t modelResultCode(uint32_t n)
{
    // Category 0x11 shifted by 16 gives 0x00110000; the top bit and n = 0x000A make it 0x8011000A.
    // A larger n than 0xFFFF would spill into the category.
    return 0x80000000u | (ModelRes_ErrCategory << 16) | n;
}

inline constexpr uint32_t ModelRes_Void = EvtSrv_vst_kelta_keltb::EvtRes_Void;
inline constexpr uint32_t ModelRes_Success = EvtSrv_vst_kelta_keltb::EvtRes_Success;
inline constexpr uint32_t ModelRes_UnknownError = EvtSrv_vst_kelta_keltb::EvtRes_UnknownError;
inline constexpr uint32_t ModelRes_DoNothing = EvtSrv_vst_kelta_keltb::EvtRes_DoNothing;
inline constexpr uint32_t ModelRes_StructureFailed = modelResultCode(0x0000);
inline constexpr uint32_t ModelRes_NoId = modelResultCode(0x0001);
inline constexpr uint32_t ModelRes_OutOfRange = modelResultCode(0x0002);
inline constexpr uint32_t ModelRes_IsNotServer = modelResultCode(0x000A);

static_assert(ModelRes_StructureFailed == 0x80110000u && ModelRes_IsNotServer == 0x8011000Au);

} // namespace ModelSrv_vst_kelta_keltb
