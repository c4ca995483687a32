#include "model/cma/transmit/SysExMessageBuffer.h"

#include "model/cma/transmit/SysExIds.h"

#include <algorithm>
#include <cstring>

namespace CMA_vst_kelta_keltb {

namespace {

constexpr unsigned int slotRounding = 4;

// The prefixes and a message of `capacity` bytes, each reservation rounded up.
unsigned int areaSize(unsigned char capacity)
{
    return 8 + capacity + slotRounding;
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
    clear();
    m_lengthField = getCurrentOffset(4);
    m_kindField = getCurrentOffset(2);
    m_messageTop = getCurrentOffset(ParameterChangeHeaderSize);
    unsigned char* top = getBuffer() + m_messageTop;
    const unsigned char header[ParameterChangeHeaderSize] = {
        0xF0, sysExManufacturerId, device, sysExModelId1, sysExModelId2, 0x00, high, mid, low};
    std::memcpy(top, header, sizeof header);
    m_dataTop = m_writePos = m_messageTop + ParameterChangeHeaderSize;
    m_end = m_messageTop + m_capacity;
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
    if (count < 1 || count > 4)
        return;
    for (int group = count - 1; group >= 0; --group)
        setData(static_cast<unsigned char>((value >> (7 * group)) & 0x7F));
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
