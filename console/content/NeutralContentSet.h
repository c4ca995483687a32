#pragma once

#include "console_export.h"

#include "console/content/ContentArena.h"
#include "console/content/ContentSet.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ConsoleContent_vst_kelta_keltb {

// A content set of neutral data with the tables' shape. The preset table:
// "Preset/contents/arpeggio.cfg" (7,981 preset arpeggios numbered 1
// upward), 1,353 preset voice files "Preset/contents/voice/" + name +
// ".vce", "Preset/contents/voice.cfg" and "Preset/contents/waveform.cfg"
// (2,764 preset waveforms numbered 0 upward). The user-template table: 416
// user voice files "UserTemplate/contents/current/voice/" + the content
// number in six upper-case hexadecimal digits + "-Voice.vce" (3F0900 to
// 3F0B7F, then 3F2800 to 3F281F), then "UserTemplate/contents/current/
// voice.cfg".
//
// Every voice is an initial voice of its bank's type (InitVoiceImages).
// Preset voices are named after bank and program: "PR1-001" .. "PR9-128"
// (normal, 3F00xx to 3F08xx), "GM-001" .. "GM-128" (normal, 0000xx),
// "GD-001" (drum, 7F0000) and "PD-001" .. "PD-072" (drum, 3F20xx); user
// voices keep the initial names. Preset arpeggios are named "Arp-0001"
// upward, preset waveforms "Off" (number 0, which lists leave out) and
// "Wave-0001" upward. Index records carry the voice's category code before
// its name, as a stored voice's do.
class CONSOLE_EXPORT NeutralContentSet : public ContentSet {
public:
    static constexpr uint32_t PresetArpeggioSum = 7981;
    static constexpr uint32_t PresetWaveformSum = 2764;
    static constexpr uint32_t PresetVoiceSum = 1353;
    static constexpr uint32_t UserVoiceSum = 416;

    // Builds every file (under a tenth of a second in a release build).
    NeutralContentSet();
    NeutralContentSet(const NeutralContentSet&) = delete;
    NeutralContentSet& operator=(const NeutralContentSet&) = delete;

    ContentTable presetTable() const override { return {m_preset.data(), static_cast<uint32_t>(m_preset.size())}; }
    ContentTable userTemplateTable() const override
    {
        return {m_userTemplate.data(), static_cast<uint32_t>(m_userTemplate.size())};
    }

private:
    void add(std::vector<ContentFile>& table, std::string_view path, std::string_view bytes);

    // Every path and every file's bytes, in place while more are added.
    ContentArena m_arena;
    std::vector<ContentFile> m_preset;
    std::vector<ContentFile> m_userTemplate;
};

// The process's one neutral content set, built on first use (thread-safe)
// and never changed or freed, so read-only registrations of its preset
// files stay valid for the life of the process.
CONSOLE_EXPORT const ContentSet& neutralContentSet();

} // namespace ConsoleContent_vst_kelta_keltb
