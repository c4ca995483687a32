#pragma once

#include "framework/memapi/IMemAPI.h"
#include "memapi_export.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace MemAPI_vst_kelta_keltb {

// The memory API's polling task, and the direct notification of one
// address (alertProxy). Idle, it wakes every 750 ms; alert() wakes it for
// two passes over the elements, each asking the memory API which parameters
// are dirty and notifying their observers. The model service makes and
// starts it on first use and stops it (requestTermination, then a bounded
// wait) when it terminates. It runs on a standard thread, whose end the
// thread checker sees (a QThread ends behind Qt's own locks).
class MEMAPI_EXPORT MemAPITask : public QObject {
    Q_OBJECT
public:
    static constexpr unsigned long IdleWaitMs = 750;

    explicit MemAPITask(IMemAPI* memapi);
    // A task is deleted only once its thread has ended.
    ~MemAPITask() override;

    void start();
    // Waits at most ms for the thread to end; true when it has ended.
    bool wait(unsigned long ms);
    bool isRunning() const;

    // Wakes the task for a poll.
    void alert() const;
    bool wakeRequest() const { return m_wakeCount.load() > 0; }
    bool terminationRequested() const { return m_terminationRequested.load(); }
    // True once run() has returned; everything run() did happens before this answer.
    bool ended() const;

    // Ends the task within one wait cycle, or after the element it polls.
    virtual void requestTermination();
    // Activates the observers of the address unless notifications are
    // suspended; true when an observer proxy was activated. Call it on the
    // GUI thread: the observers are reached only there.
    bool alertProxy(int element, int param, int channel);
    virtual void processSingleElement(int element);

protected:
    virtual void run();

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
    std::thread m_thread;
    mutable std::mutex m_endMutex;
    std::condition_variable m_endCondition;
    bool m_ended = false;
};

} // namespace MemAPI_vst_kelta_keltb
