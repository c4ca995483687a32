#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VstPresets_vst_kelta_keltb {

// Little-endian integers appended to a byte string.
inline void appendInt32(std::string& out, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

inline void appendInt64(std::string& out, std::int64_t value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8)
        out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// Reads little-endian fields from the front of a byte string; a field that
// runs past the end reads as none and leaves the reader where it was.
class LittleEndianReader {
public:
    explicit LittleEndianReader(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t position() const { return m_at; }
    std::size_t left() const { return m_bytes.size() - m_at; }

    std::optional<std::string_view> take(std::size_t n)
    {
        if (n > left())
            return std::nullopt;
        const std::string_view field = m_bytes.substr(m_at, n);
        m_at += n;
        return field;
    }

    std::optional<std::int32_t> int32() { return integer<std::int32_t, 4>(); }
    std::optional<std::int64_t> int64() { return integer<std::int64_t, 8>(); }

private:
    template <typename Int, std::size_t Size> std::optional<Int> integer()
    {
        const auto field = take(Size);
        if (!field)
            return std::nullopt;
        std::uint64_t bits = 0;
        for (std::size_t i = Size; i-- > 0;)
            bits = bits << 8 | static_cast<unsigned char>((*field)[i]);
        return static_cast<Int>(bits);
    }

    std::string_view m_bytes;
    std::size_t m_at = 0;
};

} // namespace VstPresets_vst_kelta_keltb
