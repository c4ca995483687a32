#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The fuzzer's bytes taken from the front, a field at a time. Past the end
// every field reads as zero and every run of bytes as empty.
class FuzzBytes {
public:
    FuzzBytes(const uint8_t* data, size_t size) : m_at(data), m_end(data + size) {}

    bool empty() const { return m_at == m_end; }
    size_t left() const { return static_cast<size_t>(m_end - m_at); }

    uint8_t byte() { return empty() ? 0 : *m_at++; }

    // Big-endian, as the seeds are written.
    uint16_t word()
    {
        const uint16_t high = byte();
        return static_cast<uint16_t>(high << 8 | byte());
    }

    // The next n bytes, fewer at the end.
    std::string take(size_t n)
    {
        n = n < left() ? n : left();
        std::string bytes(reinterpret_cast<const char*>(m_at), n);
        m_at += n;
        return bytes;
    }

    std::string rest() { return take(left()); }

private:
    const uint8_t* m_at;
    const uint8_t* m_end;
};
