#include "fuzz/FuzzBytes.h"
#include "fuzz/QuietErrors.h"

#include "model/bda/BulkDumpAssistant.h"
#include "model/bda/BulkDumpBridge.h"
#include "model/bda/BulkMessage.h"
#include "model/bda/BulkTable.h"

#include "model/cma/core/CoreModelSpec.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/transmit/SysExIds.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace BDA_vst_kelta_keltb;
using namespace CMA_vst_kelta_keltb;

namespace {

// Every message the engine writes must be a whole acknowledgement or a whole
// dump with its checksum; anything else stops the run.
class CheckingBridge : public BulkDumpBridge {
public:
    CheckingBridge() : BulkDumpBridge(nullptr) {}
    void sendBulkDumpFromBDA(const unsigned char* message, unsigned int length, DevicePortNum) override
    {
        const bool acknowledgement = length == BulkLayout::AcknowledgeLength && message[0] == SysEx_Start &&
                                     message[length - 1] == SysEx_End;
        const bool dump =
            isWellFormedDump(message, length) && Utility_vst_kelta_keltb::isCorrectCheckSum(message, length);
        if (!acknowledgement && !dump)
            std::abort();
    }
};

// The hub of one editor over its own port manager and a bulk dump assistant
// on its job tools, built once: messages change the models from run to run.
struct Engine {
    TransmitTest::RecordingBridge output;
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_kelta_keltb::EventPortManager>(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
    Assistant hub{manager.get(), CoreModelSpec::instrument(), &output, nullptr, nullptr, nullptr};
    std::vector<JobReceiver*> reflectJobs;
    std::vector<JobReceiver*> bulkJobs;
    BulkDumpAssistant bulk{manager.get(), &reflectJobs, &bulkJobs, hub.getJobTools(), hub.getWork(), false};
    CheckingBridge bridge;
    Engine() { bulk.registerBDABridge(&bridge); }
};

Engine& engine()
{
    WSTD_vst_kelta_keltb::WDebug::setTraceMode(false);
    static Engine instance;
    return instance;
}

constexpr std::array<DevicePortNum, 5> ports = {DevicePort_Instrument, DevicePort_BulkJob, DevicePort_Acknowledge,
                                                DevicePort_Remote, DevicePort_PassOn};
// Address high bytes the engine knows (and one it does not).
constexpr std::array<unsigned char, 24> highs = {0x00, 0x01, 0x0C, 0x0E, 0x0F, 0x11, 0x30, 0x31,
                                                 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39,
                                                 0x40, 0x41, 0x42, 0x46, 0x47, 0x51, 0x70, 0x71};
constexpr std::array<uint32_t, 4> states = {StateTyp_GeneralVoice, StateTyp_GeneralPerformance, StateTyp_GeneralMulti,
                                            StateTyp_GeneralDemo};

std::vector<unsigned char> frame(unsigned char status, unsigned char hi, unsigned char mid, unsigned char lo,
                                 const std::string& data, bool breakSum)
{
    const unsigned count = static_cast<unsigned>(data.size()) + BulkLayout::CountExtra;
    std::vector<unsigned char> message{SysEx_Start,          sysExManufacturerId, status, sysExModelId1, sysExModelId2,
                                       byteCountHigh(count), byteCountLow(count), 0x00,   hi,            mid,
                                       lo};
    for (char byte : data)
        message.push_back(static_cast<unsigned char>(byte) & 0x7F);
    message.push_back(0);
    message.push_back(SysEx_End);
    message[message.size() - 2] = Utility_vst_kelta_keltb::calcCheckSum(message.data(), static_cast<unsigned>(message.size()));
    if (breakSum)
        message[message.size() - 2] ^= 0x01;
    return message;
}

} // namespace

// Feeds a run of bulk messages to the bulk dump engine.
//
// Input: records, each a kind byte (low two bits the kind, the rest picks
// the port), then
//   0: a raw message: its length, its bytes;
//   1: a dump: status byte, address (high picked from the known ones by the
//      first byte), a data length (two bytes, big-endian, at most 4095) and
//      the data (taken as 7-bit), framed with its checksum (broken when the
//      status byte's top bit is set);
//   2: a request: device, address high (picked), mid, low;
//   3: the state: general state, device number (0-17), receive switch, and a
//      part's bank selects (part, MSB, LSB).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine& fuzzed = engine();
    BulkDumpAssistant& bulk = fuzzed.bulk;
    FuzzBytes input(data, size);
    while (!input.empty()) {
        const uint8_t kind = input.byte();
        const DevicePortNum port = ports[(kind >> 2) % ports.size()];
        switch (kind & 3) {
        case 0: {
            const std::string bytes = input.take(input.byte());
            bulk.receiveBulkDump(reinterpret_cast<const unsigned char*>(bytes.data()),
                                 static_cast<unsigned>(bytes.size()), port);
            break;
        }
        case 1: {
            const uint8_t status = input.byte();
            const unsigned char hi = highs[input.byte() % highs.size()];
            const unsigned char mid = input.byte() & 0x7F;
            const unsigned char lo = input.byte() & 0x7F;
            const std::string payload = input.take(input.word() & 0x0FFF);
            const std::vector<unsigned char> message = frame(status & 0x7F, hi, mid, lo, payload, (status & 0x80) != 0);
            bulk.receiveBulkDump(message.data(), static_cast<unsigned>(message.size()), port);
            break;
        }
        case 2: {
            const uint8_t device = input.byte();
            const unsigned char hi = highs[input.byte() % highs.size()];
            const unsigned char mid = input.byte() & 0x7F;
            const std::vector<unsigned char> message = makeBulkRequest(device, hi, mid, input.byte() & 0x7F);
            bulk.receiveBulkDump(message.data(), static_cast<unsigned>(message.size()), port);
            break;
        }
        default: {
            fuzzed.hub.changeState(states[input.byte() % states.size()], StateTyp_GeneralMain);
            SystemParameterModel::SystemNode& system = fuzzed.hub.getCoreModel().system()->system;
            system.param8.set(static_cast<uint8_t>(input.byte() % 18), SystemParam8::DeviceNumber, false);
            system.param8.set(static_cast<uint8_t>(input.byte() & 1), SystemParam8::BulkReceiveSwitch, false);
            auto& voice = fuzzed.hub.getCoreModel().multi()->parts[input.byte() % 16].voice;
            voice.set(input.byte() & 0x7F, MultiPartVoice::BankSelectMsb, false);
            voice.set(input.byte() & 0x7F, MultiPartVoice::BankSelectLsb, false);
            break;
        }
        }
    }
    fuzzed.output.messages.clear();
    fuzzed.output.kinds.clear();
    fuzzed.output.destinations.clear();
    fuzzed.output.tgCommands.clear();
    return 0;
}
