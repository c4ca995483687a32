/*
 * Builds 8-byte records, a 4-byte code followed by a 4-byte data word, one after another in the
 * holder's buffer. The public add operations differ only in how they split the value; all of them
 * end in append(), which reserves the record and remembers where it starts.
 */
#include "model/cma/transmit/TGInterfaceBuffer.h"

#include <cstring>

namespace CMA_vst_kelta_keltb {

TGInterfaceBuffer::TGInterfaceBuffer(unsigned int size) : MemoryHolder(size) {}

void TGInterfaceBuffer::append(const TgCode& code, unsigned char d0, unsigned char d1, unsigned char d2,
                               unsigned char d3)
{
    // The reservation comes before getBuffer(), because it may grow the buffer; for the same
    // reason an offset is kept, not a pointer.
    m_currentRecord = getCurrentOffset(RecordSize);
    unsigned char* record = getBuffer() + m_currentRecord;
    std::memcpy(record, code.data(), code.size());
    setParamData(record, d0, d1, d2, d3);
}

void TGInterfaceBuffer::setParamCode(unsigned char* record, unsigned char c0, unsigned char c1, unsigned char c2,
                                     unsigned char c3)
{
    record[0] = c0;
    record[1] = c1;
    record[2] = c2;
    record[3] = c3;
}

void TGInterfaceBuffer::setParamData(unsigned char* record, unsigned char d0, unsigned char d1, unsigned char d2,
                                     unsigned char d3)
{
    // The data word starts behind the four code bytes.
    setParamCode(record + 4, d0, d1, d2, d3);
}

void TGInterfaceBuffer::addParameInterface(const TgCode& code, uint8_t value)
{
    append(code, 0, 0, 0, value);
}

void TGInterfaceBuffer::addParameInterface(const TgCode& code, uint16_t value)
{
    append(code, 0, 0, static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value & 0xFF));
}

void TGInterfaceBuffer::addParameInterface(const TgCode& code, uint32_t value)
{
    append(code, static_cast<unsigned char>(value >> 24), static_cast<unsigned char>((value >> 16) & 0xFF),
           static_cast<unsigned char>((value >> 8) & 0xFF), static_cast<unsigned char>(value & 0xFF));
}

void TGInterfaceBuffer::addParameInterfaceType2(const TgCode& code, uint16_t value)
{
    // 0x1234 gives 24 34. The third byte keeps eight bits, so bit 14 of the value survives and bit
    // 15 is lost.
    append(code, 0, 0, static_cast<unsigned char>((value >> 7) & 0xFF), static_cast<unsigned char>(value & 0x7F));
}

void TGInterfaceBuffer::addEffectParameInterface(const TgCode& code, uint16_t value, bool flag)
{
    // The flag has bit 14 to itself only for values up to 0x3FFF. Value 100 with the flag set
    // gives 80 64.
    const uint32_t flagged = (static_cast<uint32_t>(flag) << 14) | value;
    append(code, 0, 0, static_cast<unsigned char>((flagged >> 7) & 0xFF), static_cast<unsigned char>(value & 0x7F));
}

void TGInterfaceBuffer::addParameInterfaceType3(const TgCode& code, uint16_t value)
{
    // The top nibble needs no mask, as a 16-bit value shifted by 12 is at most 0F.
    append(code, static_cast<unsigned char>(value >> 12), static_cast<unsigned char>((value >> 8) & 0x0F),
           static_cast<unsigned char>((value >> 4) & 0x0F), static_cast<unsigned char>(value & 0x0F));
}

} // namespace CMA_vst_kelta_keltb
