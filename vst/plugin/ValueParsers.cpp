/*
 * Reads typed values by taking off a leading sign or side letter and giving the rest to digits,
 * which accepts nothing but decimal digits, so spaces and a second sign are refused.
 */
#include "vst/plugin/ValueParsers.h"

namespace VstPlugin_vst_kelta_keltb::ValueParsers {

namespace {

// Keeps the sum within an int: the largest value is 999999.
constexpr std::size_t kMostDigits = 6;

// The value of a text of decimal digits only.
std::optional<int> digits(std::string_view text)
{
    if (text.empty() || text.size() > kMostDigits)
        return std::nullopt;
    int value = 0;
    for (char const c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<int> plusMinus(std::string_view text)
{
    int sign = 1;
    // A sign alone leaves an empty text, which digits refuses.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    auto const value = digits(text);
    if (!value)
        return std::nullopt;
    return sign * *value;
}

std::optional<int> leftRightPan(std::string_view text)
{
    if (text == "C" || text == "c")
        return 0;
    if (text.size() < 2)
        return std::nullopt;
    char const side = text.front();
    int sign = 0;
    if (side == 'L' || side == 'l')
        sign = -1;
    else if (side == 'R' || side == 'r')
        sign = 1;
    auto const value = digits(text.substr(1));
    // An unknown side letter has left sign at 0 and is refused here. "L30" gives -30 and "r5"
    // gives 5, while "L0" is refused because the centre is written "C".
    if (sign == 0 || !value || *value == 0)
        return std::nullopt;
    return sign * *value;
}

} // namespace VstPlugin_vst_kelta_keltb::ValueParsers
