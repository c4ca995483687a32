#pragma once

#include "orv_wstd_export.h"

namespace WSTD_vst_kelta_keltb {

class TimerInfo;

// Told when a TimerInfo is being destroyed, before any of it is gone.
class ORV_WSTD_EXPORT ITimerDestructionObserver {
public:
    virtual ~ITimerDestructionObserver() = default;
    virtual void onTimerDestruction(TimerInfo& timer) = 0;
};

} // namespace WSTD_vst_kelta_keltb
