#include "foundation/wstd/NullTimerInfo.h"

#include "foundation/wstd/MSecCount.h"
#include "foundation/wstd/WResult.h"

namespace WSTD_vst_kelta_keltb {

NullTimerInfo::NullTimerInfo() : TimerInfo(&getMSecCount) {}

NullTimerInfo& NullTimerInfo::getInstance()
{
    static NullTimerInfo instance;
    return instance;
}

uint32_t NullTimerInfo::setObserver(ITimerObserver&)
{
    return WSTD_NotApplicable;
}
uint32_t NullTimerInfo::set(const WTime&, const WTime&, int)
{
    return WSTD_NotApplicable;
}
uint32_t NullTimerInfo::start(bool)
{
    return WSTD_NotApplicable;
}
uint32_t NullTimerInfo::stop()
{
    return WSTD_NotApplicable;
}
uint32_t NullTimerInfo::pause()
{
    return WSTD_NotApplicable;
}
uint32_t NullTimerInfo::run()
{
    return WSTD_NotApplicable;
}
uint32_t NullTimerInfo::destroy()
{
    return WSTD_NotApplicable;
}

} // namespace WSTD_vst_kelta_keltb
