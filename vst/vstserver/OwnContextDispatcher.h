#pragma once

#include <QAbstractEventDispatcher>
#include <QList>

#include <atomic>

using GMainContext = struct _GMainContext;

namespace VstServer_vst_kelta_keltb {

// The event dispatcher of the GUI thread this library starts in a host
// without a Qt application: the platform plug-in's own dispatcher (for xcb
// the one that reads its X events), made where it takes a GLib main context
// of its own. Made by the platform on the application's thread, Qt's GLib
// dispatcher takes GLib's default main context, which a host built on GLib
// iterates on its main thread; the two threads would then wait for each
// other and run each other's sources.
//
// Set on the thread before the application is made; the application's
// start (startingUp(), once the platform exists) makes the platform's
// dispatcher on a short-lived thread of its own, where Qt gives it a new
// context, and hands it this thread. Everything is then passed on to it;
// timers and notifiers registered earlier are handed over. The GUI thread
// only, but for wakeUp() and interrupt(), which any thread calls.
class OwnContextDispatcher final : public QAbstractEventDispatcher {
    Q_OBJECT
public:
    OwnContextDispatcher();
    ~OwnContextDispatcher() override;

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;
    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;
    void wakeUp() override;
    void interrupt() override;
    void startingUp() override;
    void closingDown() override;

private:
    struct Timer {
        int id;
        qint64 interval;
        Qt::TimerType type;
        QObject* object;
    };
    QAbstractEventDispatcher* platform() const { return m_platform.load(std::memory_order_acquire); }

    // Owned; written once, on the GUI thread, and taken away by the
    // destructor. wakeUp() and interrupt() count themselves under way
    // before they read it, all in sequential order, so that the
    // destructor's take and its wait for those under way see each other.
    std::atomic<QAbstractEventDispatcher*> m_platform{nullptr};
    // The GLib context of the platform's dispatcher (one reference), this
    // thread's default; null for a dispatcher without GLib.
    GMainContext* m_context = nullptr;
    // What was registered before the platform's dispatcher existed.
    QList<QSocketNotifier*> m_earlyNotifiers;
    QList<Timer> m_earlyTimers;
};

} // namespace VstServer_vst_kelta_keltb
