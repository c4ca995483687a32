#include "servers/stmcsrv/StateConstants.h"

#include <utility>

namespace StmcSrv_vst_kelta_keltb {

namespace {

template <std::size_t N> const char* lookUp(const std::pair<uint32_t, const char*> (&table)[N], uint32_t key)
{
    for (const auto& [value, name] : table) {
        if (value == key)
            return name;
    }
    return "";
}

constexpr std::pair<uint32_t, const char*> actionNames[] = {
    {0, "Void"}, {1, "Init"}, {2, "CheckAndCritical"}, {3, "Entry"}, {4, "Exit"}, {5, "FinishCritical"},
    {6, "FinishProgress"}, {7, "DenyTransition"}, {8, "TimeOut"}, {9, "ChangeState"}, {10, "ChangeStateReserved"},
    {20, "SendAction"}, {21, "ReceiveAction"}, {22, "DenyChangeState"}, {23, "InChangeState"},
    {24, "InChangeStateReserved"}, {25, "RegisteredMachine"}, {26, "RegisteredToManager"}, {27, "CurrentAction"},
    {28, "WaitToFinishMachine"}, {29, "DeregisterMachine"}, {30, "RegisterMachine"},
};

constexpr std::pair<uint32_t, const char*> stateNames[] = {
    {0, "Void"}, {1, "Empty"}, {2, "Return"}, {10, "GeneralInit"}, {11, "GeneralMain"}, {13, "GeneralVoice"},
    {14, "GeneralPerformance"}, {15, "GeneralSong"}, {16, "GeneralPattern"}, {17, "GeneralMulti"},
    {18, "GeneralDemo"}, {100, "GeneralMax"}, {110, "MasterOff"}, {111, "MasterOn"}, {120, "MasterMax"},
    {210, "RemoteOff"}, {211, "RemoteOn"}, {220, "RemoteMax"}, {310, "AudioStop"}, {311, "AudioPlay"},
    {312, "AudioRecord"}, {320, "AudioMax"}, {410, "RunningStop"}, {411, "RunningPlay"}, {412, "RunningRecord"},
    {420, "RunningMax"},
};

constexpr std::pair<uint32_t, const char*> resultNames[] = {
    {StateRes_DenyTransition, "DenyTransition"},
    {StateRes_InTransition, "InTransition"},
    {StateRes_ResumedAlready, "ResumedAlready"},
};

} // namespace

const char* cvn_get_result_message(uint32_t code)
{
    const char* name = EvtSrv_vst_kelta_keltb::cvn_get_result_message(code);
    return name[0] != '\0' ? name : lookUp(resultNames, code);
}

const char* cvn_get_action_message(uint32_t action)
{
    return lookUp(actionNames, action);
}

const char* cvn_get_state_message(uint32_t state)
{
    return lookUp(stateNames, state);
}

} // namespace StmcSrv_vst_kelta_keltb
