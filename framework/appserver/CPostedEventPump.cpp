#include "framework/appserver/CPostedEventPump.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace QtOptServer_vst_kelta_keltb {

CPostedEventPump::CPostedEventPump() : m_descriptor(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    if (m_descriptor >= 0) {
        m_notifier = std::make_unique<QSocketNotifier>(m_descriptor, QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, &CPostedEventPump::deliver);
    }
}

CPostedEventPump::~CPostedEventPump()
{
    m_notifier.reset();
    if (m_descriptor >= 0)
        close(m_descriptor);
}

void CPostedEventPump::wake()
{
    // A write fails only when the counter is full: a wake-up is pending then.
    const uint64_t one = 1;
    if (m_descriptor >= 0 && write(m_descriptor, &one, sizeof one) < 0)
        return;
}

void CPostedEventPump::deliver()
{
    // A read fails only when nothing was pending; the events go out anyway.
    uint64_t count = 0;
    if (m_descriptor >= 0 && read(m_descriptor, &count, sizeof count) < 0)
        count = 0;
    QCoreApplication::sendPostedEvents(nullptr, 0);
}

} // namespace QtOptServer_vst_kelta_keltb
