#pragma once

#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/transmit/SendMessageBridge.h"
#include "model/cma/transmit/SysExIds.h"
#include "model/cma/transmit/SysExMessageBuffer.h"
#include "model/cma/transmit/TransmitHub.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace TransmitTest {

using namespace CMA_vst_kelta_keltb;
using Bytes = std::vector<uint8_t>;

// Keeps what the MIDI side would write: the message bytes that the length
// prefix at offset 32 counts from offset 40, and every TG command with its
// first record.
class RecordingBridge : public SendMessageBridge {
public:
    struct TgCommand {
        uint32_t command;
        Bytes record;
    };

    using SendMessageBridge::sendMIDICommonMessage;

    void sendMIDICommonMessage(EvtSrv_vst_kelta_keltb::MemoryHolder& message, uint16_t destination) override
    {
        const unsigned char* area = message.getBuffer();
        uint32_t length = 0;
        uint16_t kind = 0;
        std::memcpy(&length, area + 32, sizeof length);
        std::memcpy(&kind, area + 36, sizeof kind);
        const unsigned char* bytes = area + SysExMessageBuffer::MessageOffset;
        messages.emplace_back(bytes, bytes + (length - 2));
        kinds.push_back(kind);
        destinations.push_back(destination);
    }

    void sendTgCommand(uint32_t command, const unsigned char* records) override
    {
        tgCommands.push_back({command, Bytes(records, records + 8)});
    }

    std::vector<Bytes> messages;
    std::vector<uint16_t> kinds;
    std::vector<uint16_t> destinations;
    std::vector<TgCommand> tgCommands;
};

// The hub as the updaters see it: settable action state, message source,
// device number and general state; an editor edit in the voice state by default.
class FakeHub : public TransmitHub {
public:
    bool isActionStatus(uint32_t mask) override { return (actionState & mask) != 0; }
    uint16_t currentMessageSource() override { return source; }
    uint8_t deviceNumber() override { return device; }
    uint32_t generalState() override { return state; }
    SendMessageBridge& bridge() override { return recorder; }

    uint32_t actionState = ActionStatus_Void;
    uint16_t source = MessageSource_Edit;
    uint8_t device = DeviceNumber_All;
    uint32_t state = StateTyp_GeneralVoice;
    RecordingBridge recorder;
};

// A parameter change as the instrument reads it, for device byte 10.
inline Bytes parameterChange(uint8_t high, uint8_t mid, uint8_t low, Bytes data)
{
    Bytes message = {0xF0, sysExManufacturerId, 0x10, sysExModelId1, sysExModelId2, 0x00, high, mid, low};
    message.insert(message.end(), data.begin(), data.end());
    message.push_back(0xF7);
    return message;
}

} // namespace TransmitTest
