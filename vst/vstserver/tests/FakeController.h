/*
 * Both the bridge's calls and the observers' callbacks end as short texts in one private list,
 * which a test reads as a copy, searches or clears. The static callbacks reach the object through
 * their user data, so an observer must be given a pointer to a FakeController. One mutex guards
 * the list; the public port lists and flags have no lock, so a test sets them before another
 * thread can read them.
 */
#pragma once

// The plug-in's controller as the bridge meets it in tests: it converts
// host values to editor values (0..1 onto the parameter's 0..127), records
// what the bridge tells it, and is the user data of the observers it makes,
// whose callbacks it records as the host would see them.
#include "console/host/BridgeEntryPoints.h"
#include "console/host/VstIControllerInterface.h"

#include <cmath>
#include <mutex>
#include <string>
#include <vector>

class FakeController final : public VstIControllerInterface_vst_kelta_keltb {
public:
    const VSTiAudioPort_vst_kelta_keltb::AudioPortList* getAudioPortList() override { return &audioPorts; }
    void setAudioPortList(const char* const*) override { record("audio ports"); }
    const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* getMidiOutPortList() override { return &midiPorts; }
    void setMidiOutPort(const char*) override { record("midi port"); }
    void editorPartSyncMidiCh(unsigned int part) override { record("part " + std::to_string(part)); }
    void storeUserBank(int bank, int number) override
    {
        record("store " + std::to_string(bank) + " " + std::to_string(number));
    }
    void setVSTManageParameter(unsigned int paramId, int value) override
    {
        record("manage " + std::to_string(paramId) + "=" + std::to_string(value));
    }
    void setInitialStartFileLoad(bool starting) override { record(starting ? "load starts" : "load ends"); }
    bool isConnectAudioPort() override { return audioPortConnected; }
    // Neither the parameter nor the time matters here, and the call is not recorded. The product
    // is rounded to the nearest whole number, halves away from zero: 0.5 gives 63.5 and so 64.
    // Nothing is clamped, so a value above 1 ends above 127.
    bool isSetVSTValue(unsigned int, double normalized, std::uint64_t, int& value) override
    {
        value = static_cast<int>(std::lround(normalized * 127));
        return true;
    }
    void hostStateLoading(std::uint64_t) override { record("state loading"); }
    void hostStateLoaded() override { record("state loaded"); }
    void changeLatencyTrigger() override { record("latency"); }
    bool isConnectAudioPortHost() override { return hostNeedsAudioPort; }
    bool isHostReadyForSetPort() override { return hostReady; }

    // The observer callbacks, with a FakeController as user data.
    static void valueChanged(void* self, unsigned int paramId, int value)
    {
        static_cast<FakeController*>(self)->record("value " + std::to_string(paramId) + "=" + std::to_string(value));
    }
    static void beginEdit(void* self, unsigned int paramId)
    {
        static_cast<FakeController*>(self)->record("begin " + std::to_string(paramId));
    }
    static void endEdit(void* self, unsigned int paramId)
    {
        static_cast<FakeController*>(self)->record("end " + std::to_string(paramId));
    }

    // Hands out a copy made under the lock, so a test can compare it while other threads go on
    // recording.
    std::vector<std::string> calls() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_calls.clear();
    }
    // Compares whole texts: "value 1=7" is not found in a recorded "value 1=70".
    bool saw(const std::string& call) const
    {
        std::lock_guard lock(m_mutex);
        for (const std::string& made : m_calls)
            if (made == call)
                return true;
        return false;
    }

    VSTiAudioPort_vst_kelta_keltb::AudioPortList audioPorts;
    VSTiMidiPort_vst_kelta_keltb::MidiOutPortList midiPorts;
    bool audioPortConnected = true;
    bool hostNeedsAudioPort = false;
    bool hostReady = false;

private:
    // Takes the lock itself, and the mutex is not recursive, so no method may call this while
    // holding it.
    void record(std::string call)
    {
        std::lock_guard lock(m_mutex);
        m_calls.push_back(std::move(call));
    }

    mutable std::mutex m_mutex;
    std::vector<std::string> m_calls;
};
