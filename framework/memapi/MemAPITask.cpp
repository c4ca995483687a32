/*
 * Runs a polling loop on its own thread that sends dirty parameters to their observers and out as
 * MIDI. alert raises a wake count that run consumes, and each wake leads to two passes of
 * processSingleElement over the elements. The thread finishes by setting an end flag under its own
 * mutex, which wait and ended read. Termination is a flag tested between steps, so
 * requestTermination has to come before wait.
 */
#include "framework/memapi/MemAPITask.h"

#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/TObserverProxy.h"
#include "framework/utilities/InputState.h"

#include <chrono>

namespace MemAPI_vst_kelta_keltb {

MemAPITask::MemAPITask(IMemAPI* memapi) : m_memapi(memapi) {}

// Destroying a joinable std::thread terminates the process, hence the join. Nothing here asks the
// loop to stop, so termination must have been requested earlier.
MemAPITask::~MemAPITask()
{
    if (m_thread.joinable())
        m_thread.join();
}

void MemAPITask::start()
{
    if (m_thread.joinable())
        return;
    m_thread = std::thread([this] {
        run();
        // The flag is set and notified under the mutex, so a waiter cannot miss it between its
        // test and its sleep.
        std::lock_guard const locker(m_endMutex);
        m_ended = true;
        m_endCondition.notify_all();
    });
}

// The mutex is released before the join, because the ending thread may still need it. A task never
// started uses up the whole timeout and answers false.
bool MemAPITask::wait(unsigned long ms)
{
    {
        std::unique_lock locker(m_endMutex);
        if (!m_endCondition.wait_for(locker, std::chrono::milliseconds(ms), [this] { return m_ended; }))
            return false;
    }
    if (m_thread.joinable())
        m_thread.join();
    return true;
}

bool MemAPITask::ended() const
{
    std::lock_guard const locker(m_endMutex);
    return m_ended;
}

bool MemAPITask::isRunning() const
{
    return m_thread.joinable() && !ended();
}

void MemAPITask::alert() const
{
    // The count rises before the mutex is taken: a loop that has just read zero is already waiting
    // when the notification comes.
    ++m_wakeCount;
    std::lock_guard const locker(m_waitMutex);
    m_wakeCondition.notify_all();
}

void MemAPITask::requestTermination()
{
    m_terminationRequested = true;
    alert();
    alert();
}

bool MemAPITask::activateObservers(int element, int param, int channel)
{
    TObserverProxy* observer = m_memapi->MAPI_findObserver(observerId(element, param, channel), nullptr);
    if (observer == nullptr || m_memapi->MAPI_blocked() == MemAPI_Success)
        return false;
    observer->activate(nullptr);
    return true;
}

bool MemAPITask::alertProxy(int element, int param, int channel)
{
    if (m_memapi == nullptr)
        return false;
    m_memapi->MAPI_lock(true);
    bool const activated = activateObservers(element, param, channel);
    m_memapi->MAPI_lock(false);
    return activated;
}

// On true the lock is held, and the caller must release it with MAPI_lock(false).
bool MemAPITask::pollLock() const
{
    while (m_memapi->MAPI_tryLock() != MemAPI_Success) {
        if (m_terminationRequested)
            return false;
        NS_Utilities_vst_kelta_keltb::milisecondDelay(1);
    }
    return true;
}

void MemAPITask::processSingleElement(int element)
{
    if (m_memapi == nullptr || m_terminationRequested)
        return;
    unsigned int const displayMask = m_memapi->MAPI_lcdFlags(nullptr);
    unsigned int const sendMask = m_memapi->MAPI_smFlags(nullptr);
    if (!pollLock())
        return;
    int const elementDirty = m_memapi->MAPI_getElementDirty(static_cast<short>(element), displayMask | sendMask);
    m_memapi->MAPI_lock(false);
    if (elementDirty != MemAPI_Success)
        return;
    int const params = m_memapi->MAPI_getNumParams(static_cast<short>(element), nullptr);
    int const channels = m_memapi->MAPI_getNumChannels(static_cast<short>(element), nullptr);
    if (m_terminationRequested || params <= 0)
        return;
    for (int param = 0; param < params; ++param) {
        for (int channel = 0; channel < channels; ++channel) {
            if (m_terminationRequested || !pollLock())
                return;
            auto const e = static_cast<short>(element);
            auto const p = static_cast<short>(param);
            auto const c = static_cast<short>(channel);
            // Both queries run before the test, so a dirty send flag does not skip the display
            // query. alertProxy then takes the lock again, nested in this hold.
            int const sendDirty = m_memapi->MAPI_getIndParamDirty(e, p, c, sendMask, true);
            int const displayDirty = m_memapi->MAPI_getIndParamDirty(e, p, c, displayMask, true);
            if (sendDirty == MemAPI_Success || displayDirty == MemAPI_Success) {
                alertProxy(element, param, channel);
                if (!m_terminationRequested && sendDirty == MemAPI_Success) {
                    int value = 0;
                    m_memapi->MAPI_getIndParamDirectMemAPI(value, e, p, c);
                    m_memapi->MAPI_postParamChangeMIDImsg(e, p, c, value);
                }
            }
            m_memapi->MAPI_lock(false);
        }
    }
}

void MemAPITask::run()
{
    int const elements = m_memapi == nullptr ? 0 : static_cast<short>(m_memapi->MAPI_getNumElements(nullptr));
    while (!m_terminationRequested) {
        {
            std::unique_lock locker(m_waitMutex);
            while (!m_terminationRequested && m_wakeCount.load() <= 0)
                m_wakeCondition.wait_for(locker, std::chrono::milliseconds(IdleWaitMs));
        }
        // Subtracting the loaded count keeps later alerts: with 3 loaded and a fourth arriving
        // before the subtraction, 1 remains and the next wait is skipped.
        m_wakeCount -= m_wakeCount.load();
        for (int pass = 0; pass < 2 && !m_terminationRequested; ++pass)
            for (int element = 0; element < elements && !m_terminationRequested; ++element)
                processSingleElement(element);
    }
}

} // namespace MemAPI_vst_kelta_keltb
