/*
 * Moves bytes, big-endian numbers and text between callers and a growable buffer through one
 * shared position. Reads are clipped to the data present, while writes first reserve their room
 * and then fill it. Both advance the position through currentOffset, whose result is the offset
 * where the transfer starts.
 */
#include "servers/contsrv/files/Data.h"

#include "servers/contsrv/files/BigEndian.h"
#include "servers/contsrv/files/ContConstants.h"

#include <algorithm>
#include <cstring>

namespace ContSrv_vst_kelta_keltb {

Data::Data(uint32_t mode, uint32_t size) : MemoryHolder(Kind, size), m_mode(mode)
{
    // Counting the payload as present moves the position past it, so the rewind is needed before
    // the first read.
    if (mode != OpenMode_Write) {
        currentOffset(size);
        rewind();
    }
}

Data::~Data() = default;

bool Data::seekPayload(uint32_t p)
{
    // The end itself is a valid target: with 10 payload bytes, p = 10 is accepted and p = 11
    // refused.
    return p <= payloadSize() && seek(static_cast<long>(Header_Size) + p, 0) == 0;
}

void Data::reserve(uint32_t payloadBytes)
{
    if (payloadBytes <= m_capacity - Header_Size)
        return;
    // One reservation of the whole room from the end of the data, then back
    // to where writing stood.
    const unsigned int position = m_currentOffset;
    const unsigned int used = m_usedSize;
    // With a capacity of 132 and 200 payload bytes wanted, the step is 200 + 32 - 132 = 100.
    m_growthStep = payloadBytes + Header_Size - m_capacity;
    m_currentOffset = used;
    currentOffset(payloadBytes + Header_Size - used);
    m_currentOffset = position;
    // Without this the reserved room would count as payload and could be read.
    m_usedSize = used;
}

size_t Data::read(unsigned char* bytes, size_t n)
{
    const size_t count = std::min(n, bytesLeft());
    if (count > 0) {
        const unsigned int at = currentOffset(static_cast<unsigned int>(count));
        std::memcpy(bytes, getBuffer() + at, count);
    }
    return count;
}

template <typename T> size_t Data::readNumbers(T* values, size_t n)
{
    // Only whole numbers are read: with 7 bytes left, one uint32_t is delivered and 3 bytes stay
    // unread.
    const size_t count = std::min(n, bytesLeft() / sizeof(T));
    for (size_t i = 0; i < count; ++i) {
        const unsigned int offset = currentOffset(sizeof(T));
        values[i] = BigEndian::load<T>(getBuffer() + offset);
    }
    return count;
}

size_t Data::read(uint16_t* values, size_t n)
{
    return readNumbers(values, n);
}

size_t Data::read(uint32_t* values, size_t n)
{
    return readNumbers(values, n);
}

size_t Data::read(unsigned long& value)
{
    uint32_t word = 0;
    if (read(&word, 1) != 1)
        return 0;
    value = word;
    return 1;
}

unsigned char* Data::reserveForWrite(size_t n)
{
    if (m_mode == OpenMode_Read || n > UINT32_MAX)
        return nullptr;
    // Growing by at least the current capacity keeps appending linear.
    m_growthStep = std::max(m_growthStep, m_capacity);
    // Reserve first: the reservation may move the buffer.
    const unsigned int at = currentOffset(static_cast<unsigned int>(n));
    return getBuffer() + at;
}

size_t Data::write(const unsigned char* bytes, size_t n)
{
    if (n == 0)
        return 0;
    unsigned char* at = reserveForWrite(n);
    if (!at)
        return 0;
    std::memcpy(at, bytes, n);
    return n;
}

template <typename T> size_t Data::writeNumbers(const T* values, size_t n)
{
    // Checked before the multiplication in the next step, which could otherwise exceed the 32-bit
    // sizes of the buffer.
    if (n == 0 || n > UINT32_MAX / sizeof(T))
        return 0;
    unsigned char* at = reserveForWrite(n * sizeof(T));
    if (!at)
        return 0;
    for (size_t i = 0; i < n; ++i)
        BigEndian::store(at + i * sizeof(T), values[i]);
    return n;
}

size_t Data::write(const uint16_t* values, size_t n)
{
    return writeNumbers(values, n);
}

size_t Data::write(const uint32_t* values, size_t n)
{
    return writeNumbers(values, n);
}

size_t Data::write(unsigned long value)
{
    const uint32_t word = static_cast<uint32_t>(value);
    return write(&word, 1);
}

size_t Data::write(const char* text, size_t n)
{
    // The text must be nul-terminated in this case, and the count includes the nul: "ab" writes 3
    // bytes.
    if (n == TextWithNul)
        n = std::strlen(text) + 1;
    return write(reinterpret_cast<const unsigned char*>(text), n);
}

size_t Data::writeVarData(uint32_t value)
{
    unsigned char groups[5];
    size_t count = 0;
    // The loop runs at least once, so 0 still yields one byte. 300 splits into 0x2C and 0x02, low
    // group first, and is written reversed as 0x82 0x2C. Five groups cover all 32 bits.
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    unsigned char encoded[5];
    for (size_t i = 0; i < count; ++i)
        encoded[i] = groups[count - 1 - i] | (i + 1 < count ? 0x80 : 0x00);
    return write(encoded, count);
}

} // namespace ContSrv_vst_kelta_keltb
