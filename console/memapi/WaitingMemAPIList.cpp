/*
 * Keeps a process-wide list of memory APIs and a process-wide counter. The list functions take the
 * port registry's recursive lock themselves, so a thread that already holds it can still call
 * them.
 */
#include "console/memapi/WaitingMemAPIList.h"

#include "console/ports/PortRegistry.h"

#include <atomic>

namespace ConsoleProcess_vst_kelta_keltb {

namespace {

QList<J7RIMemAPI_vst_kelta_keltb*>& waitingList()
{
    static QList<J7RIMemAPI_vst_kelta_keltb*> list;
    return list;
}

} // namespace

std::recursive_mutex& portMutex()
{
    return Console_vst_kelta_keltb::PortRegistry::process().mutex();
}

void addWaiting(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    std::lock_guard lock(portMutex());
    if (!waitingList().contains(memapi))
        waitingList().append(memapi);
}

void removeWaiting(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    std::lock_guard lock(portMutex());
    waitingList().removeAll(memapi);
}

J7RIMemAPI_vst_kelta_keltb* takeFirstWaiting()
{
    std::lock_guard lock(portMutex());
    return waitingList().isEmpty() ? nullptr : waitingList().takeFirst();
}

QList<J7RIMemAPI_vst_kelta_keltb*> waitingMemAPIs()
{
    std::lock_guard lock(portMutex());
    // The copy is made before the lock is released, so a caller can walk it while other threads
    // change the list.
    return waitingList();
}

int nextInstanceNumber()
{
    static std::atomic<int> instanceNo{0};
    // The atomic increment gives concurrent callers different numbers without the lock.
    return ++instanceNo;
}

} // namespace ConsoleProcess_vst_kelta_keltb
