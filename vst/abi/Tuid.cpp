#include "vst/abi/Tuid.h"

#include <cstring>

namespace VstAbi_vst_kelta_keltb {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

Tuid::Tuid(const v3_tuid bytes)
{
    std::memcpy(m_bytes.data(), bytes, m_bytes.size());
}

std::string Tuid::text() const
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(32);
    for (std::uint8_t const byte : m_bytes) {
        out.push_back(kDigits[byte >> 4]);
        out.push_back(kDigits[byte & 0x0F]);
    }
    return out;
}

std::optional<Tuid> Tuid::fromText(std::string_view text)
{
    if (text.size() != 32)
        return std::nullopt;
    Tuid id;
    for (std::size_t i = 0; i < 16; ++i) {
        int const high = hexDigit(text[2 * i]);
        int const low = hexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        id.m_bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return id;
}

void Tuid::copyTo(v3_tuid out) const
{
    std::memcpy(out, m_bytes.data(), m_bytes.size());
}

bool Tuid::matches(const v3_tuid other) const
{
    return other != nullptr && std::memcmp(m_bytes.data(), other, m_bytes.size()) == 0;
}

} // namespace VstAbi_vst_kelta_keltb
