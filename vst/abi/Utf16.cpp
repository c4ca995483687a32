#include "vst/abi/Utf16.h"

#include <algorithm>
#include <cstring>

namespace VstAbi_vst_kelta_keltb::Utf16 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The next code point of UTF-8 text at position i, which moves past it.
char32_t decodeUtf8(std::string_view text, std::size_t& i)
{
    auto const byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char const lead = byte(i++);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t point = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, point = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, point = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, point = lead & 0x07, minimum = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80)
            return kReplacement;
        point = point << 6 | (byte(i++) & 0x3F);
    }
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return kReplacement;
    return point;
}

void appendUtf8(std::string& out, char32_t point)
{
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | point >> 6));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | point >> 12));
        out.push_back(static_cast<char>(0x80 | (point >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | point >> 18));
        out.push_back(static_cast<char>(0x80 | (point >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

} // namespace

void fromUtf8(std::string_view text, std::int16_t* buffer, std::size_t capacity)
{
    if (buffer == nullptr || capacity == 0)
        return;
    std::size_t written = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t const point = decodeUtf8(text, i);
        std::size_t const units = point >= 0x10000 ? 2 : 1;
        if (written + units > capacity - 1)
            break;
        if (units == 2) {
            char32_t const rest = point - 0x10000;
            buffer[written++] = static_cast<std::int16_t>(0xD800 | rest >> 10);
            buffer[written++] = static_cast<std::int16_t>(0xDC00 | (rest & 0x3FF));
        } else {
            buffer[written++] = static_cast<std::int16_t>(point);
        }
    }
    buffer[written] = 0;
}

std::string toUtf8(const std::int16_t* buffer, std::size_t capacity)
{
    std::string out;
    if (buffer == nullptr)
        return out;
    auto const unit = [&](std::size_t at) { return static_cast<char16_t>(buffer[at]); };
    for (std::size_t i = 0; i < capacity && unit(i) != 0; ++i) {
        char16_t const first = unit(i);
        if (first >= 0xD800 && first <= 0xDBFF && i + 1 < capacity && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((char32_t(first) - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else if (first >= 0xD800 && first <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, first);
        }
    }
    return out;
}

void copyAscii(std::string_view text, char* field, std::size_t capacity)
{
    if (field == nullptr || capacity == 0)
        return;
    std::size_t const length = std::min(text.size(), capacity - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

} // namespace VstAbi_vst_kelta_keltb::Utf16
