#pragma once

#include "console/midi/Address.h"
#include "console_export.h"

#include <optional>
#include <vector>

namespace ConsoleSync_vst_kelta_keltb {

using Message = std::vector<unsigned char>;

// What the instrument commands need of the memory API.
class CommandHost {
public:
    // Preference item 0; none without the preferences.
    virtual std::optional<int> deviceNumber() const = 0;
    // The editor state: 0 offline, 1 online, 2 online and ready.
    virtual int onlineState() const = 0;
    // The editor's mode byte.
    virtual int modeByte() const = 0;
    // MAPI_writeMIDI and its result.
    virtual int writeMIDI(const Message& message) = 0;
    // The memory API's receive entry (MAPI_receiveMIDI) and its result.
    virtual int receiveMIDI(const Message& message) = 0;
    virtual bool isStandaloneHost() const = 0;
    // MAPI_stopRecieveNoteOn.
    virtual void stopReceiveNoteOn(bool stop) = 0;

protected:
    ~CommandHost() = default;
};

// The messages the editor sends to the instrument outside the parameter
// model. Each needs the preferences' device number, except the MIDI reset
// (channel messages); the quick set-up, audio-connection and re-send
// commands go out only while the instrument is online and ready.
class CONSOLE_EXPORT EditorCommands {
public:
    explicit EditorCommands(CommandHost& host);

    // The editor's mode to 0A 00 01.
    int sendModeChange();
    // Selects quick set-up `number` (70 02 00).
    int sendQuickSetup(int number);
    // Asks for the audio-connection mode (00 00 0E).
    int sendAudioConnectionModeRequest();
    // The model answers a request for `address` by sending the parameter's
    // value to the instrument.
    int parameterChangeSend(const J7REditorMidi_vst_kelta_keltb::Address& address);
    // All sound off and reset all controllers on the channel, in the
    // standalone host only.
    int sendMIDIReset(int channel);

private:
    bool isReady() const;

    CommandHost& m_host;
};

} // namespace ConsoleSync_vst_kelta_keltb
