#pragma once

#include "orv_wstd_export.h"

#include "foundation/wstd/WTime.h"

#include <cstdint>

namespace WSTD_vst_kelta_keltb {

class ITimerObserver;
class ITimerDestructionObserver;

// A polled timer: every run() measures the time since the previous one with
// its clock, notifies the observer whenever more than an interval has
// gathered since the last tick and at the end of every round, and starts the
// next round until the repeat count (0: without end) is reached. Durations and
// intervals are in the clock's unit.
class ORV_WSTD_EXPORT TimerInfo {
public:
    using Clock = WTime (*)();

    TimerInfo(ITimerObserver& observer, Clock clock);
    explicit TimerInfo(Clock clock);
    TimerInfo(ITimerObserver& observer, ITimerDestructionObserver& destructionObserver, Clock clock);
    TimerInfo(ITimerDestructionObserver& destructionObserver, Clock clock);
    virtual ~TimerInfo();

    TimerInfo(const TimerInfo&) = delete;
    TimerInfo& operator=(const TimerInfo&) = delete;

    virtual uint32_t setObserver(ITimerObserver& observer);
    // The duration must be at least the interval, in the same unit.
    virtual uint32_t set(const WTime& duration, const WTime& interval, int count);
    // With `immediate` the observer is told at once, with percentage 0.
    virtual uint32_t start(bool immediate);
    virtual uint32_t stop();
    // Keeps the round's progress: a later start(false) continues it.
    virtual uint32_t pause();
    virtual uint32_t run();
    // Marks the timer for deletion by the TimerService it is subscribed to.
    virtual uint32_t destroy();
    virtual bool isDestroyed() const;
    virtual uint32_t dump() const;
    virtual uint32_t onTimer(int round, int percent);

    // The clock's value; 0 without a clock.
    unsigned int GetNowTime() const;

private:
    TimerInfo(ITimerObserver* observer, ITimerDestructionObserver* destructionObserver, Clock clock);
    void gatherElapsed();
    int percentage() const;
    bool roundsLeft() const;

    ITimerObserver* m_observer;
    ITimerDestructionObserver* m_destructionObserver;
    Clock m_clock;
    WTime m_start;
    WTime m_duration;
    WTime m_interval;
    WTime m_elapsed;
    WTime m_tickElapsed;
    uint32_t m_running;
    uint32_t m_round;
    int32_t m_repeatCount;
    bool m_destroyed;
};

} // namespace WSTD_vst_kelta_keltb
