#pragma once

#include <string_view>

namespace VstPlugin_vst_kelta_keltb {

// What the plug-in makes of a host's name and version text.
class HostDetection {
public:
    // By the first name test that matches, ignoring case.
    enum Kind {
        kLe = 0,
        kAi = 1,
        kEssential = 2, // also "Elements"
        kStudio = 3,    // also "Artist"
        kFull = 4,
        kNuendo = 5,
        kUnknown = 6,
    };

    HostDetection() = default;
    HostDetection(std::string_view name, std::string_view version);

    Kind kind() const { return m_kind; }
    int major() const { return m_major; }
    int minor() const { return m_minor; }
    int revision() const { return m_revision; }

    // 1, 0 or -1 as the host's version is above, equal to or below the given
    // one, major first; a given part below 0 is skipped, an unknown part of
    // the host's counts as -1.
    int compareVersion(int major, int minor, int revision) const;
    // Version at least 6.5 for kNuendo, at least 7.5 for the others, never for kLe.
    bool isNewerHost() const;
    // Whether the host needs the plug-in's audio ports connected for its MIDI output.
    bool needsAudioPortConnection(bool standalone) const;

private:
    void readVersion(std::string_view text);

    Kind m_kind = kUnknown;
    int m_major = -1;
    int m_minor = -1;
    int m_revision = -1;
};

} // namespace VstPlugin_vst_kelta_keltb
