/*
 * Defers a proxy's model-change notice to the GUI thread, with at most one event pending per
 * proxy. Posting raises the proxy's pending count and delivery lowers it, both under the memory
 * API's lock when there is one.
 */
#include "framework/memapi/ObserverEvents.h"

#include "framework/appserver/CAppServer.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/TMemProxyBasic.h"

namespace MemAPI_vst_kelta_keltb {

using QtOptServer_vst_kelta_keltb::CAppServer;
using QtOptServer_vst_kelta_keltb::TMarshallEvent;

int MAPI_postObserverEvent(IMemAPI* memapi, TMemProxyBasic* proxy)
{
    if (memapi == nullptr || proxy == nullptr)
        return MemAPI_Success;
    memapi->MAPI_lock(true);
    if (memapi->MAPI_closingDown(false) != MemAPI_Success && proxy->m_pendingEvents.load() <= 0) {
        ++proxy->m_pendingEvents;
        auto* guard = new W_Guard(dynamic_cast<QObject*>(proxy), proxy->m_memapi);
        if (QCoreApplication::instance() != nullptr)
            guard->moveToThread(QCoreApplication::instance()->thread());
        // The event holds the guard unprotected: the callback deletes it.
        if (!CAppServer::post(new TMarshallEvent(guard, process_bridge))) {
            // Without this step back the count would stay at 1 and block every later post for the
            // proxy.
            --proxy->m_pendingEvents;
            delete guard;
        }
    }
    memapi->MAPI_lock(false);
    return MemAPI_Success;
}

void process_bridge(QObject* object)
{
    auto* guard = qobject_cast<W_Guard*>(object);
    if (guard == nullptr)
        return;
    IMemAPI* memapi = guard->m_memapi;
    if (memapi != nullptr)
        memapi->MAPI_lock(true);
    // A destroyed proxy leaves the QPointer null, so the cast yields null and the call is skipped.
    if (auto* proxy = dynamic_cast<TMemProxyBasic*>(guard->m_target.data())) {
        proxy->process(nullptr, kProcessModelChanged, 0);
        --proxy->m_pendingEvents;
    }
    if (memapi != nullptr) {
        memapi->MAPI_lock(false);
        // Runs after this function's hold on the lock is released.
        memapi->MAPI_serviceFrequentTasks();
    }
    delete guard;
}

} // namespace MemAPI_vst_kelta_keltb
