#pragma once

#include "orv_syssrv_export.h"

#include <cstdint>

namespace EvtSrv_vst_kelta_keltb {

// Result codes: bit 31 marks a failure or a control answer, bits 16 to 30 the
// category, bits 0 to 15 the code.
inline constexpr uint32_t EvtRes_ErrCategory = 16;

inline constexpr uint32_t EvtRes_Void = 0x00100000;
inline constexpr uint32_t EvtRes_Success = 0x00100001;
inline constexpr uint32_t EvtRes_UnknownError = 0x80100000;
inline constexpr uint32_t EvtRes_CanNotConnect = 0x8010000A;
inline constexpr uint32_t EvtRes_DenyConnect = 0x8010000B;
inline constexpr uint32_t EvtRes_AlreadyConnected = 0x8010000C;
inline constexpr uint32_t EvtRes_AlreadyDisconnected = 0x8010000D;
inline constexpr uint32_t EvtRes_AlreadyPublic = 0x8010000E;
inline constexpr uint32_t EvtRes_AlreadyLocal = 0x8010000F;
inline constexpr uint32_t EvtRes_LpcPortError = 0x80100014;
inline constexpr uint32_t EvtRes_ThreadPortError = 0x80100015;
inline constexpr uint32_t EvtRes_IpcPortError = 0x80100016;
inline constexpr uint32_t EvtRes_NetworkPortError = 0x80100017;
inline constexpr uint32_t EvtRes_CgcpPortError = 0x80100018;
inline constexpr uint32_t EvtRes_TimeOut = 0x8010001E;
inline constexpr uint32_t EvtRes_OutOfIndex = 0x80100028;
inline constexpr uint32_t EvtRes_InvalidName = 0x80100029;
inline constexpr uint32_t EvtRes_DoNothing = 0x80100032;
inline constexpr uint32_t EvtRes_InProgress = 0x80100033;
inline constexpr uint32_t EvtRes_Suspend = 0x80100034;
inline constexpr uint32_t EvtRes_Discard = 0x80100035;
inline constexpr uint32_t EvtRes_Delay = 0x80100036;
inline constexpr uint32_t EvtRes_Retry = 0x80100037;
inline constexpr uint32_t EvtRes_DiscardReturn = 0x80100038;
inline constexpr uint32_t EvtRes_ContinuousReceive = 0x8010003C;
inline constexpr uint32_t EvtRes_Terminated = 0x80100046;

// The name of an event-server result code without its "EvtRes_" prefix, or ""
// for any other value.
ORV_SYSSRV_EXPORT const char* cvn_get_result_message(unsigned int code);

} // namespace EvtSrv_vst_kelta_keltb
