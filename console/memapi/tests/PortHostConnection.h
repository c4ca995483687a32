/*
 * A host connection for tests that hands out port lists the test fills in and stores the editor's
 * choices for later comparison.
 */
#pragma once

#include "console/host/tests/RecordingVstConnect.h"

#include <string>
#include <vector>

namespace ConsoleMemAPITest {

// A host connection that offers MIDI outputs and audio inputs and keeps
// what the editor chose.
class PortHostConnection : public RecordingVstConnect {
public:
    VSTiMidiPort_vst_kelta_keltb::MidiOutPortList midiOuts;
    VSTiAudioPort_vst_kelta_keltb::AudioPortList audioIns;
    std::vector<std::string> midiOutChoices;
    std::vector<std::vector<std::string>> audioChoices;

    // Points at the member itself, so it stays valid only as long as this connection.
    const VSTiAudioPort_vst_kelta_keltb::AudioPortList* getAudioPortList() override { return &audioIns; }
    // Reads exactly four identifiers, so the array must hold four non-null strings. They are
    // copied, and each call adds one row.
    void setAudioPortList(const char* const* identifiers) override
    {
        audioChoices.push_back({identifiers[0], identifiers[1], identifiers[2], identifiers[3]});
    }
    const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* getMidiOutPortList() override { return &midiOuts; }
    void setMidiOutPort(const char* identifier) override { midiOutChoices.emplace_back(identifier); }
    bool isAudioPortConnectNecessaryHost() override { return true; }
};

} // namespace ConsoleMemAPITest
