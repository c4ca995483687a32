/*
 * Drives the hub as a whole and checks what construction, state changes and teardown leave behind
 * in the model trees, on the port and on the bridge. Most tests share a fixture whose hub starts
 * in the general main state and writes to a recording bridge, while the ownership tests build hubs
 * of their own to control when these are destroyed. State changes are followed along three paths:
 * values read back from the trees, commands kept by the bridge, and events that reach a client
 * connected to the hub's port.
 */
#include "model/cma/hub/tests/HubTestSupport.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/transmit/EffectTgiTables.h"

#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace HubTest;

namespace {

class Hub : public testing::Test, public HubFixture {
protected:
    AdditionalParameterModel& additional() { return *hub->getCoreModel().additional(); }
    MultiParameterModel& multi() { return *hub->getCoreModel().multi(); }
    // Reads the result that a job leaves in the dialog tree, so a test can tell how a recall ended
    // that ran inside a state change.
    uint8_t outcome() { return additional().dialogResult.param8.value(ADD::DialogResultParam8::Execute); }
};

// A bridge that counts how often it is destroyed.
class CountedBridge : public SendMessageBridge {
public:
    // The counter is held by reference and must outlive the bridge, because the destructor still
    // writes to it.
    explicit CountedBridge(int& deletions) : m_deletions(deletions) {}
    ~CountedBridge() override { ++m_deletions; }

private:
    int& m_deletions;
};

// A client that connects to the hub's port under a name.
class NamedClient : public EvtSrv_vst_kelta_keltb::EventPort {
public:
    NamedClient(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const char* name) : EventPort(manager)
    {
        connect(hubPortName, name, nullptr, nullptr, EvtSrv_vst_kelta_keltb::EvtBehave_Void);
    }

    // Keeps just the event type, in order of arrival, and reports success, so a test can compare
    // the whole list and catch an extra event as well as a missing one.
    unsigned int receiveMain(const char*, unsigned int type, EvtSrv_vst_kelta_keltb::MemoryHolder*,
                             EvtSrv_vst_kelta_keltb::MemoryHolder*) override
    {
        events.push_back(type);
        return EvtSrv_vst_kelta_keltb::EvtRes_Success;
    }

    std::vector<uint32_t> events;
};

} // namespace

TEST_F(Hub, ConstructionLeavesPartsOffTheAudioPlayingAndTheHubServingItsPort)
{
    for (uint16_t part = 0; part < 16; ++part)
        EXPECT_EQ(multi().parts[part].param8.value(MultiPartParam8::PartSwitch), 0) << part;
    EXPECT_EQ(additional().system.param8.value(ADD::SystemParam8::AudioPlaySwitch), 1);
    EXPECT_EQ(hub->currentState(), StateTyp_GeneralMain);
    EXPECT_FALSE(hub->isStateMaster());
    // The job is added after the hub is built and then run by its number through the port, which
    // shows that a client's request travels from the port into the job lists.
    FakeJob& job = addJob(JobDispatch::List::Reflect, 250);
    JobArguments arguments;
    HubJobPort client(manager.get());
    EXPECT_EQ(client.runJob(250, arguments), EvtSrv_vst_kelta_keltb::EvtRes_Success);
    EXPECT_EQ(job.runs.size(), 1u);
    ASSERT_NE(hub->getJobReceiver(EvtTyp_ReflectOfVoice), nullptr);
    // The voice recall is reachable both by its own event and as a sub-receiver of the voice
    // reflect job, and both ways must lead to the same object, not to a second instance.
    EXPECT_EQ(hub->getJobReceiver(EvtTyp_ReflectOfVoice)->getSubReceiver(EvtTyp_JobVoiceRecall),
              hub->getJobReceiver(EvtTyp_JobVoiceRecall));
    EXPECT_NE(hub->getJobReceiver(EvtTyp_JobVoiceRecall), nullptr);
    EXPECT_NE(hub->getJobReceiver(EvtTyp_JobVoiceInit_Normal), nullptr);
    auto& store = hub->getJobReceiveHolder();
    // The holder is searched by event id, so the check does not depend on the job's position in
    // it.
    EXPECT_TRUE(std::any_of(store.begin(), store.end(),
                            [](JobReceiver* job) { return job->eventId() == EvtTyp_StoreOfSystem; }));
    EXPECT_TRUE(hub->getBulkReceiver().empty());
}

TEST(HubConstruction, TheAudioInputPartStartsOnTheMainOutputAtFullVolume)
{
    auto manager = EvtSrvTest::makeManagerWithoutServers();
    RecordingBridge bridge;
    Assistant hub(manager.get(), CoreModelSpec::instrument(), &bridge, nullptr, nullptr, nullptr);
    // Both lookups below count back from the end, and with fewer than two commands the unsigned
    // size minus two would wrap to a huge index.
    ASSERT_GE(bridge.tgCommands.size(), 2u);
    auto const& volume = bridge.tgCommands.back();
    // The constructor's last two commands are the output and then the volume, so the output is the
    // last but one.
    auto const& output = bridge.tgCommands[bridge.tgCommands.size() - 2];
    EXPECT_EQ(volume.command, tgiAudioInputPartParam8Table.command | 1);
    // The value sits at index 7 of the record: 127 for full volume here, 0 for the main output
    // below.
    EXPECT_EQ(volume.record[7], 127);
    EXPECT_EQ(output.record[7], 0);
}

TEST(HubOwnership, TheBridgeBelongsToTheCallerAndOutlivesTheHub)
{
    auto manager = EvtSrvTest::makeManagerWithoutServers();
    int deletions = 0;
    CountedBridge kept(deletions);
    {
        // The inner scope destroys the hub while the bridge is still alive, so a count of 0
        // afterwards means that the hub did not delete what it was lent. The bridge's own end
        // raises the count only after the check.
        Assistant borrowing(manager.get(), CoreModelSpec::instrument(), &kept, nullptr, nullptr, nullptr);
    }
    EXPECT_EQ(deletions, 0);
}

TEST(HubOwnership, TeardownWithdrawsThePortSoANewHubCanServeIt)
{
    auto manager = EvtSrvTest::makeManagerWithoutServers();
    RecordingBridge bridge;
    // The second round reuses the manager and the port name, so a port left over from the first
    // hub would still be registered when the next one starts.
    for (int round = 0; round < 2; ++round) {
        Assistant hub(manager.get(), CoreModelSpec::instrument(), &bridge, nullptr, nullptr, nullptr);
        hub.changeState(StateTyp_GeneralMulti, StateTyp_GeneralMain);
        EXPECT_NE(manager->getServerOrClientPort(hubPortName), nullptr);
    }
    // With both hubs gone the lookup by name must find nothing, which also covers the teardown of
    // the last round.
    EXPECT_EQ(manager->getServerOrClientPort(hubPortName), nullptr);
}

TEST_F(Hub, OwnerTableGivesTheTgCommandWordOfEachSource)
{
    EXPECT_EQ(Assistant::ownerIdFromGroupId(0), 8);
    EXPECT_EQ(Assistant::ownerIdFromGroupId(30), 8);
    EXPECT_EQ(Assistant::ownerIdFromGroupId(4), 1);
    // The low byte of the command word carries the owner: source 38 gives 0x01000008, which ends
    // in the same 8 that groups 0 and 30 map to.
    EXPECT_EQ(Assistant::getTgiMidiCommand(38), 0x01000008u);
    EXPECT_EQ(tgiMidiCommandOfPhyController(), 0x01000007u);
    // 20 lies beyond the sixteen parts and leaves the stored 0 in place, while 3 is in range and
    // is taken over.
    hub->setPartSetControl(20);
    EXPECT_EQ(hub->getPartSetControl(), 0);
    hub->setPartSetControl(3);
    EXPECT_EQ(hub->getPartSetControl(), 3);
}

TEST_F(Hub, FirstModeChangeSelectsTheFirstPartsAndSendsNoStopEvent)
{
    // The client is connected before the first change, so an empty event list shows that no stop
    // was sent rather than that nobody was listening.
    NamedClient mms(manager.get(), "Port_CmaToMms");
    // Part 5 is selected first so that the 0 expected below can come only from the state change.
    additional().common.param8.set(5, ADD::CommonParam8::CurrentSelectPart, false);
    hub->changeState(StateTyp_GeneralMulti, StateTyp_GeneralMain);
    EXPECT_EQ(hub->currentState(), StateTyp_GeneralMulti);
    EXPECT_EQ(additional().common.param8.value(ADD::CommonParam8::CurrentSelectPart), 0);
    EXPECT_EQ(additional().common.param8.value(ADD::CommonParam8::CurrentSelectAudioPart), 1);
    EXPECT_TRUE(mms.events.empty());
    EXPECT_EQ(hub->currentMessageSource(), MessageSource_Edit);

    bridge.tgCommands.clear();
    // Asking for the state the hub is already in must have no effect on the tone generator; the
    // commands of the real change were cleared just before.
    hub->changeState(StateTyp_GeneralMulti, StateTyp_GeneralMain);
    EXPECT_TRUE(bridge.tgCommands.empty());
    // This is the first change that leaves a working state, and it sends exactly one stop event.
    hub->changeState(StateTyp_GeneralVoice, StateTyp_GeneralMain);
    EXPECT_EQ(mms.events, std::vector<uint32_t>{EvtTyp_StopAll});
}

TEST_F(Hub, OnlyTheFirstStopEventClientIsKept)
{
    NamedClient first(manager.get(), "Port_CmaToMms");
    hub->changeState(StateTyp_GeneralMulti, StateTyp_GeneralMain);
    // The second client takes the same name after a state change has already happened with the
    // first one connected; the next stop still goes to the first alone.
    NamedClient second(manager.get(), "Port_CmaToMms");
    hub->changeState(StateTyp_GeneralVoice, StateTyp_GeneralMain);
    EXPECT_EQ(first.events, std::vector<uint32_t>{EvtTyp_StopAll});
    EXPECT_TRUE(second.events.empty());
}

TEST_F(Hub, MasterModeKeepsTheSelectionsAsBackupsAndGivesThemBackOnLeaving)
{
    hub->changeState(StateTyp_GeneralMulti, StateTyp_GeneralMain);
    auto& master = additional().master.param8;
    additional().multi.param8.set(9, ADD::MultiParam8::CurrentNumber, false);
    hub->changeStateMaster(StateTyp_MasterOn, 0);
    EXPECT_TRUE(hub->isStateMaster());
    EXPECT_EQ(master.value(ADD::MasterParam8::BackupMultiProgramNumber), 9);
    // Overwriting the number while master is on makes sure that the 9 found after leaving comes
    // from the backup and was not simply left untouched.
    additional().multi.param8.set(3, ADD::MultiParam8::CurrentNumber, false);
    hub->changeStateMaster(StateTyp_MasterOff, 0);
    EXPECT_FALSE(hub->isStateMaster());
    EXPECT_EQ(additional().multi.param8.value(ADD::MultiParam8::CurrentNumber), 9);
    EXPECT_EQ(hub->currentMessageSource(), MessageSource_Edit);
}

TEST_F(Hub, LeavingMultiResolvesComparesThroughTheRecallJobsWithoutLosingAPart)
{
    // The part compare set up below is resolved through a recall job, so the test stops here if
    // that job is not registered.
    ASSERT_NE(hub->getJobReceiver(EvtTyp_JobMixVoiceRecall), nullptr);
    hub->changeState(StateTyp_GeneralMulti, StateTyp_GeneralMain);
    auto& volume = multi().common.param8;
    volume.set(90, MultiCommonParam8::Volume, false);
    // Changing the volume is enough to mark the multi as edited, which is the value 1; the compare
    // below starts from that mark.
    ASSERT_EQ(additional().common.param8.value(ADD::CommonParam8::ModeEditCompare), 1);
    // Comparing: the multi compare keeps the edit and loads the stored multi.
    additional().common.param8.set(2, ADD::CommonParam8::ModeEditCompare, false);
    // A volume other than 90 confirms that the stored multi is loaded, as otherwise the return of
    // 90 later would prove nothing.
    ASSERT_NE(volume.value(MultiCommonParam8::Volume), 90);
    // Part 4 alone is comparing, with untouched parts before and after it, so a pass that gave up
    // at the first part without a compare would miss it.
    for (uint16_t part = 0; part < 16; ++part)
        additional().parts[part].param8.set(part == 4 ? 2 : 0, ADD::PartParam8::ModeEditCompare, false);

    hub->changeState(StateTyp_GeneralVoice, StateTyp_GeneralMain);
    // Leaving multi ends the compare by bringing the edit back, so the volume is 90 again and the
    // compare flag drops from 2 to 0.
    EXPECT_EQ(volume.value(MultiCommonParam8::Volume), 90);
    EXPECT_EQ(additional().common.param8.value(ADD::CommonParam8::ModeEditCompare), 0);
    EXPECT_EQ(additional().parts[4].param8.value(ADD::PartParam8::ModeEditCompare), 0);
    EXPECT_EQ(outcome(), JobDispatch::Outcome_Succeeded);

    // The multi recall kept the edit on the way out.
    volume.set(30, MultiCommonParam8::Volume, false);
    // The 30 is a marker: the recall can turn it back into 90 only if the edit was kept when multi
    // was left.
    hub->runRecallCompare(EvtTyp_JobMixRecall, 2, std::nullopt);
    EXPECT_EQ(volume.value(MultiCommonParam8::Volume), 90);
}

TEST_F(Hub, EnteringVoiceSwitchesTheFirstPartOnWithItsReceiveSwitches)
{
    hub->changeState(StateTyp_GeneralVoice, StateTyp_GeneralMain);
    auto& part0 = multi().parts[0].param8;
    for (uint16_t p : {uint16_t{MultiPartParam8::PartSwitch}, uint16_t{MultiPartParam8::InsertionSwitch},
                       uint16_t{MultiPartParam8::ReceiveControlChange}, uint16_t{MultiPartParam8::ReceiveAFunction2}})
        EXPECT_EQ(part0.value(p), 1) << p;
    // This switch has to stay off, so entering voice must not simply turn on every switch of the
    // part.
    EXPECT_EQ(part0.value(MultiPartParam8::VoiceWithARP), 0);
    EXPECT_EQ(hub->currentMessageSource(), MessageSource_Edit);
}

TEST_F(Hub, ReservedStateWithoutAMachineFailsAndIsCleared)
{
    // Reserves a state for which the manager has no machine. The first attempt fails and must
    // clear the reservation, so the second finds nothing pending and reports that it did nothing
    // instead of failing again.
    hub->stateTool().setCacheState(StateTyp_GeneralVoice);
    EXPECT_EQ(hub->changeCacheStateToManager(true), StmcSrv_vst_kelta_keltb::StateRes_UnknownError);
    EXPECT_EQ(hub->stateTool().getCacheState(), StateTyp_Void);
    EXPECT_EQ(hub->changeCacheStateToManager(true), StmcSrv_vst_kelta_keltb::StateRes_DoNothing);
}
