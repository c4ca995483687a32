#pragma once

#include "vst/presets/PresetVoiceSource.h"

#include <functional>
#include <string>

namespace VstPresets_vst_kelta_keltb {

// Writes a preset file for a user voice the editor has stored, so that the
// host's preset browser lists it: "<voice name>.vstpreset" in the preset
// folder, with the voice's bank, number and data and its host categories.
// Other banks get no file. A write replaces the old file only once the new
// one is complete; every failure is handed to the log and leaves the folder
// as it was.
class UserVoicePresetWriter {
public:
    enum class Result {
        Written,
        NotUserBank,  // a preset bank or no bank: nothing to write
        UnknownVoice, // no voice text, a text without a category code, or no category names
        NoVoiceData,  // the editor gave no bytes for the voice, or too many
        WriteFailed,  // the folder or the file could not be written
    };

    using Log = std::function<void(const std::string&)>;

    // folder: where presets go (see userPresetFolder); made when missing.
    UserVoicePresetWriter(PresetVoiceSource& voices, std::string folder, Log log);

    Result store(int bank, int number);

private:
    Result fail(Result result, const std::string& why) const;

    PresetVoiceSource& m_voices;
    const std::string m_folder;
    const Log m_log;
};

} // namespace VstPresets_vst_kelta_keltb
