#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/stmcsrv/State.h"
#include "servers/stmcsrv/StateConstants.h"
#include "servers/stmcsrv/StateMachine.h"
#include "servers/stmcsrv/StateMachineManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace StmcSrv_vst_kelta_keltb;
using namespace EvtSrv_vst_kelta_keltb;

namespace {

constexpr unsigned int directOnly = ConBehave_UseNothing & ~ConBehave_DisableSameAddressArea;

// Logs its calls ("check:A13>14", "exit:A13>14", "entry:A14<13") and
// answers as told.
class LoggedState : public State {
public:
    LoggedState(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    uint32_t check(StateMachine*, uint32_t next) override
    {
        m_log.push_back("check:" + m_name + ">" + std::to_string(next));
        return checkAnswer;
    }
    uint32_t exit(StateMachine*, uint32_t next) override
    {
        m_log.push_back("exit:" + m_name + ">" + std::to_string(next));
        return StateRes_Success;
    }
    uint32_t entry(StateMachine*, uint32_t previous) override
    {
        m_log.push_back("entry:" + m_name + "<" + std::to_string(previous));
        return entryAnswer;
    }
    State* getStateObject(uint32_t) override { return nullptr; }

    uint32_t checkAnswer = StateRes_Success;
    uint32_t entryAnswer = StateRes_Success;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

struct StateMachineTest : testing::Test {
    EventPortManager ports{directOnly};
    StateMachineManager manager{&ports};
    StateMachine a{&ports, nullptr};
    StateMachine b{&ports, nullptr};
    std::vector<std::string> log;
    std::map<std::string, LoggedState*> states;

    void SetUp() override { ASSERT_EQ(manager.makePublic(StateMachine_GeneralManager, nullptr), EvtRes_Success); }

    void addState(StateMachine& machine, const std::string& machineName, uint32_t state, uint8_t selector)
    {
        auto* object = new LoggedState(machineName + std::to_string(state), log);
        states[machineName + std::to_string(state)] = object;
        machine.registerStateObject(state, object, selector);
    }
    // A wants every step of 13 and 14; B only entries.
    void registerBoth()
    {
        addState(a, "A", StateTyp_GeneralVoice, StateActSel_All);
        addState(a, "A", StateTyp_GeneralPerformance, StateActSel_All);
        addState(b, "B", StateTyp_GeneralVoice, StateActSel_Void);
        addState(b, "B", StateTyp_GeneralPerformance, StateActSel_Void);
        ASSERT_EQ(a.registerToManager(StateMachine_GeneralManager, "A"), EvtRes_Success);
        ASSERT_EQ(b.registerToManager(StateMachine_GeneralManager, "B"), EvtRes_Success);
    }
};

} // namespace

TEST_F(StateMachineTest, AChangeNoMachineCaresAboutCompletesAtOnce)
{
    EXPECT_EQ(manager.changeState(StateTyp_GeneralVoice, false), StateRes_Success);
    EXPECT_EQ(manager.getCurrentState(), StateTyp_GeneralVoice);
    EXPECT_EQ(manager.getCurrentAction(), StateAct_Void);
}

TEST_F(StateMachineTest, MachinesJoinTheCurrentStateAndFollowEachStep)
{
    manager.changeState(StateTyp_GeneralVoice, false);
    registerBoth();
    EXPECT_EQ(log, (std::vector<std::string>{"entry:A13<0", "entry:B13<0"}));
    log.clear();

    EXPECT_EQ(manager.changeState(StateTyp_GeneralPerformance, false), StateRes_Success);
    EXPECT_EQ(log, (std::vector<std::string>{"check:A13>14", "exit:A13>14", "entry:A14<13", "entry:B14<13"}));
    EXPECT_EQ(manager.getCurrentState(), StateTyp_GeneralPerformance);
    EXPECT_EQ(b.getCurrentState(), StateTyp_GeneralPerformance);
    EXPECT_FALSE(a.isSuspended());

    // A refusal keeps the state and still ends the critical sections.
    log.clear();
    states["A14"]->checkAnswer = StateRes_DenyTransition;
    manager.changeState(StateTyp_GeneralSong, false);
    EXPECT_EQ(log, std::vector<std::string>{"check:A14>15"});
    EXPECT_EQ(manager.getCurrentState(), StateTyp_GeneralPerformance);
    EXPECT_EQ(manager.getCurrentAction(), StateAct_Void);
    EXPECT_FALSE(a.isSuspended());
}

TEST_F(StateMachineTest, AMachineInProgressHoldsTheStepAndReservationsWait)
{
    manager.changeState(StateTyp_GeneralVoice, false);
    registerBoth();
    states["B14"]->entryAnswer = StateRes_InProgress;
    EXPECT_EQ(manager.changeState(StateTyp_GeneralPerformance, false), StateRes_InProgress);
    EXPECT_EQ(manager.changeState(StateTyp_GeneralSong, false), StateRes_InTransition);
    EXPECT_EQ(manager.changeStateReserved(StateTyp_GeneralSong, false), StateRes_InTransition);
    EXPECT_EQ(manager.changeStateReserved(StateTyp_GeneralMulti, false), StateRes_InTransition);
    EXPECT_EQ(manager.getReservedState(), StateTyp_GeneralMulti);

    states["B14"]->entryAnswer = StateRes_Success;
    b.resumeToManager(StateRes_Success);
    EXPECT_EQ(manager.getCurrentState(), StateTyp_GeneralMulti);
    EXPECT_EQ(manager.getCurrentAction(), StateAct_Void);
}

TEST_F(StateMachineTest, ASilentMachineEndsItsStepAtTheTimeOut)
{
    const int saved = StateMachineManager::timeOutTime;
    StateMachineManager::timeOutTime = 500;
    manager.changeState(StateTyp_GeneralVoice, false);
    registerBoth();
    states["B14"]->entryAnswer = StateRes_InProgress;
    ASSERT_EQ(manager.changeState(StateTyp_GeneralPerformance, false), StateRes_InProgress);
    int ticks = 0;
    while (manager.getCurrentAction() != StateAct_Void && ticks < 20) {
        ports.finishActiveTerm(100);
        ++ticks;
    }
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(manager.getCurrentState(), StateTyp_GeneralPerformance);
    StateMachineManager::timeOutTime = saved;
}

TEST_F(StateMachineTest, ADebugMachineGetsThePictureAndTheChanges)
{
    struct Debugger : EventPort {
        using EventPort::EventPort;
        unsigned int receiveMain(const char*, unsigned int type, MemoryHolder*, MemoryHolder*) override
        {
            reports.push_back(type);
            return EvtRes_Success;
        }
        std::vector<unsigned int> reports;
    } debugger(&ports);
    registerBoth();
    ASSERT_EQ(debugger.connect(StateMachine_GeneralManager, DebugMachineName, nullptr, nullptr, 0), EvtRes_Success);
    EXPECT_EQ(debugger.reports,
              (std::vector<unsigned int>{StateAct_Debug_CurrentInfo_RegisteredMachine,
                                         StateAct_Debug_CurrentInfo_RegisteredMachine,
                                         StateAct_Debug_CurrentInfo_RegisteredMachine,
                                         StateAct_Debug_CurrentInfo_CurrentAction}));
    debugger.reports.clear();
    b.deregisterToManager();
    EXPECT_EQ(debugger.reports, std::vector<unsigned int>{StateAct_Debug_ChangeInfo_DeregisterMachine});
    EXPECT_EQ(manager.getMachineSum(), 2u);
    debugger.reports.clear();
    manager.changeState(StateTyp_GeneralPerformance, false);
    EXPECT_FALSE(debugger.reports.empty());
}

TEST(StateNames, ResultsActionsAndStatesHaveTheirNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {StmcSrv_vst_kelta_keltb::cvn_get_result_message(StateRes_InTransition), "InTransition"},
        {StmcSrv_vst_kelta_keltb::cvn_get_result_message(StateRes_Success), "Success"},
        {StmcSrv_vst_kelta_keltb::cvn_get_result_message(0x12345), ""},
        {cvn_get_action_message(StateAct_ChangeStateReserved), "ChangeStateReserved"},
        {cvn_get_action_message(StateAct_Debug_ChangeInfo_RegisterMachine), "RegisterMachine"},
        {cvn_get_action_message(11), ""},
        {cvn_get_state_message(StateTyp_GeneralVoice), "GeneralVoice"},
        {cvn_get_state_message(StateTyp_RunningMax), "RunningMax"},
        {cvn_get_state_message(12), ""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_STREQ(name, expected);
}
