#pragma once

namespace MemAPI_vst_kelta_keltb {

// Result codes of the memory API. Yes/no queries answer MemAPI_Success for
// yes and MemAPI_Failure for no.
constexpr int MemAPI_Success = 0;
constexpr int MemAPI_NotImplemented = static_cast<int>(0x80000001); // the caller falls back
constexpr int MemAPI_BadArgument = static_cast<int>(0x80000003);
constexpr int MemAPI_NoInterface = static_cast<int>(0x80000004); // missing out-pointer or interface
constexpr int MemAPI_Failure = static_cast<int>(0x80000008);
constexpr int MemAPI_TimeOut = 1460; // no answer of the instrument in time

// Writes code to an optional status out-argument.
inline void setStatus(int* status, int code)
{
    if (status != nullptr)
        *status = code;
}

// The observer id of an address: element in the top 10 bits, param in the
// next 11, channel in the low 11. Callers build it from non-negative values
// inside these ranges only; the fields are not masked.
constexpr unsigned int observerId(int element, int param, int channel)
{
    return (static_cast<unsigned int>(element) << 22) | (static_cast<unsigned int>(param) << 11) |
           static_cast<unsigned int>(channel);
}

// Reserved id: unregistering it drops its entry without deleting the entry's observer proxy.
constexpr unsigned int ReservedObserverId = 0xBEAFDEAD;

} // namespace MemAPI_vst_kelta_keltb
