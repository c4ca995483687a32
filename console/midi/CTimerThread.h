#pragma once

#include "console_export.h"

#include <QThread>

#include <condition_variable>
#include <mutex>

// A watchdog on a thread of its own: armed by startTimer, it emits
// timeOut() once when a whole period passed without a further startTimer,
// so between one and two periods after the last one. The owner starts the
// thread; arming and disarming neither start nor wake it. timeOut() is
// emitted on the timer thread, outside the timer's lock, so a directly
// connected slot may re-arm it.
class CONSOLE_EXPORT CTimerThread_vst_kelta_keltb : public QThread {
    Q_OBJECT
public:
    explicit CTimerThread_vst_kelta_keltb(int periodMs, QObject* parent = nullptr);
    // Stops the thread and waits for it; emits nothing more.
    ~CTimerThread_vst_kelta_keltb() override;

    void startTimer();
    void stopTimer();
    int period() const { return m_periodMs; }

signals:
    void timeOut();

protected:
    void run() override;

private:
    std::condition_variable m_wake;
    std::mutex m_mutex;
    bool m_stopRequested = false;
    bool m_armed = false;
    bool m_rearmed = false;
    const int m_periodMs;
};
