#pragma once

#include "framework/memapi/IMemAPI.h"
#include "memapi_export.h"

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace MemAPI_vst_kelta_keltb {

// The memory API's polling task, and the direct notification of one
// address (alertProxy). Idle, it wakes every 750 ms; alert() wakes it for
// two passes over the elements, each asking the memory API which parameters
// are dirty and notifying their observers. The model service makes and
// starts it on first use and stops it (requestTermination, then a bounded
// wait) when it terminates.
class MEMAPI_EXPORT MemAPITask : public QThread {
    Q_OBJECT
public:
    static constexpr unsigned long IdleWaitMs = 750;

    explicit MemAPITask(IMemAPI* memapi);

    // Wakes the task for a poll.
    void alert() const;
    bool wakeRequest() const { return m_wakeCount.load() > 0; }
    bool terminationRequested() const { return m_terminationRequested.load(); }

    // Ends the task within one wait cycle, or after the element it polls.
    virtual void requestTermination();
    // Activates the observers of the address unless notifications are
    // suspended; true when an observer proxy was activated. Call it on the
    // GUI thread: the observers are reached only there.
    bool alertProxy(int element, int param, int channel);
    virtual void processSingleElement(int element);

protected:
    void run() override;

private:
    // Takes the memory API's lock without blocking behind a long holder;
    // false when termination was requested meanwhile.
    bool pollLock() const;
    // Activates the observer proxy of an address when notifications flow; under the lock.
    bool activateObservers(int element, int param, int channel);

    IMemAPI* m_memapi;
    mutable std::condition_variable m_wakeCondition;
    std::atomic<bool> m_terminationRequested{false};
    mutable std::atomic<int> m_wakeCount{0};
    mutable std::mutex m_waitMutex;
};

} // namespace MemAPI_vst_kelta_keltb
