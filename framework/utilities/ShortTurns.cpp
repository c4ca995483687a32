#include "framework/utilities/ShortTurns.h"

#if defined(__linux__)
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace NS_Utilities_vst_kelta_keltb {

#if defined(__linux__)

namespace {

// The kernel's struct sched_attr (its first version, 48 bytes): the
// system's header of it clashes with <sched.h>'s sched_param.
struct SchedulingAttributes {
    std::uint32_t size;
    std::uint32_t policy;
    std::uint64_t flags;
    std::int32_t nice;
    std::uint32_t priority;
    std::uint64_t runtime;
    std::uint64_t deadline;
    std::uint64_t period;
};

constexpr std::uint32_t kNormalPolicy = 0; // SCHED_OTHER
constexpr std::uint32_t kBatchPolicy = 3;  // SCHED_BATCH

} // namespace

bool requestShortTurns(std::chrono::microseconds turn)
{
    SchedulingAttributes attributes{};
    if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0)
        return false;
    // Only the fair policies take a turn's length; the others keep theirs.
    if (attributes.policy != kNormalPolicy && attributes.policy != kBatchPolicy)
        return false;
    attributes.size = sizeof attributes;
    attributes.flags = 0;
    attributes.runtime = static_cast<std::uint64_t>(std::chrono::nanoseconds(turn).count());
    return syscall(SYS_sched_setattr, 0, &attributes, 0) == 0;
}

#else

bool requestShortTurns(std::chrono::microseconds)
{
    return false;
}

#endif

} // namespace NS_Utilities_vst_kelta_keltb
