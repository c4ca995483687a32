#pragma once

#include "vst/abi/CApi.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VstAbi_vst_kelta_keltb {

// A class or interface id of the C interfaces as a value: sixteen bytes in
// the order the interfaces compare them.
class Tuid {
public:
    constexpr Tuid() = default;
    explicit Tuid(const v3_tuid bytes);
    // Four 32-bit words as ids are written, "A1E43FCB-F50A4906-...", each
    // word's bytes most significant first.
    static constexpr Tuid fromWords(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
    {
        Tuid id;
        std::uint32_t const words[4] = {a, b, c, d};
        for (int w = 0; w < 4; ++w)
            for (int i = 0; i < 4; ++i)
                id.m_bytes[w * 4 + i] = static_cast<std::uint8_t>(words[w] >> (24 - 8 * i));
        return id;
    }
    // The 32-character upper-case hexadecimal text of the bytes in order,
    // and back (either case); nothing for any other text.
    std::string text() const;
    static std::optional<Tuid> fromText(std::string_view text);

    const std::uint8_t* bytes() const { return m_bytes.data(); }
    void copyTo(v3_tuid out) const;
    bool matches(const v3_tuid other) const;
    friend bool operator==(const Tuid&, const Tuid&) = default;

private:
    std::array<std::uint8_t, 16> m_bytes{};
};

} // namespace VstAbi_vst_kelta_keltb
