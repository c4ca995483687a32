/*
 * Stores one user voice as a preset file: it asks the voice source for name, category names and
 * data, builds controller state and meta information, packs them into a container and writes that
 * to the folder. Questions and checks all come before the folder is touched, so a refused voice
 * creates nothing on disk. Failures share one helper that logs the reason and hands the result
 * back; a bank that is no user bank is answered without a log line.
 */
#include "vst/presets/UserVoicePresetWriter.h"

#include "vst/presets/CategoryMapping.h"
#include "vst/presets/PresetContainer.h"
#include "vst/presets/PresetFiles.h"
#include "vst/presets/PresetMetaInfo.h"
#include "vst/presets/VoicePreset.h"
#include "vst/presets/VoiceText.h"

#include <utility>

namespace VstPresets_vst_kelta_keltb {

// Only a reference to the voice source is kept, so the source must outlive the writer.
UserVoicePresetWriter::UserVoicePresetWriter(PresetVoiceSource& voices, std::string folder, Log log)
    : m_voices(voices), m_folder(std::move(folder)), m_log(std::move(log))
{
}

UserVoicePresetWriter::Result UserVoicePresetWriter::fail(Result result, const std::string& why) const
{
    // An empty log is allowed; calling an empty std::function would throw.
    if (m_log)
        m_log("voice preset not written: " + why);
    return result;
}

UserVoicePresetWriter::Result UserVoicePresetWriter::store(int bank, int number)
{
    if (!isUserVoiceBank(bank))
        return Result::NotUserBank;
    const std::string slot = "bank " + std::to_string(bank) + " voice " + std::to_string(number);

    const auto text = m_voices.voiceText(bank, number);
    if (!text)
        return fail(Result::UnknownVoice, "no name for " + slot);
    const VoiceText voice = parseVoiceText(*text);
    if (!voice.category)
        return fail(Result::UnknownVoice, "no category code in the name of " + slot);
    const auto category = m_voices.categoryName(*voice.category);
    // parseVoiceText sets both codes or neither, so the check of the category covers this one too.
    const auto subCategory = m_voices.subCategoryName(*voice.category, *voice.subCategory);
    if (!category || !subCategory)
        return fail(Result::UnknownVoice, "no category names for " + slot);

    // A user voice's preset must carry the voice: without bytes it would
    // become a voice select.
    auto data = m_voices.voiceData(bank, number);
    const bool voiceGiven = data && !data->empty();
    // The bytes are moved out here, so data must not be read afterwards. A voice number outside 0
    // to 127 is refused here as well and ends as NoVoiceData.
    const auto state = voiceGiven ? writeControllerState({bank, number, std::move(*data)}) : std::nullopt;
    if (!state)
        return fail(Result::NoVoiceData, "no voice data within bounds for " + slot);

    // User voices are named by the user: their names choose no alternatives.
    const HostCategories host = mapVoiceCategory(voice.name, *category, *subCategory, false);
    // The component state is empty, so the controller state's bytes start right after the header.
    const std::string file = writePresetContainer({kProcessorClassId,
                                                   {{ChunkId::ComponentState, {}},
                                                    {ChunkId::ControllerState, *state},
                                                    {ChunkId::MetaInfo, presetMetaInfo(host)}}});
    if (!makeFolder(m_folder))
        return fail(Result::WriteFailed, "cannot make the folder " + m_folder);
    // Names that give the same file name, such as "A/B" and "A?B", share one file: the later store
    // replaces the earlier.
    if (const auto error = replaceFile(m_folder, presetFileName(voice.name), file))
        return fail(Result::WriteFailed, *error);
    return Result::Written;
}

} // namespace VstPresets_vst_kelta_keltb
