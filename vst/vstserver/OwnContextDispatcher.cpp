// Check this file again at each Qt upgrade: it calls into Qt's private
// classes (the GUI application's platform integration and its virtual
// createEventDispatcher()), whose layout only the Qt version built against
// is known to have. The process's GUI thread is refused when another Qt
// version runs (QtRuntimeCheck.h), so that a changed layout never sends the
// call elsewhere.
#include "vst/vstserver/OwnContextDispatcher.h"

#include <QThread>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>

#include <glib.h>

#include <atomic>
#include <thread>

namespace VstServer_vst_kelta_keltb {

namespace {

// Wake-ups under way in the process. Any thread wakes the GUI thread (a
// post to it, Qt's X event reader), also while the GUI thread ends and
// deletes the platform's dispatcher: the destructor takes the platform's
// dispatcher away first and waits for the wake-ups under way before it
// deletes it, so that no wake-up runs on a deleted one; the wait's acquire
// is also where the thread checker sees each wake-up's end before the
// delete. The count belongs to the library, not to a dispatcher, so that a
// wake-up's end touches nothing the woken GUI thread may have freed.
std::atomic<int> wakesUnderWay{0};

class WakeUnderWay {
public:
    WakeUnderWay() { wakesUnderWay.fetch_add(1); }
    ~WakeUnderWay() { wakesUnderWay.fetch_sub(1, std::memory_order_release); }
    WakeUnderWay(const WakeUnderWay&) = delete;
    WakeUnderWay& operator=(const WakeUnderWay&) = delete;
};

} // namespace

OwnContextDispatcher::OwnContextDispatcher() = default;

OwnContextDispatcher::~OwnContextDispatcher()
{
    // The platform's dispatcher takes its context off this thread's
    // defaults; at the thread's end GLib may have dropped them already.
    if (m_context != nullptr && g_main_context_get_thread_default() != m_context)
        g_main_context_push_thread_default(m_context);
    QAbstractEventDispatcher* const gone = m_platform.exchange(nullptr);
    while (wakesUnderWay.load() != 0)
        std::this_thread::yield(); // a wake-up is a write to the platform's wake-up channel
    delete gone;
    if (m_context != nullptr)
        g_main_context_unref(m_context);
}

void OwnContextDispatcher::startingUp()
{
    if (platform() != nullptr)
        return;
    QPlatformIntegration* const integration = QGuiApplicationPrivate::platformIntegration();
    if (integration == nullptr)
        return;
    // Off the application's thread Qt gives a GLib dispatcher a new
    // context and makes it that thread's default: it is this thread's
    // default instead, as on any thread Qt starts (the dispatcher's end
    // takes it off the thread that deletes it, this one).
    QThread* const gui = thread();
    QAbstractEventDispatcher* made = nullptr;
    GMainContext* context = nullptr;
    std::thread([integration, gui, &made, &context] {
        made = integration->createEventDispatcher();
        context = g_main_context_get_thread_default();
        if (context != nullptr) {
            g_main_context_ref(context);
            g_main_context_pop_thread_default(context);
        }
        if (made != nullptr)
            made->moveToThread(gui);
    }).join();
    if (made == nullptr) {
        if (context != nullptr)
            g_main_context_unref(context);
        return;
    }
    if (context != nullptr)
        g_main_context_push_thread_default(context);
    m_context = context;
    connect(made, &QAbstractEventDispatcher::aboutToBlock, this, &QAbstractEventDispatcher::aboutToBlock,
            Qt::DirectConnection);
    connect(made, &QAbstractEventDispatcher::awake, this, &QAbstractEventDispatcher::awake,
            Qt::DirectConnection);
    made->startingUp();
    for (QSocketNotifier* notifier : std::as_const(m_earlyNotifiers))
        made->registerSocketNotifier(notifier);
    for (const Timer& timer : std::as_const(m_earlyTimers))
        made->registerTimer(timer.id, timer.interval, timer.type, timer.object);
    m_earlyNotifiers.clear();
    m_earlyTimers.clear();
    m_platform.store(made, std::memory_order_release);
}

void OwnContextDispatcher::closingDown()
{
    if (QAbstractEventDispatcher* const to = platform())
        to->closingDown();
}

bool OwnContextDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags)
{
    if (QAbstractEventDispatcher* const to = platform())
        return to->processEvents(flags);
    return false;
}

void OwnContextDispatcher::registerSocketNotifier(QSocketNotifier* notifier)
{
    if (QAbstractEventDispatcher* const to = platform())
        to->registerSocketNotifier(notifier);
    else
        m_earlyNotifiers.append(notifier);
}

void OwnContextDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier)
{
    if (QAbstractEventDispatcher* const to = platform())
        to->unregisterSocketNotifier(notifier);
    else
        m_earlyNotifiers.removeAll(notifier);
}

void OwnContextDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType,
                                         QObject* object)
{
    if (QAbstractEventDispatcher* const to = platform())
        to->registerTimer(timerId, interval, timerType, object);
    else
        m_earlyTimers.append({timerId, interval, timerType, object});
}

bool OwnContextDispatcher::unregisterTimer(int timerId)
{
    if (QAbstractEventDispatcher* const to = platform())
        return to->unregisterTimer(timerId);
    return m_earlyTimers.removeIf([timerId](const Timer& timer) { return timer.id == timerId; }) > 0;
}

bool OwnContextDispatcher::unregisterTimers(QObject* object)
{
    if (QAbstractEventDispatcher* const to = platform())
        return to->unregisterTimers(object);
    return m_earlyTimers.removeIf([object](const Timer& timer) { return timer.object == object; }) > 0;
}

QList<QAbstractEventDispatcher::TimerInfo> OwnContextDispatcher::registeredTimers(QObject* object) const
{
    if (QAbstractEventDispatcher* const to = platform())
        return to->registeredTimers(object);
    QList<TimerInfo> timers;
    for (const Timer& timer : m_earlyTimers)
        if (timer.object == object)
            timers.append(TimerInfo(timer.id, int(timer.interval), timer.type));
    return timers;
}

int OwnContextDispatcher::remainingTime(int timerId)
{
    if (QAbstractEventDispatcher* const to = platform())
        return to->remainingTime(timerId);
    for (const Timer& timer : std::as_const(m_earlyTimers))
        if (timer.id == timerId)
            return int(timer.interval);
    return -1;
}

// Before the platform's dispatcher exists nothing waits: its first pass
// delivers what was posted.
void OwnContextDispatcher::wakeUp()
{
    const WakeUnderWay underWay;
    if (QAbstractEventDispatcher* const to = m_platform.load())
        to->wakeUp();
}

void OwnContextDispatcher::interrupt()
{
    const WakeUnderWay underWay;
    if (QAbstractEventDispatcher* const to = m_platform.load())
        to->interrupt();
}

} // namespace VstServer_vst_kelta_keltb
