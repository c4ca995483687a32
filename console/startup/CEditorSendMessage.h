#pragma once

#include "console/startup/EditorOutput.h"
#include "console_export.h"

#include "model/cma/transmit/SendMessageBridge.h"

// Where the parameter model's outgoing messages leave for the instrument:
// a common (system-exclusive) message goes to the memory API's MIDI output
// while the editor is online and ready or a bulk transfer runs, and is
// dropped otherwise; channel messages are never sent from here.
//
// Runs on whatever thread changes the model; the output takes the memory
// API's lock.
class CONSOLE_EXPORT CEditorSendMessage_vst_kelta_keltb : public CMA_vst_kelta_keltb::SendMessageBridge {
public:
    explicit CEditorSendMessage_vst_kelta_keltb(const ConsoleStartup_vst_kelta_keltb::EditorOutput& output);
    ~CEditorSendMessage_vst_kelta_keltb() override;

    // Online and ready, or a bulk transfer runs: what send() asks again.
    bool sendsCommonMessages() const override;
    // This editor has no tone-generator interface.
    bool takesTgCommands() const override;
    void sendMIDIChannelMessage(EvtSrv_vst_kelta_keltb::MemoryHolder& message, uint16_t part) override;
    void sendMIDICommonMessage(EvtSrv_vst_kelta_keltb::MemoryHolder& message) override;
    void sendMIDICommonMessage(EvtSrv_vst_kelta_keltb::MemoryHolder& message, uint16_t port) override;

private:
    bool send(const EvtSrv_vst_kelta_keltb::MemoryHolder& message);

    const ConsoleStartup_vst_kelta_keltb::EditorOutput& m_output;
};
using CEditorSendMessage = CEditorSendMessage_vst_kelta_keltb;
