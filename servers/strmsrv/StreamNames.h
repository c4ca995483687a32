#pragma once

#include "orv_syssrv_export.h"

#include <string>

namespace StrmSrv_vst_kelta_keltb {

inline constexpr unsigned int StreamTypeNameSum = 3;
inline constexpr unsigned int StreamModelNameSum = 3;
inline constexpr unsigned int PatcherPortNameSum = 3;
inline constexpr const char* StreamTypeNameTable[] = {"MIDI", "Audio", "Video"};
inline constexpr const char* StreamModelNameTable[] = {"Model_StreamMIDI", "Model_StreamAudio", "Model_StreamVideo"};
inline constexpr const char* PatcherPortNameTable[] = {"Port_PatcherMIDI", "Port_PatcherAudio", "Port_PatcherVideo"};
inline constexpr const char* StreamPortKindNameTable[] = {"Src", "Snk"};
// Group names by id, 0 to 36; the table ends with a null entry.
inline constexpr const char* GroupNameTable[] = {
    "Void", "Sequencer_Track", "Sequencer_Common", "Metronome", "Arpeggio", "ArpeggioOut", "Channel", "Common",
    "Part_Channel", "Part_Common", "Keyboard", "Midi1_Channel", "Midi1_Common", "Midi2_Channel", "Midi2_Common",
    "Midi3_Channel", "Midi3_Common", "Midi4_Channel", "Midi4_Common", "Remote_Channel", "Remote_Common",
    "CtrlFunc1_Channel", "CtrlFunc1_Common", "CtrlFunc2_Channel", "CtrlFunc2_Common", "Knob_Channel", "Knob_Common",
    "Voice", "Performance", "Multi", "Song", "Pattern", "SequencerEdit", "Master", "MasterZone", "Sampling",
    "KeyboardSelect", nullptr};
inline constexpr unsigned short GroupNameSum = 37;

// The names of a stream type's model and a group; types and groups without
// a name are written as their numbers.
ORV_SYSSRV_EXPORT std::string streamTypeName(unsigned int streamType);
ORV_SYSSRV_EXPORT std::string streamModelName(unsigned int streamType);
ORV_SYSSRV_EXPORT std::string groupName(unsigned short groupId);

} // namespace StrmSrv_vst_kelta_keltb
