/*
 * Runs the same loop over a row of notifiers to register them, unregister them or write their copy
 * records. Each loop goes through ready(), which leaves out the indices and notifiers that can't
 * be used, so a limit above the row's size does no harm.
 */
#include "widgets/binding/NotifierRow.h"

#include "framework/memapi/ParamInfoRecords.h"

#include <algorithm>

namespace Widgets_vst_kelta_keltb {

NotifierRow::Notifier* NotifierRow::ready(int index, int limit) const
{
    if (index < 0 || index >= std::min(size(), limit))
        return nullptr;
    // The QPointer reads null once the notifier was deleted elsewhere, for instance with its
    // parent widget.
    Notifier* notifier = m_notifiers[index];
    return notifier != nullptr && notifier->m_memapi != nullptr && notifier->memAPIReady() ? notifier
                                                                                           : nullptr;
}

void NotifierRow::registerObservers(MemAPI_vst_kelta_keltb::IMemAPI& memapi,
                                    MemAPI_vst_kelta_keltb::TMemProxyBasic* proxy, int limit) const
{
    for (int i = 0; i < limit; ++i)
        if (const Notifier* notifier = ready(i, limit))
            memapi.MAPI_registerObserver(proxy, notifier->observerIdOfAddress(), nullptr);
}

void NotifierRow::unregisterObservers(MemAPI_vst_kelta_keltb::IMemAPI& memapi,
                                      MemAPI_vst_kelta_keltb::TMemProxyBasic* proxy, int limit) const
{
    for (int i = 0; i < limit; ++i)
        if (const Notifier* notifier = ready(i, limit))
            memapi.MAPI_unregisterObserver(proxy, notifier->observerIdOfAddress());
}

void NotifierRow::writeCopyRecords(MemAPI_vst_kelta_keltb::IMemAPI& memapi, QDataStream& stream,
                                   int limit) const
{
    // The value comes from the memapi passed in, at the notifier's own address; a part that is not
    // ready leaves no gap or placeholder in the stream.
    for (int i = 0; i < limit; ++i)
        if (Notifier* notifier = ready(i, limit))
            MemAPI_vst_kelta_keltb::TParamInfoWriter(
                *notifier,
                memapi.MAPI_getIndParam(notifier->element, notifier->param, notifier->channel, false,
                                        nullptr),
                &stream, -1);
}

void NotifierRow::clear()
{
    // A notifier that is already gone reads as null here, and deleting null does nothing.
    for (const QPointer<Notifier>& notifier : std::as_const(m_notifiers))
        delete notifier.data();
    m_notifiers.clear();
}

} // namespace Widgets_vst_kelta_keltb
