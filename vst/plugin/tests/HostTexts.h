#pragma once

#include "vst/abi/Utf16.h"

#include <cstdint>
#include <string>

// How the fake hosts answer a text into the plug-in's buffer of units
// units: UTF-16 in hosts of Unicode texts, chars otherwise.
namespace HostTexts {

inline void write(const std::string& text, void* buffer, std::int32_t units, bool unicode)
{
    if (buffer == nullptr || units <= 0)
        return;
    if (unicode)
        VstAbi_vst_kelta_keltb::Utf16::fromUtf8(text, static_cast<std::int16_t*>(buffer), std::size_t(units));
    else
        VstAbi_vst_kelta_keltb::Utf16::copyAscii(text, static_cast<char*>(buffer), std::size_t(units));
}

} // namespace HostTexts
