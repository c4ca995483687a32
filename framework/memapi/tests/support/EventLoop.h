#pragma once

// Runs the GUI thread's event loop until a condition holds (generous time-out).
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace MemAPITest {

template <typename Condition> bool runEventsUntil(Condition&& condition, int timeoutMs = 10000)
{
    QDeadlineTimer const deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Delivers whatever is posted now.
inline void runPendingEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace MemAPITest
