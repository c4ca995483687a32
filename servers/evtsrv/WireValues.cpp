/*
 * Writes and reads raw 64-bit values and copies the tail of one holder into another.
 */
#include "servers/evtsrv/WireValues.h"

#include "servers/evtsrv/MemoryHolder.h"

#include <cstring>

namespace EvtSrv_vst_kelta_keltb {

void WireValues::writeU64(MemoryHolder& holder, uint64_t value)
{
    holder.writeBytes(&value, sizeof(value));
}

bool WireValues::readU64(MemoryHolder& holder, uint64_t& value)
{
    unsigned char bytes[8];
    // A short read leaves value untouched.
    if (!holder.readBytes(bytes, sizeof(bytes)))
        return false;
    value = 0;
    if (holder.getByteOrder() == MemoryHolder::ByteOrder_Big) {
        // Bytes 01 02 build up as 0x01, then 0x0102, whatever the host's own order.
        for (unsigned char byte : bytes)
            value = value << 8 | byte;
    } else {
        std::memcpy(&value, bytes, sizeof(value));
    }
    return true;
}

void WireValues::appendRest(MemoryHolder& to, const MemoryHolder& from, unsigned int start)
{
    // The sizes are unsigned, so without this test a start past the end would wrap to a huge
    // length.
    if (from.getUsedSize() > start)
        to.writeBytes(from.getBuffer() + start, from.getUsedSize() - start);
}

} // namespace EvtSrv_vst_kelta_keltb
