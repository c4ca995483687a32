/*
 * Gives every bridge operation a default body, so an implementation overrides only what it
 * handles. The two questions answer true and the send operations drop their message.
 */
#include "model/cma/transmit/SendMessageBridge.h"

namespace CMA_vst_kelta_keltb {

SendMessageBridge::~SendMessageBridge() = default;

bool SendMessageBridge::sendsCommonMessages() const { return true; }

bool SendMessageBridge::takesTgCommands() const { return true; }

void SendMessageBridge::sendTgCommand(uint32_t, const unsigned char*) {}

void SendMessageBridge::sendMIDIChannelMessage(EvtSrv_vst_kelta_keltb::MemoryHolder&, uint16_t) {}

void SendMessageBridge::sendMIDICommonMessage(EvtSrv_vst_kelta_keltb::MemoryHolder& message)
{
    // Without a destination the message goes to destination 0 through the virtual overload, so
    // overriding that one alone catches both forms.
    sendMIDICommonMessage(message, 0);
}

void SendMessageBridge::sendMIDICommonMessage(EvtSrv_vst_kelta_keltb::MemoryHolder&, uint16_t) {}

void SendMessageBridge::sendBdaMessage(uint16_t) {}

void SendMessageBridge::sendSmpMessage(uint16_t) {}

} // namespace CMA_vst_kelta_keltb
