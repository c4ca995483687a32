#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VstPresets_vst_kelta_keltb {

// A voice as the editor names it: "<category code>:<name>".
struct VoiceText {
    // Everything after the last ':'.
    std::string name;
    // The code's value / 16 and value % 16; none unless the text before the
    // first ':' is a complete decimal number.
    std::optional<unsigned int> category;
    std::optional<unsigned int> subCategory;
};

VoiceText parseVoiceText(std::string_view text);

// The name with each of \ / , : * ? " < > | and every control character
// (NUL included) replaced by '_'.
std::string fileSafeName(std::string_view name);

// The preset file name of a voice: its file-safe name, then ".vstpreset";
// always one path component inside the folder it is put in.
std::string presetFileName(std::string_view voiceName);

} // namespace VstPresets_vst_kelta_keltb
