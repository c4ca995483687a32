#pragma once

#include "servers/contsrv/files/BigEndian.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace ContSrv_vst_kelta_keltb {

// Reads big-endian numbers and NUL-terminated texts from a byte range and
// never outside it: a read that does not fit fails and moves nothing.
class ByteCursor {
public:
    ByteCursor(const unsigned char* bytes, size_t size) : m_bytes(bytes), m_size(size) {}

    size_t left() const { return m_size - m_at; }

    template <typename T> bool read(T& value)
    {
        if (left() < sizeof(T))
            return false;
        value = BigEndian::load<T>(m_bytes + m_at);
        m_at += sizeof(T);
        return true;
    }

    // The next n bytes, or nullptr when fewer are left.
    const unsigned char* take(size_t n)
    {
        if (left() < n)
            return nullptr;
        const unsigned char* at = m_bytes + m_at;
        m_at += n;
        return at;
    }

    // A text up to its NUL (consumed) or up to the end of the range.
    std::string text()
    {
        const unsigned char* at = m_bytes + m_at;
        const void* nul = std::memchr(at, 0, left());
        const size_t length = nul ? static_cast<const unsigned char*>(nul) - at : left();
        m_at += nul ? length + 1 : length;
        return std::string(reinterpret_cast<const char*>(at), length);
    }

private:
    const unsigned char* m_bytes;
    size_t m_size;
    size_t m_at = 0;
};

} // namespace ContSrv_vst_kelta_keltb
