#pragma once

#include "vst/abi/Utf16.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace VstPlugin_vst_kelta_keltb::HostText {

// The text a host's getter writes into a buffer of units units: UTF-16 in
// hosts of Unicode texts (answered as UTF-8), chars otherwise (taken as
// they are). Getter: v3_result(void* self, void* text, std::int32_t units).
template <class Getter>
std::string read(Getter getter, void* self, bool unicode, std::int32_t units)
{
    if (unicode) {
        std::vector<std::int16_t> text(std::size_t(units), 0);
        getter(self, text.data(), units);
        return VstAbi_vst_kelta_keltb::Utf16::toUtf8(text.data(), text.size());
    }
    std::vector<char> text(std::size_t(units), 0);
    getter(self, text.data(), units);
    return std::string(text.data(), strnlen(text.data(), text.size()));
}

} // namespace VstPlugin_vst_kelta_keltb::HostText
