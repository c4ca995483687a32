#include "console/midi/ActiveSenseRequest.h"

#include "console/midi/AddressConstants.h"
#include "console/midi/IdentityPort.h"
#include "console/midi/SysExMessages.h"

namespace J7REditorMidi_vst_kelta_keltb {

ActiveSenseRequest::ActiveSenseRequest(IdentityPort& port, int intervalMs) : m_port(port), m_intervalMs(intervalMs)
{
    start(QThread::LowPriority);
}

ActiveSenseRequest::~ActiveSenseRequest()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_wake.wakeAll();
    }
    wait();
}

void ActiveSenseRequest::restart()
{
    QMutexLocker lock(&m_mutex);
    m_wake.wakeAll();
}

void ActiveSenseRequest::run()
{
    QMutexLocker lock(&m_mutex);
    while (!m_stop) {
        if (m_wake.wait(&m_mutex, static_cast<unsigned long>(m_intervalMs)) || m_stop)
            continue;
        m_port.lockMemAPI();
        if (m_port.hasPrefs()) {
            CParameterRequest probe;
            probe.setAddress(kActiveSenseAdrs);
            probe.setDeviceNumber(m_port.deviceNumber());
            m_port.writeMIDI(probe.data(), probe.size());
        }
        m_port.unlockMemAPI();
    }
}

} // namespace J7REditorMidi_vst_kelta_keltb
