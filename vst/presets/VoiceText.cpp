/*
 * Splits the editor's voice text into a name and category codes, and turns names into file names.
 * Parsing does not fail as a whole: a text without a usable code still gives its name, and the
 * caller has to look at the codes.
 */
#include "vst/presets/VoiceText.h"

#include <charconv>

namespace VstPresets_vst_kelta_keltb {

namespace {

constexpr std::string_view kNotInFileNames = "\\/,:*?\"<>|";
constexpr std::string_view kPresetExtension = ".vstpreset";

bool fileSafe(char c)
{
    // Without the cast, bytes from 0x80 up, as in UTF-8 names, would be negative where char is
    // signed and count as control characters.
    return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F &&
           kNotInFileNames.find(c) == std::string_view::npos;
}

} // namespace

VoiceText parseVoiceText(std::string_view text)
{
    VoiceText voice;
    const std::size_t last = text.rfind(':');
    voice.name = std::string(last == std::string_view::npos ? text : text.substr(last + 1));

    // Without a ':' this is the whole text, so "17" is both name and code.
    const std::string_view code = text.substr(0, text.find(':'));
    unsigned int value = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    // The number must reach the end of the code: "17a" stops early, and "-1", " 17" or a value too
    // big for unsigned int are errors.
    if (!code.empty() && error == std::errc() && end == code.data() + code.size()) {
        // 17 gives 1 and 1; 999 gives 62 and 7.
        voice.category = value / 16;
        voice.subCategory = value % 16;
    }
    return voice;
}

std::string fileSafeName(std::string_view name)
{
    std::string safe;
    for (char c : name)
        safe.push_back(fileSafe(c) ? c : '_');
    return safe;
}

std::string presetFileName(std::string_view voiceName)
{
    return fileSafeName(voiceName) + std::string(kPresetExtension);
}

} // namespace VstPresets_vst_kelta_keltb
