#pragma once

#include "orv_wstd_export.h"

#include "foundation/wstd/TimerInfo.h"

namespace WSTD_vst_kelta_keltb {

// The shared timer that stands for "no timer": every state-changing
// operation does nothing and answers WSTD_NotApplicable.
class ORV_WSTD_EXPORT NullTimerInfo : public TimerInfo {
public:
    static NullTimerInfo& getInstance();

    uint32_t setObserver(ITimerObserver& observer) override;
    uint32_t set(const WTime& duration, const WTime& interval, int count) override;
    uint32_t start(bool immediate) override;
    uint32_t stop() override;
    uint32_t pause() override;
    uint32_t run() override;
    uint32_t destroy() override;

private:
    NullTimerInfo();
};

} // namespace WSTD_vst_kelta_keltb
