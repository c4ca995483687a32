#pragma once

#include "orv_appcs_export.h"

#include <array>
#include <cstdint>
#include <string>

namespace ContSrv_vst_kelta_keltb {

// The project files of older instruments, by line and kind.
enum class LegacyFile : uint8_t {
    Q57All,
    Q57Voice,
    Q57SeqChain,
    Q57VoiceEditor,
    HxAll,
    QzAll,
    QzVoice,
    QzWaveform,
    QzArpeggio,
    QzPattern,
    QzSong,
    QzVoiceEditor,
    VJAll,
    VJVoice,
    VJWaveform,
    VJArpeggio,
    VJPattern,
    VJSong,
    VJVoiceEditor,
    RackVJVoiceEditor,
    Sum,
};

// The file-name extensions of the older project files: a dot and three
// letters or digits each, compared upper-cased. An empty spelling matches
// no file. The build sets them (the cache variable
// KELTA_LEGACY_PROJECT_EXTENSIONS: the spellings in the order of LegacyFile,
// separated by commas); by default all are empty.
class ORV_APPCS_EXPORT LegacyExtensions {
public:
    using Spellings = std::array<std::string, static_cast<size_t>(LegacyFile::Sum)>;

    explicit LegacyExtensions(Spellings spellings = {});
    static LegacyExtensions fromBuild();

    // Whether the last four characters of `name`, upper-cased, are the spelling.
    bool matches(LegacyFile file, const std::string& name) const;

private:
    Spellings m_spellings;
};

} // namespace ContSrv_vst_kelta_keltb
