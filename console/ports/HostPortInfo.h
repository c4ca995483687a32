#pragma once

#include <string>
#include <vector>

// The host's ports as the plug-in side lists them: a display name and the
// identifier the host takes back when a port is chosen.
namespace VSTiMidiPort_vst_kelta_keltb {
struct MidiOutPortInfo {
    std::string name;       // UTF-8
    std::string identifier; // ASCII
};
using MidiOutPortList = std::vector<MidiOutPortInfo>;
} // namespace VSTiMidiPort_vst_kelta_keltb

namespace VSTiAudioPort_vst_kelta_keltb {
struct AudioPortInfo {
    std::string name;       // 8-bit text in the local encoding
    std::string identifier; // stored in the preferences, handed back to the host
};
using AudioPortList = std::vector<AudioPortInfo>;
} // namespace VSTiAudioPort_vst_kelta_keltb
