/*
 * A low-priority thread sleeps for the interval and then sends one parameter request through the
 * port, over and over until the destructor stops it. Restart and stop share one condition
 * variable: either ends the wait, and the stop flag tells them apart.
 */
#include "console/midi/ActiveSenseRequest.h"

#include "console/midi/AddressConstants.h"
#include "console/midi/IdentityPort.h"
#include "console/midi/SysExMessages.h"

#include "framework/utilities/ThreadJoin.h"

#include <chrono>

namespace J7REditorMidi_vst_kelta_keltb {

ActiveSenseRequest::ActiveSenseRequest(IdentityPort& port, int intervalMs) : m_port(port), m_intervalMs(intervalMs)
{
    NS_Utilities_vst_kelta_keltb::announceEnds(*this);
    start(QThread::LowPriority);
}

ActiveSenseRequest::~ActiveSenseRequest()
{
    {
        // The flag is set under the mutex, so run() cannot miss it between testing it and starting
        // to wait. The scope ends before the join because run() needs the mutex to wake up.
        std::unique_lock lock(m_mutex);
        m_stop = true;
        m_wake.notify_all();
    }
    NS_Utilities_vst_kelta_keltb::joinThread(*this);
}

void ActiveSenseRequest::restart()
{
    std::unique_lock lock(m_mutex);
    m_wake.notify_all();
}

void ActiveSenseRequest::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        // A wake-up before the timeout goes back to the loop test and, unless stopping, starts a
        // full new wait. The flag is tested again for a stop that arrives just as the wait times
        // out.
        if (m_wake.wait_for(lock, std::chrono::milliseconds(m_intervalMs)) == std::cv_status::no_timeout || m_stop)
            continue;
        // The wait's lock is given up around the probe: the probe takes the
        // memory API's lock, whose holders may restart or stop this thread.
        lock.unlock();
        m_port.lockMemAPI();
        if (m_port.hasPrefs()) {
            CParameterRequest probe;
            probe.setAddress(kActiveSenseAdrs);
            probe.setDeviceNumber(m_port.deviceNumber());
            m_port.writeMIDI(probe.data(), probe.size());
        }
        m_port.unlockMemAPI();
        // Taken again only after the memory API's lock is released, so this thread does not hold
        // both.
        lock.lock();
    }
}

} // namespace J7REditorMidi_vst_kelta_keltb
