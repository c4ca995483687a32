#pragma once

#include <cstdint>

namespace UtilSrv_vst_kelta_keltb {

// Scheduling policy kinds; every other value acts as Policy_Other.
enum _PolicyType : uint32_t {
    Policy_Fifo = 0,
    Policy_RoundRobin = 1,
    Policy_Other = 2,
};

// Priority bands within a policy's range; every other value acts as Priority_Middle.
enum _PriorityType : uint32_t {
    Priority_Lowest = 1,
    Priority_Low = 2,
    Priority_Middle = 3,
    Priority_High = 4,
    Priority_Highest = 5,
};

enum _ResultType : uint32_t {
    ThreadResult_Success = 1,
    ThreadResult_UnknownError = 2,
    ThreadResult_NoThread = 3,
    ThreadResult_InvalidValue = 4,
    ThreadResult_DeadLock = 5,
    ThreadResult_NotActive = 6,
    ThreadResult_TimeOut = 7,
};

} // namespace UtilSrv_vst_kelta_keltb
