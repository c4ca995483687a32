#pragma once

#include <cstdint>

namespace VstPlugin_vst_kelta_keltb {

// How a host parameter's typed text becomes a value.
enum class TextParser { kNone, kPlusMinus, kLeftRightPan };

// Where a parameter's step count comes from.
enum class Steps { kContinuous, kFromBridge };

// One host parameter of a part: its editor address (element, index; the
// part's channel completes it), its title ("%d" takes the part number) and
// how texts become values (the parsed number plus the offset).
struct PartParameterRow {
    short element;
    short index;
    const char* title;
    Steps steps;
    TextParser parser;
    int offset;
};

namespace ParameterTable {

inline constexpr int kParts = 16;

inline constexpr PartParameterRow kPartRows[] = {
    {37, 12, "Volume %d", Steps::kContinuous, TextParser::kPlusMinus, 0},
    {37, 13, "Pan %d", Steps::kContinuous, TextParser::kLeftRightPan, 64},
    {37, 53, "Cutoff %d", Steps::kContinuous, TextParser::kPlusMinus, 64},
    {37, 54, "Resonance %d", Steps::kContinuous, TextParser::kPlusMinus, 64},
    {37, 44, "AEG Attack Time %d", Steps::kContinuous, TextParser::kPlusMinus, 64},
    {37, 45, "AEG Decay Time %d", Steps::kContinuous, TextParser::kPlusMinus, 64},
    {37, 46, "AEG Sustain Level %d", Steps::kContinuous, TextParser::kPlusMinus, 64},
    {37, 47, "AEG Release Time %d", Steps::kContinuous, TextParser::kPlusMinus, 64},
    {37, 16, "Chorus Send %d", Steps::kContinuous, TextParser::kPlusMinus, 0},
    {37, 15, "Reverb Send %d", Steps::kContinuous, TextParser::kPlusMinus, 0},
    {19, 1, "Assignable Function %d-1", Steps::kFromBridge, TextParser::kNone, 0},
    {19, 2, "Assignable Function %d-2", Steps::kFromBridge, TextParser::kNone, 0},
    {37, 56, "Assignable Knob 1", Steps::kContinuous, TextParser::kPlusMinus, 64},
    {37, 57, "Assignable Knob 2", Steps::kContinuous, TextParser::kPlusMinus, 64},
};

// The editor's edit flag: not automatable, in the root unit.
inline constexpr short kEditFlagElement = 201;
inline constexpr short kEditFlagIndex = 5;
inline constexpr const char* kEditFlagTitle = "Edit Flag";

// The host id of an editor address: the decimal digits of element, index
// (three digits) and channel (three digits) read as one number.
constexpr std::uint32_t parameterId(int element, int index, int channel)
{
    return static_cast<std::uint32_t>(element) * 1000000u + static_cast<std::uint32_t>(index) * 1000u +
           static_cast<std::uint32_t>(channel);
}

} // namespace ParameterTable

} // namespace VstPlugin_vst_kelta_keltb
