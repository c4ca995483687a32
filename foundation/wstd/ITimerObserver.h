#pragma once

#include "orv_wstd_export.h"

namespace WSTD_vst_kelta_keltb {

class TimerInfo;

// Told at every tick and at the end of every round of a TimerInfo: the
// current round and how far it has come, in percent.
class ORV_WSTD_EXPORT ITimerObserver {
public:
    virtual ~ITimerObserver() = default;
    virtual void onTimer(int round, int percent, TimerInfo& timer) = 0;
};

} // namespace WSTD_vst_kelta_keltb
