#pragma once

#include "console_export.h"

#include <string>
#include <vector>

// The names of the effect parameters that controller sets and LFO boxes can
// choose as destinations, per effect type of the insertion blocks A and B
// and of the voice insertion. The tables name each type and parameter as the
// model's effect tables do; the first call matches them up.
namespace ConsoleDisplay_vst_kelta_keltb {

// The name of parameter `parameter` (6 to 21) of insertion block effect type
// `type` (0 to 54): its own name, or "--- (prm n)" with n = parameter - 5.
// Empty when the type or the parameter is out of range.
CONSOLE_EXPORT std::string insertionBlockDestination(int type, int parameter);

// The same for the voice insertion, types 0 and 1, parameters 6 to 37.
CONSOLE_EXPORT std::string voiceInsertionDestination(int type, int parameter);

// The destinations of a drum voice's controller set: "volume", "reverb
// send", "chorus send" for 0 to 2; empty otherwise.
std::string drumDestination(int index);

// The table entries whose effect type or parameter the model's effect tables
// lack, as "type" or "type: parameter"; such an entry names nothing.
CONSOLE_EXPORT std::vector<std::string> unmatchedDestinations();

// The text a destination shows: the block's prefix directly followed by the name.
inline constexpr char kInsertionAPrefix[] = "InsA";
inline constexpr char kInsertionBPrefix[] = "InsB";
inline constexpr char kVoiceInsertionPrefix[] = "Voco";

} // namespace ConsoleDisplay_vst_kelta_keltb
