#pragma once

#include "orv_cma_export.h"

#include "servers/evtsrv/MemoryHolder.h"

#include <array>
#include <cstdint>

namespace CMA_vst_kelta_keltb {

// A tone-generator parameter code: four bytes in the order given.
using TgCode = std::array<unsigned char, 4>;

// Tone-generator interface records of 8 bytes each from offset 32: the
// parameter code, then a data word in the encoding of the append operation.
// This product has no tone generator to send them to; they are built as the
// command road defines them and handed to SendMessageBridge::sendTgCommand.
class ORV_CMA_EXPORT TGInterfaceBuffer : public EvtSrv_vst_kelta_keltb::MemoryHolder {
public:
    static constexpr unsigned int RecordSize = 8;

    explicit TGInterfaceBuffer(unsigned int size);

    // Data 00 00 00 v.
    void addParameInterface(const TgCode& code, uint8_t value);
    // Data 00 00 v>>8 v&FF.
    void addParameInterface(const TgCode& code, uint16_t value);
    // Data v, most significant byte first.
    void addParameInterface(const TgCode& code, uint32_t value);
    // Data 00 00 (v>>7)&FF v&7F.
    void addParameInterfaceType2(const TgCode& code, uint16_t value);
    // As type 2 of (flag << 14 | v): the flag lands in bit 7 of the third byte.
    void addEffectParameInterface(const TgCode& code, uint16_t value, bool flag);
    // The four nibbles of v, most significant first.
    void addParameInterfaceType3(const TgCode& code, uint16_t value);

    // Overwrite the code (bytes 0 to 3) or the data word (4 to 7) of a record
    // already in the buffer.
    static void setParamCode(unsigned char* record, unsigned char c0, unsigned char c1, unsigned char c2,
                             unsigned char c3);
    static void setParamData(unsigned char* record, unsigned char d0, unsigned char d1, unsigned char d2,
                             unsigned char d3);

    const unsigned char* firstRecord() const { return getBuffer() + Header_Size; }
    unsigned char* currentRecord() { return getBuffer() + m_currentRecord; }
    const unsigned char* currentRecord() const { return getBuffer() + m_currentRecord; }
    unsigned int recordCount() const { return (getUsedSize() - Header_Size) / RecordSize; }
    // Drops the records, after they were handed on.
    void reset() { clear(); }

private:
    void append(const TgCode& code, unsigned char d0, unsigned char d1, unsigned char d2, unsigned char d3);

    unsigned int m_currentRecord = Header_Size;
};

} // namespace CMA_vst_kelta_keltb
