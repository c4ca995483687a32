/*
 * Runs a two-stage exchange driven by replies and timers. sendSysEx opens the first window,
 * recieveActiveSense closes it and opens the second, and isIdentityRequest closes that one and
 * signals the version or the wrong hardware. The retried flags let a time-out slot tell a first
 * silent window, which it opens again, from a second, which it reports. Flags change under the
 * mutex, while writes and signals wait until it is released.
 */
#include "console/midi/CIdentityRequest.h"

#include "console/midi/CTimerThread.h"
#include "console/midi/IdentityPort.h"

namespace J7REditorMidi_vst_kelta_keltb {

namespace {

constexpr int kReplyLength = 15;
constexpr int kNoAnswer = 1;

bool isMemberCode(const unsigned char* bytes)
{
    // There is no length check here: the caller has already made sure of 15 bytes, which covers
    // indexes 8 to 10.
    return (bytes[8] & 0xFE) == (KELTA_IDENTITY_MEMBER_CODE_1 & 0xFE) && bytes[9] == KELTA_IDENTITY_MEMBER_CODE_2;
}

void startThread(CTimerThread_vst_kelta_keltb& timer)
{
    // The thread starts with the first window, and later windows reuse it.
    if (!timer.isRunning())
        timer.start();
}

} // namespace

CIdentityRequest::CIdentityRequest(IdentityPort& port, int identityPeriodMs, int activeSensePeriodMs)
    : m_port(port), m_identityTimer(std::make_unique<CTimerThread_vst_kelta_keltb>(identityPeriodMs)),
      m_activeSenseTimer(std::make_unique<CTimerThread_vst_kelta_keltb>(activeSensePeriodMs))
{
    // Both connections are made before either timer thread is started, so no time-out can pass
    // unheard.
    connect(m_identityTimer.get(), &CTimerThread_vst_kelta_keltb::timeOut, this, &CIdentityRequest::timeOutErr);
    connect(m_activeSenseTimer.get(), &CTimerThread_vst_kelta_keltb::timeOut, this,
            &CIdentityRequest::activeSenseTimeOut);
}

CIdentityRequest::~CIdentityRequest() = default;

void CIdentityRequest::sendSysEx()
{
    // The mutex has to be recursive: activeSenseTimeOut calls this method while holding it.
    std::lock_guard lock(m_mutex);
    m_activeSenseRetried = false;
    startThread(*m_activeSenseTimer);
    m_activeSenseTimer->startTimer();
    if (m_port.hasQtObject())
        m_awaitingActiveSense = true;
}

void CIdentityRequest::recieveActiveSense()
{
    {
        std::lock_guard lock(m_mutex);
        m_awaitingActiveSense = false;
        m_activeSenseTimer->stopTimer();
        // The identity stage gets a retry of its own, whatever an earlier handshake used up.
        m_identityRetried = false;
        armIdentityWindowLocked();
    }
    writeIdentityRequest();
}

int CIdentityRequest::sendIdentityRequest()
{
    {
        std::lock_guard lock(m_mutex);
        armIdentityWindowLocked();
    }
    return writeIdentityRequest();
}

void CIdentityRequest::armIdentityWindowLocked()
{
    startThread(*m_identityTimer);
    m_awaitingIdentity = true;
    m_identityTimer->startTimer();
}

int CIdentityRequest::writeIdentityRequest()
{
    return m_port.writeMIDI(IdentityReqMsg, static_cast<int>(sizeof IdentityReqMsg));
}

bool CIdentityRequest::isIdentityRequest(int length, const unsigned char* bytes)
{
    // Every message from the instrument comes here: one that cannot be the
    // reply is turned away without the lock.
    if (bytes == nullptr || length != kReplyLength || bytes[1] != 0x7E)
        return false;
    int version = -1;
    bool incorrect = false;
    {
        std::lock_guard lock(m_mutex);
        if (!m_awaitingIdentity)
            return false;
        // Cleared for a wrong member code too. The window still running then finds nothing awaited
        // when it expires and reports no error.
        m_awaitingIdentity = false;
        if (isMemberCode(bytes)) {
            m_machineVersion = version = bytes[10];
            m_identityTimer->stopTimer();
        } else {
            incorrect = true;
        }
    }
    if (incorrect) {
        emit emitIncorrectHardware();
        return false;
    }
    emit emitMachineVersion(version);
    return true;
}

void CIdentityRequest::activeSenseTimeOut()
{
    bool failed = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_activeSenseRetried) {
            // The slot is queued, so an answer may have arrived after the window expired. The flag
            // is then already false and no error goes out.
            failed = m_awaitingActiveSense;
            m_awaitingActiveSense = false;
        } else if (m_awaitingActiveSense) {
            sendSysEx();
            // Set after the call, because sendSysEx clears this flag. The other way round, a
            // silent instrument would be retried without end.
            m_activeSenseRetried = true;
        }
    }
    if (failed)
        emit emitTimeOutErr(kNoAnswer);
}

void CIdentityRequest::timeOutErr()
{
    bool failed = false;
    bool retry = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_identityRetried) {
            failed = m_awaitingIdentity;
            m_awaitingIdentity = false;
        } else if (m_awaitingIdentity) {
            armIdentityWindowLocked();
            m_identityRetried = true;
            retry = true;
        }
    }
    if (retry)
        writeIdentityRequest();
    if (failed)
        emit emitTimeOutErr(kNoAnswer);
}

bool CIdentityRequest::isAwaitingActiveSense() const
{
    std::lock_guard lock(m_mutex);
    return m_awaitingActiveSense;
}

bool CIdentityRequest::isAwaitingIdentity() const
{
    std::lock_guard lock(m_mutex);
    return m_awaitingIdentity;
}

int CIdentityRequest::machineVersion() const
{
    std::lock_guard lock(m_mutex);
    return m_machineVersion;
}

} // namespace J7REditorMidi_vst_kelta_keltb
