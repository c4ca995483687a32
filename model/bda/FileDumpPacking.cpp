/*
 * Packs 8-bit bytes into 7-bit ones for SysEx and unpacks them again. encode and decode walk their
 * input in groups and leave the bit work to the two group functions. Both append to their output,
 * so a caller can add to a vector that already holds bytes.
 */
#include "model/bda/FileDumpBlocks.h"

#include "model/bda/BdaLog.h"

#include <algorithm>

namespace BDA_vst_kelta_keltb {

namespace {

constexpr unsigned char GroupBytes = 7;
constexpr unsigned char PackedGroupBytes = 8;

} // namespace

bool BulkExecuterFileDump::encode7byteTo8byte(const unsigned char* in, unsigned char count, unsigned char* out)
{
    if (count > GroupBytes)
        return false;
    unsigned char top = 0;
    for (unsigned char k = 0; k < count; ++k) {
        // The first byte's top bit goes to bit 6, the seventh's to bit 0: 0x81 0x02 becomes 0x40
        // 0x01 0x02.
        if (in[k] & 0x80)
            top |= static_cast<unsigned char>(1u << (6 - k));
        out[k + 1] = in[k] & 0x7F;
    }
    out[0] = top;
    return true;
}

bool BulkExecuterFileDump::decode8byteTo7byte(const unsigned char* in, unsigned char count, unsigned char* out)
{
    if (count > PackedGroupBytes)
        return false;
    // Takes the top bits back in the same order; for k = 1 it is bit 6 of in[0].
    for (unsigned char k = 1; k < count; ++k)
        out[k - 1] = static_cast<unsigned char>(in[k] | (((in[0] >> (7 - k)) & 1) << 7));
    return true;
}

bool BulkExecuterFileDump::encode(const std::vector<unsigned char>& in, std::vector<unsigned char>* out)
{
    out->reserve(out->size() + in.size() + (in.size() + GroupBytes - 1) / GroupBytes);
    for (size_t at = 0; at < in.size(); at += GroupBytes) {
        const auto count = static_cast<unsigned char>(std::min<size_t>(GroupBytes, in.size() - at));
        unsigned char group[PackedGroupBytes];
        encode7byteTo8byte(in.data() + at, count, group);
        out->insert(out->end(), group, group + count + 1);
    }
    return true;
}

bool BulkExecuterFileDump::decode(const std::vector<unsigned char>& in, std::vector<unsigned char>* out)
{
    out->reserve(out->size() + in.size());
    for (size_t at = 0; at < in.size(); at += PackedGroupBytes) {
        const auto count = static_cast<unsigned char>(std::min<size_t>(PackedGroupBytes, in.size() - at));
        // A lone byte would be top bits with no data to apply them to.
        if (count == 1) {
            bdaError("BulkExecuterFileDump.cpp", __LINE__, "Length Error !!!\n");
            return false;
        }
        unsigned char group[GroupBytes];
        decode8byteTo7byte(in.data() + at, count, group);
        out->insert(out->end(), group, group + count - 1);
    }
    return true;
}

// Counts must not exceed 0x3FFF, or the high byte no longer fits in seven bits.
bool BulkExecuterFileDump::setByteCount(unsigned char* high, unsigned char* low, unsigned long count)
{
    if (!high || !low)
        return false;
    *high = static_cast<unsigned char>(count >> 7);
    *low = count & 0x7F;
    return true;
}

} // namespace BDA_vst_kelta_keltb
