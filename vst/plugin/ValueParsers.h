#pragma once

#include <optional>
#include <string_view>

// The texts a host may type for a parameter value. Only what the rules
// describe is taken; anything else is refused (no trailing letters, no
// numbers beyond six digits).
namespace VstPlugin_vst_kelta_keltb::ValueParsers {

// An optional "+" or "-" and then decimal digits only: "+10" is 10, "-3" is -3.
std::optional<int> plusMinus(std::string_view text);
// "C" or "c" is 0; "L" or "l" and digits is the negative number, "R" or "r"
// and digits the positive one; a side with 0 is refused.
std::optional<int> leftRightPan(std::string_view text);

} // namespace VstPlugin_vst_kelta_keltb::ValueParsers
