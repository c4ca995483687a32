/*
 * Keeps a function and its receiver together under a recursive lock. call() holds it while the
 * function runs, so set() or clear() on another thread waits for the end, while the function
 * itself may use either.
 */
#include "console/midihooks/NoteCallback.h"

#include "framework/memapi/MemAPIResults.h"

int NoteCallback_vst_kelta_keltb::set(Function function, QObject* receiver)
{
    if (function == nullptr || receiver == nullptr)
        return MemAPI_vst_kelta_keltb::MemAPI_Failure;
    std::lock_guard lock(m_lock);
    m_function = function;
    m_receiver = receiver;
    return MemAPI_vst_kelta_keltb::MemAPI_Success;
}

void NoteCallback_vst_kelta_keltb::clear()
{
    std::lock_guard lock(m_lock);
    m_function = nullptr;
    m_receiver = nullptr;
}

void NoteCallback_vst_kelta_keltb::call(int channel, int key, int velocity) const
{
    std::lock_guard lock(m_lock);
    if (m_function != nullptr && !m_receiver.isNull())
        m_function(m_receiver.data(), channel, key, velocity);
}
