/*
 * Keeps one pending flag and one condition variable per part, all under a single mutex, so that
 * one thread can block until another confirms that part's voice change. The part is marked pending
 * before the wait, since a part that is not pending is answered at once.
 */
#include "console/jobs/VoiceChangeWaiter.h"

#include "console/buffers/EditorValues.h"

namespace ConsoleJobs_vst_kelta_keltb {

using ConsoleBuffers_vst_kelta_keltb::isPart;

VoiceChangeWaiter::VoiceChangeWaiter(std::chrono::milliseconds timeout) : m_timeout(timeout) {}

void VoiceChangeWaiter::setTimeout(std::chrono::milliseconds timeout)
{
    std::lock_guard lock(m_mutex);
    m_timeout = timeout;
}

void VoiceChangeWaiter::markPending(int part)
{
    if (!isPart(part))
        return;
    std::lock_guard lock(m_mutex);
    m_pending[static_cast<std::size_t>(part)] = true;
}

bool VoiceChangeWaiter::isPending(int part) const
{
    if (!isPart(part))
        return false;
    std::lock_guard lock(m_mutex);
    return m_pending[static_cast<std::size_t>(part)];
}

bool VoiceChangeWaiter::confirm(int part)
{
    if (!isPart(part))
        return false;
    const auto index = static_cast<std::size_t>(part);
    std::lock_guard lock(m_mutex);
    const bool wasPending = m_pending[index];
    m_pending[index] = false;
    m_done[index].notify_all();
    return wasPending;
}

bool VoiceChangeWaiter::wait(int part)
{
    if (!isPart(part))
        return true;
    const auto index = static_cast<std::size_t>(part);
    std::unique_lock lock(m_mutex);
    // The predicate rereads the flag, so a spurious wake-up does not end the wait. setTimeout
    // affects later waits, not one already running.
    return m_done[index].wait_for(lock, m_timeout, [&] { return !m_pending[index]; });
}

} // namespace ConsoleJobs_vst_kelta_keltb
