#pragma once

#include "console_export.h"

#include <QThread>

#include <condition_variable>
#include <mutex>

// A periodic or single-shot timer on a thread of its own, which lives from
// construction to destruction. A firing calls the callback (when set) with
// its object, then emits timeout(), both on the timer thread with the
// timer's locks held: start, stop or expire from another thread wait until
// the firing is over. Called from the callback (or a slot connected
// directly to timeout()), they take effect when the firing ends.
class CONSOLE_EXPORT CTimer_vst_kelta_keltb : public QThread {
    Q_OBJECT
public:
    using Callback = void (*)(QObject*);

    CTimer_vst_kelta_keltb(QObject* parent, QThread::Priority priority);
    // Stops the thread and waits for it; fires nothing more.
    ~CTimer_vst_kelta_keltb() override;

    // A new interval applies from the next wait.
    void setInterval(int msec);
    void setSingleShot(bool singleShot);
    void setTimeoutCallback(Callback callback, QObject* object);
    bool isActive() const;

signals:
    void timeout();

public slots:
    void start(int msec);
    // Starts timing a whole interval from now (also while timing).
    void start();
    // Makes the timer idle until the next start.
    void stop();
    // Fires at once when the timer is timing; nothing otherwise.
    void expire();

protected:
    void run() override;

private:
    enum State { StartRequested = 0, StopRequested = 1, Timing = 2, Idle = 3 };

    // Applies a request: on the timer's own thread after the firing,
    // from elsewhere by waking the thread.
    void request(State state, bool active);
    void wakeThread();
    void evaluate();

    // Standard locks rather than Qt's: the thread checker sees them.
    mutable std::recursive_mutex m_lock;
    std::mutex m_waitMutex;
    std::condition_variable m_wake;
    int m_state = Idle;
    bool m_reevaluate = false;
    int m_interval = 0;
    bool m_active = false;
    bool m_singleShot = false;
    Callback m_callback = nullptr;
    QObject* m_callbackObject = nullptr;
    bool m_stopRequested = false;
    bool m_woken = false;
};
