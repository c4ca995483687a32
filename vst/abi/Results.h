#pragma once

#include "vst/abi/CApi.h"

// The result codes of the VST 3 C interfaces under the names this code uses.
namespace VstAbi_vst_kelta_keltb::Result {
inline constexpr v3_result kOk = V3_OK;
inline constexpr v3_result kTrue = V3_TRUE;
inline constexpr v3_result kFalse = V3_FALSE;
inline constexpr v3_result kInvalidArgument = V3_INVALID_ARG;
inline constexpr v3_result kNotImplemented = V3_NOT_IMPLEMENTED;
inline constexpr v3_result kInternalError = V3_INTERNAL_ERR;
inline constexpr v3_result kNotInitialized = V3_NOT_INITIALIZED;
inline constexpr v3_result kOutOfMemory = V3_NOMEM;
inline constexpr v3_result kNoInterface = V3_NO_INTERFACE;
} // namespace VstAbi_vst_kelta_keltb::Result
