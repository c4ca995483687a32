/*
 * Runs each marshalled call as it is delivered and answers it with false, while a null event gives
 * false and foreign types give true.
 */
#include "framework/appserver/CMarshallDispatcher.h"

#include "framework/appserver/TMarshallEvent.h"

namespace QtOptServer_vst_kelta_keltb {

bool CMarshallDispatcher::event(QEvent* e)
{
    if (!e)
        return false;
    // The loaded count is unused; the acquire must precede the first read of the event.
    static_cast<void>(m_posts.load(std::memory_order_acquire));
    if (!TMarshallEvent::isMarshallType(e->type()))
        return true;
    static_cast<TMarshallEvent*>(e)->process();
    return false;
}

} // namespace QtOptServer_vst_kelta_keltb
