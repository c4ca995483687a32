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

// The hub's tools as the toolbox reaches them.
class AssistantJobHub : public JobHub, public JobMessages {
public:
    explicit AssistantJobHub(Assistant& hub) : m_hub(hub) {}

    uint32_t currentState() override { return m_hub.currentState(); }
    bool isStateVoice() override { return m_hub.isStateVoice(); }
    bool isStatePerformance() override { return m_hub.isStatePerformance(); }
    bool isStateMulti() override { return m_hub.isStateMulti(); }
    bool isStateDemo() override { return m_hub.isStateDemo(); }
    bool isStateMaster() override { return m_hub.isStateMaster(); }
    bool isStateRemote() override { return m_hub.stateTool().isStateRemote(); }
    void actionOn(uint32_t bits) override { m_hub.actionTool().on(bits); }
    void actionOff(uint32_t bits) override { m_hub.actionTool().off(bits); }
    bool isActionStatus(uint32_t mask) override { return m_hub.actionTool().check(mask); }
    void setupMessageSource(uint16_t id) override { m_hub.messageSourceTool().setup(id); }
    void returnMessageSource() override { m_hub.messageSourceTool().returns(); }
    uint16_t currentMessageSource() override { return m_hub.messageSourceTool().current(); }
    void setBulkCtrlTarget(uint8_t bank, uint8_t number) override
    {
        m_hub.receivedCtrlTool().setBulkCtrlTarget(bank, number);
    }
    bool bulkCtrlTarget(uint8_t& bank, uint8_t& number) override
    {
        bank = m_hub.receivedCtrlTool().getBulkCtrlTarget();
        number = m_hub.receivedCtrlTool().getBulkCtrlNumber();
        return bank != RecevedMidiCtrlManagementTool::NoTarget;
    }
    void clearBulkCtrlTarget() override { m_hub.receivedCtrlTool().clearBulkCtrlTarget(); }

    bool storeTgBulkVoice(uint16_t, uint8_t) override
    {
        return isActionStatus(ActionStatus_Execut_SendTgiBulk | ActionStatus_Execut_SendTgiBulkWave);
    }
    void sendTgBulkCategoryEffect(uint16_t part) override { m_hub.sendTools().sendTgBulkCategoryEffect(part); }
    void sendTgBulkCategoryVoice(uint16_t part) override { m_hub.sendTools().sendTgBulkCategoryVoice(part); }
    void sendTgBulkCategoryInsertion(uint16_t part) override { m_hub.sendTools().sendTgBulkCategoryInsertion(part); }
    void clearTgBuffers() override {}
    void clearWaveformTgBuffer() override {}
    void sendCtrlChangeReset(uint16_t part) override { m_hub.sendTools().sendCtrlChangeReset(uint8_t(part)); }
    void sendCtrlChangeReset() override { m_hub.sendTools().sendCtrlChangeReset(); }
    void sendPopupMixingVoiceFull() override { m_hub.sendTools().sendPopupMixingVoiceFull(); }
    void sendSysExGeneralOperateStoreInformationMessage(uint8_t a, uint8_t b, uint8_t c) override
    {
        m_hub.sendTools().sendSysExGeneralOperateStoreInformationMessage(a, b, c);
    }
    void sendSysExGeneralOperateStoreSystem() override { m_hub.sendTools().sendSysExGeneralOperateStoreSystem(); }
    void sendSysExGeneralOperateStoreMultiCurrent() override
    {
        m_hub.sendTools().sendSysExGeneralOperateStoreMultiCurrent();
    }
    void sendSysExGeneralOperateStoreMultiNumber(uint8_t n) override
    {
        m_hub.sendTools().sendSysExGeneralOperateStoreMultiNumber(n);
    }
    void sendSysExGeneralOperateCopyMixVoice(uint8_t n) override
    {
        m_hub.sendTools().sendSysExGeneralOperateCopyMixVoice(n);
    }
    void sendSysExGeneralOperateChangeVoice() override { m_hub.sendTools().sendSysExGeneralOperateChangeVoice(); }
    void sendSysExGeneralOperateChangePerf() override {}
    void sendSysExGeneralOperateChangeMulti() override { m_hub.sendTools().sendSysExGeneralOperateChangeMulti(); }
    void sendSysExGeneralOperateChangeDemo() override {}
    void sendSysExGeneralOperateChangeMaster() override {}

private:
    Assistant& m_hub;
};

// A job as the hub's dispatch runs it.
class DispatchedJobReceiver : public DispatchedJob {
public:
    explicit DispatchedJobReceiver(JobReceiver& job) : m_job(job) {}
    uint32_t eventId() const override { return m_job.eventId(); }
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override { return m_job.execEvent(args, reply); }
    uint32_t execOther(MemoryHolder* args, MemoryHolder* reply, uint8_t command) override
    {
        return m_job.execOther(args, reply, command);
    }

private:
    JobReceiver& m_job;
};

// A running hub with the jobs registered, over a content server on the
// in-memory store.
class AssistantJobsTest : public ServerTest::ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        hub = std::make_unique<Assistant>(manager.get(), CoreModelSpec::instrument(), &bridge, nullptr, nullptr,
                                          nullptr, false);
        tools = std::make_unique<AssistantJobHub>(*hub);
        toolbox = std::make_unique<JobTools>(&hub->getCoreModel(), tools.get(), tools.get(), hub->getWork(),
                                             manager.get());
        jobs = std::make_unique<JobSet>(toolbox.get());
        for (JobReceiver* job : jobs->reflectJobs())
            hub->jobs().add(JobDispatch::List::Reflect, std::make_unique<DispatchedJobReceiver>(*job));
        for (JobReceiver* job : jobs->storeJobs())
            hub->jobs().add(JobDispatch::List::Store, std::make_unique<DispatchedJobReceiver>(*job));
        add(ContSrv_vst_kelta_keltb::ContType_Master, 1, "Master", "");
        add(ContSrv_vst_kelta_keltb::ContType_Remote, 1, "Remote", "");
    }

    void TearDown() override
    {
        hub->jobs().clear();
        jobs.reset();
        toolbox.reset();
        tools.reset();
        hub.reset();
        ServerFixture::TearDown();
    }

    // Sends the job event to the hub's port; answers the reply's result.
    uint32_t send(uint32_t eventId, std::initializer_list<uint8_t> arguments)
    {
        JOB::ArgumentMemory args;
        args.write(static_cast<uint8_t>(1));
        for (uint8_t argument : arguments)
            args.write(argument);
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
    std::unique_ptr<AssistantJobHub> tools;
    std::unique_ptr<JobTools> toolbox;
    std::unique_ptr<JobSet> jobs;
};

TEST_F(AssistantJobsTest, MasterStoredThroughTheHubReflectsBack)
{
    hub->changeStateMaster(StateTyp_MasterOn, 0);
    const unsigned char edited = zone(1).value(MasterZoneParam8::NoteLimitLow) == 20 ? 21 : 20;
    zone(1).set(edited, MasterZoneParam8::NoteLimitLow, false);
    ASSERT_EQ(send(EvtTyp_StoreOfMaster, {1, 0}), JOB::Result_Success);
    hub->getCoreModel().master()->initialize(true);
    EXPECT_EQ(send(EvtTyp_ReflectOfMaster, {1}), JOB::Result_Success);
    EXPECT_EQ(zone(1).value(MasterZoneParam8::NoteLimitLow), edited);
}

TEST_F(AssistantJobsTest, FailedStoreIsReportedAndRecordedAsFailed)
{
    hub->changeStateMaster(StateTyp_MasterOn, 0);
    EXPECT_EQ(send(EvtTyp_StoreOfMaster, {9, 0}), JOB::Result_OpenContentsError);
    EXPECT_EQ(hub->getCoreModel().additional()->dialogResult.param8.value(ADD::DialogResultParam8::Execute), 2);
    EXPECT_EQ(send(EvtTyp_StoreOfMaster, {1, 0}), JOB::Result_Success);
    EXPECT_EQ(hub->getCoreModel().additional()->dialogResult.param8.value(ADD::DialogResultParam8::Execute), 1);
}

TEST_F(AssistantJobsTest, RemoteStoredThroughTheHubReflectsBackAndInformationAnswers)
{
    auto& controller = hub->getCoreModel().remote()->controller(4).param8;
    const unsigned char edited = controller.value(0) == 7 ? 8 : 7;
    controller.set(edited, 0, false);
    ASSERT_EQ(send(EvtTyp_StoreOfRemote, {1, 1}), JOB::Result_Success);
    hub->getCoreModel().remote()->initialize(true);
    EXPECT_EQ(send(EvtTyp_ReflectOfRemote, {1}), JOB::Result_Success);
    EXPECT_EQ(controller.value(0), edited);
    EXPECT_EQ(send(EvtTyp_GetInfoFromMasterModel, {}), JOB::Result_Success);
}

} // namespace
} // namespace JobsTest
