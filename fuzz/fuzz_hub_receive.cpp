#include "fuzz/FuzzBytes.h"
#include "fuzz/QuietErrors.h"

#include "model/cma/core/CoreModelSpec.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"

#include <array>
#include <memory>
#include <string>

using namespace CMA_vst_kelta_keltb;

namespace {

// One hub over its own port manager with a recording bridge, built once:
// messages change its models from run to run.
struct Hub {
    TransmitTest::RecordingBridge bridge;
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_kelta_keltb::EventPortManager>(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
    Assistant hub{manager.get(), CoreModelSpec::instrument(), &bridge, nullptr, nullptr, nullptr};
};

Hub& target()
{
    // Dropped messages are traced; the fuzzer sends many.
    WSTD_vst_kelta_keltb::WDebug::setTraceMode(false);
    static Hub instance;
    return instance;
}

constexpr std::array<uint16_t, 6> sources = {MessageSource_Instrument, ReceiveSource_Editor, ReceiveSource_Forwarded,
                                             ReceiveSource_Local, ReceiveSource_PartVoiceChange, MessageSource_Edit};
constexpr std::array<uint32_t, 4> states = {StateTyp_GeneralVoice, StateTyp_GeneralPerformance,
                                            StateTyp_GeneralMulti, StateTyp_GeneralDemo};

} // namespace

// Feeds a run of received MIDI to the hub's entry points.
//
// Input: records, each a kind byte (low three bits the kind, the rest picks
// the message source), then
//   0: a raw system-exclusive message: its length, its bytes;
//   1: a universal message: its kind (master volume, GM on, identity
//      request), a device byte and a data byte, framed as the kind is;
//   2: a program change: channel, program (unchecked);
//   3: a control change: controller, value, channel (unchecked);
//   4: a channel message for the tone generator: status, channel, two data bytes;
//   5: the mode: general state, master on or off, device number.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Hub& fuzzed = target();
    Assistant& hub = fuzzed.hub;
    FuzzBytes input(data, size);
    while (!input.empty()) {
        const uint8_t kind = input.byte();
        const uint16_t source = sources[(kind >> 3) % sources.size()];
        switch (kind & 7) {
        case 0: {
            const std::string bytes = input.take(input.byte());
            hub.receiveSystemExclusive(static_cast<uint32_t>(bytes.size()),
                                       reinterpret_cast<const uint8_t*>(bytes.data()), source, 255);
            break;
        }
        case 1: {
            const uint8_t which = input.byte() % 3;
            const uint8_t device = input.byte();
            const uint8_t value = input.byte();
            TransmitTest::Bytes message;
            if (which == 0)
                message = {0xF0, 0x7F, device, 0x04, 0x01, 0x00, value, 0xF7};
            else if (which == 1)
                message = {0xF0, 0x7E, device, 0x09, 0x01, 0xF7};
            else
                message = {0xF0, 0x7E, device, 0x06, 0x01, 0xF7};
            hub.receiveSystemExclusive(static_cast<uint32_t>(message.size()), message.data(), source, 255);
            break;
        }
        case 2: {
            const uint8_t channel = input.byte();
            hub.receiveProgramChange(channel, input.byte(), source);
            break;
        }
        case 3: {
            const uint8_t controller = input.byte();
            const uint8_t value = input.byte();
            hub.receiveControlChange(controller, value, source, input.byte());
            break;
        }
        case 4: {
            const uint8_t status = input.byte() % 4;
            const uint8_t channel = input.byte();
            const uint8_t first = input.byte();
            const uint8_t second = input.byte();
            if (status == 0)
                hub.receiveNoteOn(channel, first, second, source);
            else if (status == 1)
                hub.receiveNoteOff(channel, first, second, source);
            else if (status == 2)
                hub.receivePitchBend(channel % 16, first, second, source);
            else
                hub.receiveAfterTouch(channel % 16, first);
            break;
        }
        default: {
            hub.changeState(states[input.byte() % states.size()], StateTyp_GeneralMain);
            hub.changeStateMaster((input.byte() & 1) != 0 ? StateTyp_MasterOn : StateTyp_MasterOff, 0);
            hub.getCoreModel().system()->system.param8.set(static_cast<uint8_t>(input.byte() % 18),
                                                           SystemParam8::DeviceNumber, false);
            break;
        }
        }
    }
    fuzzed.bridge.messages.clear();
    fuzzed.bridge.kinds.clear();
    fuzzed.bridge.destinations.clear();
    fuzzed.bridge.tgCommands.clear();
    return 0;
}
