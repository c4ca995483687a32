#pragma once

#include "console/host/VSTHostType.h"
#include "console/ports/HostPortInfo.h"

// The host connection of the VST 3 bridge, which registers it with the
// memory API (MAPI_setVSTConnectInterface) once it has the memory API. The
// memory API does not own it and takes no reference. Operations in slot
// order.
class VstIVstConnect_vst_kelta_keltb {
public:
    // What getVSTHostType() answers.
    using enum VSTHostType_vst_kelta_keltb::HostType;

    // Hands channel-message bytes to the plug-in's MIDI output.
    virtual void writeMidi(const void* data, int length) = 0;
    // The host's audio input ports; null when the host offers none. The list
    // belongs to the connection and stays valid until the next call.
    virtual const VSTiAudioPort_vst_kelta_keltb::AudioPortList* getAudioPortList() = 0;
    // Connects the plug-in's four audio inputs to the host ports of these
    // identifiers ("" for none).
    virtual void setAudioPortList(const char* const* identifiers) = 0;
    // The host's MIDI outputs of the plug-in; valid until the next call.
    virtual const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* getMidiOutPortList() = 0;
    // Routes the plug-in's MIDI output to the host port of this identifier ("" for none).
    virtual void setMidiOutPort(const char* identifier) = 0;
    virtual void editorPartSyncMidiCh(unsigned int channel) = 0;
    virtual void storeUserBank(int bank, int number) = 0;
    // The user touches (or releases) the control of host parameter paramId.
    virtual void keyMouseEventNotification(int eventType, unsigned int paramId) = 0;
    // Host parameter id changed on the editor's side.
    virtual void valueChangedNotification(unsigned int id) = 0;
    virtual void changeLatencyTrigger() = 0;
    virtual bool isAudioPortConnectNecessaryHost() = 0;
    virtual int getVSTHostType() = 0;

protected:
    ~VstIVstConnect_vst_kelta_keltb() = default;
};
