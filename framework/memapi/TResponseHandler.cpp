/*
 * Lets one thread send a message and sleep until another thread delivers the reply code. The
 * mutex, locked from the constructor until wait() sleeps, keeps an early reply from slipping past
 * the waiter.
 */
#include "framework/memapi/TResponseHandler.h"

#include "framework/memapi/MemAPIResults.h"

#include <chrono>

namespace MemAPI_vst_kelta_keltb {

TResponseHandler::TResponseHandler(IMemAPI& memapi) : m_memapi(&memapi)
{
    // Locked before registering, so msgReceived() can block but cannot notify before somebody
    // waits.
    m_mutex.lock();
    m_memapi->MAPI_setIncomingMidiMsgParamChangeHandle(this);
}

TResponseHandler::~TResponseHandler()
{
    // Still true when wait() never ran; after wait() the mutex is already unlocked, and a second
    // unlock would be undefined behaviour.
    if (m_locked) {
        m_mutex.unlock();
        m_memapi->MAPI_setIncomingMidiMsgParamChangeHandle(nullptr);
    }
}

void TResponseHandler::msgReceived(int code)
{
    std::lock_guard const locker(m_mutex);
    m_result = code;
    m_wakeCondition.notify_all();
}

int TResponseHandler::wait(const void* message, int length, int timeoutMs)
{
    int answer = MemAPI_Success;
    int const sent = length > 0 ? m_memapi->MAPI_writeMIDI(message, length) : MemAPI_Success;
    if (sent != MemAPI_Success) {
        answer = sent;
    } else {
        // The mutex is held since construction: the wait adopts it and gives it back.
        std::unique_lock locker(m_mutex, std::adopt_lock);
        if (timeoutMs < 0)
            m_wakeCondition.wait(locker);
        else if (m_wakeCondition.wait_for(locker, std::chrono::milliseconds(timeoutMs)) == std::cv_status::timeout)
            answer = MemAPI_TimeOut;
        // Leaves the mutex locked, so that the single unlock below serves both branches.
        locker.release();
    }
    // m_result holds MemAPI_TimeOut until a code is delivered. A delivered 5 is answered as 5; a
    // delivered 0 leaves the answer as it stands.
    if (m_result != MemAPI_Success)
        answer = m_result;
    m_locked = false;
    m_mutex.unlock();
    m_memapi->MAPI_setIncomingMidiMsgParamChangeHandle(nullptr);
    return answer;
}

bool TResponseHandler::match(const unsigned char*, int)
{
    return false;
}

bool TResponseHandler::match(short, short, short)
{
    return false;
}

} // namespace MemAPI_vst_kelta_keltb
