/*
 * Reads a counted string from a MemoryHolder into a std::string, putting the read position back
 * when the count proves too large.
 */
#include "servers/evtsrv/Convertor.h"

#include "servers/evtsrv/MemoryHolder.h"

namespace EvtSrv_vst_kelta_keltb {

bool Convertor::decode(MemoryHolder& holder, std::string& out)
{
    out.clear();
    const unsigned int start = holder.getPosition();
    uint32_t count = 0;
    if (!holder.read(count))
        return false;
    const unsigned int at = holder.getReadOffset(count);
    if (at == MemoryHolder::Offset_Invalid) {
        holder.seek(start, 0);
        return false;
    }
    // Taken by length, so zero bytes inside the string are kept.
    out.assign(reinterpret_cast<const char*>(holder.getBuffer() + at), count);
    return true;
}

} // namespace EvtSrv_vst_kelta_keltb
