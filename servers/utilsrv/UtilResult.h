#pragma once

#include "servers/evtsrv/EvtResult.h"

namespace UtilSrv_vst_kelta_keltb {

// Result codes of the utility services; the generic ones are the event
// server's.
inline constexpr unsigned int UtilRes_ErrCategory = EvtSrv_vst_kelta_keltb::EvtRes_ErrCategory + 4;
inline constexpr unsigned int UtilRes_Void = EvtSrv_vst_kelta_keltb::EvtRes_Void;
inline constexpr unsigned int UtilRes_Success = EvtSrv_vst_kelta_keltb::EvtRes_Success;
inline constexpr unsigned int UtilRes_UnknownError = EvtSrv_vst_kelta_keltb::EvtRes_UnknownError;
inline constexpr unsigned int UtilRes_ExecuteError = 0x80000000u | UtilRes_ErrCategory << 16 | 0;
inline constexpr unsigned int UtilRes_UnexecuteError = 0x80000000u | UtilRes_ErrCategory << 16 | 1;
inline constexpr unsigned int UtilRes_NoCommand = 0x80000000u | UtilRes_ErrCategory << 16 | 2;

} // namespace UtilSrv_vst_kelta_keltb
