/*
 * Moves single fields between a block's bytes and the model, in the direction fixed when the
 * BlockFields was built. The range forms repeat the single-field forms, and those reach the model
 * through put and get. Offsets are not checked against the block, so callers must verify its
 * length first; refuseLength and refuseMissingModel log and answer the errors for that.
 */
#include "model/bda/BlockFields.h"

#include "model/bda/BdaLog.h"

#include <cstdio>

namespace BDA_vst_kelta_keltb {

void BlockFields::byte(unsigned offset, Param8& params, uint16_t index)
{
    // A received byte is stored whole, but a sent one keeps 7 bits: 200 goes out as 72.
    if (m_receiving)
        put<unsigned char>(params, index, m_data[offset]);
    else
        m_data[offset] = get(params, index) & 0x7F;
}

void BlockFields::bytes(unsigned offset, Param8& params, uint16_t first, uint16_t last)
{
    for (uint16_t index = first; index <= last; ++index)
        byte(offset + (index - first), params, index);
}

template <typename T>
void BlockFields::pair(unsigned offset, ModelSrv_vst_kelta_keltb::ModelParameters<T>& params, uint16_t index)
{
    unsigned char* bytes = m_data + offset;
    if (m_receiving) {
        // 300 is sent as 2 and 44 and read back as 2 × 128 + 44. For an 8-bit parameter, 200
        // travels as 1 and 72.
        put<T>(params, index, static_cast<T>((bytes[0] << 7) | bytes[1]));
        return;
    }
    const T value = get(params, index);
    bytes[0] = (value >> 7) & 0x7F;
    bytes[1] = value & 0x7F;
}

template <typename T>
void BlockFields::pairs(unsigned offset, ModelSrv_vst_kelta_keltb::ModelParameters<T>& params, uint16_t first,
                        uint16_t last)
{
    for (uint16_t index = first; index <= last; ++index)
        pair(offset + 2 * (index - first), params, index);
}

// The template bodies are in this file, so other files can link only to the types instantiated
// here.
template void BlockFields::pair(unsigned, Param8&, uint16_t);
template void BlockFields::pair(unsigned, Param16&, uint16_t);
template void BlockFields::pairs(unsigned, Param8&, uint16_t, uint16_t);
template void BlockFields::pairs(unsigned, Param16&, uint16_t, uint16_t);

void BlockFields::bit(unsigned offset, unsigned bit, Param8& params, uint16_t index)
{
    const unsigned char mask = static_cast<unsigned char>(1u << bit);
    if (m_receiving)
        put<unsigned char>(params, index, (m_data[offset] & mask) ? 1 : 0);
    else if (get(params, index) == 1)
        m_data[offset] |= mask;
    else
        m_data[offset] &= static_cast<unsigned char>(~mask);
}

void BlockFields::bits(unsigned offset, unsigned firstBit, Param8& params, uint16_t first, uint16_t last)
{
    for (uint16_t index = first; index <= last; ++index)
        bit(offset, firstBit + (index - first), params, index);
}

void BlockFields::nibbles(unsigned offset, Param8& low, uint16_t lowIndex, Param8& high, uint16_t highIndex)
{
    if (m_receiving) {
        put<unsigned char>(low, lowIndex, m_data[offset] & 0x0F);
        put<unsigned char>(high, highIndex, m_data[offset] >> 4);
        return;
    }
    // The final mask clears bit 7, so a high value above 7 loses its top bit: high 9 and low 3
    // give 0x93, sent as 0x13.
    m_data[offset] = static_cast<unsigned char>((((get(high, highIndex) & 0x0F) << 4) | (get(low, lowIndex) & 0x0F)) &
                                                0x7F);
}

uint32_t refuseLength(const char* unit, int line, const char* format, uint32_t size, unsigned length)
{
    char text[160];
    // The format must take two unsigned values, the size first and then the length.
    std::snprintf(text, sizeof text, format, static_cast<unsigned>(size), length);
    bdaError(unit, line, "%s\n", text);
    return BDA_ERROR_MSG_SIZE;
}

uint32_t refuseMissingModel(const char* unit, int line)
{
    bdaError(unit, line, "Temporary Model is NULL !!!\n");
    return BDA_ERROR_ALL;
}

} // namespace BDA_vst_kelta_keltb
