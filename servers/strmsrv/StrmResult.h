/*
 * Gives the patcher and the stream ports one set of result codes, in which the generic ones are
 * aliases and so compare equal to their EvtRes_ counterparts.
 */
#pragma once

#include "servers/evtsrv/EvtResult.h"

namespace StrmSrv_vst_kelta_keltb {

// Result codes of the stream server; the generic ones are the event server's.
inline constexpr unsigned int StrmRes_ErrCategory = EvtSrv_vst_kelta_keltb::EvtRes_ErrCategory + 3;
inline constexpr unsigned int StrmRes_Void = EvtSrv_vst_kelta_keltb::EvtRes_Void;
inline constexpr unsigned int StrmRes_Success = EvtSrv_vst_kelta_keltb::EvtRes_Success;
inline constexpr unsigned int StrmRes_UnknownError = EvtSrv_vst_kelta_keltb::EvtRes_UnknownError;
inline constexpr unsigned int StrmRes_CanNotConnect = EvtSrv_vst_kelta_keltb::EvtRes_CanNotConnect;
inline constexpr unsigned int StrmRes_AlreadyConnected = EvtSrv_vst_kelta_keltb::EvtRes_AlreadyConnected;
inline constexpr unsigned int StrmRes_AlreadyDisconnected = EvtSrv_vst_kelta_keltb::EvtRes_AlreadyDisconnected;
inline constexpr unsigned int StrmRes_DoNothing = EvtSrv_vst_kelta_keltb::EvtRes_DoNothing;
// The shift binds tighter than |, so this is the top bit, the category from bit 16 up and a
// running number in the low bits. The top bit keeps number 0 from making the whole code 0.
inline constexpr unsigned int StrmRes_InvalidId = 0x80000000u | StrmRes_ErrCategory << 16 | 0;
inline constexpr unsigned int StrmRes_Filtered = 0x80000000u | StrmRes_ErrCategory << 16 | 1;

} // namespace StrmSrv_vst_kelta_keltb
