#include "servers/contsrv/files/Data.h"

#include "servers/contsrv/files/ContConstants.h"

#include <cstring>

namespace ContSrv_vst_kelta_keltb {

Data::Data(uint32_t mode, uint32_t size) : MemoryHolder(Kind, size), m_mode(mode)
{
    if (mode != OpenMode_Write) {
        currentOffset(size);
        seek(Header_Size, 0);
    }
}

Data::~Data() = default;

bool Data::seekPayload(uint32_t p)
{
    return p <= payloadSize() && seek(static_cast<long>(Header_Size) + p, 0) == 0;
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

size_t Data::read(uint16_t* values, size_t n)
{
    const size_t count = std::min(n, bytesLeft() / 2);
    for (size_t i = 0; i < count; ++i) {
        const unsigned int offset = currentOffset(2);
        const unsigned char* at = getBuffer() + offset;
        values[i] = static_cast<uint16_t>(at[0] << 8 | at[1]);
    }
    return count;
}

size_t Data::read(uint32_t* values, size_t n)
{
    const size_t count = std::min(n, bytesLeft() / 4);
    for (size_t i = 0; i < count; ++i) {
        const unsigned int offset = currentOffset(4);
        const unsigned char* at = getBuffer() + offset;
        values[i] = uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | uint32_t(at[3]);
    }
    return count;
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

size_t Data::write(const uint16_t* values, size_t n)
{
    if (n == 0 || n > UINT32_MAX / 2)
        return 0;
    unsigned char* at = reserveForWrite(n * 2);
    if (!at)
        return 0;
    for (size_t i = 0; i < n; ++i, at += 2) {
        at[0] = static_cast<unsigned char>(values[i] >> 8);
        at[1] = static_cast<unsigned char>(values[i]);
    }
    return n;
}

size_t Data::write(const uint32_t* values, size_t n)
{
    if (n == 0 || n > UINT32_MAX / 4)
        return 0;
    unsigned char* at = reserveForWrite(n * 4);
    if (!at)
        return 0;
    for (size_t i = 0; i < n; ++i, at += 4) {
        at[0] = static_cast<unsigned char>(values[i] >> 24);
        at[1] = static_cast<unsigned char>(values[i] >> 16);
        at[2] = static_cast<unsigned char>(values[i] >> 8);
        at[3] = static_cast<unsigned char>(values[i]);
    }
    return n;
}

size_t Data::write(unsigned long value)
{
    const uint32_t word = static_cast<uint32_t>(value);
    return write(&word, 1);
}

size_t Data::write(const char* text, size_t n)
{
    if (n == TextWithNul)
        n = std::strlen(text) + 1;
    return write(reinterpret_cast<const unsigned char*>(text), n);
}

size_t Data::writeVarData(uint32_t value)
{
    unsigned char groups[5];
    size_t count = 0;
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
