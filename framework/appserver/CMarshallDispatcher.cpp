#include "framework/appserver/CMarshallDispatcher.h"

#include "framework/appserver/TMarshallEvent.h"

namespace QtOptServer_vst_kelta_keltb {

bool CMarshallDispatcher::event(QEvent* e)
{
    if (!e)
        return false;
    if (!TMarshallEvent::isMarshallType(e->type()))
        return true;
    static_cast<TMarshallEvent*>(e)->process();
    return false;
}

} // namespace QtOptServer_vst_kelta_keltb
