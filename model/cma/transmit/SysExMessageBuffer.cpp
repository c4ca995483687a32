#include "model/cma/transmit/SysExMessageBuffer.h"

#include "model/cma/transmit/SysExIds.h"

#include <algorithm>
#include <cstring>

namespace CMA_vst_kelta_keltb {

namespace {

constexpr unsigned int slotRounding = 4;
// Where a parameter change's reservation ends: its header's slot behind the
// prefixes.
constexpr unsigned int parameterChangeEnd =
    SysExMessageBuffer::MessageOffset +
    (SysExMessageBuffer::ParameterChangeHeaderSize + slotRounding - 1) / slotRounding * slotRounding;

// The prefixes and a message of `capacity` bytes, each reservation rounded
// up, and at least a parameter change's header, so that the holder's
// buffer, which never shrinks below this size, always holds one.
unsigned int areaSize(unsigned char capacity)
{
    return 8 + std::max<unsigned int>(capacity, SysExMessageBuffer::ParameterChangeHeaderSize) + slotRounding;
}

// The lowest `count` (1 to 4) 7-bit groups of value, most significant
// first, from `at` up to `end`; the position after the last one written.
unsigned int writeGroups(unsigned char* buffer, unsigned int at, unsigned int end, uint32_t value, unsigned char count)
{
    if (count < 1 || count > 4)
        return at;
    for (int group = count - 1; group >= 0 && at < end; --group)
        buffer[at++] = static_cast<unsigned char>((value >> (7 * group)) & 0x7F);
    return at;
}

} // namespace

SysExMessageBuffer::SysExMessageBuffer(unsigned char capacity, const unsigned char* pattern,
                                       unsigned int patternSize)
    : MemoryHolder(areaSize(capacity)), m_messageLength(capacity), m_capacity(capacity)
{
    m_lengthField = getCurrentOffset(4);
    m_kindField = getCurrentOffset(2);
    m_messageTop = getCurrentOffset(capacity);
    m_dataTop = m_writePos = m_messageTop;
    m_end = m_messageTop + capacity;
    unsigned char* area = getBuffer() + m_messageTop;
    if (pattern != nullptr) {
        std::memcpy(area, pattern, std::min<unsigned int>(patternSize, capacity));
    } else {
        const unsigned char start[] = {0xF0, sysExManufacturerId, 0x1F, sysExModelId1, sysExModelId2};
        std::memcpy(area, start, std::min<unsigned int>(sizeof start, capacity));
    }
}

void SysExMessageBuffer::setHeader(unsigned char device, unsigned char high, unsigned char mid,
                                   unsigned char low)
{
    // The prefixes and the header always take the same slots behind the
    // event header, which the buffer holds (areaSize): they are zeroed and
    // counted as reserving them one by one would, without the reservations;
    // a buffer shared with another holder is left to it (clear()).
    if (getReferenceCount() >= 2)
        clear();
    unsigned char* buffer = getBuffer();
    std::memset(buffer + Header_Size, 0, parameterChangeEnd - Header_Size);
    m_currentOffset = m_usedSize = parameterChangeEnd;
    m_lengthField = Header_Size;
    m_kindField = Header_Size + 4;
    m_messageTop = MessageOffset;
    const unsigned char header[ParameterChangeHeaderSize] = {
        0xF0, sysExManufacturerId, device, sysExModelId1, sysExModelId2, 0x00, high, mid, low};
    std::memcpy(buffer + m_messageTop, header, sizeof header);
    m_dataTop = m_writePos = m_messageTop + ParameterChangeHeaderSize;
    m_end = m_messageTop + m_capacity;
}

void SysExMessageBuffer::setParameterChange(unsigned char device, unsigned char high, unsigned char mid,
                                            unsigned char low, uint32_t value, unsigned char count)
{
    setHeader(device, high, mid, low);
    unsigned char* buffer = getBuffer();
    m_writePos = writeGroups(buffer, m_writePos, m_end, value, count);
    if (m_writePos < m_end)
        buffer[m_writePos++] = 0xF7;
    addMIDIData(Kind_CommonMessage);
}

void SysExMessageBuffer::setHeader(unsigned char device, unsigned char count, unsigned char high,
                                   unsigned char mid, unsigned char low)
{
    clear();
    m_lengthField = getCurrentOffset(4);
    m_kindField = getCurrentOffset(2);
    const unsigned int room = count + BulkHeaderSize + BulkTrailerSize;
    m_messageTop = getCurrentOffset(room);
    unsigned char* top = getBuffer() + m_messageTop;
    const unsigned char header[BulkHeaderSize] = {
        0xF0, sysExManufacturerId, device, sysExModelId1, sysExModelId2, 0x00, count, 0x00, high, mid, low};
    std::memcpy(top, header, sizeof header);
    m_dataTop = m_writePos = m_messageTop + BulkHeaderSize;
    m_end = m_messageTop + room;
}

void SysExMessageBuffer::setData(unsigned char byte)
{
    if (m_writePos < m_end)
        getBuffer()[m_writePos++] = byte;
}

void SysExMessageBuffer::setData(uint32_t value, unsigned char count)
{
    m_writePos = writeGroups(getBuffer(), m_writePos, m_end, value, count);
}

void SysExMessageBuffer::addMIDIData(uint16_t kind)
{
    m_messageLength = m_writePos - m_messageTop;
    storePrefixes(kind);
}

void SysExMessageBuffer::storePrefixes(uint16_t kind)
{
    const uint32_t length = m_messageLength + 2;
    std::memcpy(getBuffer() + m_lengthField, &length, sizeof length);
    std::memcpy(getBuffer() + m_kindField, &kind, sizeof kind);
}

void SysExMessageBuffer::addMIDIDataBulk(unsigned char count, uint16_t kind)
{
    m_messageLength = count + BulkHeaderSize + BulkTrailerSize;
    storePrefixes(kind);
}

} // namespace CMA_vst_kelta_keltb
