#include "fuzz/FuzzBytes.h"
#include "fuzz/QuietErrors.h"

#include "model/cma/receive/ControlChangeReceiver.h"
#include "model/cma/receive/tests/ReceiveTestSupport.h"

#include <array>
#include <string>

using namespace ReceiveTest;

namespace {

// The models of one editor with every transmission updater on them and a
// recording bridge behind, built once: messages change them from run to run.
struct Receiving {
    ReceiveRig rig;
    ControlChangeReceiver controlChanges{rig.context};
};

// Dropped messages are traced; thousands a second would drown the run.
Receiving& receiving()
{
    static const bool quiet = WSTD_vst_kelta_keltb::WDebug::setTraceMode(false);
    static Receiving instance;
    (void)quiet;
    return instance;
}

constexpr std::array<uint16_t, 6> sources = {MessageSource_Instrument,      ReceiveSource_Editor,
                                             ReceiveSource_Forwarded,       ReceiveSource_Local,
                                             ReceiveSource_PartVoiceChange, 10};
constexpr std::array<uint32_t, 5> states = {StateTyp_GeneralVoice, StateTyp_GeneralPerformance,
                                            StateTyp_GeneralMulti, StateTyp_GeneralDemo,
                                            StateTyp_GeneralMain};

} // namespace

// Feeds a run of received messages to the receive side.
//
// Input: records, each a kind byte (low two bits the kind, the rest picks
// the message source), then
//   0: a raw system-exclusive message: its length, its bytes;
//   1: the instrument's message: status, address high, mid, low, a data
//      count (0 to 7) and the data, framed with F0, the maker and model
//      bytes and F7;
//   2: a control change: controller, value, channel (all unchecked);
//   3: the state: general state, master flag, part-set control, device number.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Receiving& target = receiving();
    ReceiveRig& rig = target.rig;
    FuzzBytes input(data, size);
    while (!input.empty()) {
        const uint8_t kind = input.byte();
        const uint16_t source = sources[(kind >> 2) % sources.size()];
        switch (kind & 3) {
        case 0: {
            const std::string bytes = input.take(input.byte());
            rig.receiver.receiveSystemExclusive(static_cast<uint32_t>(bytes.size()),
                                                reinterpret_cast<const uint8_t*>(bytes.data()), source);
            break;
        }
        case 1: {
            Bytes message = {0xF0, sysExManufacturerId, input.byte(), sysExModelId1, sysExModelId2,
                             0x00, input.byte(),        input.byte(), input.byte()};
            const std::string payload = input.take(input.byte() % 8);
            message.insert(message.end(), payload.begin(), payload.end());
            message.push_back(0xF7);
            rig.receive(message, source);
            break;
        }
        case 2: {
            const uint8_t controller = input.byte();
            const uint8_t value = input.byte();
            target.controlChanges.receiveControlChange(controller, value, source, input.byte());
            break;
        }
        default:
            rig.context.state = states[input.byte() % states.size()];
            rig.context.master = (input.byte() & 1) != 0;
            rig.context.setPartSetControl(input.byte());
            rig.context.device = static_cast<uint8_t>(input.byte() % 18);
            break;
        }
    }
    rig.sent().clear();
    rig.context.recorder.tgCommands.clear();
    rig.context.recorder.kinds.clear();
    rig.context.recorder.destinations.clear();
    rig.context.events.clear();
    rig.context.jobs.clear();
    return 0;
}
