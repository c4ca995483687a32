/*
 * Writes and reads doubles through to_chars and from_chars, which do not consult the locale, and
 * adds the printf and strtod behaviour that these lack. Writing covers width, forced sign and
 * cutting to the buffer; reading covers blanks, a plus sign and out-of-range numbers.
 */
#include "addons/effects/wlib/storage/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace WLib_vst_kelta_keltb {

void formatFixed(double value, int width, int precision, char* out, std::size_t cap)
{
    if (cap == 0)
        return;
    // The longest finite double takes a sign, 309 digits and a point, which leaves 89 places for
    // the precision. Beyond that to_chars fails and only the padding is written.
    char digits[400];
    auto const result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
    std::size_t const length = result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - digits) : 0;
    std::size_t const padding = width > 0 && static_cast<std::size_t>(width) > length ? width - length : 0;
    std::size_t written = 0;
    // Both loops stop one short of cap to keep a place for the terminator.
    for (std::size_t i = 0; i < padding && written + 1 < cap; ++i)
        out[written++] = ' ';
    for (std::size_t i = 0; i < length && written + 1 < cap; ++i)
        out[written++] = digits[i];
    out[written] = '\0';
}

void formatFixedSigned(double value, int width, int precision, char* out, std::size_t cap)
{
    char digits[400];
    // Formatted without a width, because the padding can be counted only once the sign is in
    // place.
    formatFixed(value, 0, precision, digits, sizeof digits);
    std::string_view const text(digits);
    // The sign is read from the text, not the value, so −0.001 at two decimals stays -0.00, as
    // printf writes it.
    bool const hasSign = !text.empty() && text.front() == '-';
    char signed_[402];
    std::snprintf(signed_, sizeof signed_, "%s%s", hasSign ? "" : "+", digits);
    std::size_t const length = std::strlen(signed_);
    std::size_t const padding = width > 0 && static_cast<std::size_t>(width) > length ? width - length : 0;
    std::snprintf(out, cap, "%*s%s", static_cast<int>(padding), "", signed_);
}

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the number strtod would read at text (sign excluded), 0 when
// no digit is there.
std::size_t numberLength(std::string_view text)
{
    std::size_t i = 0;
    std::size_t mantissaDigits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    // A lone point is no number.
    if (mantissaDigits == 0)
        return 0;
    // The exponent counts only when a digit follows: 2e5 has length 3, while 2e+ ends after the 2.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

} // namespace

double parseLeadingNumber(const char* text)
{
    std::string_view rest(text);
    while (!rest.empty() && (rest.front() == ' ' || (rest.front() >= '\t' && rest.front() <= '\r')))
        rest.remove_prefix(1);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        // The sign is taken off here because from_chars refuses a plus. A second sign then counts
        // as no number, so +-3 reads as 0.
        rest.remove_prefix(1);
    }
    std::size_t const length = numberLength(rest);
    if (length == 0)
        return 0.0;
    double value = 0.0;
    auto const result = std::from_chars(rest.data(), rest.data() + length, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // strtod's answers: a negative exponent underflows to zero, all else
        // overflows to infinity.
        std::string_view const number(rest.data(), length);
        // from_chars leaves value unchanged when out of range, so the text decides: 1e-400 becomes
        // 0 and 1e400 infinity. Reading one past the e is within bounds, as numberLength accepts
        // an e only with a digit after it.
        std::size_t const exponent = number.find_first_of("eE");
        bool const underflow = exponent != std::string_view::npos && number[exponent + 1] == '-';
        value = underflow ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

} // namespace WLib_vst_kelta_keltb
