#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Texts of the C interfaces: 16-bit UTF-16 buffers (v3_str_128 and the
// like) and fixed 8-bit fields, always within the buffer and zero-terminated.
namespace VstAbi_vst_kelta_keltb::Utf16 {

// Writes UTF-8 text into a buffer of capacity units as UTF-16, cut to fit
// with the terminating zero (never inside a surrogate pair). Malformed
// bytes become U+FFFD. Nothing happens for a null buffer or no capacity.
void fromUtf8(std::string_view text, std::int16_t* buffer, std::size_t capacity);
template <std::size_t N>
void fromUtf8(std::string_view text, std::int16_t (&buffer)[N])
{
    fromUtf8(text, buffer, N);
}

// The UTF-8 form of a UTF-16 text that ends at its first zero or after
// capacity units, whichever comes first; lone surrogates become U+FFFD.
std::string toUtf8(const std::int16_t* buffer, std::size_t capacity);
template <std::size_t N>
std::string toUtf8(const std::int16_t (&buffer)[N])
{
    return toUtf8(buffer, N);
}

// Copies 8-bit text into a field of capacity bytes, cut to fit with the
// terminating zero.
void copyAscii(std::string_view text, char* field, std::size_t capacity);
template <std::size_t N>
void copyAscii(std::string_view text, char (&field)[N])
{
    copyAscii(text, field, N);
}

// The text of a fixed 8-bit field up to its first zero or its end.
template <std::size_t N>
std::string fieldText(const char (&field)[N])
{
    std::size_t length = 0;
    while (length < N && field[length] != '\0')
        ++length;
    return std::string(field, length);
}

} // namespace VstAbi_vst_kelta_keltb::Utf16
