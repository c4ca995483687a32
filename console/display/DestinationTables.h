#pragma once

#include <string>

// The names of the effect parameters that controller sets and LFO boxes can
// choose as destinations, per effect type of the insertion blocks A and B
// and of the voice insertion.
namespace ConsoleDisplay_vst_kelta_keltb {

// The name of parameter `parameter` (6 to 21) of insertion block effect type
// `type` (0 to 54): its own name, or "--- (prm n)" with n = parameter - 5.
// Empty when the type or the parameter is out of range.
std::string insertionBlockDestination(int type, int parameter);

// The same for the voice insertion, types 0 and 1, parameters 6 to 37.
std::string voiceInsertionDestination(int type, int parameter);

// The destinations of a drum voice's controller set: "volume", "reverb
// send", "chorus send" for 0 to 2; empty otherwise.
std::string drumDestination(int index);

// The text a destination shows: the block's prefix directly followed by the name.
inline constexpr char kInsertionAPrefix[] = "InsA";
inline constexpr char kInsertionBPrefix[] = "InsB";
inline constexpr char kVoiceInsertionPrefix[] = "Voco";

} // namespace ConsoleDisplay_vst_kelta_keltb
