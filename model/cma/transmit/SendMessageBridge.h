#pragma once

#include "orv_cma_export.h"

#include <cstdint>

namespace EvtSrv_vst_kelta_keltb {
class MemoryHolder;
}

namespace CMA_vst_kelta_keltb {

// Where the parameter model's outgoing messages go; the editor's MIDI side
// implements it. A parameter-change message arrives as a SysExMessageBuffer
// (its length prefix at offset 32, the message from offset 40); TG-interface
// commands carry the first 8-byte record. Every operation defaults to doing
// nothing: this product has no tone-generator interface, so sendTgCommand
// stays empty in every implementation.
class ORV_CMA_EXPORT SendMessageBridge {
public:
    virtual ~SendMessageBridge();

    virtual void sendTgCommand(uint32_t command, const unsigned char* records);
    virtual void sendMIDIChannelMessage(EvtSrv_vst_kelta_keltb::MemoryHolder& message, uint16_t part);
    virtual void sendMIDICommonMessage(EvtSrv_vst_kelta_keltb::MemoryHolder& message);
    virtual void sendMIDICommonMessage(EvtSrv_vst_kelta_keltb::MemoryHolder& message, uint16_t destination);
    virtual void sendBdaMessage(uint16_t id);
    virtual void sendSmpMessage(uint16_t id);
};

} // namespace CMA_vst_kelta_keltb
