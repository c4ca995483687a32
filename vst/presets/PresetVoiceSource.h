#pragma once

#include <optional>
#include <string>
#include <vector>

namespace VstPresets_vst_kelta_keltb {

// What the preset writer needs of the editor: a voice's text
// ("<category code>:<name>"), the instrument's names of a category and of
// a sub-category, and a user voice's data bytes. None where the editor has
// no answer. Called on the thread that stores the preset.
class PresetVoiceSource {
public:
    virtual std::optional<std::string> voiceText(int bank, int number) = 0;
    virtual std::optional<std::string> categoryName(unsigned int category) = 0;
    virtual std::optional<std::string> subCategoryName(unsigned int category, unsigned int subCategory) = 0;
    virtual std::optional<std::vector<char>> voiceData(int bank, int number) = 0;

protected:
    ~PresetVoiceSource() = default;
};

} // namespace VstPresets_vst_kelta_keltb
