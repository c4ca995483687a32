#pragma once

#include "framework/memapi/ComInterfaces.h"
#include "framework/utilities/WGuid.h"

#include <QUuid>

namespace HvmAddOn_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::CFUUIDBytes;
using NS_Utilities_vst_kelta_keltb::W_GUID;

// The 16 bytes of an add-on's class id: the 32-bit value and the two
// 16-bit values most significant byte first, then the eight bytes.
constexpr CFUUIDBytes classIdBytes(const W_GUID& id)
{
    return CFUUIDBytes{{uint8_t(id.data1 >> 24), uint8_t(id.data1 >> 16), uint8_t(id.data1 >> 8), uint8_t(id.data1),
                        uint8_t(id.data2 >> 8), uint8_t(id.data2), uint8_t(id.data3 >> 8), uint8_t(id.data3),
                        id.data4[0], id.data4[1], id.data4[2], id.data4[3], id.data4[4], id.data4[5], id.data4[6],
                        id.data4[7]}};
}

// The same 16 bytes read as a QUuid in the machine's (little-endian) order,
// as the shell and the effect pages hold class ids: its first three fields
// read byte-reversed against the W_GUID.
inline QUuid machineOrderUuid(const CFUUIDBytes& b)
{
    return QUuid(uint(b.byte[0]) | uint(b.byte[1]) << 8 | uint(b.byte[2]) << 16 | uint(b.byte[3]) << 24,
                 ushort(b.byte[4] | b.byte[5] << 8), ushort(b.byte[6] | b.byte[7] << 8), b.byte[8], b.byte[9],
                 b.byte[10], b.byte[11], b.byte[12], b.byte[13], b.byte[14], b.byte[15]);
}

} // namespace HvmAddOn_vst_kelta_keltb
