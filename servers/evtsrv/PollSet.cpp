/*
 * Gathers descriptors and the events wanted on them, passes them to poll() and answers queries
 * from what poll() filled in. One turn runs clear(), add(), wait() and then isReadable() or
 * isWritable(), which report on the latest wait. add() searches the entries first and so keeps one
 * per descriptor.
 */
#include "servers/evtsrv/PollSet.h"

namespace EvtSrv_vst_kelta_keltb {

void PollSet::add(int fd, short events)
{
    if (fd < 0)
        return;
    for (pollfd& entry : m_entries) {
        if (entry.fd == fd) {
            entry.events |= events;
            return;
        }
    }
    m_entries.push_back({fd, events, 0});
}

int PollSet::wait(int milliseconds)
{
    for (pollfd& entry : m_entries)
        entry.revents = 0;
    // Other negative limits become -1, the value poll() takes as no limit.
    return poll(m_entries.data(), m_entries.size(), milliseconds < 0 ? -1 : milliseconds);
}

bool PollSet::isReadable(int fd) const
{
    for (const pollfd& entry : m_entries) {
        if (entry.fd == fd)
            return (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    }
    return false;
}

bool PollSet::isWritable(int fd) const
{
    for (const pollfd& entry : m_entries) {
        if (entry.fd == fd)
            return (entry.revents & (POLLOUT | POLLERR)) != 0;
    }
    return false;
}

bool PollSet::contains(int fd) const
{
    for (const pollfd& entry : m_entries) {
        if (entry.fd == fd)
            return true;
    }
    return false;
}

} // namespace EvtSrv_vst_kelta_keltb
