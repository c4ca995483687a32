/*
 * Builds both content tables in the constructor. The bank tables drive loops that make voice
 * images, store them through add and collect one index record per voice; indexFileBytes then turns
 * the records into the folder's voice.cfg, so files and index come from the same numbers and
 * names. Arpeggios and waveforms get only an index of numbered names. Paths and bytes end up in
 * the arena, and the tables hold pointers into it.
 */
#include "console/content/NeutralContentSet.h"

#include "console/content/IndexFileBytes.h"
#include "console/content/InitVoiceImages.h"

#include "servers/contsrv/formats/ContentInfo.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <limits>

namespace ConsoleContent_vst_kelta_keltb {

using ContSrv_vst_kelta_keltb::_ContentInfo;

namespace {

constexpr const char* PresetFolder = "Preset/contents/";
constexpr const char* UserTemplateFolder = "UserTemplate/contents/current/";

// A bank of voices: its bank select, how many programs it holds, whether
// its voices are normal voices and the prefix of their generated names
// (preset banks only).
struct VoiceBank {
    unsigned msb;
    unsigned lsb;
    unsigned programs;
    bool normal;
    const char* prefix;
};

// Ten banks of 128, one of 1 and one of 72 make the 1353 of PresetVoiceSum. Keeping banks of one
// type together saves work: only PR1-001 and GD-001 are initialised whole, the other preset voices
// are renamed.
constexpr VoiceBank PresetBanks[] = {
    {0x3F, 0x00, 128, true, "PR1"}, {0x3F, 0x01, 128, true, "PR2"}, {0x3F, 0x02, 128, true, "PR3"},
    {0x3F, 0x03, 128, true, "PR4"}, {0x3F, 0x04, 128, true, "PR5"}, {0x3F, 0x05, 128, true, "PR6"},
    {0x3F, 0x06, 128, true, "PR7"}, {0x3F, 0x07, 128, true, "PR8"}, {0x3F, 0x08, 128, true, "PR9"},
    {0x00, 0x00, 128, true, "GM"},  {0x7F, 0x00, 1, false, "GD"},   {0x3F, 0x20, 72, false, "PD"},
};

// Three banks of 128 and one of 32 make the 416 of UserVoiceSum.
constexpr VoiceBank UserBanks[] = {
    {0x3F, 0x09, 128, true, ""},
    {0x3F, 0x0A, 128, true, ""},
    {0x3F, 0x0B, 128, true, ""},
    {0x3F, 0x28, 32, false, ""},
};

uint32_t contentNumber(const VoiceBank& bank, unsigned program)
{
    // Program 71 of bank 3F 20 gives 0x3F2047; lsb and program must stay below 256 to keep their
    // bytes apart.
    return bank.msb << 16 | bank.lsb << 8 | program;
}

// `prefix`, a dash and the number in `digits` decimal digits (more when it
// has more). Written directly: the set names some twelve thousand records,
// and a formatted print of each was most of the time their names took.
std::string numbered(std::string_view prefix, unsigned number, std::size_t digits)
{
    // digits10 is one less than the longest number needs, hence the extra place. to_chars adds no
    // closing zero, so the length is worked out from the end pointer.
    char figures[std::numeric_limits<unsigned>::digits10 + 1];
    const char* const end = std::to_chars(std::begin(figures), std::end(figures), number).ptr;
    const auto length = static_cast<std::size_t>(end - figures);
    std::string text;
    text.reserve(prefix.size() + 1 + std::max(digits, length));
    // In 4 digits, 7 gets three zeros in front and 7981 none; the test on length keeps the
    // subtraction from wrapping below zero.
    text.append(prefix).append(1, '-').append(digits > length ? digits - length : 0, '0').append(figures, length);
    return text;
}

std::vector<_ContentInfo> numberedRecords(uint32_t first, uint32_t sum, const char* prefix)
{
    std::vector<_ContentInfo> records;
    records.reserve(sum);
    for (uint32_t number = first; number < first + sum; ++number)
        records.push_back({number, numbered(prefix, number, 4), "", 0, {}});
    return records;
}

} // namespace

NeutralContentSet::NeutralContentSet()
{
    InitVoiceImages voices;
    // The voices, then the arpeggio, voice and waveform index files; the user voices, then their index.
    m_preset.reserve(PresetVoiceSum + 3);
    m_userTemplate.reserve(UserVoiceSum + 1);
    const std::string presets = PresetFolder;
    add(m_preset, presets + "arpeggio.cfg", indexFileBytes(numberedRecords(1, PresetArpeggioSum, "Arp")));
    std::vector<_ContentInfo> presetVoices;
    presetVoices.reserve(PresetVoiceSum);
    for (const VoiceBank& bank : PresetBanks)
        for (unsigned program = 0; program < bank.programs; ++program) {
            // Names count from 1 while content numbers count programs from 0: PD-072 is 3F2047.
            const std::string name = numbered(bank.prefix, program + 1, 3);
            InitVoiceImages::Image image = voices.make(bank.normal, name);
            presetVoices.push_back({contentNumber(bank, program), image.contentName, name + ".vce", 0, {}});
            add(m_preset, presets + "voice/" + name + ".vce", image.payload);
        }
    add(m_preset, presets + "voice.cfg", indexFileBytes(presetVoices));
    std::vector<_ContentInfo> waveforms = numberedRecords(0, PresetWaveformSum, "Wave");
    waveforms.front().name = "Off";
    add(m_preset, presets + "waveform.cfg", indexFileBytes(waveforms));

    const std::string user = UserTemplateFolder;
    std::vector<_ContentInfo> userVoices;
    userVoices.reserve(UserVoiceSum);
    for (const VoiceBank& bank : UserBanks) {
        // One unnamed image serves the whole bank, since its voices differ only in number and file
        // name.
        const InitVoiceImages::Image image = voices.make(bank.normal);
        for (unsigned program = 0; program < bank.programs; ++program) {
            char fileName[32];
            std::snprintf(fileName, sizeof fileName, "%06X-Voice.vce", contentNumber(bank, program));
            userVoices.push_back({contentNumber(bank, program), image.contentName, fileName, 0, {}});
            add(m_userTemplate, user + "voice/" + fileName, image.payload);
        }
    }
    add(m_userTemplate, user + "voice.cfg", indexFileBytes(userVoices));
}

void NeutralContentSet::add(std::vector<ContentFile>& table, std::string_view path, std::string_view bytes)
{
    // The arena copies both strings, so callers may pass temporaries; the stored size leaves out
    // the arena's closing zero.
    const char* const storedPath = m_arena.keep(path);
    table.push_back({storedPath, m_arena.keep(bytes), bytes.size()});
}

const ContentSet& neutralContentSet()
{
    static const NeutralContentSet set;
    return set;
}

} // namespace ConsoleContent_vst_kelta_keltb
