#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace VstPresets_vst_kelta_keltb {

// The user's preset folder below a home folder:
// <home>/.vst3/presets/Orvane Corporation/KELTA_KELTB VST. None for an empty
// or relative home, which would put presets where the process happens to be.
std::optional<std::string> userPresetFolder(std::string_view home);

// Creates the folder and its missing parents; false when it cannot be made
// or something other than a folder is in its place.
bool makeFolder(const std::string& folder);

// Replaces (or creates) folder/name with the bytes: they go to a new
// temporary file in the same folder, which is flushed to disk and then
// renamed over the old file, so the old file stays whole until the new one
// is complete. On failure the temporary file is removed and the answer is
// the reason; none on success.
std::optional<std::string> replaceFile(const std::string& folder, const std::string& name,
                                       std::string_view bytes);

// The whole file; none when it cannot be read or holds more than maxBytes
// (which is found out before the bytes are read).
std::optional<std::string> readWholeFile(const std::string& path, std::size_t maxBytes);

} // namespace VstPresets_vst_kelta_keltb
