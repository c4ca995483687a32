#pragma once

#include "orv_syssrv_export.h"

#include <list>
#include <memory>

namespace UtilSrv_vst_kelta_keltb {

class TimerManager;

// Fires expire() each time the time added to it reaches its period. A
// timer runs while its manager lists it (start) and is stopped otherwise.
class ORV_SYSSRV_EXPORT Timer {
public:
    static constexpr int Time_Stop = -1;

    Timer(TimerManager* manager, int period);
    virtual ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    virtual void expire(int elapsed);
    void start();
    void stop();
    void tick(int elapsed);

    int getPeriod() const { return m_period; }
    int getCount() const { return m_count; }
    bool isRunning() const { return m_count != Time_Stop; }

private:
    friend class TimerManager;
    // Adds `elapsed`; at the period resets and expires. Returns whether it expired.
    void advance(int elapsed);

    TimerManager* m_manager;
    int m_period;
    int m_count;
};

// The running timers, ticked together. A timer may stop, restart or delete
// itself, or start others, inside its expire(); a timer removed while it is
// being ticked leaves the list after its expire() returns.
class ORV_SYSSRV_EXPORT TimerManager {
public:
    TimerManager() = default;
    ~TimerManager();
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    void add(Timer* timer);
    void remove(Timer* timer);
    void tick(int elapsed);
    std::size_t getTimerSum() const { return m_timers ? m_timers->size() : 0; }

private:
    std::unique_ptr<std::list<Timer*>> m_timers;
    Timer* m_ticking = nullptr;
};

} // namespace UtilSrv_vst_kelta_keltb
