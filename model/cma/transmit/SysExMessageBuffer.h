#pragma once

#include "orv_cma_export.h"

#include "servers/evtsrv/MemoryHolder.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// One outgoing system-exclusive message at a time, laid out for the send
// bridge behind the holder's 32-byte header:
//   32  u32 length prefix (message bytes + 2, host order)
//   36  u16 kind prefix (8 part message, 9 common message), 2 bytes padding
//   40  the message, F0 ... F7
// A parameter change is F0, manufacturer ID, 1n (n the device), the two
// model-ID bytes, 00, address high, mid, low, 1 to 4 data bytes, F7.
// setHeader() starts a message (discarding the last), setData() appends,
// addMIDIData() closes it; setParameterChange() does all three for one
// parameter. The area is allocated once at construction and grows only for
// a bulk dump longer than the capacity; a byte that would pass the room of
// the message is dropped.
class ORV_CMA_EXPORT SysExMessageBuffer : public EvtSrv_vst_kelta_keltb::MemoryHolder {
public:
    static constexpr uint16_t Kind_PartMessage = 8;
    static constexpr uint16_t Kind_CommonMessage = 9;
    static constexpr unsigned int MessageOffset = 40;
    // Bytes from F0 up to the first data byte of a parameter change.
    static constexpr unsigned int ParameterChangeHeaderSize = 9;
    // Bytes from F0 up to the first data byte of a bulk dump, and the bytes
    // after its data (checksum, F7).
    static constexpr unsigned int BulkHeaderSize = 11;
    static constexpr unsigned int BulkTrailerSize = 2;
    // The room of the buffer that every transmission updater shares.
    static constexpr unsigned char SharedCapacity = 128;

    // Room for `capacity` message bytes, filled from `pattern` (zeros past
    // its end); without a pattern F0, the manufacturer ID, 1F, the model ID.
    explicit SysExMessageBuffer(unsigned char capacity, const unsigned char* pattern = nullptr,
                                unsigned int patternSize = 0);

    void setHeader(unsigned char device, unsigned char high, unsigned char mid, unsigned char low);
    void setData(unsigned char byte);
    // The lowest `count` (1 to 4) 7-bit groups of value, most significant
    // first; any other count writes nothing.
    void setData(uint32_t value, unsigned char count);
    // Two 7-bit groups: (value >> 7) & 7F, then value & 7F.
    void setData(uint16_t value) { setData(value, 2); }
    // Stores the message's length and kind in its prefixes.
    void addMIDIData(uint16_t kind);
    // A whole common message for one parameter, built in place: what
    // setHeader(device, high, mid, low), setData(value, count), setData(F7)
    // and addMIDIData(Kind_CommonMessage) leave.
    void setParameterChange(unsigned char device, unsigned char high, unsigned char mid, unsigned char low,
                            uint32_t value, unsigned char count);

    // A bulk dump of `count` data bytes: F0, manufacturer ID, `device` (the
    // whole byte), the model ID, 00, count, 00, address high, mid, low; room
    // is made for the data, the checksum and F7 (count + 13 message bytes).
    void setHeader(unsigned char device, unsigned char count, unsigned char high, unsigned char mid,
                   unsigned char low);
    // Appends one byte of a bulk's reserved room.
    void setReserved(unsigned char byte) { setData(byte); }
    // Closes a bulk dump of `count` data bytes: length prefix count + 15.
    void addMIDIDataBulk(unsigned char count, uint16_t kind);

    const unsigned char* message() const { return getBuffer() + m_messageTop; }
    uint32_t messageLength() const { return m_messageLength; }
    unsigned int dataCount() const { return m_writePos - m_dataTop; }

private:
    // The length prefix (message bytes + 2) and the kind prefix.
    void storePrefixes(uint16_t kind);

    uint32_t m_messageLength;
    unsigned int m_lengthField = 0;
    unsigned int m_kindField = 0;
    unsigned int m_messageTop = MessageOffset;
    unsigned int m_dataTop = MessageOffset;
    unsigned int m_writePos = MessageOffset;
    unsigned int m_end;
    unsigned int m_capacity;
};

} // namespace CMA_vst_kelta_keltb
