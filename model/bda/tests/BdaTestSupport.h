#pragma once

#include "model/bda/BulkControlExecuters.h"
#include "model/bda/BulkDumpAssistant.h"
#include "model/bda/BulkDumpBridge.h"
#include "model/bda/BulkExecuterCreator.h"
#include "model/bda/BulkMessage.h"
#include "model/bda/BulkTable.h"

#include "model/cma/core/MessageModel.h"
#include "model/cma/jobs/tests/JobsFixture.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/transmit/SysExIds.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"

#include <memory>
#include <vector>

namespace BdaTest {

using namespace BDA_vst_kelta_keltb;

// Keeps every message the engine writes, with its port.
class RecordingBridge : public BulkDumpBridge {
public:
    explicit RecordingBridge(BulkDumpAssistant* assistant) : BulkDumpBridge(assistant) {}

    void sendBulkDumpFromBDA(const unsigned char* message, unsigned int length, DevicePortNum port) override
    {
        sent.emplace_back(message, message + length);
        ports.push_back(port);
    }

    std::vector<std::vector<unsigned char>> sent;
    std::vector<DevicePortNum> ports;
};

// A block executer that answers requests with a pattern of its block (index
// and position) and keeps what it receives; system blocks complete their set.
class ProbeExecuter : public BulkExecuter {
public:
    explicit ProbeExecuter(const ExecuterArgs& args) : BulkExecuter(args.context, args.dataSize) {}

    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override
    {
        if (getDataSize() != 0 && length != getDataSize())
            return wrongLength("ProbeExecuter", "probe", length);
        if (direction == IS_BULK_REQ) {
            for (unsigned i = 0; i < length; ++i)
                data[i] = static_cast<unsigned char>((getIndex() + i) & 0x7F);
        } else {
            received.emplace_back(data, data + length);
        }
        return isSystemKind(getBulkBlockType()) ? BDA_SUCCESS_RECEIVED_SYSTEM_BULK : BDA_SUCCESS;
    }

    std::vector<std::vector<unsigned char>> received;
};

// A block executer that can neither be received nor sent.
class RefusingExecuter : public BulkExecuter {
public:
    explicit RefusingExecuter(const ExecuterArgs& args) : BulkExecuter(args.context, args.dataSize) {}
};

// The engine's header and footer with probes for every block executer,
// except `refused`, which refuses.
inline BulkExecuterRegistry probeRegistry(ExecuterKind refused = ExecuterKind::Sum)
{
    BulkExecuterRegistry registry;
    for (std::size_t kind = 0; kind < ExecuterKindSum; ++kind)
        registry.add(static_cast<ExecuterKind>(kind), static_cast<ExecuterKind>(kind) == refused
                                                          ? &BulkExecuterRegistry::construct<RefusingExecuter>
                                                          : &BulkExecuterRegistry::construct<ProbeExecuter>);
    registerControlExecuters(registry);
    return registry;
}

// Keeps every message id the engine shows.
class RecordingMessages : public CMA_vst_kelta_keltb::MessageReceiver {
public:
    explicit RecordingMessages(EvtSrv_vst_kelta_keltb::EventPortManager* manager)
        : MessageReceiver(manager, CMA_vst_kelta_keltb::BDA_vst_kelta_keltb::ModelName)
    {
    }
    void updateMessageId(uint16_t id) override { ids.push_back(id); }
    std::vector<uint16_t> ids;
};

// A dump of `data` to the address from device `device`, checksum included.
inline std::vector<unsigned char> makeDump(unsigned char hi, unsigned char mid, unsigned char lo,
                                           const std::vector<unsigned char>& data = {}, unsigned char device = 0)
{
    const unsigned count = static_cast<unsigned>(data.size()) + 4;
    std::vector<unsigned char> message{0xF0, CMA_vst_kelta_keltb::sysExManufacturerId, device,
                                       CMA_vst_kelta_keltb::sysExModelId1, CMA_vst_kelta_keltb::sysExModelId2,
                                       byteCountHigh(count), byteCountLow(count), 0x00, hi, mid, lo};
    message.insert(message.end(), data.begin(), data.end());
    message.push_back(0);
    message.push_back(0xF7);
    message[message.size() - 2] =
        Utility_vst_kelta_keltb::calcCheckSum(message.data(), static_cast<unsigned>(message.size()));
    return message;
}

// The served model, the content server and the job tools, a served message
// model, a bulk dump assistant on probe executers and its recording bridge.
class BdaFixture : public JobsTest::JobsFixture {
protected:
    void SetUp() override
    {
        JobsFixture::SetUp();
        messageServer = std::make_unique<CMA_vst_kelta_keltb::MessageModelInterface>(
            manager.get(), CMA_vst_kelta_keltb::BDA_vst_kelta_keltb::ModelName, true);
        shown = std::make_unique<RecordingMessages>(manager.get());
        setSystem(CMA_vst_kelta_keltb::SystemParam8::BulkReceiveSwitch, 1);
        setSystem(CMA_vst_kelta_keltb::SystemParam8::DeviceNumber, 16);
        hub.state = CMA_vst_kelta_keltb::StateTyp_GeneralVoice;
        makeAssistant(probeRegistry());
    }

    void TearDown() override
    {
        bridge.reset();
        assistant.reset();
        shown.reset();
        messageServer.reset();
        JobsFixture::TearDown();
    }

    // A new engine; the jobs of the one before leave the bulk job list.
    void makeAssistant(const BulkExecuterRegistry& registry)
    {
        bridge.reset();
        assistant.reset();
        bulkJobs.clear();
        assistant = std::make_unique<BulkDumpAssistant>(registry, manager.get(), &reflectJobs, &bulkJobs, tools.get(),
                                                        work.get(), false);
        bridge = std::make_unique<RecordingBridge>(assistant.get());
    }

    void setSystem(uint16_t index, unsigned char value)
    {
        model->system()->system.param8.set(value, index, true);
    }

    void setPartBank(unsigned char part, unsigned char msb, unsigned char lsb)
    {
        auto& voice = model->multi()->parts[part].voice;
        voice.set(msb, CMA_vst_kelta_keltb::MultiPartVoice::BankSelectMsb, true);
        voice.set(lsb, CMA_vst_kelta_keltb::MultiPartVoice::BankSelectLsb, true);
    }

    uint32_t receive(const std::vector<unsigned char>& message, DevicePortNum port = DevicePort_Instrument)
    {
        return assistant->receiveBulkDump(message.data(), static_cast<unsigned>(message.size()), port);
    }

    uint32_t request(unsigned char hi, unsigned char mid, unsigned char lo, DevicePortNum port = DevicePort_Instrument)
    {
        return receive(makeBulkRequest(0, hi, mid, lo), port);
    }

    // The executer behind the block of an address (the current header
    // permitting).
    ProbeExecuter* probeAt(unsigned char hi, unsigned char mid, unsigned char lo)
    {
        BulkBlock* block = assistant->table().getBulkBlockForBulkDump(Address(hi, mid, lo));
        return block == nullptr ? nullptr : dynamic_cast<ProbeExecuter*>(block->getExecuter());
    }

    std::vector<CMA_vst_kelta_keltb::JobReceiver*> reflectJobs;
    std::vector<CMA_vst_kelta_keltb::JobReceiver*> bulkJobs;
    std::unique_ptr<CMA_vst_kelta_keltb::MessageModelInterface> messageServer;
    std::unique_ptr<RecordingMessages> shown;
    std::unique_ptr<BulkDumpAssistant> assistant;
    std::unique_ptr<RecordingBridge> bridge;
};

} // namespace BdaTest
