#pragma once

#include "framework/transport/TMIDIPortList.h"

// The host connection of the VST 3 bridge, which registers it with the
// memory API (MAPI_setVSTConnectInterface) once it has the memory API. The
// memory API does not own it and takes no reference. Operations in slot
// order.
class VstIVstConnect {
public:
    // What getVSTHostType() answers.
    enum HostType {
        kHostWithIntegration = 0, // a host that offers the host-integration service
        kStandaloneHost = 1,
        kOtherHost = 2,
    };

    // Hands channel-message bytes to the plug-in's MIDI output.
    virtual void writeMidi(const void* data, int length) = 0;
    virtual Transport_vst_kelta_keltb::TMIDIPortList* getAudioPortList() = 0;
    virtual void setAudioPortList(Transport_vst_kelta_keltb::TMIDIPortList* list) = 0;
    virtual Transport_vst_kelta_keltb::TMIDIPortList* getMidiOutPortList() = 0;
    virtual void setMidiOutPort(const char* name) = 0;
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
    ~VstIVstConnect() = default;
};
