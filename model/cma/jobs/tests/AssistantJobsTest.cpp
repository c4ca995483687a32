/*
 * Runs store and reflect jobs for master and remote contents through a whole hub, from the port's
 * entry point to the reply. Each round trip edits a parameter, stores the model, initialises it
 * and reflects the content back, so the edit can return only by way of the content server. The
 * fixture supplies the hub, one content of each kind and a helper that packs the arguments and
 * unpacks the result.
 */
#include "model/cma/jobs/JobSet.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/jobs/JobHub.h"
#include "model/cma/jobs/JobReceiver.h"
#include "model/cma/jobs/JobResults.h"
#include "model/cma/jobs/JobTools.h"

#include "model/cma/hub/Assistant.h"
#include "model/cma/hub/GeneralStateManagementTool.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/MasterSpecTables.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/RemoteParameterModel.h"

#include "servers/contsrv/server/tests/ServerFixture.h"

#include <gtest/gtest.h>

namespace JobsTest {
namespace {

using namespace CMA_vst_kelta_keltb;
using EvtSrv_vst_kelta_keltb::MemoryHolder;

// A running hub with the jobs registered, over a content server on the
// in-memory store.
class AssistantJobsTest : public ServerTest::ServerFixture {
protected:
    void SetUp() override
    {
        // The base comes first, because the hub is built on its content manager.
        ServerFixture::SetUp();
        hub = std::make_unique<Assistant>(manager.get(), CoreModelSpec::instrument(), &bridge, nullptr, nullptr,
                                          nullptr);
        // The jobs below store into these contents; number 1 exists for both kinds before a test
        // starts.
        add(ContSrv_vst_kelta_keltb::ContType_Master, 1, "Master", "");
        add(ContSrv_vst_kelta_keltb::ContType_Remote, 1, "Remote", "");
    }

    void TearDown() override
    {
        // The hub goes first, as it was given a pointer to the manager that the base tears down.
        hub.reset();
        ServerFixture::TearDown();
    }

    // Sends the job event to the hub's port; answers the reply's result.
    uint32_t send(uint32_t eventId, std::initializer_list<uint8_t> arguments)
    {
        JOB::ArgumentMemory args;
        // The command byte precedes the job's own arguments, so {1, 0} travels as 1, 1, 0.
        args.write(static_cast<uint8_t>(1));
        for (uint8_t argument : arguments)
            args.write(argument);
        // Writing leaves the position at the end; the receiver has to read from the start.
        args.rewind();
        MemoryHolder reply(MemoryHolder::PayloadSize_Default);
        hub->receiveMain("Port_JobsTest", eventId, &args, &reply);
        reply.rewind();
        uint32_t result = 0;
        reply.read(result);
        return result;
    }

    ModelParams<unsigned char>& zone(uint16_t z) { return hub->getCoreModel().master()->zoneAt(z).param8; }

    TransmitTest::RecordingBridge bridge;
    std::unique_ptr<Assistant> hub;
};

TEST_F(AssistantJobsTest, MasterStoredThroughTheHubReflectsBack)
{
    hub->changeStateMaster(StateTyp_MasterOn, 0);
    // Picks a value that differs from the current one: 21 if the limit is 20, otherwise 20.
    const unsigned char edited = zone(1).value(MasterZoneParam8::NoteLimitLow) == 20 ? 21 : 20;
    zone(1).set(edited, MasterZoneParam8::NoteLimitLow, false);
    // A failed store ends the test here, since the reflect below would have nothing to prove.
    ASSERT_EQ(send(EvtTyp_StoreOfMaster, {1, 0}), JOB::Result_Success);
    // Wipes the edit from the model, so that the final check depends on the stored content.
    hub->getCoreModel().master()->initialize(true);
    EXPECT_EQ(send(EvtTyp_ReflectOfMaster, {1}), JOB::Result_Success);
    EXPECT_EQ(zone(1).value(MasterZoneParam8::NoteLimitLow), edited);
}

TEST_F(AssistantJobsTest, FailedStoreIsReportedAndRecordedAsFailed)
{
    hub->changeStateMaster(StateTyp_MasterOn, 0);
    // SetUp adds no master 9, so the store cannot open its content.
    EXPECT_EQ(send(EvtTyp_StoreOfMaster, {9, 0}), JOB::Result_OpenContentsError);
    EXPECT_EQ(hub->getCoreModel().additional()->dialogResult.param8.value(ADD::DialogResultParam8::Execute), 2);
    // The second store shows that the recorded outcome follows the latest job: the 2 left by the
    // failure becomes 1.
    EXPECT_EQ(send(EvtTyp_StoreOfMaster, {1, 0}), JOB::Result_Success);
    EXPECT_EQ(hub->getCoreModel().additional()->dialogResult.param8.value(ADD::DialogResultParam8::Execute), 1);
}

TEST_F(AssistantJobsTest, RemoteStoredThroughTheHubReflectsBackAndInformationAnswers)
{
    // This reference is used again after initialize, which therefore has to keep the parameter
    // object in place.
    auto& controller = hub->getCoreModel().remote()->controller(4).param8;
    const unsigned char edited = controller.value(0) == 7 ? 8 : 7;
    controller.set(edited, 0, false);
    ASSERT_EQ(send(EvtTyp_StoreOfRemote, {1, 1}), JOB::Result_Success);
    hub->getCoreModel().remote()->initialize(true);
    EXPECT_EQ(send(EvtTyp_ReflectOfRemote, {1}), JOB::Result_Success);
    EXPECT_EQ(controller.value(0), edited);
    // This job takes no arguments of its own; only the command byte is sent.
    EXPECT_EQ(send(EvtTyp_GetInfoFromMasterModel, {}), JOB::Result_Success);
}

} // namespace
} // namespace JobsTest
