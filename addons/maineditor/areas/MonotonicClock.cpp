/*
 * Reads std::chrono::steady_clock in whole milliseconds, so changes to the system time do not
 * disturb it.
 */
#include "addons/maineditor/areas/MonotonicClock.h"

#include <chrono>

namespace MainEditor_vst_kelta_keltb {

namespace {

class SteadyClock final : public MonotonicClock {
public:
    qint64 nowMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

} // namespace

const MonotonicClock& steadyClock()
{
    // Built on the first call and shared by later ones.
    static const SteadyClock clock;
    return clock;
}

} // namespace MainEditor_vst_kelta_keltb
