/*
 * Turns a direct activation or a data event into the trigger signal, with operation 0 in both
 * cases.
 */
#include "framework/memapi/TObserverProxy.h"

namespace MemAPI_vst_kelta_keltb {

void TObserverProxy::activate(const quint8* data)
{
    emit trigger(data, 0, 0);
}

bool TObserverProxy::event(QEvent* e)
{
    auto* dataEvent = dynamic_cast<TObserverDataEvent*>(e);
    if (e == nullptr || e->type() != QEvent::User || dataEvent == nullptr)
        return false;
    // A local copy is enough: the slots are connected directly and have finished with the pointer
    // when emit returns.
    quint16 const word = static_cast<quint16>(dataEvent->data() & 0xFFFF);
    emit trigger(reinterpret_cast<const quint8*>(&word), 0, 0);
    return true;
}

} // namespace MemAPI_vst_kelta_keltb
