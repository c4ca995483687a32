#pragma once

#include "console/ports/HostPortInfo.h"

#include <cstdint>

// The plug-in's edit controller as the bridge sees it, operations in slot
// order. The controller belongs to the host; the plug-in sets the bridge's
// pointer to null before the controller goes away. Called on the thread
// that calls the bridge.
class VstIControllerInterface_vst_kelta_keltb {
public:
    // The controller's lists; valid until the next call of the same kind.
    virtual const VSTiAudioPort_vst_kelta_keltb::AudioPortList* getAudioPortList() = 0;
    virtual void setAudioPortList(const char* const* identifiers) = 0;
    virtual const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* getMidiOutPortList() = 0;
    virtual void setMidiOutPort(const char* identifier) = 0;
    virtual void editorPartSyncMidiCh(unsigned int part) = 0;
    // bank: a VoiceBank_vst_kelta_keltb::Bank.
    virtual void storeUserBank(int bank, int number) = 0;
    // Sets a host parameter from the editor's side.
    virtual void setVSTManageParameter(unsigned int paramId, int value) = 0;
    // Told true at the start of every load of host project bytes.
    virtual void setInitialStartFileLoad(bool starting) = 0;
    virtual bool isConnectAudioPort() = 0;
    // Converts a host value to the editor value; false: the bridge ignores
    // the change (unchanged, older than the parameter's last value, or an
    // echo of the editor's own edit). order: when the value reached the
    // plug-in (VstIEditorConnect).
    virtual bool isSetVSTValue(unsigned int paramId, double normalized, std::uint64_t order, int& value) = 0;
    // A host state that reached the plug-in at order is loaded into the
    // document: the value changes reported until hostStateLoaded are the
    // state's, not edits.
    virtual void hostStateLoading(std::uint64_t order) = 0;
    virtual void hostStateLoaded() = 0;
    virtual void changeLatencyTrigger() = 0;
    // Whether the host needs the audio port connected for MIDI output.
    virtual bool isConnectAudioPortHost() = 0;
    // Whether the host has said it is ready for port connections.
    virtual bool isHostReadyForSetPort() = 0;

protected:
    ~VstIControllerInterface_vst_kelta_keltb() = default;
};
