/*
 * Sets up a bulk assistant on a real parameter model, with recorders in place of the two outputs.
 * What the assistant writes itself lands in RecordingOutput, together with its errors and kind
 * changes, while messages the model sends go to modelOutput. The helpers build the expected
 * messages from the model's own id constants, so tests compare whole messages byte by byte.
 */
#pragma once

#include "console/bulk/BulkOutput.h"
#include "console/bulk/CJ7RBulkAssistant.h"
#include "console/midi/Address.h"

#include "model/cma/core/CoreModelSpec.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/transmit/SysExIds.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/tests/EvtSrvTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace BulkTest {

using Bytes = std::vector<unsigned char>;
using J7REditorMidi_vst_kelta_keltb::Address;

constexpr unsigned char MM = CMA_vst_kelta_keltb::sysExManufacturerId;
constexpr unsigned char ID1 = CMA_vst_kelta_keltb::sysExModelId1;
constexpr unsigned char ID2 = CMA_vst_kelta_keltb::sysExModelId2;

// A ten-byte message of kind `status` (device 0) for an address.
inline Bytes addressed(unsigned char status, const Address& a)
{
    // The status byte is at index 2 and the address at 6 to 8, which are the positions the tests
    // read in recorded messages.
    return {0xF0, MM, status, ID1, ID2, 0x00, a.high, a.mid, a.low, 0xF7};
}
inline Bytes bulkRequest(const Address& a)
{
    return addressed(0x20, a);
}

// The memory API's output as the bulk transfer sees it: every write kept,
// failing while `writable` is false.
class RecordingOutput : public ConsoleBulk_vst_kelta_keltb::BulkOutput {
public:
    bool writeMIDI(const void* data, int length) const override
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // The bytes are copied, and kept even when the write is then reported as failed.
        written.emplace_back(bytes, bytes + length);
        return writable;
    }
    void emitBulkError(Bulk_vst_kelta_keltb::Error error) const override { errors.push_back(error); }
    void emitBulkTypeChange(Bulk_vst_kelta_keltb::BulkType kind) const override { kinds.push_back(kind); }

    bool writable = true;
    // The interface's methods are const, so the records have to be mutable to grow.
    mutable std::vector<Bytes> written;
    mutable std::vector<Bulk_vst_kelta_keltb::Error> errors;
    mutable std::vector<Bulk_vst_kelta_keltb::BulkType> kinds;
};

// The parameter model's hub in voice mode, taking bulk dumps from any
// device, and the bulk assistant on it.
class BulkFixture : public ::testing::Test {
protected:
    BulkFixture()
    {
        // The mode and the system parameters are in place before the assistant is made on the hub.
        hub.changeState(CMA_vst_kelta_keltb::StateTyp_GeneralVoice, CMA_vst_kelta_keltb::StateTyp_GeneralMain);
        auto& system = hub.getCoreModel().system()->system.param8;
        system.set(1, CMA_vst_kelta_keltb::SystemParam8::BulkReceiveSwitch, false);
        system.set(16, CMA_vst_kelta_keltb::SystemParam8::DeviceNumber, false);
        assistant = std::make_unique<CJ7RBulkAssistant>(&hub, manager.get(), output);
    }
    // The assistant was given pointers to the hub and the manager, so it is destroyed while both
    // still exist.
    ~BulkFixture() override { assistant.reset(); }

    // Members are built in the order declared: the hub's initialiser uses modelOutput and manager,
    // so both come first.
    TransmitTest::RecordingBridge modelOutput;
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager =
        EvtSrvTest::makeManagerWithoutServers();
    CMA_vst_kelta_keltb::Assistant hub{manager.get(), CMA_vst_kelta_keltb::CoreModelSpec::instrument(),
                                       &modelOutput, nullptr, nullptr, nullptr};
    RecordingOutput output;
    std::unique_ptr<CJ7RBulkAssistant> assistant;
};

} // namespace BulkTest
