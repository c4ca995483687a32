/*
 * Stands in for the plug-in side of the host connection by turning calls into entries of public
 * vectors, which a test reads back afterwards. The text notifications share one log, so their
 * order among themselves can be checked; parameter changes and touches go to vectors of their own,
 * without their order against the log.
 */
#pragma once

#include "console/host/VstIVstConnect.h"

#include <string>
#include <utility>
#include <vector>

// The plug-in side in tests: records the host parameters it is told of and
// the part channel, user-bank and latency notifications and the controls the
// user touches.
class RecordingVstConnect : public VstIVstConnect_vst_kelta_keltb {
public:
    void writeMidi(const void*, int) override {}
    // Null is the interface's answer for a host that offers no audio ports.
    const VSTiAudioPort_vst_kelta_keltb::AudioPortList* getAudioPortList() override { return nullptr; }
    void setAudioPortList(const char* const*) override {}
    const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* getMidiOutPortList() override { return nullptr; }
    void setMidiOutPort(const char*) override {}
    void editorPartSyncMidiCh(unsigned int channel) override { log.push_back("channel " + std::to_string(channel)); }
    void storeUserBank(int bank, int number) override
    {
        log.push_back("store " + std::to_string(bank) + " " + std::to_string(number));
    }
    void keyMouseEventNotification(int eventType, unsigned int id) override { touched.push_back({eventType, id}); }
    void valueChangedNotification(unsigned int id) override { changed.push_back(id); }
    void changeLatencyTrigger() override { log.push_back("latency"); }
    bool isAudioPortConnectNecessaryHost() override { return false; }
    int getVSTHostType() override { return hostType; }

    // The enumerator comes unqualified from the interface's using enum; a test can assign another
    // host type.
    int hostType = kOtherHost;
    std::vector<unsigned> changed;
    std::vector<std::pair<int, unsigned>> touched;
    std::vector<std::string> log;
};
