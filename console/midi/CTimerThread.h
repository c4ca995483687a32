#pragma once

#include "console_export.h"

#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

// A watchdog on a thread of its own: armed by startTimer, it emits
// timeOut() once when a whole period passed without a further startTimer,
// that is one period after the last one (which lies between the one and
// two periods that a check at fixed period ends would give). The owner
// starts the thread. The thread wakes only when the time-out is due: it
// sleeps without limit while the watchdog is disarmed, and an armed one
// sleeps until one period after its arming (re-armed meanwhile, it sleeps
// on to the new end). Arming takes no lock unless it finds the watchdog
// disarmed; then it wakes the thread. timeOut() is emitted on the timer
// thread, outside the timer's lock, so a directly connected slot may
// re-arm it.
class CONSOLE_EXPORT CTimerThread_vst_kelta_keltb : public QThread {
    Q_OBJECT
public:
    explicit CTimerThread_vst_kelta_keltb(int periodMs, QObject* parent = nullptr);
    // Stops the thread and waits for it; emits nothing more.
    ~CTimerThread_vst_kelta_keltb() override;

    void startTimer();
    void stopTimer();
    // An armed watchdog counts its period from now; a disarmed one stays so.
    void postpone();
    int period() const { return m_periodMs; }

signals:
    void timeOut();

protected:
    void run() override;

private:
    using Clock = std::chrono::steady_clock;

    std::condition_variable m_wake;
    std::mutex m_mutex;
    bool m_stopRequested = false; // under the mutex
    std::atomic<bool> m_armed{false};
    // When the watchdog was last armed or postponed: Clock's count.
    std::atomic<Clock::rep> m_armedAt{0};
    const int m_periodMs;
};
