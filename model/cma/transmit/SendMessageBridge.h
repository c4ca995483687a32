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
//
// The two questions let the model leave out work whose result would be
// dropped, and change nothing else: an updater asks, on the thread that
// changes the model, just before it would build parameter changes (the
// answer holds for those only) or a tone-generator record, also one that a
// bulk collects to send later (so a bridge answers takesTgCommands alike
// for as long as it is attached). Both default to true, so that a bridge
// that does not answer gets everything.
class ORV_CMA_EXPORT SendMessageBridge {
public:
    virtual ~SendMessageBridge();

    // Whether a common message handed over now would go out.
    virtual bool sendsCommonMessages() const;
    // Whether sendTgCommand does anything with what it is given.
    virtual bool takesTgCommands() const;

    virtual void sendTgCommand(uint32_t command, const unsigned char* records);
    virtual void sendMIDIChannelMessage(EvtSrv_vst_kelta_keltb::MemoryHolder& message, uint16_t part);
    virtual void sendMIDICommonMessage(EvtSrv_vst_kelta_keltb::MemoryHolder& message);
    virtual void sendMIDICommonMessage(EvtSrv_vst_kelta_keltb::MemoryHolder& message, uint16_t destination);
    virtual void sendBdaMessage(uint16_t id);
    virtual void sendSmpMessage(uint16_t id);
};

} // namespace CMA_vst_kelta_keltb
